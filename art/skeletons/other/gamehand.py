"""The hand of a ready player, which holds the drawn tile, rubs it with the thumb and then lets it be seen.

The game plays two copies and puts the tile between them: "Gamehand_bottom" is all that lies behind it and
"Gamehand_Top" the thumb. Both are drawn about the middle of that tile, which is 74 x 113.
"""

from artkit.ornaments import cloud, rays, sparkle
from artkit.palette import GOLD, PALE_GOLD, VERMILION, darker, lighter
from artkit.skeleton import EASE_OUT, Skeleton, swing
from artkit.svg import circle, group, halo, line, linear, path, place, rect

SKIN, LIT_SKIN, SHADED_SKIN, OUTLINE = "#F7C9A0", "#FFE2C4", "#E3A274", "#7A4226"
DURATION, RUBBED, REVEALED = 1.9, 0.85, 1.15
THUMB_JOINT = (76, 84)


def finger(data, width):
    return group(line(data, OUTLINE, width + 5), line(data, SHADED_SKIN, width),
                 place(line(data, SKIN, width - 7), y=-2))


def palm():
    fingers = [finger(f"M70 {y + 18}Q10 {y - 12} {tip} {y}", 25) for y, tip in ((44, -38), (19, -44), (-6, -46), (-31, -42))]
    heel = path("M30 -44C70 -46 104 -22 114 22C120 52 122 78 142 112L70 150C60 122 26 108 8 70Z",
                linear(LIT_SKIN, SKIN, SHADED_SKIN), stroke=OUTLINE, stroke_width=2.5, stroke_linejoin="round")
    return group(fingers, heel, line("M96 4Q102 26 100 48", SHADED_SKIN, 2.5))


def sleeve():
    silk = linear(darker(VERMILION, 0.3), lighter(VERMILION, 0.1), darker(VERMILION, 0.4), end=(1, 0))
    rim = {"stroke": darker(VERMILION, 0.65), "stroke_width": 2.5, "stroke_linejoin": "round"}
    return place(path("M-54 10H54L78 190H-78Z", silk, **rim), cloud(0, 66, 64, opacity=0.6),
                 rect(-58, -6, 116, 28, 10, linear(PALE_GOLD, GOLD, darker(GOLD)), **rim), x=108, y=132, rotate=-28)


def thumb():
    """Pointing up from its joint, and broad enough to hide the face."""
    outline = "M-32 14C-42 -20 -26 -52 -29 -84C-34 -122 -22 -146 0 -146C22 -146 32 -122 28 -86C27 -56 40 -26 32 10"
    return group(path(outline + "Q0 40 -32 14Z", linear(LIT_SKIN, SKIN, (1, SKIN, 1))), line(outline, OUTLINE, 2.5),
                 rect(-15, -138, 30, 36, 13, linear("#FFF3EA", "#F8C4B4"), stroke=SHADED_SKIN, stroke_width=2),
                 line("M-12 -80Q0 -74 12 -80M-9 -70Q0 -66 9 -70", SHADED_SKIN, 2.2))


def skeletons():
    hand = Skeleton(density=1.5)
    hand.bone("tile", x=392, y=120, scale=0.8)
    hand.part("glow", group(circle(0, 0, 170, halo(GOLD)), rays(0, 0, 170)), "tile", additive=True, alpha=0)
    hand.part("palm", group(palm(), sleeve()), "tile", alpha=0)
    hand.part("thumb", thumb(), "tile", alpha=0, x=THUMB_JOINT[0], y=THUMB_JOINT[1], rotation=-44)
    hand.part("glint", sparkle(0, 0, 26), "tile", additive=True, alpha=0, x=-30, y=-34)

    behind = hand.animation("Gamehand_bottom", DURATION)
    behind.key("palm", alpha=1)
    behind.key("glow", alpha={0: 0, RUBBED: 0.3, REVEALED: 1, DURATION: 0.5}, rotation=[0, 50],
               scale={RUBBED: 0.7, REVEALED: (1, EASE_OUT)})
    behind.event(DURATION, "End")

    front = hand.animation("Gamehand_Top", DURATION)
    front.key("thumb", alpha=1, rotation={**swing(0, -9, 0, RUBBED, 3), REVEALED: (46, EASE_OUT)})
    front.key("glint", alpha={REVEALED - 0.1: 0, REVEALED + 0.1: 1, DURATION - 0.2: 0}, rotation=[0, 180])
    front.event(DURATION, "End")
    return {"gamehand": hand}
