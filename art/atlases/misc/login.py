"""The log-in scene's sign-in buttons and the backdrop behind its characters, and the online menu's sign and stage."""

from artkit.controls import round_button
from artkit.ornaments import GOLD_LEAF, cloud, waves
from artkit.palette import (AMBER, BLACK, GOLD, INDIGO, IVORY, JADE, LACQUER, PALE_GOLD, SLATE, VERMILION, WOOD, darker,
                            lighter)
from artkit.svg import Picture, ellipse, linear, path, polygon, radial, rect, shadow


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


def sign_board():
    """The board that hangs from the top of the online menu and carries the logo."""
    return Picture(520, 240,
                   rect(96, 0, 8, 60, 0, GOLD_LEAF), rect(416, 0, 8, 60, 0, GOLD_LEAF),
                   rect(10, 50, 500, 180, 26, linear(lighter(LACQUER, 0.1), darker(LACQUER, 0.4)), stroke=GOLD_LEAF,
                        stroke_width=5, filter=shadow(2, 3)),
                   rect(10, 50, 500, 180, 26, waves(GOLD, 0.1)))


def stage():
    """A round wooden stage seen from the front, with a felt top."""
    return Picture(600, 210,
                   ellipse(300, 120, 290, 80, linear(WOOD, darker(WOOD, 0.6)), filter=shadow(3, 4)),
                   rect(10, 80, 580, 40, 0, linear(WOOD, darker(WOOD, 0.5))),
                   ellipse(300, 80, 290, 76, linear(lighter(JADE, 0.15), darker(JADE, 0.4)), stroke=GOLD_LEAF,
                           stroke_width=6),
                   ellipse(300, 80, 230, 56, "none", stroke=GOLD, stroke_width=2, opacity=0.6))


def stage_light(width, length, colour):
    """A cone of light with its lamp at the top middle, where it turns."""
    half = width / 2
    return Picture(width, length,
                   polygon([(half - 14, 10), (half + 14, 10), (width, length), (0, length)],
                           linear((0, colour, 0.55), (1, colour, 0))),
                   rect(half - 18, 0, 36, 22, 8, linear(SLATE, BLACK), stroke=GOLD, stroke_width=2))


def update_key():
    return round_button(150, "download", colour=VERMILION)


def frames():
    return {
        "loginap": sign_in("A", SLATE),
        "loginfb": sign_in("f", INDIGO),
        "logingg": sign_in("G", VERMILION),
        "loginlc": sign_in("key", AMBER),
        "wlogobg": logo_backdrop(),
        "logobg": sign_board(),
        "stage": stage(),
        "stagelight1": stage_light(160, 420, PALE_GOLD),
        "stagelight2": stage_light(140, 380, lighter(AMBER, 0.3)),
        "stagelight3": stage_light(200, 460, IVORY),
        "speedb": update_key(),
    }
