"""The light that turns slowly behind the rating prompt."""

from artkit.ornaments import rays
from artkit.palette import PALE_GOLD
from artkit.svg import Picture


def frames():
    return {"light": Picture(512, 512, rays(256, 256, 256, 24, PALE_GOLD, 0.55))}
