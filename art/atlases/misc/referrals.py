"""The referral bonus: the button that waits while bonuses do, the claim's steps and its prize."""

from artkit.controls import button, pair, round_button
from artkit.ornaments import coin, ingot, sparkle
from artkit.palette import AMBER, BRIGHT_JADE, PALE_GOLD
from artkit.svg import Picture, group, shadow


def prize():
    """An ingot with two coins leaning on it, as much as a friend brings."""
    return Picture(180, 150, group(coin(48, 62, 30), coin(136, 54, 26), ingot(90, 98, 150), filter=shadow(1.5, 2)),
                   sparkle(28, 22, 9, PALE_GOLD), sparkle(160, 112, 7, PALE_GOLD), sparkle(118, 16, 6))


def frames():
    return {
        # The game writes on it; the middle is left plain.
        "btnclaim": button(200, 64, colour=AMBER),
        **pair("btnadd", round_button, 84, "plus", colour=BRIGHT_JADE),
        **pair("btnminus", round_button, 84, "minus", colour=BRIGHT_JADE),
        "bonus": prize(),
        "point": Picture(84, 84, group(coin(42, 42, 38), filter=shadow(1.2, 1.5))),
    }
