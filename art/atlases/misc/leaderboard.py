"""The leaderboards: the band of the player's own standing, the rules between rows and the medals of the first three."""

from artkit.palette import AMBER, BRONZE, GOLD, JADE, SLATE, darker
from artkit.panels import badge, panel
from artkit.svg import Picture, linear, rect

MEDALS = {1: AMBER, 2: SLATE, 3: BRONZE}


def frames():
    return {
        "ranktop": panel(814, 144, darker(JADE, 0.2), radius=24, corners=False),
        "rankline": Picture(740, 4, rect(0, 0, 740, 4, 0, linear(GOLD, darker(GOLD, 0.4)))),
        **{f"rank{place}": badge(104, str(place), colour=colour) for place, colour in MEDALS.items()},
    }
