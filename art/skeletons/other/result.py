"""The shows of a win on a discard (Result1) and of a self-drawn win (Result2), each played in layers.

The game puts the characters and the winning tile between the layers. An online table plays them at less than half
speed, so they are short.
"""

from artkit.ornaments import GOLD_LEAF, cloud, lantern
from artkit.palette import BRIGHT_JADE, BRONZE, GOLD, INDIGO, JADE, VERMILION, WHITE, darker
from artkit.skeleton import EASE_IN, EASE_OUT, LINEAR, OVERSHOOT, Skeleton
from artkit.svg import circle, clipped, group, line, polar, polygon, radial, rect

from _festive import add_festive_pictures, band, scatter, shine, shock, twinkle
from atlases.game._signs import FROST, NIGHT, sign

# By language.
WIN = ("胡", "胡", "Win!")
DEALT_IN = ("放槍", "放炮", "Dealt in")
SELF_DRAWN = ("自摸", "自摸", "Self-draw!")

BAND_HEIGHT = 420
BAND_Y = 70
# The crack between the two halves of the band, from the top down.
CRACK = ((60, -216), (-6, -60), (44, -50), (-40, 70), (6, 76), (-60, 216))
# Where the tile of a self-drawn win stands in the second stage.
TILE_X, TILE_Y = -240, -70


def half_band(side, colour):
    edge = side * 660
    return clipped(polygon([(edge, -216), *CRACK, (edge, 216)]), band(min(edge, -70), 730, BAND_HEIGHT, colour))


def crack():
    way = "M" + "L".join(f"{x} {y}" for x, y in CRACK)
    return clipped(rect(-100, -213, 200, 426), line(way, GOLD, 24, opacity=0.35), line(way, GOLD, 12), line(way, WHITE, 4))


def rain():
    return line("".join(f"M{x} {y + x * 37 % 90}l-9 34" for x in range(-260, 261, 52) for y in (-140, -30, 80)),
                "#BBD6F5", 2.5, opacity=0.45)


def medallion():
    return group(cloud(-170, 80, 190, flip=True), cloud(170, 80, 190),
                 circle(0, 0, 160, GOLD_LEAF, stroke=darker(BRONZE), stroke_width=3),
                 circle(0, 0, 144, radial(BRIGHT_JADE, JADE, darker(JADE, 0.4)), stroke=darker(BRONZE), stroke_width=2),
                 (circle(*polar(0, 0, 152, angle), 3, BRONZE) for angle in range(0, 360, 10)))


def stamp(animation, part, start):
    animation.key(part, delay=start, alpha={0: 0, 0.1: 1}, scale={0: 3, 0.16: (0.9, EASE_IN), 0.3: (1, OVERSHOOT)})


def add_discard_backdrop(show):
    backdrop = show.animation("Result1_in_bottom", 1.9).event(0.3, "Card_in").event(1.9, "End")
    for name, side, colour in (("loser", -1, darker(INDIGO, 0.15)), ("winner", 1, VERMILION)):
        show.part(name, half_band(side, colour), y=BAND_Y, alpha=0)
        backdrop.key(name, alpha=1, x={0: side * 720, 0.2: (0, EASE_IN), 0.26: (side * 14, EASE_OUT), 0.32: 0})
    show.part("crack", crack(), y=BAND_Y, alpha=0)
    backdrop.key("crack", alpha={0.18: 0, 0.22: 1})

    show.part("rain", rain(), x=-350, y=BAND_Y - 20, alpha=0)
    for shower in range(4):
        backdrop.key("rain", LINEAR, delay=0.3 + 0.4 * shower, y={0: -30, 0.399: 30}, x={0: 8, 0.399: -8},
                     alpha={0: 0, 0.15: 1, 0.399: 0})
    shine(show, backdrop, "behind_winner", 0.25, 2.1, x=330, y=-10)
    shine(show, backdrop, "behind_tile", 0.45, 1.15, strength=1)
    shock(show, backdrop, "landing", 0.48, 2.2)
    scatter(show, backdrop, "winnings", 0.5, 14, 300, x=330, y=0)


