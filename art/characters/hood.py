"""The tiger hood of the character that wears a player's own picture, 228 x 232 from its top left."""

from artkit.palette import GOLD, VERMILION
from artkit.svg import circle, clipped, group, line, path, place

from characters.pen import CREAM, DARK, OUTLINE, PINK, ball, both, edge, glyph

FUR = "#F5A436"
# The game shows the picture in the square from (41, 48) to (186, 193), which the hood must cover but for its opening.
FACE_X, FACE_Y, FACE_RADIUS = 113.5, 120.5, 69


def hood(fur=FUR):
    outside = "M0 -114 C68 -114 110 -66 110 0 C110 70 66 108 0 108 C-66 108 -110 70 -110 0 C-110 -66 -68 -114 0 -114Z"
    opening = f"M{-FACE_RADIUS} 0 a{FACE_RADIUS} {FACE_RADIUS} 0 1 0 {2 * FACE_RADIUS} 0 " \
              f"a{FACE_RADIUS} {FACE_RADIUS} 0 1 0 {-2 * FACE_RADIUS} 0Z"
    stripes = both(path(f"M-114 {y - 9} L-84 {y * 0.8} L-114 {y + 9}Z", DARK) for y in (-32, 0, 32))
    return place(both(ball(-79, -88, 28, fur), circle(-82, -91, 15, PINK)),
                 path(outside + opening, fur, fill_rule="evenodd"), clipped(path(outside), stripes),
                 line(outside, edge(fur), OUTLINE), glyph("王", 0, -95, 36, DARK),
                 group(line(opening, edge(fur), 5), circle(0, 0, FACE_RADIUS + 6, stroke=CREAM, stroke_width=9)),
                 both(path("M0 94 L-26 82 V106Z", VERMILION, stroke=DARK, stroke_width=2.5, stroke_linejoin="round")),
                 ball(0, 94, 9, GOLD, 2.5), x=FACE_X, y=FACE_Y)
