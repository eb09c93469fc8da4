"""Buttons and the other things that a player presses. Each function gives a whole Picture, shadow included."""

from artkit import icons
from artkit.lettering import PEARL, text
from artkit.ornaments import GOLD_LEAF
from artkit.palette import (BLACK, BRIGHT_JADE, BRONZE, GOLD, IVORY, LACQUER, PALE_GOLD, PAPER, VERMILION, WHITE, WOOD,
                            darker, lighter, mix)
from artkit.svg import Picture, circle, clipped, group, linear, path, place, radial, rect, shadow

_MARGIN = 3  # room for the shadow


def pair(name, make, *arguments, **options):
    """The frames NAMEa and NAMEb of a button, as it rests and as it is pressed."""
    return {f"{name}a": make(*arguments, **options), f"{name}b": make(*arguments, pressed=True, **options)}


def button(width, height, words=None, icon=None, colour=VERMILION, pressed=False, radius=None, art=None):
    """An enamel key in a gold rim, with words, an icon, both or neither. `art` is drawn on it and sinks with it."""
    depth = min(6, max(2.5, height * 0.055))
    left, top = _MARGIN, _MARGIN - 1 + (depth * 0.8 if pressed else 0)
    key_width, key_height = width - 2 * _MARGIN, height - 2 * _MARGIN - depth
    radius = min(key_height * 0.36, 30) if radius is None else min(radius, key_height / 2)

    base = rect(left, _MARGIN - 1 + depth, key_width, key_height, radius, darker(BRONZE, 0.45),
                filter=shadow(1.3, 0.5 if pressed else 1.5, 0.55))
    legend = _legend(width / 2, top + key_height / 2, key_width - radius * 0.5, key_height, words, icon, colour)
    return Picture(width, height, base, _enamel(left, top, key_width, key_height, radius, colour, pressed),
                   group(legend, place(art, y=top - _MARGIN + 1), opacity=0.85 if pressed else None))


def round_button(size, icon=None, words=None, colour=VERMILION, pressed=False):
    depth = min(5, max(2, size * 0.04))
    across = size - 2 * _MARGIN - depth
    left, top = (size - across) / 2, _MARGIN - 1 + (depth * 0.8 if pressed else 0)
    x, y = size / 2, top + across / 2
    legend = (_icon(icon, x, y, across * 0.54, colour) if icon
              else words and _words(words, x, y, across * 0.7, across * 0.62, colour))
    return Picture(size, size,
                   circle(x, _MARGIN - 1 + depth + across / 2, across / 2, darker(BRONZE, 0.45),
                          filter=shadow(1.3, 0.5 if pressed else 1.5, 0.55)),
                   _enamel(left, top, across, across, across / 2, colour, pressed),
                   group(legend, opacity=0.85 if pressed else None))


def icon_picture(size, icon, colour=PALE_GOLD, pressed=False):
    """An icon alone, with a dark rim, as a mark or a button without a key."""
    return Picture(size, size, icons.icon(icon, size / 2, size / 2 + (1 if pressed else -1),
                                          size * (0.72 if pressed else 0.8), darker(colour) if pressed else colour,
                                          LACQUER, filter=shadow(1.2, 1.5)))


def check_box(size, checked, radio=False):
    side = size * 0.8
    corner, radius = (size - side) / 2, side * (0.5 if radio else 0.2)
    rim = max(2, size * 0.055)
    mark = (circle(size / 2, size / 2, side * 0.26, radial(lighter(VERMILION), darker(VERMILION), centre=(0.4, 0.3)))
            if radio else icons.icon("tick", size * 0.54, size * 0.45, size * 0.76, VERMILION, IVORY))
    return Picture(size, size,
                   rect(corner, corner, side, side, radius, GOLD_LEAF, stroke=darker(BRONZE), filter=shadow(1.3, 1.5)),
                   _well(corner + rim, corner + rim, side - 2 * rim, side - 2 * rim, radius - rim, WHITE),
                   mark if checked else None)


def field(width, height, colour=WHITE, radius=None):
    """A sunken box: white for typing in, LACQUER for a number in light letters."""
    radius = min(14, height / 3) if radius is None else radius
    return Picture(width, height,
                   rect(0.5, 0.5, width - 1, height - 1, radius, linear(BRONZE, GOLD), stroke=darker(BRONZE)),
                   _well(3, 3, width - 6, height - 6, radius - 2.5, colour))


