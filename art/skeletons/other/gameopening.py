"""The doors of the tea house, which close over a scene, stay shut while the table is laid and open on it."""

from artkit.ornaments import GOLD_LEAF, cloud, fret_corners, lantern, rays, waves
from artkit.palette import BLACK, BRIGHT_JADE, BRONZE, GOLD, JADE, LACQUER, PALE_GOLD, VERMILION, WOOD, darker
from artkit.skeleton import EASE_IN, EASE_OUT, LINEAR, OVERSHOOT, WIND_UP, Skeleton
from artkit.svg import Picture, circle, clipped, group, halo, line, linear, polar, radial, rect

from _tiles import DRAGONS

DOORS = "door_l door_r"
LANTERNS = "lantern_l lantern_r"
TILES = "tile0 tile1 tile2"
# Far enough for a door to be off the screen.
OPEN = -660


def lattice(x, y, width, height):
    cell = 66
    bars = "".join(f"M{left + 15} {top + 15}h36v36h-36ZM{left} {top}h{cell}v{cell}h{-cell}Z"
                   f"M{left} {top + 33}h15m36 0h15M{left + 33} {top}v15m0 36v15"
                   for left in range(x, x + width, cell) for top in range(y, y + height, cell))
    paper = rect(x, y, width, height, 0, radial("#E9A752", "#A85622", "#5E2414", centre=(0.5, 0.4), radius=0.8))
    return [clipped(paper, paper, line(bars, darker(LACQUER), 7), line(bars, WOOD, 3)),
            rect(x, y, width, height, 4, stroke=GOLD, stroke_width=3)]


def door():
    """The left one. Its lower panel is plain and dark, as the word "Loading" stands on it."""
    return Picture(
        644, 724, rect(0, 0, 644, 724, 0, linear(darker(VERMILION, 0.35), darker(VERMILION, 0.55), LACQUER)),
        lattice(36, 34, 264, 396), lattice(336, 34, 264, 396), rect(0, 456, 644, 8, 0, GOLD_LEAF),
        rect(36, 490, 620, 200, 10, darker(LACQUER, 0.2), stroke=BRONZE, stroke_width=3),
    rect(36, 490, 620, 200, 10, waves()),
        fret_corners(48, 502, 900, 176, 34), cloud(170, 592, 150, opacity=0.85),
        rect(632, 0, 12, 456, 0, linear(GOLD, BRONZE, end=(1, 0))), rect(641, 464, 3, 260, 0, BLACK, opacity=0.5))


def moon():
    return group(circle(0, 8, 230, halo(BLACK)), circle(0, 0, 172, GOLD_LEAF, stroke=darker(BRONZE), stroke_width=3),
                 circle(0, 0, 152, radial(BRIGHT_JADE, JADE, darker(JADE)), stroke=darker(BRONZE), stroke_width=3),
                 (circle(*polar(0, 0, 162, angle), 3.5, BRONZE) for angle in range(0, 360, 10)))


def build():
    doors = Skeleton()
    doors.picture("door", door())
    doors.picture("lantern", lantern(0, 170, 124, cord=130), density=1.5)
    for side, mirror in (("l", 1), ("r", -1)):
        doors.bone(side, scale=(mirror, 1))
        doors.part(f"door_{side}", "door", side, x=-321)
        doors.part(f"lantern_{side}", "lantern", f"door_{side}", z=1, y=-372)
    doors.part("moon", doors.picture("moon", moon(), density=1.5), z=2, y=-90)
    doors.part("rays", rays(0, 0, 150, 12, PALE_GOLD, 0.7), "moon", z=2, additive=True)
    for index, tile in enumerate(DRAGONS):
        lean = index - 1
        doors.part(f"tile{index}", doors.picture(f"tile{index}", tile, density=2.2), "moon", z=3, x=88 * lean,
                   y=12 * abs(lean) - 4, rotation=13 * lean, scale=1.35)
    return doors


def skeletons():
    doors = build()

    closing = doors.animation("Opening_in", 0.8).event(0.8, "End")
    closing.key(DOORS, x={0: OPEN, 0.36: (0, EASE_IN), 0.43: (-10, EASE_OUT), 0.5: (0, EASE_IN)})
    closing.key(LANTERNS, rotation={0: 16, 0.36: 16, 0.56: -11, 0.8: 0})
    closing.key("moon", scale={0.38: 0, 0.72: (1, OVERSHOOT)})

    waiting = doors.animation("Opening_loop", 1.8)
    waiting.key(LANTERNS, rotation={0: 0, 0.45: (4, EASE_OUT), 1.35: -4, 1.8: (0, EASE_IN)})
    waiting.key("rays", LINEAR, rotation=[0, 30])
    for index, tile in enumerate(TILES.split()):
        waiting.key(tile, delay=0.25 * index, y={0: 0, 0.3: (-24, EASE_OUT), 0.6: (0, EASE_IN)})

    opening = doors.animation("Opening_out", 1.1)
    opening.key("moon", scale={0: 1, 0.35: (0, WIND_UP)})
    opening.key(DOORS, x={0.3: 0, 1.1: OPEN})
    opening.key(LANTERNS, rotation={0.3: 0, 0.8: -16})
    return {"gameopening": doors}
