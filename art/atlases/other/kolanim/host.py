"""The host who waves at the lower left of the full-screen web page: six frames of one wave of her fan."""

from artkit.palette import GOLD, INK, IVORY, JADE, LACQUER, PALE_GOLD, VERMILION, darker, lighter
from artkit.svg import Picture, circle, ellipse, group, linear, path, place, rect, shadow

WIDTH, HEIGHT = 236, 230
# The fan arm's turn in each frame: out from the face and back.
ARM_ANGLES = (-8, 4, 16, 26, 14, 2)


def _fan():
    ribs = "".join(f"M0 0L{x} -46" for x in (-30, -18, -6, 6, 18, 30))
    return group(path("M0 0L-34 -44Q0 -60 34 -44Z", linear(lighter(VERMILION, 0.2), VERMILION), stroke=LACQUER,
                      stroke_width=2, stroke_linejoin="round"),
                 path(ribs, stroke=GOLD, stroke_width=1.5), circle(0, 0, 3.5, GOLD))


def _host(arm_angle):
    skin, edge = "#F3D2B3", {"stroke": LACQUER, "stroke_width": 3, "stroke_linejoin": "round"}
    body = path("M52 222Q50 150 90 138Q130 150 128 222Z", linear(lighter(JADE, 0.25), darker(JADE, 0.2)), **edge)
    collar = path("M74 142L90 166L106 142", stroke=GOLD, stroke_width=4)
    sash = rect(58, 184, 64, 12, 4, VERMILION)
    head = [circle(90, 96, 46, skin, **edge),
            path("M46 92Q48 44 90 46Q132 44 134 92Q120 66 90 68Q60 66 46 92Z", INK),
            circle(90, 42, 15, INK), rect(84, 24, 12, 10, 3, VERMILION),
            ellipse(74, 100, 4.5, 6, INK), ellipse(106, 100, 4.5, 6, INK),
            circle(64, 114, 7, "#F2A7A0", opacity=0.6), circle(116, 114, 7, "#F2A7A0", opacity=0.6),
            path("M80 120Q90 130 100 120", stroke=LACQUER, stroke_width=3, stroke_linecap="round")]
    resting_arm = path("M60 160Q46 184 58 200", stroke=darker(JADE, 0.2), stroke_width=14, stroke_linecap="round")
    waving_arm = place([path("M0 0Q16 -16 30 -34", stroke=darker(JADE, 0.2), stroke_width=14, stroke_linecap="round"),
                        circle(30, -34, 8, skin, **edge), place(_fan(), x=32, y=-38, rotate=20)],
                       x=120, y=160, rotate=arm_angle)
    return group(body, sash, collar, resting_arm, *head, waving_arm, filter=shadow(1.5, 2))


def frames():
    return {f"ADatc{number}": Picture(WIDTH, HEIGHT, _host(angle)) for number, angle in enumerate(ARM_ANGLES, start=1)}
