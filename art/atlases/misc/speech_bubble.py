"""The menu character's speech bubble, and the stickers that take turns beside its text."""

from artkit.ornaments import blossom, ingot, lantern, sparkle
from artkit.palette import BRIGHT_JADE, BRONZE, GOLD, IVORY, JADE, LACQUER, WHITE, lighter
from artkit.svg import Picture, circle, ellipse, line, linear, path, radial, rect, shadow

OUTLINE = "M36 4H360Q392 4 392 36V80Q392 112 360 112H228Q216 129 188 133Q198 124 196 112H36Q4 112 4 80V36Q4 4 36 4Z"


def smile(x, y):
    return [circle(x - 8, y, 2.4, LACQUER), circle(x + 8, y, 2.4, LACQUER),
            line(f"M{x - 4} {y + 4}q4 5 8 0", LACQUER, 1.8),
            [ellipse(x + side * 14, y + 5, 3.6, 2.2, "#FF8C86", opacity=0.8) for side in (-1, 1)]]


def teapot():
    glaze = radial(lighter(BRIGHT_JADE, 0.55), BRIGHT_JADE, centre=(0.4, 0.3), radius=0.8)
    edge = {"stroke": JADE, "stroke_width": 2, "stroke_linejoin": "round"}
    return [line("M62 38C84 30 82 62 60 62", JADE, 5), path("M20 62C8 58 12 42 3 36L10 33C17 38 16 45 24 45Z", glaze, **edge),
            circle(42, 19, 4.5, GOLD, **edge), ellipse(42, 30, 15, 8, glaze, **edge),
            ellipse(42, 52, 26, 22, glaze, **edge), smile(42, 51)]


def frames():
    stickers = [
        teapot(),
        [lantern(42, 30, 54, glow=0), smile(42, 29)],
        [ingot(42, 48, 78), smile(42, 58), sparkle(14, 18, 8, GOLD), sparkle(70, 14, 6, GOLD)],
        [blossom(42, 43, 36, "#F8B4C0", turn=8), circle(42, 43, 19, "#FFF0C2"), smile(42, 41)],
    ]
    return {
        "dialog": Picture(
            396, 138,
            path(OUTLINE, linear(WHITE, IVORY), stroke=BRONZE, stroke_width=2.5, stroke_linejoin="round",
                 filter=shadow(1.3, 1.5)),
            rect(9, 9, 378, 98, 27, stroke=GOLD, stroke_width=1.2)),
        **{f"line{index}": Picture(84, 86, sticker) for index, sticker in enumerate(stickers)},
    }
