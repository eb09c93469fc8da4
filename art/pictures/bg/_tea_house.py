"""The tea house from which the lake is seen: its terrace, and its hall with the round window."""

import random

from artkit.ornaments import GOLD_LEAF, blossom, lantern, waves
from artkit.palette import BLACK, BRONZE, GOLD, JADE, darker, lighter, mix
from artkit.svg import circle, clipped, define, ellipse, group, halo, line, linear, path, place, radial, rect

from pictures.bg._landscape import HEIGHT, WIDTH, landscape


def terrace(hour):
    return [landscape(hour), plum_branch(hour, WIDTH - 30, 300, -1, 0.9), railing(hour), floor(hour, 682),
            hanging_lanterns(hour, [(118, 150, 78), (222, 112, 54), (1162, 150, 78), (1058, 112, 54)]),
            frieze(hour), pillar(hour, -8), pillar(hour, WIDTH - 36), vignette()]


def hall(hour):
    wall = mix(darker(JADE, 0.25 + hour.lamps * 0.4), hour.wood, 0.15)
    window = circle(640, 352, 250, BLACK)
    view = [place(landscape(hour), x=70, y=72, scale=0.8), plum_branch(hour, 368, 325, 1, 0.8)]
    return [
        rect(0, 0, WIDTH, HEIGHT, 0, linear(darker(wall), wall, darker(wall, 0.15))),
        rect(0, 0, WIDTH, HEIGHT, 0, waves(GOLD, 0.07, 54)), wainscot(hour), floor(hour, 640),
        ellipse(640, 680, 520, 60, halo(hour.horizon, 0.45)), circle(640, 352, 480, halo(hour.horizon, 0.5)),
        clipped(window, view), window_ring(hour, 640, 352, 250),
        [lattice_window(hour, x, 118, 190, 380) for x in (82, WIDTH - 272)],
        hanging_lanterns(hour, [(338, 140, 70), (942, 140, 70)]),
        frieze(hour), pillar(hour, -8), pillar(hour, WIDTH - 36), vignette(),
    ]


def vignette():
    return rect(0, 0, WIDTH, HEIGHT, 0, radial((0.3, BLACK, 0.08), (1, BLACK, 0.5), radius=0.75))


def plum_branch(hour, x, y, direction, scale=1):
    scatter = random.Random(3)
    bark = darker(hour.wood, 0.45)
    petal = mix("#F5A9B8", hour.sky, 0.12 + hour.lamps * 0.3)
    twigs = [((0, 30), (70, 8), 11), ((70, 8), (128, 22), 8), ((128, 22), (196, -4), 5.5), ((196, -4), (262, 2), 3),
             ((70, 8), (104, -38), 5), ((104, -38), (150, -54), 3), ((128, 22), (160, 62), 4), ((160, 62), (208, 74), 2.5),
             ((196, -4), (218, -40), 2.5), ((28, 22), (62, 72), 4)]
    wood = [line(f"M{a[0]} {a[1]}L{b[0]} {b[1]}", bark, girth) for a, b, girth in twigs]
    flowers = []
    for a, b, _ in twigs[1:]:
        for along in (0.35, 0.7, 1):
            at = [start + (end - start) * along + scatter.uniform(-7, 7) for start, end in zip(a, b)]
            flowers.append(blossom(*at, scatter.uniform(6.5, 11), petal, turn=scatter.uniform(0, 72))
                           if scatter.random() < 0.75 else circle(*at, 3.4, darker(petal, 0.15)))
    return place(wood, flowers, x=x, y=y, scale=(direction * scale, scale))


def lattice(colour, size, pen):
    bars = path("M12 12H36V36H12ZM24 0V12M24 36V48M0 24H12M36 24H48M0 0H48V48H0Z", stroke=colour, stroke_width=pen)
    return define("pattern", bars, width=48, height=48, patternUnits="userSpaceOnUse",
                  patternTransform=f"scale({size / 48})")


