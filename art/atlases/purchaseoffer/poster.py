"""The poster of the character that can be bought, and the stage of its preview. Its words are drawn here for each of
the three languages: a frame name ends in the language's number, as "go0", "go1" and "go2"."""

from artkit.controls import button, round_button
from artkit.lettering import PEARL, caption, text
from artkit.ornaments import GOLD_LEAF, cloud, coin, ingot, lantern, rays, sparkle
from artkit.palette import AMBER, BRIGHT_JADE, GOLD, INDIGO, IVORY, JADE, LACQUER, PALE_GOLD, VERMILION, darker
from artkit.panels import panel, ribbon
from artkit.svg import Picture, ellipse, linear, radial, rect

# The three languages, in their order.
WORDS = {
    "title": ("小龍駕到", "小龙驾到", "Little Long Is Here"),
    "texta": ("祥龍入座，好運連莊", "祥龙入座，好运连庄", "A lucky dragon for your table"),
    "textb": ("儲值任一方案即可帶他回家", "充值任一方案即可带他回家", "Buy any coin pack to take him home"),
    "textc": ("限定角色\n儲值就送", "限定角色\n充值就送", "Limited Character\nFree with Coins"),
    "go": ("立即儲值", "立即充值", "Buy Now"),
    "line": ("專屬貼圖", "专属贴图", "Stickers"),
    "preview": ("預覽", "预览", "Preview"),
    "claim": ("領取", "领取", "Claim"),
}


def left_panel():
    width, height = 540, 640
    board = panel(width, height, LACQUER, radius=28)
    glow = rect(40, 40, width - 80, 300, 24, radial((0, AMBER, 0.55), (1, AMBER, 0)))
    lanterns = [lantern(70, 60, 60, cord=0.4), lantern(width - 70, 60, 60, cord=0.4)]
    riches = [ingot(150, 330, 110), coin(270, 318, 40), ingot(390, 330, 110)]
    return board.add(glow, lanterns, riches, [sparkle(x, y, 9, GOLD) for x, y in ((120, 260), (430, 250), (270, 240))])


def right_panel():
    width, height = 620, 640
    board = panel(width, height, JADE, radius=28)
    return board.add(rays(width / 2, 250, 260, 20, PALE_GOLD, 0.18), cloud(90, 600, 120), cloud(520, 596, 110, flip=True))


def stage():
    return Picture(200, 60, ellipse(100, 34, 96, 24, linear(darker(LACQUER, 0.1), darker(LACQUER, 0.5)),
                                    stroke=GOLD_LEAF, stroke_width=3),
                   ellipse(100, 28, 80, 16, radial((0, PALE_GOLD, 0.5), (1, GOLD, 0))))


def words(name, language):
    return WORDS[name][language]


def language_frames(language):
    w = lambda name: words(name, language)  # noqa: E731
    return {
        f"title{language}": caption(520, 96, w("title")),
        f"texta{language}": Picture(540, 64, text(w("texta"), 270, 32, 520, 50, PEARL, LACQUER)),
        f"textb{language}": Picture(540, 64, text(w("textb"), 270, 32, 520, 44, PALE_GOLD, LACQUER)),
        f"textc{language}": Picture(460, 170, text(w("textc"), 230, 85, 440, 150, linear(IVORY, PALE_GOLD, GOLD),
                                                   darker(VERMILION, 0.3))),
        f"go{language}": button(300, 90, w("go"), icon="coin", colour=VERMILION),
        f"line{language}": button(240, 70, w("line"), icon="smile", colour=BRIGHT_JADE),
        f"preview{language}": round_button(150, words=w("preview"), colour=INDIGO),
        f"claim{language}": button(280, 90, w("claim"), icon="gift", colour=AMBER),
    }


def frames():
    pictures = {"bgl": left_panel(), "bgr": right_panel(), "x": round_button(76, "close"), "stage": stage()}
    for language in range(3):
        pictures.update(language_frames(language))
    return pictures
