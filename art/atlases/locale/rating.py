"""The rating prompt's second button, which puts the question off."""

from artkit.controls import button, pair
from artkit.palette import INDIGO


def frames(tr):
    return pair("btnrate", button, 240, 76, tr("以後再說", "以后再说", "Later"), colour=INDIGO)
