"""What the table's words and shows have in common: large gilt lettering, and dice."""

from artkit.lettering import GILT, text
from artkit.palette import BRONZE, INDIGO, IVORY, LACQUER, PAPER, VERMILION, WHITE, darker
from artkit.svg import Picture, circle, group, linear, place, radial, rect, shadow

FROST = linear((0, WHITE), (0.5, "#DCEBFA"), (1, "#8FB4DE"))
NIGHT = "#101C36"

_PIPS = {1: "e", 2: "cg", 3: "ceg", 4: "acgi", 5: "acegi", 6: "acdfgi"}


def sign(words, x, y, width, height, fill=GILT, rim=LACQUER, edge=BRONZE):
    """Raised letters with a dark rim and a fine outer edge, which read on any ground."""
    pen = max(2, height / len(words.split("\n")) * 0.045)
    weight = 0.016 if words.isascii() else 0.052
    box = (width - 4 * pen, height - 2 * pen)
    return group(text(words, x, y + pen * 0.5, *box, rim, edge, pen * 1.6, weight=weight, filter=shadow(pen * 0.5, 1, 0.6)),
                 text(words, x, y + pen * 0.6, *box, rim, rim, pen, weight=weight),
                 text(words, x, y, *box, fill, rim, pen, weight=weight))


def sign_picture(width, height, words, **paints):
    return Picture(width, height, sign(words, width / 2, height / 2 - 2, width - 10, height - 12, **paints))


def die(value):
    """Around its middle, 64 wide. The one and the four are red, as on Chinese dice."""
    colour = VERMILION if value in (1, 4) else darker(INDIGO, 0.3)
    radius = {1: 14, 2: 7.5, 4: 7.5}.get(value, 6.2)
    spread = 13 if value in (2, 4) else 15.5
    places = [divmod(ord(letter) - ord("a"), 3) for letter in _PIPS[value]]
    pips = [circle((column - 1) * spread, (row - 1) * spread, radius,
                   radial(colour, darker(colour, 0.35), centre=(0.5, 0.65), radius=0.6)) for row, column in places]
    return group(rect(-32, -30, 64, 64, 14, linear(PAPER, darker(PAPER, 0.3)), filter=shadow(1.8, 2, 0.6)),
                 rect(-32, -35, 64, 62, 14, linear(WHITE, IVORY), stroke=darker(PAPER, 0.15), stroke_width=1),
                 place(pips, y=-4))
