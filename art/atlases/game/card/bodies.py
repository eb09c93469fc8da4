"""Tile bodies for every seat and both views, and the wall. The game lays the faces over them.

The sizes answer the slot tables of the tile factory and the wall: with them faces sit on their bodies and rows close.
Variants run from 0, seen from the front, to 7, seen far left of the centre; the game mirrors them for the right.
"""

from artkit.palette import mix
from artkit.svg import Picture, linear, place, rect

from atlases.game.card._slab import EDGE, IVORY, JADE, STANDING, slab

# For each variant: the width of the frame, and the width that the game shows it at in the player's own row.
STANDING_WIDTHS = [(82, 74), (82, 74), (86, 77), (87, 82), (89, 84), (96, 90), (99, 91), (106, 97)]
LYING_WIDTHS = [(82, 74), (82, 74), (86, 77), (90, 81), (94, 85), (98, 88), (102, 92), (106, 95)]
OWN_ROW_PITCH = 73

# How far apart the stacks of the near wall stand, from the outermost to the central one.
NEAR_WALL_PITCHES = [19.5, 18.5, 17.5, 19, 18.5, 19.5, 20.5, 21, 22]
SIDE_WALL_STACKS = 18


def standing(width, shown, face_up):
    front = width * OWN_ROW_PITCH / shown - 1
    return Picture(width, 126, slab((1, 125), (front, 0), (0, -97), (width - front - 2, -27), face_up, STANDING))


def lying(width, shown, face_up):
    front = width * (OWN_ROW_PITCH - 1) / shown - 1
    return Picture(width, 93, slab((1, 65), (front, 0), (width - front - 2, -63.4), (0, 26.5), face_up, edge=1.7))


def side_lying(face_up):
    """At the left seat."""
    return Picture(162, 98, slab((0, 52), (127, 0), (34, -49.6), (0, 44), face_up, rounding=9, edge=2.4))


def side_standing():
    """At the right seat, with its back to the middle of the table."""
    return Picture(75, 126, slab((1, 86), (27, 40), (7, -86), (39, 0), False, (0.5, 0.62, 0.95, 0.5), 0.72, 6, 2.5, 1.3))


def flat_standing():
    """At the left seat of the flat view, where only its top and its near side show."""
    def body(ivory, jade, y, height):
        paint = linear((0.6, ivory), (0.6, jade), end=(1, 0))
        return rect(2, y, 62, height, 8, paint, stroke=EDGE, stroke_width=2.2)

    return Picture(66, 136, body(mix(*IVORY, 0.55), mix(*JADE, 0.4), 40, 94), body(IVORY[1], mix(*JADE, 0.75), 2, 60))


def near_wall(index):
    front, lean = NEAR_WALL_PITCHES[index] - 0.6, (8 - index) * 0.55
    return Picture(front + lean + 1.5, 30,
                   slab((0.5, 21.5), (front, 0), (lean, -21), (0, 8), False, rounding=2.2, bevel=1.4, edge=0.7))


def side_wall(index):
    """On the left, from the farthest stack to the nearest."""
    nearness = index / (SIDE_WALL_STACKS - 1)
    width, lean, rise = round(29 + 11 * nearness), 4.5 + 2.5 * nearness, 7.4 + 3.2 * nearness
    return Picture(width, 24, slab((0.5, 13.5), (width - lean - 1, 0), (lean, -rise), (0, 9.5), False,
                                   rounding=1.8, bevel=1, edge=0.9))


def mirrored(picture):
    return Picture(picture.width, picture.height, place(picture, x=picture.width, scale=(-1, 1)))


def frames():
    bodies = {
        "c10": mirrored(side_lying(False)), "c11": mirrored(side_lying(True)), "c12": side_standing(),
        "c30": side_lying(False), "c31": side_lying(True), "c32": mirrored(side_standing()),
        "w4": flat_standing(),
    }
    for upright, sideways, face_up in (("w0", "w1", True), ("w2", "w3", False)):
        bodies[upright] = Picture(82, 132, slab((1.6, 103), (78.8, 0), (0, -101), (0, 27.4), face_up, edge=2))
        bodies[sideways] = Picture(116, 80, slab((2, 53), (112, 0), (0, -50.8), (0, 25), face_up, edge=2.2))
    for variant, widths in enumerate(STANDING_WIDTHS):
        bodies[f"c{variant}"] = standing(*widths, True)
        bodies[f"c2{variant}"] = standing(*widths, False)
    for variant, widths in enumerate(LYING_WIDTHS):
        bodies[f"s0{variant}"] = lying(*widths, True)
        bodies[f"b{variant}"] = lying(*widths, False)
    bodies |= {name: bodies["s07"] for name in ("s08", "s09", "s10")}
    bodies |= {f"0{index + 1:02}": near_wall(index) for index in range(len(NEAR_WALL_PITCHES))}
    bodies |= {f"1{index + 1:02}": side_wall(index) for index in range(SIDE_WALL_STACKS)}
    return bodies
