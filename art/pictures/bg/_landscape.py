"""The lake and its hills at three hours of the day, 1280 x 720."""

import math
import random
from dataclasses import dataclass

from artkit.palette import darker, lighter, mix
from artkit.svg import blur, circle, clipped, ellipse, group, halo, line, linear, path, place, polygon, rect

WIDTH, HEIGHT = 1280, 720
SHORE = 500


@dataclass
class Hour:
    zenith: str
    sky: str
    horizon: str
    hills: str  # the nearest; farther ones fade into the horizon
    water: str
    orb: str
    orb_at: tuple
    lamps: float  # how brightly lanterns and windows shine
    wood: str
    stars: bool = False
    boat_x: int = 640


DAY = Hour("#2F7391", "#6FADB2", "#D3DDBA", "#124A40", "#1F6466", "#FFF8DC", (830, 170), 0, "#5A2418")
DUSK = Hour("#34285A", "#A9506A", "#F4AE62", "#2C1836", "#3B2348", "#FFE2A0", (745, 345), 0.45, "#431A16")
NIGHT = Hour("#070F26", "#132E50", "#3C6C80", "#06161F", "#091D30", "#FFF3CF", (790, 190), 0.75, "#2E1210", stars=True)

# For each range, far to near: its share of the hills' colour, then its peaks as (x, height, half width).
RANGES = [
    (0.24, [(90, 250, 90), (270, 290, 80), (420, 215, 90), (560, 170, 80), (690, 105, 90), (900, 190, 80),
            (1040, 275, 85), (1210, 230, 90)]),
    (0.45, [(10, 190, 80), (180, 215, 62), (345, 170, 66), (490, 115, 70), (830, 85, 80), (970, 165, 60),
            (1140, 215, 66), (1270, 150, 70)]),
    (0.68, [(70, 135, 85), (255, 105, 70), (400, 48, 90), (1060, 88, 75), (1240, 120, 80)]),
    (0.92, [(-20, 75, 130), (170, 30, 110), (950, 46, 85), (1130, 26, 120), (1300, 66, 90)]),
]


def landscape(hour):
    scatter = random.Random(8)
    land = group([_range(hour, share, peaks, scatter) for share, peaks in RANGES], _pagoda(hour, 950, SHORE - 42),
                 _bridge(hour, 392, SHORE))
    return [_sky(hour, scatter), land, _lake(hour, land, scatter), _boat(hour, hour.boat_x, 552)]


def _sky(hour, scatter):
    x, y = hour.orb_at
    parts = [rect(0, 0, WIDTH, SHORE, 0, linear((0, hour.zenith), (0.48, hour.sky), (0.92, hour.horizon)))]
    if hour.stars:
        parts += [circle(scatter.uniform(0, WIDTH), scatter.uniform(0, 330), scatter.uniform(0.5, 1.5), "#FFFFFF",
                         opacity=scatter.uniform(0.2, 0.9)) for _ in range(190)]
    parts += [circle(x, y, 380, halo(hour.orb, 0.5)), circle(x, y, 95, halo(hour.orb, 0.9)), circle(x, y, 46, hour.orb)]
    if hour.stars:
        parts += [circle(x + dx, y + dy, radius, "#D9CBA4", opacity=0.4)
                  for dx, dy, radius in ((-15, -12, 11), (14, 10, 14), (-12, 22, 6), (18, -22, 6))]
    else:
        parts += [place(line("M-9 -3Q-4 -5 0 1Q4 -5 9 -3", mix(hour.hills, hour.sky, 0.3), 1.7),
                        x=520 + 27 * i, y=205 + 13 * abs(i - 2) + scatter.uniform(-5, 5), scale=scatter.uniform(0.7, 1.1))
                  for i in range(6)]
    vapour = linear((0, lighter(hour.horizon, 0.35), 0.42), (1, hour.horizon, 0.06))
    for left, top, length in ((130, 130, 280), (x - 10, y + 20, 250), (470, 262, 190), (960, 100, 240)):
        bank = (f"M0 26H{length}q8 -14 -22 -15H{length * 0.72}q-4 -19 -32 -14q-14 -24 -44 -10q-22 -4 -28 14"
                f"H{length * 0.16}q-22 0 -20 13Q0 12 0 26Z")
        parts.append(place(path(bank, vapour), x=left, y=top))
    return parts


