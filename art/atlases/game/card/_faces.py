"""What is carved on each tile, by tile code. A face is drawn around (0, 0), within 52 by 64."""

from artkit.lettering import SANS, SERIF, glyph, text
from artkit.svg import circle, ellipse, group, line, path, place, polar, rect

from atlases.game.card._flowers import FLOWERS
from atlases.game.card._inks import BLACK, BLANK, BLUE, GREEN, RED, YELLOW

# Each numeral with the width and height of its ink.
NUMERALS = [("一", 42, 7), ("二", 42, 20), ("三", 42, 25), ("四", 40, 22), ("伍", 42, 27),
            ("六", 42, 26), ("七", 38, 26), ("八", 44, 23), ("九", 40, 26)]
WINDS = [("東", "E"), ("南", "S"), ("西", "W"), ("北", "N")]


def _grid(columns, rows):
    """Marks at every crossing; each row is (y, colour)."""
    return [(x, y, colour) for y, colour in rows for x in columns]


# rank: (radius, coins)
DOTS = {
    2: (14.5, [(0, -16.5, GREEN), (0, 16.5, BLUE)]),
    3: (11.5, [(-14, -20, BLUE), (0, 0, RED), (14, 20, GREEN)]),
    4: (11.8, [(-13.3, -16, BLUE), (13.3, -16, GREEN), (-13.3, 16, GREEN), (13.3, 16, BLUE)]),
    5: (10.6, [(-14.5, -20, BLUE), (14.5, -20, GREEN), (0, 0, RED), (-14.5, 20, GREEN), (14.5, 20, BLUE)]),
    6: (9.6, _grid((-11.5, 11.5), [(-22, GREEN), (2.5, RED), (22.3, RED)])),
    7: (8, [(-17, -24, GREEN), (0, -18, GREEN), (17, -12, GREEN), *_grid((-10, 10), [(7, RED), (24, RED)])]),
    8: (7.9, _grid((-10.5, 10.5), [(y, BLACK) for y in (-24.3, -8.1, 8.1, 24.3)])),
    9: (8.2, _grid((-17, 0, 17), [(-21.5, BLUE), (0, RED), (21.5, GREEN)])),
}

# rank: (length, sticks); a fourth number leans the stick.
BAMBOO = {
    2: (29, [(0, -16.5, GREEN), (0, 16.5, BLUE)]),
    3: (29, [(0, -16.5, GREEN), (-14, 16.5, BLUE), (14, 16.5, BLUE)]),
    4: (29, [(-13, -16.5, BLUE), (13, -16.5, GREEN), (-13, 16.5, GREEN), (13, 16.5, BLUE)]),
    5: (29, [(-18, -16.5, GREEN), (18, -16.5, BLUE), (0, 0, RED), (-18, 16.5, BLUE), (18, 16.5, GREEN)]),
    6: (29, _grid((-17, 0, 17), [(-16.5, GREEN), (16.5, BLUE)])),
    7: (19.5, [(0, -22, RED), *_grid((-17, 17), [(0, GREEN), (22, GREEN)]), (0, 0, BLUE), (0, 22, BLUE)]),
    8: (27, [(-7.7, -16, GREEN, 27), (7.7, -16, GREEN, -27), (-7.7, 16, BLUE, -27), (7.7, 16, BLUE, 27),
             *_grid((-21, 21), [(-17.5, GREEN), (17.5, BLUE)])]),
    9: (19.5, [(x, y, colour) for x, colour in ((-17, GREEN), (0, RED), (17, BLUE)) for y in (-22, 0, 22)]),
}


def coin(x, y, colour, radius):
    if radius < 10:
        return [circle(x, y, radius, colour), circle(x, y, radius * 0.52, stroke=BLANK, stroke_width=1.5)]
    petals = [circle(*polar(x, y, radius * 0.36, i * 60), radius * 0.11, BLANK) for i in range(6)]
    return [circle(x, y, radius, colour), circle(x, y, radius * 0.7, stroke=BLANK, stroke_width=1.5), petals]


def great_coin():
    beads = [circle(*polar(0, 0, 20.7, i * 22.5), 2.2, BLANK) for i in range(16)]
    petals = [place(ellipse(0, -6.6, 1.6, 3.1, BLANK), rotate=i * 45) for i in range(8)]
    return [circle(0, 0, 25.5, GREEN), beads, circle(0, 0, 17, BLANK), circle(0, 0, 14.8, stroke=BLUE, stroke_width=1.8),
            circle(0, 0, 12.3, RED), petals, circle(0, 0, 2, BLANK)]


