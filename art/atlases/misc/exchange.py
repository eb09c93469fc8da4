"""The coin exchange: the coins given on the left, an arrow, and the points bought on the right in a silk purse that
fills up with the size of the exchange."""

from artkit.ornaments import GOLD_LEAF, coin, ingot, sparkle
from artkit.palette import BRONZE, GOLD, LACQUER, PALE_GOLD, VERMILION, darker, lighter
from artkit.panels import plate
from artkit.svg import Picture, ellipse, linear, path, place, shadow

PURSE = (332, 256)
# Ingots in front of the purse, from the back to the front, for each of the five sizes.
INGOTS = [
    [(166, 210)],
    [(126, 214), (206, 214)],
    [(96, 216), (236, 216), (166, 226)],
    [(86, 206), (166, 200), (246, 206), (126, 230), (206, 230)],
    [(70, 200), (140, 194), (210, 194), (270, 200), (100, 228), (166, 234), (232, 228)],
]


def coin_stack():
    """The coins of the balance, as a short stack."""
    return [coin(40, 54 - 7 * level, 26) for level in range(3)]


def coin_heap():
    coins = [(52, 150), (136, 150), (94, 140), (70, 112), (122, 112), (96, 84), (96, 52)]
    return Picture(188, 194, ellipse(94, 178, 84, 14, "#000000", opacity=0.25),
                   [coin(x, y, 40) for x, y in coins])


def arrow():
    body = "M6 34H78V10L126 45L78 80V56H6Z"
    return Picture(132, 90, path(body, linear(PALE_GOLD, GOLD, darker(GOLD, 0.25)), stroke=darker(BRONZE, 0.2),
                                 stroke_width=3, stroke_linejoin="round", filter=shadow(1.5, 2, 0.5)))


def purse(size):
    width, height = PURSE
    silk = linear(lighter(VERMILION, 0.15), darker(VERMILION, 0.3))
    bag = path("M96 92Q40 150 60 206Q80 244 166 244Q252 244 272 206Q292 150 236 92Z", silk,
               stroke=darker(VERMILION, 0.45), stroke_width=3, filter=shadow(1.5, 2, 0.5))
    neck = path("M104 94Q166 110 228 94L240 70Q166 86 92 70Z", darker(VERMILION, 0.2), stroke=LACQUER, stroke_width=2)
    cord = path("M96 88Q166 104 236 88", "none", stroke=GOLD_LEAF, stroke_width=7, stroke_linecap="round")
    glow = [sparkle(x, y, 10 + 2 * size, GOLD) for x, y in ((70, 60), (262, 46), (300, 140))[:1 + size // 2]]
    heap = [ingot(x, y, 84) for x, y in INGOTS[size - 1]]
    return Picture(width, height, bag, neck, cord, place(coin(166, 160, 34), opacity=0.9), glow, heap)


def frames():
    return {
        # The label of the balance lies over the plate, to the right of the coins.
        "coinframe": Picture(350, 78, plate(330, 68).at(20, 6), coin_stack()),
        "exchangearrow": arrow(),
        "coin": coin_heap(),
        **{f"point{size}": purse(size) for size in range(1, 6)},
    }