def add_discard_words(show, language):
    """They play at a pace of their own, and must be complete before the fastest backdrop ends."""
    win, dealt_in = f"win{language}", f"dealt_in{language}"
    english = WIN[language].isascii()
    show.part(win, show.picture(win, sign(WIN[language], 0, 0, 330, 170 if english else 216), density=1.5),
              y=-232, z=1, alpha=0)
    show.part(dealt_in, show.picture(dealt_in, sign(DEALT_IN[language], 0, 0, 290, 84, FROST, NIGHT, INDIGO), density=1.5),
              x=-370, y=312, alpha=0)
    words = show.animation(f"Result1_in_top_{language}", 1.6)
    stamp(words, win, 0.45)
    words.key(dealt_in, delay=0.55, alpha={0: 0, 0.2: 1}, y={0: 40, 0.3: (0, OVERSHOOT)})
    twinkle(show, words, f"win_star{language}_", 0.6, 7, 190, 100, y=-232)


def add_self_draw(show):
    backdrop = show.animation("Result2_in_bottom", 0.8).event(0.22, "Card_in").event(0.8, "End")
    shine(show, backdrop, "draw", 0, 3)
    show.part("medallion", show.picture("medallion", medallion(), density=1.5), alpha=0)
    backdrop.key("medallion", alpha={0: 0, 0.08: 1}, scale={0: 0.2, 0.28: (1, OVERSHOOT)})

    front = show.animation("Result2_in_top", 0.8)
    shock(show, front, "blow", 0.22, 2.4)
    shock(show, front, "echo", 0.33, 3.2)
    twinkle(show, front, "draw_star", 0.15, 9, 220, 180)
    # It hides the cut to the second stage, which fades it out again.
    show.part("flash", "glow", z=9, alpha=0, additive=True, scale=6)
    front.key("flash", alpha={0.62: 0, 0.8: (1, EASE_IN)})


def add_self_drawer(show):
    """The languages' animations differ in their word alone."""
    out = show.animation("Result2_out_0", 1.5).event(0.05, "Role_in").event(1.5, "End")
    out.key("flash", alpha={0: 1, 0.25: (0, EASE_OUT)})
    show.part("silk", band(-660, 1320, BAND_HEIGHT, VERMILION), y=BAND_Y, alpha=0)
    out.key("silk", alpha=1, scale_y={0: 0.2, 0.2: (1, OVERSHOOT)})
    shine(show, out, "behind_drawer", 0.15, 2.1, x=310, y=-10)
    shine(show, out, "behind_medallion", 0, 1.8, x=TILE_X, y=TILE_Y)
    show.picture("lantern", lantern(0, 110, 96, cord=80), density=1.5)
    for name, x in (("lantern_l", -560), ("lantern_r", 570)):
        show.part(name, "lantern", x=x, y=-370, alpha=0)
        out.key(name, alpha=1, y={0: -240, 0.35: (0, OVERSHOOT)}, rotation={0.2: 0, 0.6: 7, 1.05: -5, 1.5: 3})
    scatter(show, out, "gold", 0.1, 18, 400, x=TILE_X, y=TILE_Y)
    show.part("moved_medallion", "medallion", x=TILE_X, y=TILE_Y, alpha=0)
    out.key("moved_medallion", alpha=1)
    twinkle(show, out, "out_star", 0.3, 12, 260, 90, x=TILE_X, y=170)

    show.part("self_drawn", None, z=1, x=TILE_X, y=172, alpha=0)
    stamp(out, "self_drawn", 0.15)
    shared = dict(out.timelines)
    for language, word in enumerate(SELF_DRAWN):
        picture = show.picture(f"self_drawn{language}", sign(word, 0, 0, 600, 140 if word.isascii() else 196), density=1.5)
        version = show.animation(f"Result2_out_{language}", out.duration)
        version.timelines, version.events = dict(shared), out.events
        version.show("self_drawn", picture)


def skeletons():
    show = Skeleton()
    add_festive_pictures(show)
    add_discard_backdrop(show)
    for language in range(len(WIN)):
        add_discard_words(show, language)
    add_self_draw(show)
    add_self_drawer(show)
    return {"result": show}