def beam(hour, y, height):
    return [rect(0, y, WIDTH, height, 0, linear(lighter(hour.wood, 0.1), hour.wood, darker(hour.wood, 0.45))),
            rect(0, y + 1, WIDTH, 1.2, 0, GOLD, opacity=0.35)]


def frieze(hour):
    bracket = [line("M0 0H128V22H96V46H64V22H32V78H0M0 46H64M96 0V22M32 0V22M32 78V104H0", hour.wood, 6)]
    return [rect(0, 20, WIDTH, 40, 0, darker(hour.wood, 0.6), opacity=0.55),
            place(rect(0, 0, WIDTH, 40, 0, lattice(hour.wood, 40, 6)), y=20), beam(hour, -2, 24), beam(hour, 58, 10),
            place(bracket, x=34, y=66, scale=0.6), place(bracket, x=WIDTH - 34, y=66, scale=(-0.6, 0.6))]


def pillar(hour, x):
    red = mix(hour.wood, "#A32A20", 0.5)
    return [rect(x, 0, 44, HEIGHT, 0, linear(darker(red, 0.55), red, darker(red, 0.6), end=(1, 0))),
            [rect(x, y, 44, 9, 0, linear(darker(BRONZE), GOLD, darker(BRONZE), end=(1, 0))) for y in (58, 650)]]


def railing(hour):
    posts = [[rect(x - 9, 584, 18, 100, 2, linear(darker(hour.wood), lighter(hour.wood, 0.06), darker(hour.wood, 0.5),
                                                 end=(1, 0))), circle(x, 578, 9, GOLD_LEAF, opacity=0.85)]
             for x in range(160, WIDTH, 320)]
    return [place(rect(0, 0, WIDTH, 64, 0, lattice(darker(hour.wood, 0.2), 64, 4.5)), y=612), beam(hour, 598, 15),
            beam(hour, 672, 12), posts]


def floor(hour, y):
    joints = "".join(f"M{x} {y}L{640 + (x - 640) * (1 + (HEIGHT - y) / 220):.0f} {HEIGHT}" for x in range(0, WIDTH + 1, 64))
    return [rect(0, y, WIDTH, HEIGHT - y, 0, linear(darker(hour.wood, 0.5), mix(hour.wood, BRONZE, 0.2))),
            line(joints, BLACK, 1.2, opacity=0.35)]


def wainscot(hour):
    boards = [rect(x + 12, 562, 136, 60, 5, darker(hour.wood, 0.35), stroke=BRONZE, stroke_opacity=0.55)
              for x in range(0, WIDTH, 160)]
    return [rect(0, 540, WIDTH, 100, 0, darker(hour.wood, 0.15)), beam(hour, 534, 14), boards]


def window_ring(hour, x, y, radius):
    studs = [place(rect(-7, -radius - 18, 14, 12, stroke=GOLD, stroke_width=1.4), x=x, y=y, rotate=turn)
             for turn in range(0, 360, 6)]
    return [circle(x, y + 4, radius + 14, stroke=BLACK, stroke_width=32, opacity=0.3),
            circle(x, y, radius + 12, stroke=hour.wood, stroke_width=26), group(studs, opacity=0.45),
            [circle(x, y, radius + out, stroke=GOLD_LEAF, stroke_width=2.5, opacity=0.8) for out in (0, 25)]]


def lattice_window(hour, x, y, width, height):
    paper = mix(mix(hour.horizon, "#D9A55A", 0.55), hour.wood, 0.22 + hour.lamps * 0.3)
    return place(rect(0, 0, width, height, 0, radial(paper, darker(paper, 0.4), radius=0.75)),
                 rect(0, 0, width, height, 0, lattice(darker(hour.wood, 0.15), width / 3, 4)),
                 rect(0, 0, width, height, 2, stroke=hour.wood, stroke_width=16),
                 rect(-8, -8, width + 16, height + 16, 3, stroke=BRONZE, stroke_width=1.5), x=x, y=y)


def hanging_lanterns(hour, places):
    return [lantern(x, y, width, cord=y, glow=hour.lamps) for x, y, width in places]
