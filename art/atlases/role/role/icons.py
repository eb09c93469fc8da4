"""A square portrait of each character, of the one that wears a player's picture, and of nobody in particular."""

from artkit.ornaments import rays
from artkit.palette import BRIGHT_JADE, IVORY, SLATE, WHITE, darker, lighter
from artkit.svg import Picture, circle, line, path, place, radial, rect

from characters.cast import CAST
from characters.hood import FACE_X, FACE_Y, hood
from characters.rig import portrait

SIDE = 192
UPLOADED_ROLE = 65281


def icon(colour, *parts):
    ground = radial(lighter(colour, 0.35), colour, darker(colour, 0.14), centre=(0.5, 0.4), radius=0.8)
    return Picture(SIDE, SIDE, rect(0, 0, SIDE, SIDE, 0, ground), rays(SIDE / 2, SIDE / 2, SIDE, 14, WHITE, 0.35),
                   parts)


def camera():
    return [circle(0, 0, 72, IVORY), path("M-22 -26 L-14 -38 H14 L22 -26Z", BRIGHT_JADE),
            rect(-44, -28, 88, 62, 11, BRIGHT_JADE),
            circle(0, 3, 22, IVORY), line("M-11 3 H11 M0 -8 V14", BRIGHT_JADE, 6)]


def frames():
    icons = {f"icon{number}": icon(look.backdrop, place(portrait(look), x=SIDE / 2, y=100, scale=0.66))
             for number, look in enumerate(CAST)}
    icons[f"icon{UPLOADED_ROLE}"] = icon(BRIGHT_JADE,
                                         place(camera(), place(hood(), x=-FACE_X, y=-FACE_Y), x=96, y=101, scale=0.75))
    icons["icon"] = icon(SLATE, circle(96, 80, 44, IVORY), path("M22 192 C22 114 170 114 170 192Z", IVORY))
    return icons
