"""The marks of the terms tabs and of the prompt for the web pages' package."""

from artkit.palette import BRIGHT_JADE, INDIGO, VERMILION
from artkit.panels import badge


def frames():
    # Drawn large: the tabs show them at a third of their size, the prompt a little larger than they are.
    return {
        "logo_agreement": badge(120, icon="news", colour=VERMILION),
        "logo_privacy": badge(120, icon="shield", colour=BRIGHT_JADE),
        "logo_rule": badge(120, icon="book", colour=INDIGO),
        "edge": badge(96, icon="globe", colour=INDIGO),
        # Held up by the host of the full-screen page.
        "ADatc0": badge(64, icon="heart", colour=VERMILION),
    }
