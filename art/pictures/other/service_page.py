"""The customer-service page: a lacquer frame under a band for the title, with wells for the contact, the message and
the picture that the game lays its boxes and buttons on."""

from artkit.controls import field
from artkit.palette import GOLD, INDIGO, PAPER, darker, mix
from artkit.panels import dialog_frame
from artkit.svg import rect

WIDTH, HEIGHT = 810, 600


def well(x, y, width, height):
    """A white field around a box of the game's coordinates, whose y runs up from the bottom."""
    return field(width + 12, height + 10).at(x - 6, HEIGHT - y - height - 5)


def frames():
    return {
        "servicebg": dialog_frame(WIDTH, HEIGHT, header=76, colour=INDIGO).add(
            well(228, 474, 440, 40),
            well(219, 387, 524, 42),
            well(224, 130, 557, 221),
            # The picture's place, behind the game's own frame of it.
            rect(30, HEIGHT - 125 - 94, 168, 100, 10, mix(PAPER, GOLD, 0.35), stroke=darker(GOLD, 0.2),
                 stroke_width=2),
        ),
    }