def stick(length, x, y, colour, lean=0):
    end, girth = length / 2 - 2, (6 if length > 28 else 5.2 if length < 20 else 4.6)
    joints = [rect(-girth, joint - 2, 2 * girth, 4, 2, colour) for joint in (-end, 0, end)]
    grooves = line(f"M0 {2.4 - end}V-2.4M0 2.4V{end - 2.4}", BLANK, 1.4)
    cane = [rect(1.7 - girth, -end, 2 * girth - 3.4, 2 * end, 0, colour), joints]
    return place(group(cane, stroke=BLANK, stroke_width=1.4), cane, grooves, x=x, y=y, rotate=lean)


def bird():
    """A peacock on a bamboo twig."""
    def plume(turn, length):
        return place(path(f"M0 0C-3 -10 -9 {8 - length} 0 {-length}C9 {8 - length} 3 -10 0 0Z", GREEN, stroke=BLANK,
                          stroke_width=0.8),
                     ellipse(0, 8.5 - length, 2.7, 3.6, YELLOW), circle(0, 9 - length, 1.6, RED), x=4, y=8, rotate=turn)

    return [
        [plume(turn, length) for turn, length in ((74, 23), (52, 28), (31, 38), (-9, 39), (11, 41))],
        line("M-22 29L20 27", GREEN, 3.4), line("M-11 26.4v4.4M10 25.4v4.4", BLANK, 1),
        line("M-6 18L-8 27M1 18V27", RED, 1.9),
        path("M-19 -15C-18 -24 -6 -23 -7 -14C-8 -7 -6 -3 1 -1C9 1 13 8 15 15C6 24 -17 23 -19 8C-20 0 -14 -7 -16 -12Z",
             BLUE, stroke=BLANK, stroke_width=1),
        path("M-10 5C-3 -1 10 5 15 17C4 19 -9 15 -10 5Z", GREEN, stroke=BLANK, stroke_width=1.1),
        line("M-4 7Q2 8 7 13M-5 11Q-1 13 3 15", BLANK, 0.9),
        path("M-18 -18L-26 -14L-17 -12.5Z", RED), circle(-13.5, -16.5, 2, BLANK), circle(-13.9, -16.5, 1, BLACK),
        line("M-13 -22L-18 -28M-13 -22V-29M-13 -22L-8 -28", RED, 1.1),
        [circle(x, y, 1.8, RED) for x, y in ((-18, -28), (-13, -30), (-8, -28))],
    ]


def white_dragon(width=44, height=58):
    notch, x, y = 6, width / 2 - 7, height / 2 - 7
    inner = (f"M{notch - x} {-y}H{x - notch}q0 {notch} {notch} {notch}V{y - notch}q{-notch} 0 {-notch} {notch}"
             f"H{notch - x}q0 {-notch} {-notch} {-notch}V{notch - y}q{notch} 0 {notch} {-notch}Z")
    return [rect(-width / 2, -height / 2, width, height, 3, stroke=BLUE, stroke_width=4),
            path(inner, stroke=BLUE, stroke_width=2)]


def _myriad():
    return glyph("萬", 0, 15, 41, 34, RED, weight=1.15)


def _named(picture, name, colour):
    return [place(picture, y=-9), text(name, 0, 24.5, 50, 20, colour, font=SANS)]


FACES = {
    **{11 + index: [glyph(numeral, 0, -18.5, width, height, BLACK, weight=1.7), _myriad()]
       for index, (numeral, width, height) in enumerate(NUMERALS)},
    21: great_coin(),
    **{20 + rank: [coin(*mark, radius) for mark in marks] for rank, (radius, marks) in DOTS.items()},
    31: bird(),
    **{30 + rank: [stick(length, *mark) for mark in marks] for rank, (length, marks) in BAMBOO.items()},
    **{41 + index: glyph(wind, 0, 0, 48, 56 if wind in "東南" else 46, BLACK, weight=2)
       for index, (wind, _) in enumerate(WINDS)},
    51: glyph("發", 0, 0, 51, 55, GREEN, weight=1.5),
    52: glyph("中", 0, 0, 43, 60, RED, weight=3),
    53: white_dragon(),
    **{61 + index: flower for index, flower in enumerate(FLOWERS)},
    0: text("?", 0, 0, 40, 60, "#A39877"),
}

LATIN_FACES = {
    **{10 + rank: [text(str(rank), 0, -18.5, 40, 39, BLACK, font=SERIF, weight=0.03), _myriad()] for rank in range(1, 10)},
    **{41 + index: [text(letter, 0, -18.5, 40, 39, BLUE, weight=0.03), glyph(wind, 0, 16, 38, 31, BLACK, weight=1.4)]
       for index, (wind, letter) in enumerate(WINDS)},
    51: _named(glyph("發", 0, 0, 44, 43, GREEN, weight=1.3), "GREEN", GREEN),
    52: _named(glyph("中", 0, 0, 36, 44, RED, weight=2.5), "RED", RED),
    53: _named(white_dragon(36, 42), "WHITE", BLUE),
}
