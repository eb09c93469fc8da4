"""The menu character's speech bubble."""

from artkit.palette import BRONZE, GOLD, IVORY, WHITE
from artkit.svg import Picture, linear, path, rect, shadow

OUTLINE = "M38 6H358Q390 6 390 38V92Q390 124 358 124H226Q216 143 186 150Q197 138 194 124H38Q6 124 6 92V38Q6 6 38 6Z"


def frames():
    return {
        "dialog": Picture(
            396, 156,
            path(OUTLINE, linear(WHITE, IVORY), stroke=BRONZE, stroke_width=2.5, stroke_linejoin="round",
                 filter=shadow()),
            rect(11, 11, 374, 108, 27, stroke=GOLD, stroke_width=1.2)),
    }
