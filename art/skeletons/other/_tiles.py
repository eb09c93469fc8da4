"""The three dragon tiles, each drawn around its middle."""

from artkit.lettering import glyph
from artkit.palette import BRIGHT_JADE, INDIGO, IVORY, JADE, VERMILION, WHITE, darker
from artkit.svg import group, linear, rect


def _tile(*face):
    return group(rect(-29, -34, 58, 78, 9, linear(BRIGHT_JADE, JADE), stroke=darker(JADE, 0.5), stroke_width=1.5),
                 rect(-29, -40, 58, 78, 9, "#D9CDAE"), rect(-29, -42, 58, 74, 9, linear(WHITE, IVORY)), face)


DRAGONS = [
    _tile(glyph("中", 0, -5, 38, 56, VERMILION, weight=2.4)),
    _tile(glyph("發", 0, -5, 46, 50, "#12784F", weight=1.4)),
    _tile(rect(-18, -31, 36, 52, 4, stroke=INDIGO, stroke_width=4),
          rect(-11, -24, 22, 38, 1, stroke=INDIGO, stroke_width=1.5)),
]
