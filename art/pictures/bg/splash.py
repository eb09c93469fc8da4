"""The first picture: the logo over the lake at night. The loading animation plays on the water below it."""

from dataclasses import replace

from artkit.ornaments import lantern, rays
from artkit.palette import GOLD
from artkit.svg import Picture, ellipse, halo

from pictures.bg._landscape import HEIGHT, NIGHT, WIDTH, landscape
from pictures.bg._tea_house import plum_branch, vignette
from pictures.other.logo import logo

LOGO_SCALE = 1.75
LANTERNS = [(96, 150, 96), (222, 84, 66), (1184, 150, 96)]


def frames():
    sign = logo()
    return {"splash.jpg": Picture(
        WIDTH, HEIGHT,
        landscape(replace(NIGHT, orb_at=(1010, 130), boat_x=270)),
        plum_branch(NIGHT, -10, 400, 1), plum_branch(NIGHT, WIDTH + 10, 340, -1, 0.9),
        vignette(), [lantern(x, y, width, cord=y) for x, y, width in LANTERNS],
        rays(640, 280, 400, 28, GOLD, 0.22), ellipse(640, 290, 560, 300, halo(GOLD, 0.45)),
        sign.at((WIDTH - sign.width * LOGO_SCALE) / 2, 120, LOGO_SCALE))}
