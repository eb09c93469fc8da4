"""The choice buttons of the new-table form. The game writes the words; "b" is the chosen look."""

from artkit.controls import button
from artkit.palette import BRIGHT_JADE, IVORY


def frames():
    return {
        "speeda": button(230, 66, colour=IVORY),
        "speedb": button(230, 66, colour=BRIGHT_JADE, pressed=True),
        "rounda": button(186, 66, colour=IVORY),
        "roundb": button(186, 66, colour=BRIGHT_JADE, pressed=True),
    }
