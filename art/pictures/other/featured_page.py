"""The frame of the full-screen web page: the page above, its caption on a paper strip below."""

from artkit.palette import IVORY
from artkit.panels import dialog_frame, panel


def frames():
    return {"kol": dialog_frame(1086, 690, header=0, footer=88).add(panel(952, 64, IVORY, radius=14).at(67, 613))}
