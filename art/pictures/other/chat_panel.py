"""The table's chat panel, with the wells of its text field, its list and the list's position bar."""

from artkit.controls import field
from artkit.palette import BLACK, IVORY, LACQUER
from artkit.panels import panel
from artkit.svg import rect


def frames():
    return {"saytextbg": panel(424, 414, LACQUER, corners=False).add(
        field(294, 48, radius=10).at(19, 16), field(374, 332, IVORY, 4).at(19, 67),
        rect(395, 72, 9, 323, 4.5, BLACK, opacity=0.5))}
