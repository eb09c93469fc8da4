"""The lobby: its table plates, the marks on them, and the rules under and over its bars."""

from artkit.controls import icon_picture
from artkit.icons import icon
from artkit.palette import AMBER, BRIGHT_JADE, GOLD, IVORY, JADE, VERMILION, darker
from artkit.panels import badge, divider, panel
from artkit.svg import rect

from atlases.misc.tables import table

WIDTH, HEIGHT = 594, 182


def empty_table():
    """A table plate that waits for a table: dimmer, with a dashed inner edge."""
    plate = panel(WIDTH, HEIGHT, colour=darker(JADE, 0.35), opacity=0.55)
    return plate.add(rect(14, 13, WIDTH - 28, HEIGHT - 28, 12, stroke=GOLD, stroke_width=2, stroke_dasharray="10 8",
                          opacity=0.6))


def frames():
    return {
        "tablebg": panel(WIDTH, HEIGHT, colour=darker(JADE, 0.2)),
        "tableempty": empty_table(),
        "tablefree": table(BRIGHT_JADE).add(icon("plus", 51, 49, 40, IVORY, darker(BRIGHT_JADE, 0.5))),
        "ipwarning": badge(48, icon="warning", colour=AMBER),
        "lock": icon_picture(40, "lock"),
        "info": badge(40, icon="info", colour=VERMILION),
        "line": divider(1280),
    }
