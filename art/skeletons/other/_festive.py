"""Light, bands and flying gold for the shows of a win."""

import random

from artkit.ornaments import GOLD_LEAF, coin, ingot, rays, sparkle, waves
from artkit.palette import GOLD, PALE_GOLD, darker, lighter
from artkit.skeleton import EASE_IN, EASE_OUT, LINEAR
from artkit.svg import circle, group, halo, linear, polar, rect


def add_festive_pictures(skeleton):
    """The pictures "rays", "glow" and "ring" have a radius of 200."""
    skeleton.picture("rays", rays(0, 0, 200, 18, "#FFA83D", 0.85), density=2.5)
    skeleton.picture("glow", circle(0, 0, 200, halo("#FFC46B")), density=0.5)
    skeleton.picture("ring", group(circle(0, 0, 190, stroke="#FF9A2E", stroke_width=12, opacity=0.35),
                                   circle(0, 0, 197, stroke=PALE_GOLD, stroke_width=5)), density=1.3)
    skeleton.picture("sparkle", group(circle(0, 0, 30, halo(PALE_GOLD)), sparkle(0, 0, 30)), density=1.5)
    skeleton.picture("coin", coin(0, 0, 26), density=1.5)
    skeleton.picture("ingot", ingot(0, 0, 72), density=1.5)


def band(left, width, height, colour):
    """A strip of patterned silk with gold hems, centred on y = 0."""
    top = -height / 2
    return group(rect(left, top, width, height, 0, linear(darker(colour, 0.5), colour, darker(colour, 0.55))),
                 rect(left, top, width, height, 0, waves(lighter(colour, 0.6), 0.13, 54)),
                 [[rect(left, side * height / 2 - 3.5, width, 7, 0, GOLD_LEAF),
                   rect(left, side * (height / 2 - 12) - 1, width, 2, 0, GOLD)] for side in (-1, 1)])


def shine(skeleton, animation, name, start, scale, strength=0.8, **placing):
    """A sunburst that opens and keeps turning."""
    for picture in ("glow", "rays"):
        skeleton.part(f"{name}_{picture}", picture, alpha=0, additive=True, **placing)
    animation.key(f"{name}_glow {name}_rays", delay=start, alpha={0: 0, 0.2: strength},
                  scale={0: 0.2, 0.4: (scale, EASE_OUT)})
    animation.key(f"{name}_rays", LINEAR, rotation=[0, 22 * animation.duration])


def shock(skeleton, animation, name, start, scale, **placing):
    """A ring that runs outwards from a blow."""
    skeleton.part(name, "ring", alpha=0, additive=True, **placing)
    animation.key(name, delay=start, scale={0: 0.3, 0.45: (scale, EASE_OUT)}, alpha={0: 0, 0.02: 1, 0.45: 0})


def scatter(skeleton, animation, name, start, count, reach, **placing):
    """Coins and ingots that are thrown from a point, and fall."""
    chance = random.Random(name)
    for index in range(count):
        part = f"{name}{index}"
        skeleton.part(part, "coin" if index % 3 else "ingot", alpha=0, scale=chance.uniform(0.7, 1.2), **placing)
        x, y = polar(0, 0, reach * chance.uniform(0.55, 1), -100 + 200 * index / (count - 1))
        animation.key(part, delay=start + chance.uniform(0, 0.12), x={0: 0, 1.2: (x * 1.3, EASE_OUT)},
                      y={0: 0, 0.42: (y * 0.7 - 30, EASE_OUT), 1.2: (y * 0.3 + 330, EASE_IN)},
                      rotation={0: 0, 1.2: (chance.uniform(-400, 400), LINEAR)}, alpha={0: 0, 0.05: 1, 0.95: 1, 1.2: 0})


def twinkle(skeleton, animation, name, start, count, reach_x, reach_y, x=0, y=0, z=0):
    """Stars that flash up one after another until the animation ends."""
    chance = random.Random(name)
    for index in range(count):
        part = f"{name}{index}"
        skeleton.part(part, "sparkle", z=z, alpha=0, additive=True, scale=chance.uniform(0.5, 1.2),
                      x=x + chance.uniform(-reach_x, reach_x), y=y + chance.uniform(-reach_y, reach_y))
        animation.key(part, delay=start + (animation.duration - start - 0.5) * index / count,
                      alpha={0: 0, 0.2: 1, 0.5: 0}, scale={0: 0.2, 0.2: 1, 0.5: 0.2}, rotation={0: 0, 0.5: 60})
