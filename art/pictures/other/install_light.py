"""The glow that turns behind the log-in scene's button for the web pages' package."""

from artkit.palette import PALE_GOLD, WHITE
from artkit.svg import Picture, circle, group, halo, polar, polygon

SIZE = 200
RAYS = 12


def rays():
    centre = SIZE / 2
    wedges = []
    for ray in range(RAYS):
        angle = ray * 360 / RAYS
        wedges.append(polygon([(centre, centre), polar(centre, centre, centre, angle - 6),
                               polar(centre, centre, centre, angle + 6)], fill=PALE_GOLD))
    return group(*wedges, opacity=0.4)


def frames():
    return {"light": Picture(SIZE, SIZE, rays(), circle(SIZE / 2, SIZE / 2, SIZE / 2, fill=halo(WHITE, 0.7)))}
