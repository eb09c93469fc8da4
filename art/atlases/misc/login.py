"""The log-in scene's sign-in buttons and the backdrop behind its characters. The online menu shares the offline
menu's sign, stage and lights."""

from artkit.controls import round_button
from artkit.ornaments import GOLD_LEAF, cloud, waves
from artkit.palette import AMBER, GOLD, INDIGO, JADE, PALE_GOLD, SLATE, VERMILION, darker, lighter
from artkit.svg import Picture, ellipse, linear, path, radial, shadow


def sign_in(mark, colour):
    """A round key with a provider's initial, or with an icon."""
    if len(mark) == 1:
        return round_button(112, words=mark, colour=colour)
    return round_button(112, mark, colour=colour)


def logo_backdrop():
    """A moon-lit arch behind the logo and the five characters."""
    return Picture(544, 268,
                   path("M12 268V130Q12 12 272 12Q532 12 532 130V268Z", linear(lighter(JADE, 0.1), darker(JADE, 0.55)),
                        stroke=GOLD_LEAF, stroke_width=5, filter=shadow(2, 3)),
                   path("M12 268V130Q12 12 272 12Q532 12 532 130V268Z", waves(GOLD, 0.12)),
                   ellipse(272, 96, 64, 64, radial((0, PALE_GOLD, 0.9), (1, PALE_GOLD, 0))),
                   cloud(120, 80, 110, flip=True, opacity=0.5), cloud(430, 92, 100, opacity=0.5))


def frames():
    return {
        "loginap": sign_in("A", SLATE),
        "loginfb": sign_in("f", INDIGO),
        "logingg": sign_in("G", VERMILION),
        "loginlc": sign_in("key", AMBER),
        "wlogobg": logo_backdrop(),
    }
