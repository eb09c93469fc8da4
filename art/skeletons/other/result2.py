"""The stage for a big pattern's name. The more the pattern is worth, the more gold flies."""

from artkit.ornaments import cloud, lantern
from artkit.palette import BLACK, JADE, PLUM, VERMILION, darker, lighter
from artkit.skeleton import EASE_OUT, OVERSHOOT, Skeleton
from artkit.svg import rect

from _festive import add_festive_pictures, band, scatter, shine, shock, twinkle

# The animation, the colour of its band, its pieces of gold, and where its pairs of lanterns hang.
TIERS = (("Result21", lighter(JADE, 0.04), 10, ()), ("Result22", darker(VERMILION, 0.12), 20, (520,)),
         ("Result23", PLUM, 34, (540, 390)))
PORTRAIT_Y = -240


def add_tier(show, name, colour, gold, lanterns):
    tier = show.animation(name, 2).event(0.25, "word_in").event(0.6, "Card_in").event(2, "End")
    tier.key("dim", alpha={0: 0, 0.2: 0.72})
    shine(show, tier, f"{name}_sun", 0.1, 2.6 + gold / 30, y=-90)
    scatter(show, tier, f"{name}_gold", 0.45, gold, 560, y=-60)

    show.part(f"{name}_band", band(-660, 1320, 244, colour), z=1, alpha=0)
    tier.key(f"{name}_band", alpha=1, scale_x={0: 0, 0.2: (1, EASE_OUT)}, scale_y={0.08: 0.06, 0.32: (1, OVERSHOOT)})
    shock(show, tier, f"{name}_shock", 0.4, 3.4, z=2)
    twinkle(show, tier, f"{name}_star", 0.5, gold, 600, 170, y=-60, z=2)

    for side in (-1, 1):
        part = f"{name}_cloud{side}"
        show.part(part, "cloud", z=1, x=side * 190, y=PORTRAIT_Y + 50, scale=(side, 1), alpha=0)
        tier.key(part, delay=0.25, alpha={0: 0, 0.15: 1}, x={0: side * -110, 0.45: (0, EASE_OUT)})
        for order, x in enumerate(lanterns):
            part = f"{name}_lantern{side * x}"
            show.part(part, "lantern", z=1, x=side * x, y=-370 - 24 * order, alpha=0)
            tier.key(part, alpha=1, y={0.1 * order: -240, 0.45 + 0.1 * order: (0, OVERSHOOT)},
                     rotation={0.3: 0, 0.8: 6 * side, 1.4: -4 * side, 2: 0})


def skeletons():
    show = Skeleton()
    add_festive_pictures(show)
    show.picture("cloud", cloud(0, 0, 190), density=1.5)
    show.picture("lantern", lantern(0, 110, 96, cord=80), density=1.5)
    show.part("dim", rect(-20, -20, 40, 40, 0, BLACK), scale=(36, 22), alpha=0)
    for tier in TIERS:
        add_tier(show, *tier)
    return {"result2": show}
