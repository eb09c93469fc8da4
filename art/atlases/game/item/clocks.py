"""The countdowns, and the box that shows whose turn it is."""

from artkit.lettering import GILT, text
from artkit.ornaments import GOLD_LEAF
from artkit.palette import (AMBER, BLACK, BRONZE, INK, IVORY, LACQUER, PALE_GOLD, PAPER, VERMILION, WHITE, darker,
                            lighter)
from artkit.panels import panel
from artkit.svg import Picture, circle, ellipse, group, line, linear, place, polar, polygon, radial, rect, shadow

DIGIT_WIDTH, DIGIT_HEIGHT = 38, 54
LAMP = linear(lighter(AMBER, 0.35), AMBER, VERMILION)


def digits():
    return Picture(10 * DIGIT_WIDTH, DIGIT_HEIGHT,
                   [text(str(digit), (digit + 0.5) * DIGIT_WIDTH, DIGIT_HEIGHT / 2, 24, 50, GILT, darker(LACQUER, 0.4), 2.5)
                    for digit in range(10)])


def stroke(start, end, colour, width):
    return line(f"M{start[0]} {start[1]}L{end[0]} {end[1]}", colour, width)


def alarm_clock(dial, marks):
    """Around the middle of its dial, which is 80 across."""
    bells = [place(rect(-3, -58, 6, 16, 2, BRONZE), ellipse(0, -47, 19, 11, GOLD_LEAF, stroke=darker(BRONZE)), rotate=turn)
             for turn in (-36, 36)]
    feet = [place(rect(-4, 38, 8, 17, 4, GOLD_LEAF, stroke=darker(BRONZE)), rotate=turn) for turn in (-34, 34)]
    hours = [stroke(polar(0, 0, 34.5, hour * 30), polar(0, 0, 37, hour * 30), marks, 2) for hour in range(12)]
    return group(bells, feet, circle(0, 0, 46, GOLD_LEAF, stroke=darker(BRONZE)),
                 circle(0, 0, 40, dial, stroke=darker(BRONZE, 0.4), stroke_width=1.5), hours, filter=shadow(2, 2.5, 0.55))


def seat_clock(tilt):
    """It rings while it is tilted."""
    hands = [stroke((0, 0), polar(0, 0, 19, -60), INK, 5), stroke((0, 0), polar(0, 0, 29, 0), INK, 3.5),
             circle(0, 0, 4.5, VERMILION)]
    ringing = [stroke(polar(0, 0, 62, side * turn), polar(0, 0, 70, side * turn), PALE_GOLD, 3.5)
               for side in (-1, 1) for turn in (56, 68)] if tilt else None
    return Picture(96, 96, place(alarm_clock(linear(WHITE, IVORY, PAPER), BRONZE), hands, ringing,
                                 x=48, y=48, scale=0.64, rotate=tilt))


def lamp(width, height, *corners):
    return Picture(width, height, polygon(corners, LAMP, stroke=darker(LACQUER), stroke_width=1.5))


def frames():
    red_dial = radial(VERMILION, darker(VERMILION, 0.45), centre=(0.5, 0.35), radius=0.7)
    return {
        "digit": digits(),
        "timer": Picture(128, 128, place(alarm_clock(red_dial, PALE_GOLD), x=64, y=64)),
        **{f"timer{number}": seat_clock(tilt) for number, tilt in enumerate((-14, 12, -9, 6, 0))},
        "box": panel(122, 104, LACQUER, radius=12, corners=False).add(rect(11, 12, 100, 80, 3, BLACK, opacity=0.6)),
        "box0": lamp(98, 37, (1, 37), (47, 0), (51, 0), (97, 37)),
        "box1": lamp(48, 78, (48, 1), (0, 39), (48, 77)),
        "box2": lamp(94, 37, (0, 0), (94, 0), (49, 37), (45, 37)),
        "box3": lamp(48, 78, (0, 1), (48, 39), (0, 77)),
    }
