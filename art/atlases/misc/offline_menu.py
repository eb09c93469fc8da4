"""The offline menu's furniture: the sign that hangs the logo, and the stage with its swinging lights."""

from artkit.ornaments import GOLD_LEAF, waves
from artkit.palette import BRONZE, GOLD, LACQUER, PALE_GOLD, WOOD, darker, lighter, mix
from artkit.svg import Picture, ellipse, linear, path, radial, rect, shadow

SIGN_WIDTH, SIGN_HEIGHT, CORD = 360, 150, 190


def logo_sign():
    """A lacquer board on two cords; the game puts the logo in its lower part."""
    top = CORD
    cords = [rect(x - 2, 0, 4, top + 12, 2, linear(BRONZE, darker(BRONZE, 0.4))) for x in (40, SIGN_WIDTH - 40)]
    return Picture(SIGN_WIDTH, CORD + SIGN_HEIGHT, cords,
                   rect(6, top, SIGN_WIDTH - 12, SIGN_HEIGHT - 8, 20, linear(mix(WOOD, LACQUER, 0.3), LACQUER),
                        stroke=GOLD_LEAF, stroke_width=4, filter=shadow(2, 3, 0.6)),
                   rect(6, top, SIGN_WIDTH - 12, SIGN_HEIGHT - 8, 20, waves(GOLD, 0.12)),
                   [ellipse(x, top + 10, 9, 6, GOLD_LEAF, stroke=darker(BRONZE, 0.3)) for x in (40, SIGN_WIDTH - 40)])


def stage():
    """A round wooden platform seen from a little above; the character stands in its middle."""
    width, height = 344, 110
    return Picture(width, height,
                   ellipse(width / 2, 62, 168, 44, linear(WOOD, darker(WOOD, 0.55)), filter=shadow(2, 3, 0.6)),
                   ellipse(width / 2, 50, 166, 40, radial(lighter(WOOD, 0.25), mix(WOOD, LACQUER, 0.4), radius=0.7),
                           stroke=GOLD_LEAF, stroke_width=4),
                   ellipse(width / 2, 50, 130, 28, stroke=GOLD, stroke_width=1.5, opacity=0.6))


def beam(width, height, colour, opacity):
    """A cone of light that stands on its narrow end, which the game turns about that end."""
    cone = path(f"M{width / 2 - 6} {height}L0 0H{width}L{width / 2 + 6} {height}Z",
                linear((0, colour, 0), (0.7, colour, opacity * 0.6), (1, colour, opacity)))
    return Picture(width, height, cone)


def frames():
    return {
        "logobg": logo_sign(),
        "stage": stage(),
        "stagelight1": beam(90, 420, PALE_GOLD, 0.45),
        "stagelight2": beam(70, 360, "#FFD7A0", 0.35),
        "stagelight3": beam(70, 360, "#FFD7A0", 0.35),
    }
