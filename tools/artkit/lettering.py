"""Words as outlines: brush script for Chinese and a bold serif for Latin letters, always fitted to their box."""

import cairo

from artkit.palette import GOLD, INK, IVORY, LACQUER, PALE_GOLD, WHITE
from artkit.svg import Picture, group, linear, path, shadow

BRUSH = "AR PL UKai TW"
SERIF = "Noto Serif CJK TC"
SANS = "Noto Sans CJK TC"

GILT = linear((0, "#FFFBE6"), (0.45, PALE_GOLD), (1, GOLD))
PEARL = linear(WHITE, IVORY)

_EM = 256
_NARROWEST = 0.8  # how far a line that is too long is squeezed before it is made smaller
_LATIN_SIZE = 0.86  # Latin letters look as large as Chinese characters at this share of their size
_BRUSH_WEIGHT = 0.04  # the brush face is too thin for signs; its strokes gain this share of the size


def text(words, x, y, width, height, fill=INK, outline=None, outline_width=None, font=None, weight=None,
         align="centre", **style):
    """Words as large as fits the box whose centre is (x, y). A line break in them starts a new line."""
    font = font or (SERIF if words.isascii() else BRUSH)
    lines = words.split("\n")
    size = height / len(lines) * (1 if font == BRUSH else _LATIN_SIZE)
    widest = max(_context(font).text_extents(line).width for line in lines) / _EM
    size_x = min(size, width / max(widest, 0.01))
    size = min(size, size_x / _NARROWEST)
    pitch = size * (1.02 if font == BRUSH else 1.12)

    data = ""
    for index, line in enumerate(lines):
        extents = _context(font).text_extents(line)
        slack = width - extents.width * size_x / _EM
        left = x - width / 2 + slack * {"left": 0, "centre": 0.5, "right": 1}[align]
        baseline = y + (index - (len(lines) - 1) / 2) * pitch + size * 0.36
        data += _outline(line, font, left - extents.x_bearing * size_x / _EM, baseline, size_x / _EM, size / _EM)

    weight = size * (weight if weight is not None else _BRUSH_WEIGHT if font == BRUSH else 0)
    rim = 2 * (outline_width if outline_width is not None else max(1.5, size * 0.055))
    return group(outline and path(data, outline, stroke=outline, stroke_width=weight + rim),
                 path(data, fill, stroke=fill, stroke_width=weight), stroke_linejoin="round", **style)


def glyph(character, x, y, width, height, fill=INK, font=BRUSH, weight=1.0, **style):
    """One character whose ink is stretched to just fill the box around (x, y), its strokes `weight` pixels fatter."""
    extents = _context(font).text_extents(character)
    scale_x, scale_y = width / extents.width, height / extents.height
    data = _outline(character, font, x - width / 2 - extents.x_bearing * scale_x,
                    y - height / 2 - extents.y_bearing * scale_y, scale_x, scale_y)
    return path(data, fill, **{"stroke": fill, "stroke_width": weight, "stroke_linejoin": "round", **style})


def caption(width, height, words, fill=GILT, outline=LACQUER):
    """A heading or the caption of a picture button: gilt letters with a dark rim, which read on any ground."""
    margin = max(3, height * 0.08)
    return Picture(width, height, text(words, width / 2, height / 2 - 1, width - 2 * margin - 6, height - 2 * margin,
                                       fill, outline, filter=shadow(1.2, 1.5, 0.6)))


def _context(font):
    # Unbounded, because Cairo drops the letters that lie more than ten ems outside its surface.
    context = cairo.Context(cairo.RecordingSurface(cairo.CONTENT_ALPHA, None))
    options = cairo.FontOptions()
    options.set_hint_style(cairo.HINT_STYLE_NONE)
    options.set_hint_metrics(cairo.HINT_METRICS_OFF)
    context.set_font_options(options)
    context.select_font_face(font, cairo.FONT_SLANT_NORMAL,
                             cairo.FONT_WEIGHT_NORMAL if font == BRUSH else cairo.FONT_WEIGHT_BOLD)
    context.set_font_size(_EM)
    return context


def _outline(words, font, x, y, scale_x, scale_y):
    context = _context(font)
    context.text_path(words)
    commands = {cairo.PATH_MOVE_TO: "M", cairo.PATH_LINE_TO: "L", cairo.PATH_CURVE_TO: "C", cairo.PATH_CLOSE_PATH: "Z"}
    return "".join(commands[kind] + " ".join(f"{x + px * scale_x:.2f} {y + py * scale_y:.2f}"
                                             for px, py in zip(points[::2], points[1::2]))
                   for kind, points in context.copy_path())
