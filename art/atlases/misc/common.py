"""The controls that many screens share."""

from artkit.controls import check_box, cut, field, pair, round_button, slider_knob, slider_track
from artkit.palette import BRIGHT_JADE, INDIGO, IVORY, LACQUER, PAPER, VERMILION, WHITE
from artkit.panels import badge, panel
from artkit.ornaments import GOLD_LEAF
from artkit.svg import Picture, group, line, linear, path, place, rect, shadow


def pointer():
    """A gloved hand whose finger points at the top left corner."""
    edge = {"stroke": LACQUER, "stroke_width": 4, "stroke_linejoin": "round"}
    glove = ("M-11 12C-11 -3 11 -3 11 12V44C14 34 29 36 29 47C33 39 46 42 46 53C51 47 61 50 61 61V82"
             "Q61 102 48 114H-2Q-14 102 -31 76C-38 64 -24 55 -11 72Z")
    hand = [path(glove, linear(WHITE, IVORY, PAPER), **edge), line("M11 44V62M29 47V64M46 53V67M-11 72V80", LACQUER, 3),
            rect(-7, 110, 60, 22, 6, VERMILION, **edge), rect(-4, 118, 54, 5, 0, GOLD_LEAF)]
    return Picture(140, 140, group(place(hand, x=8, y=7, rotate=-32, scale=0.98), filter=shadow(2, 2)))


def frames():
    input_box = field(96, 54)
    return {
        **pair("btnback", round_button, 104, "back"),
        **pair("btnmenu", round_button, 104, "menu"),
        # The game turns this one a quarter to the left for "previous" and to the right for "next".
        **pair("btnnext", round_button, 84, "up", colour=BRIGHT_JADE),
        **pair("arrow", round_button, 76, "right", colour=BRIGHT_JADE),
        **pair("spinner", round_button, 72, "down", colour=BRIGHT_JADE),
        **pair("btnchange", round_button, 84, "swap", colour=INDIGO),
        "check0": check_box(72, checked=False),
        "check1": check_box(72, checked=True),
        "slider0": slider_knob(56),
        "slider1": slider_track(440, 24),
        "slider2": slider_track(440, 24, filled=True),
        "inputbox1": cut(input_box, 0, 32),
        "inputbox2": cut(input_box, 32, 32),
        "inputbox3": cut(input_box, 64, 32),
        "toast": panel(124, 124, radius=24),
        "toast1": badge(92, icon="tick", colour=BRIGHT_JADE),
        "toast2": badge(92, icon="close"),
        "pointer": pointer(),
    }
