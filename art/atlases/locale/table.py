"""The table's own word button."""

from artkit.controls import button, pair
from artkit.palette import BRIGHT_JADE


def frames(tr):
    return pair("btndiscard", button, 240, 76, tr("換好了", "换好了", "Done"), colour=BRIGHT_JADE)
