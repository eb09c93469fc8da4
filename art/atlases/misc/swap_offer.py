"""The emblem of swapping three tiles."""

from artkit.controls import round_button
from artkit.ornaments import cloud
from artkit.palette import BRIGHT_JADE
from artkit.svg import Picture, place
from pictures.other.logo import tile


def frames():
    tiles = [place(tile(code, 0, 0, offset * 14), x=150 + offset * 58, y=48 + abs(offset) * 8, scale=1.25)
             for offset, code in ((-1, 21), (1, 31), (0, 52))]
    return {"change3logo": Picture(300, 150, cloud(46, 92, 78, flip=True), cloud(254, 92, 78), tiles,
                                   round_button(58, "swap", colour=BRIGHT_JADE).at(121, 90))}
