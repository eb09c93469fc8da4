"""The particles of the own hand: resources/other/card.plist, switch.plist and fire.plist."""

from artkit.ornaments import sparkle
from artkit.palette import WHITE
from artkit.svg import Picture, blur, circle, halo, linear, path, place

TONGUE = "M0 44C-24 42 -27 16 -16 -2C-13 6 -10 8 -8 9C-12 -12 -4 -30 6 -46C5 -22 24 -8 23 18C22 34 14 43 0 44Z"


def flame():
    outer = path(TONGUE, linear("#E8401C", "#FF8A1E", (1, "#FF8A1E", 0.1)), filter=blur(1.2))
    inner = path(TONGUE, linear("#FFB52E", "#FFE98A", (1, "#FFE98A", 0)), filter=blur(2.5))
    return Picture(96, 96, place(outer, place(inner, y=14, scale=0.58), x=48, y=48))


def frames():
    return {"handspark": Picture(48, 48, circle(24, 24, 22, halo(WHITE)), sparkle(24, 24, 23)), "handflame": flame()}
