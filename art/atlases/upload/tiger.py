"""The parts of the character that wears a player's own picture. UploadRole's anchors rest on these sizes."""

from artkit.palette import GOLD, VERMILION, WHITE
from artkit.svg import Picture, circle, clipped, ellipse, line, path, place

from characters.face import SIGNS
from characters.hood import FUR, hood
from characters.pen import CREAM, DARK, OUTLINE, ball, both, cord, edge, glyph, shape


def body():
    outline = ("M0 3 C34 3 45 16 47 40 C52 80 53 110 52 140 Q50 162 0 162 "
               "Q-50 162 -52 140 C-53 110 -52 80 -47 40 C-45 16 -34 3 0 3Z")
    stripes = both(path(f"M-56 {y - 7} L-36 {y} L-56 {y + 7}Z", DARK) for y in (66, 94, 122))
    return Picture(109, 165, place(shape(outline, FUR), clipped(path(outline), stripes), ellipse(0, 94, 33, 52, CREAM),
                                   shape("M0 60 L31 94 L0 128 L-31 94Z", VERMILION, 2.5), glyph("福", 0, 94, 30, GOLD),
                                   line(outline, edge(FUR), OUTLINE), x=54.5))


def leg():
    return Picture(68, 102, shape("M15 3 H57 L53 84 H18Z", FUR),
                   path("M16 36 L36 43 L17 50Z M54 52 L36 59 L54 66Z", DARK),
                   shape("M54 99 H10 C-2 94 4 74 30 75 C50 75 59 82 54 99Z", CREAM),
                   line("M17 89 V98 M28 89 V98", DARK, 2.5))


def arm(width, height, start, paw):
    (x0, y0), (x1, y1) = start, paw
    bone = f"M{x0} {y0} L{x1} {y1}"
    stripes = path(bone, stroke=DARK, stroke_width=21, stroke_dasharray="0 16 5 0")
    return Picture(width, height, cord(bone, FUR, 20), stripes, ball(x1, y1, 16, CREAM),
                   circle(x1, y1, 6, "#F7A3A6"))


def fire(lean):
    flame = (f"M46 76 C8 76 2 46 14 {28 + lean} Q20 40 26 38 C18 20 {26 + lean} 10 {34 + lean} 3 "
             "C38 24 62 34 60 56 Q58 76 46 76Z")
    return Picture(64, 80, shape(flame, "#F0502A", 2.5), place(path(flame, "#FFD23E"), x=20, y=33, scale=0.52))


def tears(*drops):
    return Picture(76, 70, (place(SIGNS["drop"], x=x, y=y, scale=size, rotate=turn) for x, y, size, turn in drops))


def frames():
    return {
        "body": body(), "leg": leg(),
        "head1": Picture(228, 232, hood()), "head2": Picture(228, 232, hood("#EE5A3A")),
        "hand1": arm(84, 110, (69, 15), (20, 90)),
        "hand2a": Picture(26, 80, cord("M13 13 V67", FUR, 20), line("M7 24 V50", WHITE, 3, opacity=0.3)),
        "hand2b": arm(62, 84, (48, 70), (19, 19)),
        "hand3": arm(124, 84, (109, 69), (19, 22)),
        "hand4": arm(54, 62, (16, 48), (34, 19)),
        "hand5": arm(70, 74, (14, 56), (50, 19)),
        "happy": Picture(56, 56, place(SIGNS["heart"], x=28, y=30, scale=1.1)),
        "sweat": Picture(220, 130, place(SIGNS["drop"], x=198, y=34, scale=1.3),
                         place(SIGNS["drop"], x=18, y=56, scale=0.9)),
        "fire1": fire(0), "fire2": fire(-9),
        "tear1": tears((54, 14, 0.75, 80), (18, 42, 0.9, 40)),
        "tear2": tears((36, 20, 0.9, 62), (12, 56, 0.55, 22)),
    }
