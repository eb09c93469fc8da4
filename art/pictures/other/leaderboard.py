"""The board that the leaderboards' list of kinds lies on."""

from artkit.palette import LACQUER
from artkit.panels import panel


def frames():
    return {"rankbg": panel(452, 614, LACQUER, radius=24)}
