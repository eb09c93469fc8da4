"""The rating prompt's picture: the lake at dusk, a tilted board for the game's words, and five empty stars, which the
prompt's stars fly into."""

from artkit.palette import BLACK, GOLD, IVORY, LACQUER, PAPER, darker
from artkit.svg import Picture, group, linear, place, rect, shadow, star

from pictures.bg._landscape import DUSK, WIDTH, landscape

SIZE = (806, 425)
# Where the game's stars settle, from the picture's foot.
STAR_PLACES = [(197, 113), (300, 102), (404, 97), (508, 101), (611, 116)]
BOARD = (647, 315, 258, 194)


def board():
    x, y, width, height = BOARD
    top = SIZE[1] - y
    plank = [rect(-width / 2, -height / 2, width, height, 14, linear(IVORY, PAPER), stroke=GOLD, stroke_width=4,
                  filter=shadow(2, 2)),
             rect(-width / 2 + 8, -height / 2 + 8, width - 16, height - 16, 10, stroke=darker(GOLD, 0.2),
                  stroke_width=1.5)]
    return place(plank, x=x, y=top, rotate=12.5)


def sockets():
    height = SIZE[1]
    return [star(x, height - y, 40, 17, 5, BLACK, opacity=0.35, stroke=GOLD, stroke_width=2)
            for x, y in STAR_PLACES]


def frames():
    width, height = SIZE
    scale = width / WIDTH
    return {"rating.jpg": Picture(
        width, height,
        place(landscape(DUSK), scale=scale),
        rect(120, height - 150, 560, 76, 36, LACQUER, opacity=0.55),
        group(sockets()), board())}
