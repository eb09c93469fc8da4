"""The plates under names and notices, the speech bubbles, and the picture of a lost signal."""

from artkit.palette import BRONZE, GOLD, IVORY, JADE, LACQUER, SLATE, VERMILION, WHITE, darker
from artkit.panels import panel
from artkit.svg import Picture, circle, group, line, linear, path, rect, shadow


def speech_bubble(tail):
    """The text stands on the upper 100 points; `tail` is the part of the lower edge that points at the speaker."""
    outline = f"M26 4H366Q388 4 388 26V82Q388 104 366 104{tail}H26Q4 104 4 82V26Q4 4 26 4Z"
    return Picture(392, 133, path(outline, linear(WHITE, IVORY), stroke=BRONZE, stroke_width=2.5,
                                  stroke_linejoin="round", filter=shadow(1.2, 1)))


def signal(lit):
    bars = [rect(6 + 18 * index, 56 - 16 * index, 13, 16 + 16 * index, 3, GOLD if index < lit else SLATE)
            for index in range(4)]
    return Picture(80, 76, bars, group(circle(19, 20, 15, VERMILION, stroke=IVORY, stroke_width=2),
                                       line("M13 14L25 26M25 14L13 26", WHITE, 3.5)))


def frames():
    return {
        "name": panel(282, 57, LACQUER, radius=16, corners=False, opacity=0.94),
        "talk": panel(500, 120, LACQUER, radius=14, corners=False, opacity=0.95),
        "selection": panel(275, 170, darker(JADE, 0.35), radius=12, corners=False, opacity=0.96),
        "dialog0": speech_bubble("H216L196 128L176 104"),
        "dialog1": speech_bubble("H84L20 128L44 104"),
        **{f"nosignal{lit}": signal(lit) for lit in range(5)},
    }
