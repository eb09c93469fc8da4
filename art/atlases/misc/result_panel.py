"""The bubble in which the result's ready button counts down."""

from artkit.palette import BRONZE, IVORY, WHITE
from artkit.svg import Picture, linear, path, shadow

BUBBLE = "M28 6H78Q98 6 100 28L120 38L100 48Q98 70 78 70H28Q6 70 6 48V28Q6 6 28 6Z"


def frames():
    return {"say2": Picture(126, 76, path(BUBBLE, linear(WHITE, IVORY), stroke=BRONZE, stroke_width=3,
                                          stroke_linejoin="round", filter=shadow(1.3, 1.5)))}
