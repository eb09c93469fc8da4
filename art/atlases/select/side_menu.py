"""The side menu's button and items. An item's icon leaves room below for the text that the game writes."""

from artkit.controls import button, pair, round_button
from artkit.icons import icon
from artkit.palette import (AMBER, BLACK, BRIGHT_JADE, INDIGO, IVORY, PLUM, SLATE, VERMILION, darker)
from artkit.svg import line, rect, shadow

SIDE = 196

# A switch shows its present state: 1 is off and 2 is on.
ITEMS = {
    "music1": ("music", SLATE),
    "music2": ("music", BRIGHT_JADE),
    "sound1": ("mute", SLATE),
    "sound2": ("sound", BRIGHT_JADE),
    "service": ("headset", INDIGO),
    "news": ("news", AMBER),
    "language": ("globe", INDIGO),
    "transfer": ("swap", PLUM),
    "agreement": ("book", AMBER),
    "referrer": ("gift", PLUM),
    "option": ("gear", SLATE),
    "view": ("eye", INDIGO),
    "logout": ("people", AMBER),
    "exit": ("exit", VERMILION),
}


def item(name, symbol, colour):
    stroke = "M62 32L134 104"
    art = [rect(14, 124, SIDE - 28, 54, 18, BLACK, opacity=0.3),
           icon(symbol, SIDE / 2, 68, 88, IVORY, darker(colour, 0.55), filter=shadow(0.8, 1.5, 0.4)),
           [line(stroke, IVORY, 14), line(stroke, VERMILION, 9)] if name == "music1" else None]
    return pair(f"mn_{name}", button, SIDE, SIDE, colour=colour, art=art)


def frames():
    pictures = pair("btnmenu", round_button, 104, "menu")
    for name, (symbol, colour) in ITEMS.items():
        pictures |= item(name, symbol, colour)
    return pictures
