"""The server page: a lacquer board behind the strip, and a tall key for each game server, with a window in its upper
half where the game sets the server's tile, and a plate below for its name."""

from artkit.controls import button, pair
from artkit.ornaments import cloud
from artkit.palette import AMBER, BRIGHT_JADE, GOLD, INDIGO, LACQUER, PLUM, darker
from artkit.panels import panel
from artkit.svg import linear, rect

WIDTH, HEIGHT = 240, 380
STYLES = [BRIGHT_JADE, INDIGO, PLUM, AMBER]


def face(colour):
    window = rect(34, 28, 172, 190, 20, linear(darker(colour, 0.55), darker(colour, 0.3)), stroke=GOLD,
                  stroke_width=2)
    lattice = rect(44, 38, 152, 170, 14, stroke=darker(GOLD, 0.35), stroke_width=1.5, opacity=0.7)
    name_plate = rect(16, 246, 208, 78, 14, LACQUER, opacity=0.55)
    info_plate = rect(16, 330, 208, 38, 10, LACQUER, opacity=0.35)
    return [window, lattice, cloud(62, 204, 54, opacity=0.8), cloud(178, 204, 54, flip=True, opacity=0.8),
            name_plate, info_plate]


def frames():
    # Stretched as nine slices over the page, so its corners keep their frets.
    pictures = {"serverpagebg": panel(240, 240, LACQUER, radius=24, opacity=0.88)}
    for style, colour in enumerate(STYLES):
        pictures |= pair(f"btnserver{style}", button, WIDTH, HEIGHT, colour=colour, radius=26,
                         art=face(colour))
    # A featured server ("btnstart") wears the start button of the menus, drawn with them.
    return pictures
