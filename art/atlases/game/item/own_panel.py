"""The bar along the bottom of the table, with its buttons and the battery."""

from artkit.controls import button, field
from artkit.icons import icon
from artkit.ornaments import coin, waves
from artkit.palette import AMBER, BRIGHT_JADE, BRONZE, GOLD, INDIGO, IVORY, LACQUER, PALE_GOLD, VERMILION, WOOD, darker, mix
from artkit.svg import Picture, linear, rect

WELL = darker(LACQUER, 0.55)
WELLS = [(156, 137), (297, 212), (513, 211), (866, 103)]  # (x, width): wind, name, points, auto-play state
# (share of the charge, colour) of the five levels of a battery in use, then: charging, unknown, full
CHARGES = [(1, BRIGHT_JADE), (0.78, BRIGHT_JADE), (0.58, BRIGHT_JADE), (0.38, AMBER), (0.18, VERMILION),
           (1, INDIGO), (0, WELL), (1, BRIGHT_JADE)]
CHARGING, UNKNOWN = 5, 6


def bar():
    return Picture(1280, 52, rect(0, 0, 1280, 52, 0, linear(mix(WOOD, LACQUER, 0.35), LACQUER, darker(LACQUER))),
                   rect(0, 0, 1280, 52, 0, waves(GOLD, 0.09, 26)), rect(0, 0, 1280, 3, 0, linear(PALE_GOLD, BRONZE)),
                   [rect(x, 7, 38, 38, 9, WELL, stroke=BRONZE, opacity=0.55) for x in (8, 59, 110)],
                   [field(width, 40, WELL).at(x, 6) for x, width in WELLS], coin(537, 26, 14))


def battery(number):
    share, colour = CHARGES[number]
    return Picture(72, 42, rect(7, 6, 58, 30, 6, WELL, stroke=IVORY, stroke_width=2.5), rect(66, 15, 4.5, 12, 2, IVORY),
                   rect(10.5, 9.5, 51 * share, 23, 3, colour),
                   icon("bolt", 10, 21, 24, PALE_GOLD, LACQUER) if number == CHARGING else None,
                   icon("help", 36, 21, 22) if number == UNKNOWN else None)


def frames():
    return {
        "panel": bar(),
        "btnoption": button(66, 48, icon="menu"),
        "btnauto0": button(130, 48, "代打", "robot", BRIGHT_JADE),
        "btnauto2": button(130, 48, "Auto", "robot", BRIGHT_JADE),
        **{f"battery{number}": battery(number) for number in range(len(CHARGES))},
    }
