"""The online menu's call to register for a prize: a trophy in a burst of light over a plate that the game writes on."""

from artkit.icons import icon
from artkit.ornaments import rays, sparkle
from artkit.palette import BRONZE, GOLD, PALE_GOLD, VERMILION, darker
from artkit.panels import plate
from artkit.svg import Picture, circle, radial, shadow


def frames():
    return {
        "winner": Picture(
            200, 170,
            rays(100, 62, 72, count=18, opacity=0.7),
            circle(100, 62, 46, radial((0, "#F26A52"), (1, darker(VERMILION, 0.25))), stroke=GOLD, stroke_width=3,
                   filter=shadow(1.6, 1.5)),
            icon("trophy", 100, 60, 62, PALE_GOLD, darker(BRONZE, 0.3)),
            sparkle(52, 30, 7), sparkle(152, 40, 5),
            plate(196, 58).at(2, 110),
        ),
    }
