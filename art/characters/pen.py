"""The outlined, softly lit style that all characters share."""

from artkit.lettering import text
from artkit.palette import GOLD, darker, lighter, mix
from artkit.svg import circle, ellipse, group, line, linear, path, place, polar

OUTLINE = 3.5
DARK = "#3B201A"
SKIN = "#FFDDBC"
TAN = "#F2C193"
CREAM = "#FFF8EA"
PINK = "#F7A3A6"
WATER = "#7FD0F5"


def edge(colour):
    return mix(colour, "#24100C", 0.74)


def _lit(colour, width):
    return {"fill": linear(lighter(colour, 0.13), colour, mix(colour, "#5A2418", 0.13)), "stroke": edge(colour),
            "stroke_width": width, "stroke_linejoin": "round"}


def shape(data, colour, width=OUTLINE):
    return path(data, **_lit(colour, width))


def ball(x, y, radius, colour, width=OUTLINE):
    return circle(x, y, radius, **_lit(colour, width))


def oval(x, y, radius_x, radius_y, colour, width=OUTLINE):
    return ellipse(x, y, radius_x, radius_y, **_lit(colour, width))


def cord(data, colour, width):
    """A thick outlined stroke: a tail, a trim, a whisker."""
    return line(data, edge(colour), width + 2 * OUTLINE - 1) + line(data, colour, width)


def cloud(puffs, colour):
    """Circles (x, y, radius) that share one outline."""
    return group((circle(x, y, radius + OUTLINE, edge(colour)) for x, y, radius in puffs),
                 (circle(x, y, radius, darker(colour, 0.1)) for x, y, radius in puffs),
                 (circle(x, y - radius * 0.12, radius * 0.86, colour) for x, y, radius in puffs))


def both(*parts):
    """Parts drawn for the left side, and their mirror image."""
    left = group(parts)
    return group(left, place(left, scale=(-1, 1)))


def glyph(character, x, y, size, colour):
    """One brush-written character with its middle at (x, y)."""
    return text(character, x, y, size, size, colour)


def blossom(x, y, radius, colour):
    petals = [(*polar(x, y, radius * 0.58, angle), radius * 0.44) for angle in range(0, 360, 72)]
    return group((circle(px, py, size + 1.3, darker(colour, 0.4)) for px, py, size in petals),
                 (circle(*petal, colour) for petal in petals), circle(x, y, radius * 0.26, GOLD))