def _range(hour, share, peaks, scatter):
    phases = [scatter.uniform(0, math.tau) for _ in range(3)]

    def height(x):
        bulk = max(tall * math.exp(-abs((x - middle) / half) ** 2.3) for middle, tall, half in peaks)
        crags = sum(math.sin(x / span + phase) * span / 4.5 for span, phase in zip((19, 9.3, 4.1), phases))
        return max(0, bulk + crags * min(1, bulk / 70))

    colour = mix(mix(hour.horizon, hour.sky, 0.55), hour.hills, share)
    mist = mix(colour, hour.horizon, 0.85 * (1 - share))
    paint = linear((0.1, colour), (1, mist), start=(0, SHORE - max(tall for _, tall, _ in peaks)), end=(0, SHORE),
                   absolute=True)
    ridge = [(x, SHORE - height(x)) for x in range(0, WIDTH + 1, 4)]
    trees = [ellipse(x, y + 1, scatter.uniform(3, 8), scatter.uniform(3, 7), paint)
             for x, y in ridge if share > 0.6 and y < SHORE - 8 and scatter.random() < 0.5]
    return [polygon([(0, SHORE), *ridge, (WIDTH, SHORE)], paint), trees]


def _pagoda(hour, x, y):
    ink, window = mix(hour.hills, hour.sky, 0.06), mix(mix(hour.hills, hour.sky, 0.5), "#FFC15E", min(1, hour.lamps * 1.6))
    storey = [rect(-17, -24, 34, 25, 0, ink), rect(-9, -14, 6, 10, 2, window), rect(3, -14, 6, 10, 2, window),
              path("M-36 -27Q-22 -22 -12 -33H12Q22 -22 36 -27Q30 -17 18 -18H-18Q-30 -17 -36 -27Z", ink)]
    storeys = [place(storey, y=-level * (28 - level * 1.2), scale=1 - level * 0.1) for level in range(5)]
    return place(circle(0, -50, 110, halo("#FFB24D", hour.lamps * 0.3)), storeys,
                 path("M-7 -111L0 -138L7 -111Z", ink), x=x, y=y)


def _bridge(hour, x, y):
    stone = mix(hour.hills, hour.sky, 0.14)
    arches = "M-130 0Q0 -66 130 0H66a15 15 0 0 0 -30 0H24a24 25 0 0 0 -48 0H-36a15 15 0 0 0 -30 0Z"
    posts = "".join(f"M{across} {-33 * (1 - (across / 130) ** 2):.1f}v-9" for across in range(-112, 113, 16))
    return place(path(arches, stone), line(f"M-118 -12Q0 -68 118 -12{posts}", stone, 2), x=x, y=y)


def _lake(hour, land, scatter):
    surface = rect(0, SHORE, WIDTH, HEIGHT - SHORE, 0, linear(mix(hour.horizon, hour.sky, 0.4), hour.water,
                                                             darker(hour.water, 0.3)))
    reflection = group(place(land, y=SHORE * 1.6, scale=(1, -0.6)), opacity=0.42, filter=blur(2))
    glints = []
    for _ in range(70):
        depth = scatter.uniform(4, 190)
        glints.append(ellipse(hour.orb_at[0] + scatter.gauss(0, 12 + depth * 0.2), SHORE + depth,
                              scatter.uniform(8, 30), 1.2, hour.orb, opacity=0.55 * (1 - depth / 210)))
        glints.append(ellipse(scatter.uniform(0, WIDTH), SHORE + depth, scatter.uniform(20, 70), 0.8, hour.horizon,
                              opacity=0.16))
    return [surface, clipped(surface, reflection), glints]


def _boat(hour, x, y):
    ink = darker(hour.hills, 0.2)
    hull = [path("M-52 -11Q0 2 56 -14Q44 4 26 5H-30Q-44 2 -52 -11Z", ink), path("M-20 -3V-13Q0 -29 22 -13V-3Z", ink),
            path("M-41 -7L-38 -26H-33L-30 -5ZM-45 -27L-35 -35L-26 -27Z", ink), line("M-30 -30L-58 12", ink, 1.4),
            line("M42 -9V-32h7v4", ink, 1.3)]
    return place(place(hull, y=9, scale=(1, -0.6), opacity=0.25), hull,
                 circle(49, -23, 36, halo("#FFB24D", hour.lamps)), ellipse(49, -23, 4, 5, "#F0703A"), x=x, y=y)
