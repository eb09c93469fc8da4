"""The strip under the table's announcements, and the particles of its shows."""

from artkit.ornaments import GOLD_LEAF, blossom, cloud, sparkle, waves
from artkit.palette import GOLD, LACQUER, VERMILION, WHITE, darker
from artkit.svg import Picture, circle, define, group, halo, linear, rect


def strip():
    fading = linear((0, WHITE, 0), (0.16, WHITE), (0.84, WHITE), (1, WHITE, 0), end=(1, 0))
    return Picture(1280, 196, group(
        rect(0, 6, 1280, 184, 0, linear(darker(LACQUER), darker(VERMILION, 0.45), darker(LACQUER)), opacity=0.95),
        rect(0, 6, 1280, 184, 0, waves(GOLD, 0.12, 46)),
        [[rect(0, y, 1280, 5, 0, GOLD_LEAF), rect(0, fine, 1280, 1.5, 0, GOLD)] for y, fine in ((3, 13), (188, 181.5))],
        cloud(160, 100, 130, flip=True, opacity=0.8), cloud(1120, 100, 130, opacity=0.8),
        mask=define("mask", rect(0, 0, 1280, 196, 0, fading))))


def frames():
    return {"wordbg": strip(),
            "showspark": Picture(48, 48, circle(24, 24, 22, halo(WHITE)), sparkle(24, 24, 23)),
            "showblossom": Picture(48, 48, blossom(24, 24, 22))}
