"""What the menus, the lobby and the full-screen pages show the player's name, points and news on."""

from artkit.controls import field, pair, round_button
from artkit.ornaments import GOLD_LEAF, coin, waves
from artkit.palette import BLACK, BRIGHT_JADE, GOLD, JADE, darker
from artkit.panels import badge, panel, plate, portrait_frame
from artkit.svg import Picture, linear, rect


def page_bar():
    """Along the top of the screen, behind the back button and the page's title."""
    return Picture(1280, 96, rect(0, 0, 1280, 90, 0, linear(JADE, darker(JADE, 0.45))),
                   rect(0, 0, 1280, 90, 0, waves(GOLD, 0.13)), rect(0, 88, 1280, 4, 0, GOLD_LEAF),
                   rect(0, 92, 1280, 4, 0, linear((0, BLACK, 0.5), (1, BLACK, 0))))


def frames():
    return {
        "pagebg": page_bar(),
        # The picture lies over its middle and takes three quarters of its width.
        "avatarframe": portrait_frame(124, 124, radius=18, rim=9, ground=JADE),
        "nameframe": Picture(520, 110, plate(520, 80).at(0, 16)),
        "pointframe": Picture(350, 78, plate(330, 68).at(20, 6), coin(40, 39, 35)),
        "marqueebg": Picture(810, 82, plate(780, 72, opacity=0.92).at(30, 7), badge(82, icon="horn").at(26, 0)),
        "membertitlebg": panel(742, 64, JADE, radius=14),
        "membereditbg": field(460, 44, radius=10),
        **pair("memberedit", round_button, 60, "edit", colour=BRIGHT_JADE),
    }
