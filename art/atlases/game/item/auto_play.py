"""The button that ends auto-play. Both kinds of Chinese share frames that end in 0; English has those in 2."""

from artkit.controls import button
from artkit.palette import AMBER

WORDS = {0: "取消代打", 2: "Stop auto-play"}


def frames():
    return {f"cancelauto{state}{variant}": button(280, 76, words, colour=AMBER, pressed=state == "b")
            for variant, words in WORDS.items() for state in "ab"}
