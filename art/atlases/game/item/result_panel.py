"""The badges and buttons of the hand's result."""

from artkit.controls import button
from artkit.lettering import GILT, PEARL, text
from artkit.ornaments import cloud, sparkle
from artkit.palette import BRIGHT_JADE, GOLD, INDIGO, JADE, LACQUER, PALE_GOLD, VERMILION, WHITE, darker
from artkit.panels import badge, plate
from artkit.svg import Picture, blur, ellipse, group, halo, rect, shadow

WINDS = {0: "東南西北", 2: "ESWN"}
# By the player's part in the hand, then by language.
WINS = {1: {0: "自摸", 2: "Self-draw"}, 2: {0: "胡牌", 2: "Mahjong"}}
LOSSES = {3: (INDIGO, ["被自摸", "被自摸", "Pays"]), 4: (VERMILION, ["放槍", "点炮", "Dealt in"])}
READY = ["準備", "准备", "Ready"]
EXIT = ["離開", "离开", "Exit"]


def win_badge(words):
    height = 62 if words.isascii() else 80
    lettering = [text(words, 125, 52 + drop, 216, height, fill, outline, rim, weight=0.02 if words.isascii() else 0.06)
                 for drop, fill, outline, rim in ((1, GOLD, GOLD, 8), (1, VERMILION, darker(VERMILION, 0.2), 6),
                                                  (0, GILT, LACQUER, 1.5))]
    return Picture(250, 106, group(cloud(40, 82, 66, flip=True), cloud(210, 82, 66), lettering, filter=shadow(2, 2)),
                   sparkle(28, 20, 11), sparkle(226, 26, 8))


def frames():
    pictures = {
        "winner_cardbg": Picture(96, 116, rect(18, 18, 60, 80, 10, "#FFD75E", filter=blur(6)),
                                 rect(20, 19, 56, 78, 7, PALE_GOLD)),
        "winner_ready": badge(84, icon="tick", colour=BRIGHT_JADE),
        "light": Picture(420, 48, ellipse(210, 24, 210, 24, halo(PALE_GOLD)), ellipse(210, 24, 170, 5, halo(WHITE))),
    }
    for language, winds in WINDS.items():
        pictures |= {f"winner_{position}{language}": badge(76, wind, colour=JADE) for position, wind in enumerate(winds)}
        pictures |= {f"winner_r{part}{language}": win_badge(words[language]) for part, words in WINS.items()}
    for language in range(3):
        for part, (colour, words) in LOSSES.items():
            pictures[f"winner_r{part}{language}"] = plate(136, 42, darker(colour, 0.1)).add(
                text(words[language], 68, 20, 104, 27, PEARL, darker(colour, 0.6)))
        pictures |= {f"winner_btnready{state}{language}":
                     button(210, 58, READY[language], "tick", BRIGHT_JADE, pressed=state == "b") for state in "ab"}
        pictures[f"winner_btnexita{language}"] = button(200, 58, EXIT[language], "exit")
    return pictures
