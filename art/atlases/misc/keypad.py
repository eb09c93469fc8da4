"""The keypad for a table's password."""

from artkit.controls import button, field
from artkit.palette import AMBER, LACQUER, VERMILION, WHITE
from artkit.panels import panel

KEY = (204, 78)


def frames():
    return {
        "passbg": field(820, 78, LACQUER, radius=22),
        "btnpass": panel(*KEY, WHITE, radius=24),
        "btnpassclear": button(*KEY, icon="trash", colour=VERMILION),
        "btnpassback": button(*KEY, icon="backspace", colour=AMBER),
    }
