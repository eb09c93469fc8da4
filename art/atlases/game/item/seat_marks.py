"""What says who sits where: name plates, wind blocks, the dealer's and the master's tags, and the info button."""

from artkit.controls import field, icon_picture
from artkit.icons import icon
from artkit.lettering import PEARL, SANS, text
from artkit.ornaments import GOLD_LEAF
from artkit.palette import (AMBER, BLACK, BRIGHT_JADE, BRONZE, GOLD, INDIGO, IVORY, JADE, LACQUER, PALE_GOLD, VERMILION,
                            WHITE, WOOD, darker, lighter, mix)
from artkit.panels import panel
from artkit.svg import Picture, circle, group, line, linear, path, place, polygon, rect, shadow

TAG_WIDTH, TAG_HEIGHT = 46, 48
SIGNAL_COLOURS = ["#FF5A4A", "#FFC83D", "#5FE08A"]  # from weak to strong


def tag(colour, *parts):
    return Picture(TAG_WIDTH, TAG_HEIGHT, rect(2, 2, 42, 42, 11, GOLD_LEAF, stroke=darker(BRONZE, 0.4), filter=shadow(1, 1.5)),
                   rect(5, 5, 36, 36, 8, linear(lighter(colour, 0.15), darker(colour, 0.2)), stroke=darker(colour, 0.4),
                        stroke_width=0.8), parts)


def lettered_tag(colour, letter):
    return tag(colour, text(letter, 23, 23, 31, 36 if letter.isascii() else 31, PEARL, darker(colour, 0.6), 1.2))


def tag_tray():
    """Holds up to three tags on the table's rim."""
    return Picture(160, 64, rect(4, 8, 152, 48, 16, linear(WOOD, LACQUER), stroke=BRONZE, stroke_width=2, filter=shadow(1.5, 2)),
                   [circle(x, 32, 9, darker(LACQUER, 0.3), stroke=BRONZE) for x in (28, 80, 130)],
                   [circle(x, 32, 3, GOLD) for x in (28, 80, 130)])


def wind_block(face, depth):
    """A jade block that shows a wind on `face`, given clockwise from the top left; it reaches back by `depth`."""
    back = [(x + depth[0], y + depth[1]) for x, y in face]
    side = (0, 3) if depth[0] < 0 else (1, 2)
    edge = {"stroke": GOLD, "stroke_width": 2, "stroke_linejoin": "round"}
    return group(polygon([face[side[0]], face[side[1]], back[side[1]], back[side[0]]], darker(JADE, 0.35), **edge),
                 polygon([face[0], face[1], back[1], back[0]], lighter(BRIGHT_JADE, 0.15), **edge),
                 polygon(face, linear(BRIGHT_JADE, darker(JADE, 0.15)), **edge), filter=shadow(1.5, 2))


def wind_stand(x, top, width):
    return rect(x, top, width, 8, 3, linear(lighter(WOOD, 0.1), LACQUER), stroke=BRONZE, filter=shadow(1, 1))


def signal(strength):
    bars = [rect(5 + 13 * i, 26 - 10 * i, 11, 11 + 10 * i, 2.5,
                 SIGNAL_COLOURS[strength] if i <= strength else mix(LACQUER, IVORY, 0.25), stroke=darker(LACQUER),
                 stroke_width=1.5) for i in range(3)]
    return Picture(48, 42, bars)


def empty_purse():
    """Bears the number of times that a player has gone bankrupt."""
    sack = "M31 19Q8 40 9 62Q10 82 45 82Q80 82 81 62Q82 40 59 19L66 5Q55 10 45 4Q35 10 24 5Z"
    return Picture(90, 112, place(
        path(sack, linear("#7A6250", "#4A382C"), stroke=GOLD, stroke_width=2, stroke_linejoin="round", filter=shadow(1.5, 2)),
        line("M30 20H60M57 21q8 4 7 13", VERMILION, 4), rect(14, 58, 13, 13, 2, AMBER, stroke=LACQUER, stroke_dasharray="2 2"),
        path("M58 82l4 -9l4 5l5 -8l3 8Q68 82 58 82Z", BLACK), y=3))


def frames():
    return {
        "info": panel(282, 66, LACQUER, 16).add(field(30, 30, darker(VERMILION), 15).at(233, 19)),
        "arrow": icon_picture(24, "down"),
        "home1": Picture(78, 88, wind_stand(14, 76, 60),
                         wind_block([(5, 14), (57, 33), (57, 80), (5, 61)], (14, -9))),
        "home2": Picture(80, 88, rect(26, 60, 28, 14, 0, LACQUER, stroke=BRONZE), wind_stand(12, 72, 56),
                         wind_block([(10, 17), (69, 17), (69, 64), (10, 64)], (0, -8))),
        "home3": Picture(78, 88, wind_stand(0, 76, 60),
                         wind_block([(13, 33), (63, 14), (63, 61), (13, 80)], (-11, -9))),
        "boxc": field(48, 44, darker(LACQUER, 0.55), 9),
        "tag": tag_tray(),
        "tagzhuang": tag("#FFF1C9"),
        "tagzhuang0": lettered_tag(VERMILION, "莊"),
        "tagzhuang2": lettered_tag(VERMILION, "D"),
        "tagmaster0": lettered_tag(INDIGO, "主"),
        "tagmaster2": tag(INDIGO, icon("crown", 23, 23, 27, PALE_GOLD, darker(INDIGO, 0.6))),
        "tagnearip": Picture(40, 40, circle(20, 19, 17, linear(lighter(AMBER), AMBER), stroke=WHITE, stroke_width=2,
                                            filter=shadow(1, 1)), text("IP", 20, 19, 22, 24, LACQUER, font=SANS)),
        "bankrupt": empty_purse(),
        **{f"signal{strength}": signal(strength) for strength in range(3)},
    }
