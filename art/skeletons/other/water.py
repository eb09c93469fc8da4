"""Ripples behind the words of a drawn hand, whose Chinese name says that the hand has flowed away."""

from artkit.skeleton import EASE_IN, EASE_OUT, LINEAR, Skeleton
from artkit.svg import ellipse, group, halo, linear, path

WATER = "#8FD0F5"
DROPS = (-400, -330, -250, 250, 330, 400)


def skeletons():
    water = Skeleton()
    water.picture("ring", group(ellipse(0, 0, 460, 80, halo(WATER, 0.45)),
                                ellipse(0, 0, 460, 80, stroke=WATER, stroke_width=5),
                                ellipse(0, 0, 425, 70, stroke=WATER, stroke_width=2, opacity=0.6)))
    water.picture("drop", path("M0 -16C5 -6 10 0 10 6A10 10 0 0 1 -10 6C-10 0 -5 -6 0 -16Z", linear("#EAF8FF", WATER)),
                  density=1.5)

    ripple = water.animation("animation", 1.1)
    for index in range(3):
        water.part(f"ring{index}", "ring", alpha=0, additive=True)
        ripple.key(f"ring{index}", delay=0.17 * index, scale={0: 0.1, 0.75: (1.1, EASE_OUT)},
                   alpha={0: 0, 0.05: 0.9, 0.75: (0, EASE_IN)})
    for index, reach in enumerate(DROPS):
        water.part(f"drop{index}", "drop", alpha=0)
        ripple.key(f"drop{index}", x={0: reach * 0.4, 0.8: (reach, LINEAR)}, alpha={0: 0, 0.1: 1, 0.6: 1, 0.8: 0},
                   y={0: 20, 0.35: (abs(reach) * 0.4 - 210, EASE_OUT), 0.8: (60, EASE_IN)})
    return {"water": water}
