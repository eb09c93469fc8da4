"""Eyes, mouths and the signs that float around a head. The origin of a face is the middle of the head."""

from artkit.palette import GOLD, PALE_GOLD, VERMILION, WHITE, lighter
from artkit.svg import circle, clipped, ellipse, group, line, linear, path, place, star

from characters.pen import CREAM, DARK, WATER, ball, both, cloud, cord, shape

THROAT = "#8C2530"
TONGUE = "#F58489"


def eyes(look):
    """Both eyes with their brows, by expression."""
    ink = look.eye_ink

    def stroke(data, width=6):
        return line(data, ink, width)

    def brow(data):
        return line(data, look.brows, 5) if look.brows else ""

    ring = ellipse(0, 0, 18, 21.5, WHITE) if ink != DARK and look.eye_whites else ""
    pupil = group(ring, ellipse(0, 0, 14.5, 18.5, linear(*look.iris)))
    glint = group(circle(-4.5, -7, 5.6, WHITE), circle(5, 7.5, 2.6, WHITE, opacity=0.9))
    lash = stroke("M-12 -11 L-21 -16", 4) if look.lashes else ""

    def lidded(left, right, brows):
        """An open eye below a lid that runs between two heights."""
        below = path(f"M-22 {left} L22 {right} V26 H-22Z")
        return [clipped(below, pupil, circle(-3, 5, 3.8, WHITE)), stroke(f"M-19 {left} L18 {right}", 5), brow(brows)]

    calm = brow("M-12 -31 Q0 -37 12 -32")
    sad = brow("M-15 -25 Q2 -26 13 -37")
    left_eyes = {
        "open": [pupil, lash, calm],
        "shut": [stroke("M-16 3 Q0 15 16 3", 5.5), calm],
        "happy": [stroke("M-17 8 Q0 -19 17 8", 6.5), brow("M-12 -30 Q0 -38 12 -32")],
        "cry": [path("M-11 8 Q-19 36 -13 62 Q-2 70 9 64 Q4 36 9 8Z", WATER, opacity=0.92),
                line("M-6 20 Q-10 36 -7 52", WHITE, 3, opacity=0.8), stroke("M-16 -10 L14 2 L-17 10"), sad],
        "angry": lidded(-15, -1, "M-17 -33 L17 -15"),
        "wide": [ellipse(0, -1, 20, 23, WHITE, stroke=DARK, stroke_width=3.5), circle(1, 0, 6.5, DARK),
                 brow("M-13 -35 Q0 -45 13 -37")],
        "worried": [ellipse(0, 0, 18, 20, WHITE, stroke=DARK, stroke_width=3.5), circle(3, 2, 10, DARK),
                    circle(0, -2, 3.5, WHITE), sad],
        "smug": lidded(-5, -5, "M-14 -26 Q-4 -36 14 -25"),
        "sleepy": [stroke("M-17 8 Q0 14 16 5", 5.5), brow("M-13 -17 Q0 -22 12 -23")],
    }
    x, y = look.eyes_at
    # The light comes from one side, so the glints are not mirrored.
    glints = {"open": [place(glint, x=side * x, y=y) for side in (-1, 1)]}
    return {name: group(both(place(parts, x=-x, y=y)), glints.get(name)) for name, parts in left_eyes.items()}


def mouths(look):
    def stroke(data):
        return line(data, look.mouth_ink, 4.5)

    def opened(data, *inside):
        return group(path(data, THROAT), clipped(path(data), inside), line(data, look.mouth_ink, 3.5))

    drawn = {
        "smile": stroke("M-20 -1 Q-10 13 0 -1 Q10 13 20 -1" if look.snout else "M-15 0 Q0 15 15 0"),
        "laugh": opened("M-23 -3 Q0 2 23 -3 Q21 29 0 29 Q-21 29 -23 -3Z", ellipse(0, 27, 15, 12, TONGUE)),
        "wail": opened("M-21 23 Q-22 -4 0 -4 Q22 -4 21 23 Q10 20 0 23 Q-10 20 -21 23Z", ellipse(0, 24, 13, 10, TONGUE)),
        "snarl": opened("M-23 19 Q-22 -1 0 -1 Q22 -1 23 19 Q0 15 -23 19Z", path("M-24 -4 H24 V22 H-24Z", WHITE),
                        line("M-22 9 H22 M-10 0 V18 M0 0 V18 M10 0 V18", DARK, 1.8)),
        "gasp": opened("M0 -3 C17 -3 17 29 0 29 C-17 29 -17 -3 0 -3Z", ellipse(0, 28, 10, 8, TONGUE)),
        "wobble": stroke("M-22 10 Q-16 1 -11 8 T0 8 T11 8 T22 6"),
        "grin": opened("M-19 4 Q4 6 24 -6 Q20 21 0 20 Q-14 19 -19 4Z", path("M-22 -8 H26 V3 Q4 15 -22 10Z", WHITE)),
        "snore": opened("M0 3 C10 3 10 18 0 18 C-10 18 -10 3 0 3Z"),
    }
    return {name: place(drawing, y=look.mouth_at) for name, drawing in drawn.items()}


SIGNS = {
    "sparkle": star(0, 0, 27, 8, 4, PALE_GOLD, stroke=GOLD, stroke_width=2.5, stroke_linejoin="round"),
    "note": group(cord("M-8 12 V-16 L15 -22 V6", GOLD, 3), ball(-15, 13, 9, GOLD, 2.5), ball(8, 7, 9, GOLD, 2.5)),
    "heart": shape("M0 19 C-36 -4 -14 -30 0 -11 C14 -30 36 -4 0 19Z", "#FF6F86", 3),
    "drop": group(shape("M0 -22 C6 -8 14 0 14 9 A14 14 0 0 1 -14 9 C-14 0 -6 -8 0 -22Z", WATER, 2.5),
                  line("M-7 6 Q-8 13 -3 16", WHITE, 3)),
    "vein": group(place(cord("M-22 -8 Q-8 -8 -8 -22", lighter(VERMILION, 0.1), 5), rotate=turn)
                  for turn in range(15, 360, 90)),
    "steam": cloud([(-14, 4, 14), (2, -7, 17), (16, 6, 13), (0, 10, 13)], CREAM),
    "alarm": group(shape("M-12 -40 H12 L5 8 H-5Z", "#FFD23E"), ball(0, 24, 8, "#FFD23E")),
    "zed": cord("M-12 -13 H12 L-12 13 H12", "#CFE8FF", 5),
}
