"""The four seasons and the four noble plants, each with its number and its name."""

from artkit.lettering import glyph, text
from artkit.ornaments import blossom
from artkit.svg import circle, line, path, place

from atlases.game.card._inks import BLACK, BLANK, BLUE, BROWN, GREEN, PINK, RED, YELLOW

PURPLE = "#7A35A0"
ORANGE = "#DB5A14"
ICE = "#2A7BC0"


def leaf(x, y, turn, length, width, colour=GREEN):
    """A leaf or a petal that grows from (x, y), turned clockwise from straight up."""
    shape = f"M0 0Q{-width} {-length * 0.5} 0 {-length}Q{width} {-length * 0.5} 0 0Z"
    return place(path(shape, colour, stroke=BLANK, stroke_width=0.6), x=x, y=y, rotate=turn)


def peony():
    return [line("M0 12Q3 22 -1 31", GREEN, 2), leaf(1, 27, 75, 23, 9), leaf(0, 28, -75, 23, 9),
            blossom(0, 7, 17, PINK), blossom(0, 7, 10.5, "#F9A9BC", YELLOW, 36)]


def lotus():
    petals = [leaf(0, 19, turn, length, 11, colour) for turn, length, colour in
              ((-72, 25, PINK), (72, 25, PINK), (-38, 28, RED), (38, 28, RED), (0, 30, PINK))]
    return [path("M-22 22Q0 14 22 22Q12 29 0 25Q-12 29 -22 22Z", GREEN), petals,
            line("M-23 30q6 -3 11.5 0t11.5 0t11.5 0t11.5 0", ICE, 1.8)]


def maple():
    lobes = ((-112, 15), (112, 15), (-72, 24), (72, 24), (-36, 27), (36, 27), (0, 28))
    return [line("M0 16Q0 26 6 31", BROWN, 2.2), [leaf(0, 17, turn, length, 9, ORANGE) for turn, length in lobes],
            [place(line(f"M0 0V{9 - length}", RED, 1), y=17, rotate=turn) for turn, length in lobes]]


def snowflake():
    arm = line("M0 -5V-20M-5.5 -16L0 -11L5.5 -16M0 -5L4.3 -2.5", ICE, 2.5)
    return [place(arm, y=11, rotate=turn) for turn in range(0, 360, 60)]


def plum():
    return [line("M-22 30L-9 22L3 21L12 8L22 -3M-9 22L-13 4M3 21L20 26", BROWN, 2.8), blossom(-12, 4, 10.5, RED),
            blossom(11, 7, 9.5, RED, turn=30), blossom(4, 23, 8, RED, turn=15), circle(21, 26, 3, RED),
            circle(22, -3, 2.6, RED)]


def orchid():
    blades = "M-2 31Q-8 2 -25 6Q-10 8 -5 31ZM0 31Q10 10 25 17Q11 15 3 31ZM-4 31Q-14 17 -24 24Q-14 21 -7 31Z"
    petals = [leaf(5, 5, turn, length, 7, PURPLE) for turn, length in ((5, 15), (75, 17), (-65, 17), (145, 14), (-135, 14))]
    return [path(blades, GREEN, stroke=GREEN, stroke_width=1.2), line("M-1 31Q0 16 5 5", GREEN, 1.8), petals,
            circle(5, 5, 3, YELLOW)]


def chrysanthemum():
    return [line("M0 15V31", GREEN, 2), leaf(0, 30, 72, 23, 8), leaf(0, 30, -72, 23, 8),
            [leaf(0, 8, turn, 18.5, 6, YELLOW) for turn in range(0, 360, 24)],
            [leaf(0, 8, turn, 11, 5, ORANGE) for turn in range(18, 378, 36)], circle(0, 8, 3, BROWN)]


def bamboo():
    canes = [path("M-10 32L-7 -7", stroke=GREEN, stroke_width=6, stroke_dasharray="12 1.5"),
             path("M1 32L5 4", stroke=GREEN, stroke_width=4, stroke_dasharray="8.5 1.5")]
    leaves = ((5, 4, 48, 18), (5, 4, 88, 21), (5, 4, 128, 22), (-10, 6, -62, 17), (-10, 6, -118, 18), (3, 22, 108, 21))
    return [canes, [leaf(*growth, 6) for growth in leaves]]


def _flower(number, name, picture, number_ink, name_ink):
    return [picture(), text(str(number), -17, -21.5, 18, 29, number_ink, weight=0.035),
            glyph(name, 12, -21, 25, 22, name_ink, weight=0.9)]


_SEASONS = [("春", peony), ("夏", lotus), ("秋", maple), ("冬", snowflake)]
_PLANTS = [("梅", plum), ("蘭", orchid), ("菊", chrysanthemum), ("竹", bamboo)]

FLOWERS = [*(_flower(number, *season, RED, RED) for number, season in enumerate(_SEASONS, 1)),
           *(_flower(number, *plant, BLUE, BLACK) for number, plant in enumerate(_PLANTS, 1))]
