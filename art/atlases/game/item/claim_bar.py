"""The bar on which a tile is claimed. Both Chinese scripts share its buttons."""

from artkit.controls import round_button
from artkit.palette import AMBER, BLACK, BRIGHT_JADE, GOLD, INDIGO, LACQUER, PLUM, SLATE, VERMILION, WOOD, darker
from artkit.svg import Picture, linear, rect

# By the number in the frames' names: size, colour, and the words in Chinese and in English.
ACTIONS = [
    (92, SLATE, "過", "Pass"),
    (128, BRIGHT_JADE, "吃", "Chow"),
    (128, INDIGO, "碰", "Pong"),
    (128, PLUM, "槓", "Kong"),
    (128, AMBER, "聽", "Ready"),
    (156, VERMILION, "胡", "Win"),
    (156, VERMILION, "自摸", "Self\nDraw"),
]


def bar(width=900, height=125):
    """It comes out of the screen's right edge and fades away to the left."""
    def fading(colour, opacity):
        return linear((0, colour, 0), (0.4, colour, opacity * 0.85), (1, colour, opacity), end=(1, 0))

    return Picture(width, height, rect(0, 6, width, height - 12, 0, fading(darker(LACQUER, 0.3), 0.92)),
                   rect(0, 6, width, 30, 0, fading(WOOD, 0.25)),
                   [rect(0, y, width, 3, 0, fading(GOLD, 1)) for y in (4, height - 7)],
                   rect(0, height - 4, width, 4, 0, fading(BLACK, 0.3)))


def frames():
    pictures = {"selectionbg": bar()}
    for number, (size, colour, chinese, english) in enumerate(ACTIONS):
        for script, words in ((0, chinese), (2, english)):
            for state in "ab":
                pictures[f"action{number}{state}{script}"] = round_button(size, words=words, colour=colour,
                                                                          pressed=state == "b")
    return pictures
