"""Motifs to decorate with. Each is a part to put into a picture, placed by its centre unless it says otherwise."""

from artkit.palette import BRONZE, GOLD, LACQUER, PALE_GOLD, VERMILION, WHITE, darker, lighter
from artkit.svg import (circle, define, ellipse, group, halo, line, linear, path, place, polar, polygon, radial,
                        rect)

GOLD_LEAF = linear((0, "#FFF3C4"), (0.35, GOLD), (0.75, "#C08A2C"), (1, BRONZE))


def fret_corners(x, y, width, height, size=24, colour=GOLD, pen=2):
    """Key-pattern brackets in the four corners of a rectangle."""
    bracket = line("M0 30V13H19V6H13V19H6V13M30 0H13V6M0 6V0H6V6Z", colour, pen * 24 / size)
    return [place(bracket, x=x + (width if flip_x < 0 else 0), y=y + (height if flip_y < 0 else 0),
                  scale=(flip_x * size / 24, flip_y * size / 24)) for flip_x in (1, -1) for flip_y in (1, -1)]


def waves(colour=GOLD, opacity=0.12, size=36):
    """A paint of overlapping wave scales, to lay over a plain surface."""
    scale = "".join(f"M{-r} 0A{r} {r} 0 0 1 {r} 0" for r in (18, 12, 6))
    scales = [place(path(scale, stroke=colour, stroke_width=1.1), x=x, y=y) for x, y in ((18, 18), (0, 36), (36, 36))]
    return define("pattern", group(scales, opacity=opacity), width=36, height=36, patternUnits="userSpaceOnUse",
                  patternTransform=f"scale({size / 36})")


def cloud(x, y, width, fill=GOLD_LEAF, pen=BRONZE, flip=False, **style):
    """A lucky cloud with its tail to the right."""
    shape = ("M-34 18C-54 18 -54 -8 -35 -7C-38 -26 -10 -31 -4 -16C6 -26 25 -18 21 -4C32 -6 34 6 50 3"
             "C44 17 30 12 22 16C14 22 4 20 0 16C-8 24 -26 24 -34 18Z")
    curls = "M-35 -7C-24 -6 -24 8 -33 7C-37 6 -37 2 -34 1M-4 -16C2 -4 -10 4 -16 -3C-19 -8 -14 -12 -11 -9M21 -4C18 8 4 9 5 1M0 16Q-4 11 -12 12"
    return place(path(shape, fill, stroke=pen, stroke_width=2, stroke_linejoin="round"), line(curls, pen, 2),
                 x=x, y=y, scale=(width / 100 * (-1 if flip else 1), width / 100), **style)


def blossom(x, y, radius, colour="#F08FA0", heart=PALE_GOLD, turn=0):
    """A plum blossom of five petals."""
    petals = [circle(*polar(0, 0, 5.6, i * 72), 4.4, colour, stroke=darker(colour, 0.2), stroke_width=0.5)
              for i in range(5)]
    stamens = [circle(*polar(0, 0, 3.6, i * 72 + 36), 0.8, heart) for i in range(5)]
    return place(petals, circle(0, 0, 4, darker(colour, 0.12)), stamens, circle(0, 0, 1.8, heart),
                 x=x, y=y, scale=radius / 10, rotate=turn)


def coin(x, y, radius):
    """A gold cash coin with a square hole."""
    marks = [place(line("M-6 -28H6M0 -33V-22M-5 -22H5", BRONZE, 3), rotate=i * 90) for i in range(4)]
    return place(circle(0, 0, 48, GOLD_LEAF, stroke=darker(BRONZE), stroke_width=3),
                 circle(0, 0, 39, linear("#D29A34", "#F7D678"), stroke=BRONZE, stroke_width=2), marks,
                 rect(-13, -13, 26, 26, 2, darker(BRONZE, 0.5), stroke=PALE_GOLD, stroke_width=3),
                 x=x, y=y, scale=radius / 50)


def ingot(x, y, width):
    """A boat-shaped gold ingot."""
    edge = {"stroke": darker(BRONZE, 0.15), "stroke_width": 2, "stroke_linejoin": "round"}
    return place(path("M-48 -16Q0 -26 48 -16Q0 20 -48 -16Z", "#B57A1E", **edge),
                 ellipse(0, -10, 23, 21, radial("#FFF8D6", GOLD, centre=(0.38, 0.25), radius=0.7), **edge),
                 path("M-48 -16Q0 18 48 -16Q42 30 18 30H-18Q-42 30 -48 -16Z", GOLD_LEAF, **edge),
                 line("M-36 0Q-20 10 -4 9", WHITE, 3, opacity=0.7), x=x, y=y, scale=width / 100)


def lantern(x, y, width, colour=VERMILION, cord=0, glow=0.6):
    """A round paper lantern, hanging by a cord of that many pixels."""
    paper = radial((0, "#FFE2A0" if glow else lighter(colour, 0.35)), (0.5, lighter(colour, 0.06)),
                   (1, darker(colour, 0.35)), centre=(0.5, 0.52), radius=0.58)
    ribs = [ellipse(0, 0, across, 41, stroke=darker(colour, 0.4), stroke_width=1, opacity=0.5) for across in (12, 28, 41)]
    fringe = line("".join(f"M{i * 1.2} 66L{i * 2.2} 100" for i in range(-3, 4)), colour, 2)
    return place(circle(0, 0, 170, halo("#FFB24D", glow)), line(f"M0 {-46 - cord * 100 / width}V64", LACQUER, 2.5),
                 ellipse(0, 0, 50, 42, paper), ribs, rect(-18, -47, 36, 10, 3, GOLD_LEAF),
                 rect(-18, 37, 36, 10, 3, GOLD_LEAF), fringe, circle(0, 62, 5.5, GOLD_LEAF),
                 x=x, y=y, scale=width / 100)


def sparkle(x, y, radius, colour=WHITE, **style):
    return place(path("M0 -10Q1 -1 10 0Q1 1 0 10Q-1 1 -10 0Q-1 -1 0 -10Z", colour), x=x, y=y, scale=radius / 10, **style)


def rays(x, y, radius, count=16, colour=PALE_GOLD, opacity=0.8):
    """A sunburst that fades towards its rim."""
    paint = define("radialGradient", f'<stop stop-color="{colour}" stop-opacity="{opacity}"/>'
                   f'<stop offset="1" stop-color="{colour}" stop-opacity="0"/>',
                   cx=x, cy=y, r=radius, gradientUnits="userSpaceOnUse")
    step = 360 / count
    return [polygon([(x, y), polar(x, y, radius, (i - 0.25) * step), polar(x, y, radius, (i + 0.25) * step)], paint)
            for i in range(count)]
