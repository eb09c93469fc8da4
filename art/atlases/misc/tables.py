"""The five kinds of online table, seen from above; the table's number is written on the felt."""

from artkit.palette import AMBER, BRIGHT_JADE, BRONZE, GOLD, INDIGO, IVORY, LACQUER, PLUM, VERMILION, WOOD, darker
from artkit.svg import Picture, linear, place, radial, rect, shadow

FELTS = [BRIGHT_JADE, INDIGO, PLUM, darker(AMBER, 0.2), VERMILION]


def table(felt):
    hand = [rect(-24 + 7 * i, -37, 6, 5, 1, IVORY) for i in range(7)]
    return Picture(102, 100, rect(4, 3, 94, 92, 14, linear(WOOD, LACQUER), stroke=BRONZE, stroke_width=1.5, filter=shadow(1.3, 1.5)),
                   rect(11, 9, 80, 80, 8, radial(felt, darker(felt, 0.4), radius=0.7), stroke=GOLD, stroke_width=1.5),
                   [place(hand, x=51, y=49, rotate=90 * side) for side in range(4)])


def frames():
    return {f"table{kind}": table(felt) for kind, felt in enumerate(FELTS, 1)}
