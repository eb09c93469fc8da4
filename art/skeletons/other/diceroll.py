"""Three dice that tumble round a bowl. When they come to rest, the game lays the real ones in their places."""

from artkit.ornaments import GOLD_LEAF
from artkit.palette import BLACK, BRONZE, GOLD, LACQUER, VERMILION, darker
from artkit.skeleton import EASE_IN, EASE_OUT, LINEAR, OVERSHOOT, Skeleton
from artkit.svg import circle, group, halo, polar, radial

from atlases.game._signs import die

# Where the game lays them, and the angle from which each starts its way round the bowl.
DICE = (((-50, 40), 240), ((50, 40), 120), ((0, -30), 0))
MIDDLE_Y = 12
LANDED = 1.3
STEPS = 24


def bowl():
    return group(circle(0, 14, 190, halo(BLACK)), circle(0, 0, 140, GOLD_LEAF, stroke=darker(BRONZE, 0.4), stroke_width=2),
                 circle(0, 0, 132, radial((0, VERMILION), (0.6, darker(VERMILION, 0.25)), (1, LACQUER),
                                          centre=(0.5, 0.58), radius=0.56)),
                 circle(0, 4, 98, stroke=GOLD, stroke_width=1.5, opacity=0.5),
                 (circle(*polar(0, 1, 118, angle), 2.4, GOLD, opacity=0.7) for angle in range(0, 360, 15)))


def tumble(roll, name, index, rest, angle):
    """Two and a bit turns that slow down, with bounces that die away."""
    for step in range(STEPS + 1):
        time = step / STEPS
        x, y = polar(0, MIDDLE_Y, 72 + (12 if step % 4 == index else 0), angle - 800 * (1 - time) ** 1.8)
        settled = max(0, (time - 0.6) / 0.4)
        roll.key(name, LINEAR, x={time * LANDED: x + (rest[0] - x) * settled},
                 y={time * LANDED: y + (rest[1] - y) * settled})
    roll.key(name, rotation={0: -900 - 130 * index, LANDED: (0, EASE_OUT)}, alpha={0: 0, 0.15: 1},
             scale={0: 2, 0.25: (1, EASE_IN), 0.42: (1.25, EASE_OUT), 0.6: (1, EASE_IN), 0.74: (1.1, EASE_OUT),
                    0.88: (1, EASE_IN)})
    roll.show(name, {**{0.11 * flip: f"face{(flip * 5 + index * 2) % 6 + 1}" for flip in range(12)}, LANDED: None})


def skeletons():
    dice = Skeleton(density=1.5)
    dice.part("bowl", bowl(), y=MIDDLE_Y)
    for value in range(1, 7):
        dice.picture(f"face{value}", die(value))

    roll = dice.animation("DiceRoll", 2.6).event(LANDED, "Dice_in")
    # The bowl leaves, since the wind tiles of the seat draw come out from under the dice.
    roll.key("bowl", scale={0: 0.5, 0.25: (1, OVERSHOOT)}, alpha={0: 0, 0.12: 1, 2.1: 1, 2.6: 0})
    for index, (rest, angle) in enumerate(DICE):
        dice.part(f"die{index}", "face1")
        tumble(roll, f"die{index}", index, rest, angle)
    return {"diceroll": dice}
