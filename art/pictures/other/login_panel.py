"""The log-in panel that slides in from the right: a lacquer board with a jade field for each group of controls."""

from artkit.ornaments import GOLD_LEAF, fret_corners, waves
from artkit.palette import BLACK, GOLD, JADE, LACQUER, darker, lighter
from artkit.svg import Picture, linear, rect, shadow


def panel():
    return Picture(
        476, 712,
        rect(6, 4, 468, 704, 30, linear(lighter(LACQUER, 0.12), darker(LACQUER, 0.35)), stroke=GOLD_LEAF,
             stroke_width=5, filter=shadow(3, 4)),
        rect(6, 4, 468, 704, 30, waves(GOLD, 0.08)),
        rect(30, 76, 416, 290, 20, linear(darker(JADE, 0.1), darker(JADE, 0.5)), stroke=GOLD, stroke_width=2),
        # Title and one row of buttons, as far from the bottom as from the field above.
        rect(30, 436, 416, 216, 20, linear((0, BLACK, 0.25), (1, BLACK, 0.1)), stroke=GOLD, stroke_width=1.5),
        fret_corners(30, 76, 416, 290, size=20))


def frames():
    return {"panel": panel()}