def slider_track(width, height, filled=False):
    """The groove of a slider or progress bar, or what fills it."""
    groove = field(width, height, LACQUER, height / 2)
    if not filled:
        return groove
    return groove.add(rect(3, 3, width - 6, height - 6, height / 2 - 3,
                           linear(lighter(BRIGHT_JADE, 0.45), BRIGHT_JADE, darker(BRIGHT_JADE, 0.2))))


def slider_knob(size):
    return round_button(size).add(circle(size / 2, size / 2 - 2, size * 0.12, GOLD_LEAF))


def tab(width, height, words=None, selected=False, colour=VERMILION):
    """A tab that stands on the top edge of a page; the selected one is brighter and taller."""
    top, r = (2 if selected else height * 0.12), min(18, height * 0.3)
    outline = f"M2 {height}V{top + r}Q2 {top} {2 + r} {top}H{width - 2 - r}Q{width - 2} {top} {width - 2} {top + r}V{height}"
    ground = colour if selected else mix(WOOD, LACQUER)
    return Picture(width, height,
                   path(outline, linear(lighter(ground, 0.14), ground, darker(ground, 0.25)),
                        stroke=GOLD if selected else BRONZE, stroke_width=2.5),
                   words and text(words, width / 2, (top + height) / 2, width - 28, height * 0.58,
                                  PEARL if selected else PAPER, darker(ground, 0.6)))


def cut(picture, x, width):
    """An upright strip of a picture, for frames that the game puts together from two ends and a middle."""
    return Picture(width, picture.height, picture.at(-x, 0))


def _enamel(x, y, width, height, radius, colour, pressed):
    rim = min(4.5, max(2, height * 0.045))
    inner = (x + rim, y + rim, width - 2 * rim, height - 2 * rim, max(1, radius - rim))
    paint = (linear(darker(colour, 0.5), darker(colour, 0.25), darker(colour, 0.18)) if pressed
             else linear((0, lighter(colour, 0.12)), (0.45, colour), (1, darker(colour, 0.32))))
    gleam = rect(x + rim + 1.5, y + rim + 1.5, width - 2 * rim - 3, height - 2 * rim - 3, max(1, radius - rim - 1.5),
                 linear((0, WHITE, 0.2), (0.45, WHITE, 0.03), (0.46, WHITE, 0)),
                 stroke=linear((0, WHITE, 0.55), (0.5, WHITE, 0), (1, PALE_GOLD, 0.22)), stroke_width=1.2)
    return [rect(x, y, width, height, radius, linear(GOLD, BRONZE) if pressed else GOLD_LEAF,
                 stroke=darker(BRONZE, 0.4), stroke_width=0.8),
            rect(*inner, paint, stroke=darker(colour, 0.6), stroke_width=1), None if pressed else gleam]


def _well(x, y, width, height, radius, colour):
    shape = rect(x, y, width, height, radius, colour)
    return [shape, clipped(shape, rect(x, y, width, 8, 0, linear((0, BLACK, 0.28), (1, BLACK, 0))))]


def _legend(x, y, width, height, words, icon, colour):
    if not words:
        return icon and _icon(icon, x, y, min(width, height) * 0.62, colour)
    room, size = width - height * 0.3, height * (0.78 if "\n" in words else 0.62)
    if not icon:
        return _words(words, x, y, room, size, colour)
    if height > width * 0.6:
        return [_icon(icon, x, y - height * 0.15, height * 0.46, colour),
                _words(words, x, y + height * 0.27, width * 0.84, height * 0.26, colour)]
    side = height * 0.52
    return [_icon(icon, x - room / 2 + side / 2, y, side, colour),
            _words(words, x + side * 0.58, y, room - side * 1.2, size, colour)]


def _words(words, x, y, width, height, colour):
    return text(words, x, y, width, height, PEARL, darker(colour, 0.62), filter=shadow(0.8, 1.2, 0.4))


def _icon(name, x, y, size, colour):
    return icons.icon(name, x, y, size, "#FFF6DA", darker(colour, 0.55), filter=shadow(0.8, 1.2, 0.4))
