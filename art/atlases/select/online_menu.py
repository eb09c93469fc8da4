"""The online menu's start button, on which the game writes its caption."""

from artkit.controls import button, pair
from artkit.ornaments import GOLD_LEAF, rays
from artkit.palette import VERMILION
from artkit.svg import group


def frames():
    glow = group(rays(180, 20, 90, count=12, opacity=0.35))
    return {**pair("btnstart", button, 360, 140, colour=VERMILION, art=glow)}
