"""What is seen behind the table, at half size: three rooms of the tea house, each at three hours of the day.

The table hides all but the top quarter and a wedge at each side, so that is where the rooms have their features.
"""

from dataclasses import replace

from artkit.ornaments import GOLD_LEAF, waves
from artkit.palette import BLACK, BRIGHT_JADE, BRONZE, GOLD, INDIGO, JADE, PAPER, VERMILION, darker, mix
from artkit.svg import Picture, circle, clipped, ellipse, halo, linear, path, place, radial, rect

from pictures.bg._landscape import DAY, DUSK, HEIGHT, NIGHT, WIDTH, landscape
from pictures.bg._tea_house import (beam, floor, hanging_lanterns, lattice, lattice_window, pillar, plum_branch, railing,
                                    wainscot, window_ring)

FLOOR = 300
PILLARS = (262, WIDTH - 306)


def lake(hour, x):
    """The lake and its hills, 768 wide, with the shore just above the table's far edge."""
    return place(landscape(replace(hour, orb_at=(850, 330))), x=x, y=-140, scale=0.6)


def terrace(hour):
    sides = place(landscape(replace(hour, orb_at=(-900, 0))), x=284, y=-140, scale=(-0.6, 0.6))
    return [sides, place(sides, x=WIDTH, scale=(-1, 1)), clipped(rect(284, 0, WIDTH - 568, HEIGHT), lake(hour, 256)),
            plum_branch(hour, 300, 84, 1, 0.6), place(railing(hour), y=FLOOR - 682), floor(hour, FLOOR),
            [pillar(hour, x) for x in PILLARS], hanging_lanterns(hour, [(424, 44, 50), (856, 44, 50)])]


def hall(hour):
    wall = mix(darker(JADE, 0.25 + hour.lamps * 0.4), hour.wood, 0.15)
    return [_wall(wall), [lattice_window(hour, x, 10, 150, 200) for x in (60, WIDTH - 210)], _skirting(hour),
            circle(640, 160, 380, halo(hour.horizon, 0.5)), clipped(circle(640, 160, 190, BLACK), lake(hour, 200)),
            window_ring(hour, 640, 160, 190), [pillar(hour, x) for x in PILLARS],
            hanging_lanterns(hour, [(372, 70, 56), (908, 70, 56)])]


def tea_room(hour):
    wall = mix(mix(PAPER, hour.wood, 0.55), BLACK, 0.12 + hour.lamps * 0.4)
    window = (330, -20, 620, 230)
    bars = [rect(x, -20, 96, 230, 0, lattice(darker(hour.wood, 0.15), 48, 4), stroke=hour.wood, stroke_width=8)
            for x in (330, 854)]
    return [_wall(wall), clipped(rect(*window), lake(hour, 210), bars), rect(*window, stroke=hour.wood, stroke_width=16),
            [_tea_shelf(hour, x, y) for x in (10, WIDTH - 240) for y in (120, 205)], _skirting(hour),
            [pillar(hour, x) for x in PILLARS], hanging_lanterns(hour, [(470, 52, 44), (810, 52, 44)])]


def _wall(colour):
    return [rect(0, 0, WIDTH, FLOOR, 0, linear(darker(colour), colour)), rect(0, 0, WIDTH, FLOOR, 0, waves(GOLD, 0.07, 54))]


def _skirting(hour):
    return [place(wainscot(hour), y=FLOOR + 30 - 640), floor(hour, FLOOR + 30)]


def _tea_shelf(hour, x, y):
    jars = []
    for index, glaze in enumerate((BRIGHT_JADE, PAPER, VERMILION, INDIGO)):
        glaze = mix(glaze, hour.wood, 0.35 + hour.lamps * 0.3)
        jar = [path("M-13 0Q-28 -30 -10 -42H10Q28 -30 13 0Z", radial(glaze, darker(glaze, 0.45), centre=(0.4, 0.3), radius=0.8)),
               rect(-11, -47, 22, 6, 2, GOLD_LEAF, opacity=0.7), rect(-6, -30, 12, 18, 1, PAPER, opacity=0.5)]
        jars.append(place(jar, x=32 + 55 * ((index + y) % 4), scale=1 - index % 2 * 0.18))
    return place(ellipse(115, 12, 130, 16, halo(BLACK, 0.7)), jars,
                 rect(0, 0, 230, 9, 2, hour.wood, stroke=BRONZE, stroke_opacity=0.5), x=x, y=y)


def _backdrop(room, hour):
    shade = rect(0, 0, WIDTH, HEIGHT, 0, linear((0, BLACK, 0.35), (0.15, BLACK, 0.14), (0.35, BLACK, 0.2), (0.7, BLACK, 0.6)))
    return Picture(WIDTH / 2, HEIGHT / 2, place(room(hour), beam(hour, -2, 12), shade, scale=0.5))


def frames():
    rooms, hours = (terrace, hall, tea_room), (DUSK, NIGHT, DAY)
    # Both the room and the hour change from each picture to the next.
    backdrops = [_backdrop(rooms[index % 3], hours[(index + index // 3) % 3]) for index in range(9)]
    return {f"{number:02}.jpg": picture for number, picture in enumerate(backdrops, 1)} | {"bg1.png": backdrops[0]}
