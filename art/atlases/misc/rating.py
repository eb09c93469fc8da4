"""The star of the rating prompt."""

from artkit.palette import BRONZE, GOLD, PALE_GOLD, darker
from artkit.svg import Picture, linear, shadow, star


def frames():
    return {"star": Picture(96, 96, star(48, 50, 44, 19, 5, linear(PALE_GOLD, GOLD, darker(GOLD, 0.2)),
                                         stroke=darker(BRONZE, 0.2), stroke_width=2.5, stroke_linejoin="round",
                                         filter=shadow(1.2, 1.5)))}
