"""What marks a seat or a discard: arrows, claim words, ready tags, and the dice."""

from artkit.ornaments import GOLD_LEAF, cloud, waves
from artkit.palette import (AMBER, BRIGHT_JADE, BRONZE, GOLD, INDIGO, LACQUER, PALE_GOLD, PLUM, VERMILION, WHITE, darker,
                            lighter)
from artkit.svg import Picture, circle, group, line, linear, path, place, radial, rect, shadow, star

from atlases.game._signs import die, sign, sign_picture

# By word type: the colour of the plate, and the word in Chinese and in English.
CLAIMS = {1: (BRIGHT_JADE, "吃", "Chow"), 2: (INDIGO, "碰", "Pong"), 3: (PLUM, "槓", "Kong")}
READY = ("聽", "听", "Ready")
# From the middle of the table towards each view seat, in degrees from straight up.
TOWARDS_SEAT = (180, 90, 0, 270)


def arrow(turn):
    shape = "M0 -24L25 3H11V21H-11V3H-25Z"
    return Picture(64, 64, group(place(
        path(shape, LACQUER, stroke=LACQUER, stroke_width=7, stroke_linejoin="round"),
        path(shape, linear("#FFF3C4", GOLD, AMBER), stroke=PALE_GOLD, stroke_width=2, stroke_linejoin="round"),
        line("M-11 -3L0 -15L11 -3", WHITE, 2.5, opacity=0.7), x=32, y=31, rotate=turn), filter=shadow(1.4, 1.5, 0.6)))


def disc(radius, colour):
    return [circle(0, 0, radius, GOLD_LEAF, stroke=darker(BRONZE, 0.4), stroke_width=2),
            circle(0, 0, radius - 7, radial(lighter(colour, 0.2), colour, darker(colour, 0.4), centre=(0.5, 0.35),
                                           radius=0.7), stroke=darker(BRONZE), stroke_width=1.5),
            circle(0, 0, radius - 8, waves(PALE_GOLD, 0.18, 28))]


def claim_plate(colour, trailing):
    """A medallion on clouds. For the side seats they trail to the right, where the plate has come from."""
    clouds = ([cloud(84, -34, 104), cloud(90, 34, 112)] if trailing
              else [cloud(-88, 30, 112, flip=True), cloud(88, 30, 112)])
    return Picture(304, 196, group(place(star(0, 0, 92, 76, 16, lighter(colour, 0.45), opacity=0.55), clouds,
                                         disc(78, colour), x=152, y=96), filter=shadow(2, 2)))


def ready_tag(seat, word):
    """It points at its seat, and still reads at a third of its size."""
    tip = path("M-34 -66L0 -100L34 -66Z", GOLD, stroke=darker(BRONZE, 0.4), stroke_width=2, stroke_linejoin="round")
    return Picture(212, 212, group(place(place(tip, rotate=TOWARDS_SEAT[seat]), disc(80, VERMILION), x=106, y=105),
                                   filter=shadow(2, 2)),
                   sign(word, 106, 102, 142 if word.isascii() else 124, 70 if word.isascii() else 120))


def discard_marker():
    return Picture(124, 162, rect(11, 11, 102, 140, 15, GOLD, filter=shadow(4.5, 0, 0.95, PALE_GOLD)),
                   rect(11, 11, 102, 140, 15, GOLD_LEAF, stroke=darker(BRONZE), stroke_width=1.2),
                   rect(15, 15, 94, 132, 12, linear(darker(VERMILION, 0.2), LACQUER)))


def frames():
    pictures = {"arrow1": arrow(0), "arrow2": arrow(180), "arrow3": arrow(270), "putcard": discard_marker()}
    for kind, (colour, chinese, english) in CLAIMS.items():
        pictures[f"action{kind}c0"] = claim_plate(colour, trailing=False)
        pictures[f"action{kind}c1"] = claim_plate(colour, trailing=True)
        pictures[f"action{kind}0"] = sign_picture(136, 130, chinese)
        pictures[f"action{kind}2"] = sign_picture(156, 80, english)
    for language, word in enumerate(READY):
        pictures.update({f"action4c{seat}{language}": ready_tag(seat, word) for seat in range(4)})
    pictures.update({f"d{value}": Picture(76, 80, place(die(value), x=38, y=39)) for value in range(1, 7)})
    return pictures
