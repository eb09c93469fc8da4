"""The game's logo: its name on a lacquer sign, under a fan of tiles."""

from artkit.lettering import GILT, text
from artkit.ornaments import GOLD_LEAF, cloud, sparkle, waves
from artkit.palette import BRONZE, GOLD, JADE, LACQUER, PALE_GOLD, VERMILION, darker, lighter
from artkit.panels import ribbon
from artkit.svg import Picture, group, linear, path, place, shadow

from atlases.game.card._faces import FACES
from atlases.game.card._slab import slab

SIGN = ("M70 62H370Q372 74 388 74Q404 76 402 94Q414 104 402 114Q404 132 388 134Q372 134 370 146H70"
        "Q68 134 52 134Q36 132 38 114Q26 104 38 94Q36 76 52 74Q68 74 70 62Z")
# (tile code, x, y, turn), from the back to the front
FAN = [(21, 124, 50, -20), (31, 316, 50, 20), (51, 171, 37, -10), (11, 269, 37, 10), (52, 220, 33, 0)]


def tile(code, x, y, turn):
    body = slab((-40, 50), (80, 0), (0, -100), (0, 16), True)
    return place(body, place(FACES[code], scale=1.25), x=x, y=y, rotate=turn, scale=0.6)


def logo():
    name = [text("Zelomar", 220, 106 + drop, 300, 84, fill, outline, 3.2, weight=0.03)
            for drop, fill, outline in ((2.5, LACQUER, LACQUER), (0, GILT, darker(BRONZE, 0.55)))]
    return Picture(
        440, 184,
        group([tile(*row) for row in FAN], cloud(56, 66, 84, flip=True), cloud(384, 66, 84),
              place(path(SIGN, linear(lighter(VERMILION, 0.05), darker(VERMILION, 0.45)), stroke=LACQUER, stroke_width=9),
                    path(SIGN, waves(GOLD, 0.2, 24), stroke=GOLD_LEAF, stroke_width=5), y=3, stroke_linejoin="round"),
              filter=shadow(2, 2)),
        name, ribbon(290, 47, colour=JADE).at(75, 137),
        text("麻將", 157, 156, 60, 27, PALE_GOLD), text("MAHJONG", 256, 156, 126, 28, PALE_GOLD),
        sparkle(78, 82, 10), sparkle(366, 124, 7))


def frames():
    return {"logo": logo()}
