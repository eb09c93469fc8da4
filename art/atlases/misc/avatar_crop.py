"""The avatar crop dialog's button that turns the picture a quarter."""

from artkit.controls import pair, round_button
from artkit.palette import INDIGO


def frames():
    return {**pair("btnrotate", round_button, 64, "rotate", colour=INDIGO)}
