"""What goes with a player's picture, at the table and in the menus: its frame and the 21 level badges."""

from artkit.lettering import PEARL, text
from artkit.ornaments import GOLD_LEAF
from artkit.palette import AMBER, BRIGHT_JADE, BRONZE, INDIGO, PLUM, SLATE, VERMILION, WOOD, darker
from artkit.panels import plate, portrait_frame
from artkit.svg import star

RANKS = [SLATE, WOOD, BRIGHT_JADE, INDIGO, PLUM, darker(AMBER, 0.2), VERMILION]  # three levels each


def level_badge(level):
    rank, earned = divmod(level - 1, 3)
    stars = [star(26 + 21 * i, 20.5, 11, 5, 5, GOLD_LEAF if i <= earned else darker(RANKS[rank], 0.5),
                  stroke=darker(BRONZE, 0.4), stroke_linejoin="round") for i in range(3)]
    return plate(170, 42, RANKS[rank]).add(stars, text(f"Lv {level}", 120, 20, 72, 31, PEARL, darker(RANKS[rank], 0.6)))


def frames():
    return {"memberavatar": portrait_frame(208, 208, radius=6, rim=9),
            **{f"level{level}": level_badge(level) for level in range(1, 3 * len(RANKS) + 1)}}
