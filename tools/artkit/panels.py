"""Panels, dialog frames, ribbons and badges: what things stand on. Each function gives a whole Picture."""

from artkit import icons
from artkit.lettering import GILT, PEARL, text
from artkit.ornaments import GOLD_LEAF, cloud, fret_corners, waves
from artkit.palette import BRONZE, GOLD, IVORY, LACQUER, PAPER, VERMILION, WHITE, WOOD, darker, lighter, mix, rgb
from artkit.svg import Picture, circle, group, line, linear, path, place, radial, rect, shadow, star

_MARGIN = 4  # room for the shadow


def panel(width, height, colour=IVORY, radius=18, corners=True, opacity=1):
    """A gold-edged board: IVORY for dark text, LACQUER or JADE for light text. Its edges stretch as nine slices."""
    x, y, w, h = _MARGIN, _MARGIN - 1, width - 2 * _MARGIN, height - 2 * _MARGIN
    light = sum(rgb(colour)) > 2
    paint = (linear(lighter(colour, 0.4), colour, mix(colour, PAPER, 0.6)) if light
             else linear(lighter(colour, 0.08), colour, darker(colour, 0.25)))
    return Picture(
        width, height,
        rect(x, y, w, h, radius, paint, opacity=opacity, filter=shadow(1.6, 1.5)),
        rect(x + 1, y + 1, w - 2, h - 2, radius - 1, stroke=darker(BRONZE, 0.3), stroke_width=4),
        rect(x + 1, y + 1, w - 2, h - 2, radius - 1, stroke=linear("#F7DC8C", GOLD, "#C08A2C"), stroke_width=2.4),
        group(fret_corners(x + 11, y + 11, w - 22, h - 22, 16, GOLD, 1.5), opacity=0.8)
        if corners and min(width, height) >= 110 else None)


def plate(width, height, colour=LACQUER, opacity=1):
    """A round-ended strip for a name, a number or a line of news."""
    return panel(width, height, colour, (height - 2 * _MARGIN) / 2, corners=False, opacity=opacity)


def dialog_frame(width, height, header=96, footer=0, colour=VERMILION, page=IVORY):
    """A lacquer frame round a paper page, under a band `header` high for the title and over one for the buttons."""
    x, y, w, h = _MARGIN, _MARGIN - 1, width - 2 * _MARGIN, height - 2 * _MARGIN
    border = 14
    top = max(header, y + border)
    sheet = (x + border, top, w - 2 * border, height - top - max(footer, _MARGIN + 1 + border))
    return Picture(
        width, height,
        rect(x, y, w, h, 28, linear(mix(WOOD, LACQUER, 0.3), LACQUER), filter=shadow(1.8, 1.5, 0.6)),
        rect(x, y, w, h, 28, waves(GOLD, 0.1)),
        _title_band(x, y, w, header, colour) if header else None,
        rect(x + 1.5, y + 1.5, w - 3, h - 3, 27, stroke=darker(BRONZE, 0.4), stroke_width=5),
        rect(x + 1.5, y + 1.5, w - 3, h - 3, 27, stroke=linear("#FBE6A2", GOLD, "#B98328"), stroke_width=3),
        rect(*sheet, 15, radial((0.5, lighter(page, 0.35)), (1, mix(page, darker(page, 0.2), 0.3)), radius=0.75),
             stroke=GOLD, stroke_width=2.5),
        group(fret_corners(sheet[0] + 10, sheet[1] + 10, sheet[2] - 20, sheet[3] - 20, 20, "#C99A45", 1.8),
              opacity=0.75))


def ribbon(width, height, words=None, colour=VERMILION):
    """A banner with swallow tails."""
    tail, drop = height * 0.62, height * 0.16
    top, bottom = 3, height - drop - 4
    edge = {"stroke": GOLD, "stroke_width": 1.6, "stroke_linejoin": "round"}
    end = [path(f"M{tail * 1.4} {top + drop}H3L{tail * 0.5} {(top + bottom) / 2 + drop}L3 {bottom + drop}"
                f"H{tail * 1.4}Z", darker(colour, 0.28), **edge),
           path(f"M{tail} {bottom}L{tail * 1.4} {bottom + drop}V{bottom}Z", darker(colour, 0.62))]
    band = rect(tail, top, width - 2 * tail, bottom - top, 3, linear(lighter(colour, 0.12), colour, darker(colour)),
                **edge)
    return Picture(width, height, group(end, place(end, x=width, scale=(-1, 1)), band, filter=shadow(1.2, 1.5)),
                   words and text(words, width / 2, (top + bottom) / 2, width - 2 * tail - 20, (bottom - top) * 0.74,
                                  GILT, darker(colour, 0.65)))


def badge(size, words=None, icon=None, colour=VERMILION):
    """A medal with a toothed gold rim, for a level, a rank or a mark."""
    middle, radius = size / 2, size / 2 - 3
    return Picture(
        size, size,
        star(middle, middle - 1, radius, radius * 0.89, 18, GOLD_LEAF, stroke=darker(BRONZE), stroke_width=0.8,
             stroke_linejoin="round", filter=shadow(1.2, 1.2)),
        circle(middle, middle - 1, radius * 0.74, linear(lighter(colour, 0.15), darker(colour, 0.3)),
               stroke=darker(BRONZE), stroke_width=1.2),
        icon and icons.icon(icon, middle, middle - 1, radius * 0.92, IVORY),
        words and text(words, middle, middle - 1, radius * 1.12, radius * 1.1, PEARL, darker(colour, 0.6)))


def portrait_frame(width, height, radius=14, rim=7, ground=None):
    """A gold frame for a picture: open in the middle to lie over it, or with a ground to lie under it."""
    box = (rim / 2 + 1, rim / 2 + 1, width - rim - 2, height - rim - 2, radius)
    return Picture(width, height,
                   rect(*box, radial(lighter(ground, 0.3), ground) if ground else "none",
                        stroke=darker(BRONZE, 0.4), stroke_width=rim + 2),
                   rect(*box, stroke=GOLD_LEAF, stroke_width=rim),
                   rect(*box, stroke=WHITE, stroke_width=1, opacity=0.35))


def divider(width, colour=GOLD):
    """A rule with a lozenge in its middle, 12 high."""
    middle = width / 2
    return Picture(width, 12, line(f"M2 6H{middle - 14}M{middle + 14} 6H{width - 2}", colour, 1.5),
                   star(middle, 6, 6, 4.2, 4, colour))


def _title_band(x, y, width, bottom, colour):
    outline = f"M{x} {bottom + 18}V{y + 28}Q{x} {y} {x + 28} {y}H{x + width - 28}Q{x + width} {y} {x + width} {y + 28}V{bottom + 18}Z"
    middle = (y + bottom) / 2 + 2
    clouds = [cloud(x + width / 2 + side * (width / 2 - 68), middle, min(84, bottom), darker(colour, 0.22), GOLD,
                    flip=side > 0, opacity=0.7) for side in (-1, 1)]
    return [path(outline, linear((0, colour), (0.75, darker(colour, 0.32)), (1, mix(WOOD, LACQUER, 0.4)))),
            path(outline, waves(GOLD, 0.13)), clouds]
