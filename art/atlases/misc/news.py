"""The news page: the board behind its list, its rows and the plate under the chosen item's title."""

from artkit.palette import GOLD, IVORY, JADE, LACQUER, PALE_GOLD, VERMILION, darker
from artkit.panels import divider, panel
from artkit.svg import Picture, rect

ROW = (464, 140)


def row(colour, edge=None):
    """A card of the list; the chosen one is lit and wears a vermilion edge inside its gold one."""
    width, height = ROW
    card = panel(width, height, colour, radius=14, corners=False)
    return card.add(rect(8, 7, width - 16, height - 16, 10, stroke=edge, stroke_width=3)) if edge else card


def frames():
    return {
        # The chosen item's title above, its time below it at the right.
        "titlebg": panel(744, 108, darker(JADE, 0.2), radius=22, corners=False),
        "newsbg": Picture(452, 64, rect(0, 0, 452, 64, 12, LACQUER, opacity=0.55), divider(400, GOLD).at(26, 50)),
        "newsframe1": row(IVORY),
        "newsframe2": row(PALE_GOLD, VERMILION),
    }
