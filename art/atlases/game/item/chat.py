"""The table's chat: its button, and a row of the list of phrases."""

from artkit.controls import pair, round_button
from artkit.palette import BRONZE, INDIGO, IVORY, WHITE
from artkit.svg import Picture, linear, rect


def frames():
    return {
        **pair("btntalk", round_button, 60, "chat", colour=INDIGO),
        "textbg": Picture(370, 51, rect(0, 0, 370, 51, 0, linear(WHITE, IVORY)),
                          rect(0, 50, 370, 1, 0, BRONZE, opacity=0.45)),
    }
