"""The particle of resources/other/card.plist and switch.plist."""

from artkit.ornaments import sparkle
from artkit.palette import WHITE
from artkit.svg import Picture, circle, halo


def frames():
    return {"handspark": Picture(48, 48, circle(24, 24, 22, halo(WHITE)), sparkle(24, 24, 23))}
