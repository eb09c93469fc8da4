"""The table in its four cloths: in perspective at half size, as a tile for the flat view, and the emblem on both."""

import random

from artkit.lettering import text
from artkit.ornaments import cloud, waves
from artkit.palette import BLACK, GOLD, JADE, LACQUER, PALE_GOLD, WHITE, WOOD, darker, lighter, mix
from artkit.svg import Picture, clipped, ellipse, group, halo, line, linear, path, place, radial, rect

FELTS = [JADE, "#1B416B", "#5E2230", "#54422F"]
WIDTH, HEIGHT = 1280, 536
FAR_CORNER = 222  # from the side of the screen
SIDE_SLOPE = 222 / 266  # how far a side edge moves outwards for each point towards the player
TILE = 128


def outline(inset):
    """The table's edge, moved inwards by that much at the far side and by more where it is nearer."""
    corner = FAR_CORNER + inset * 0.55
    near = corner - (HEIGHT + 20 - inset) * SIDE_SLOPE + inset * 2
    bend = 12
    return (f"M{near} {HEIGHT + 20}L{corner - bend * SIDE_SLOPE} {inset + bend}Q{corner} {inset} {corner + bend} {inset}"
            f"H{WIDTH - corner - bend}Q{WIDTH - corner} {inset} {WIDTH - corner + bend * SIDE_SLOPE} {inset + bend}"
            f"L{WIDTH - near} {HEIGHT + 20}Z")


def nap(width, height, count):
    """The fibres of felt, as short light and dark strokes."""
    scatter = random.Random(5)
    return [line("".join(f"M{scatter.randrange(width)} {scatter.randrange(height)}"
                         f"l{scatter.uniform(-1.5, 1.5):.1f} {scatter.uniform(-1, 1):.1f}" for _ in range(count)),
                 colour, 1, opacity=opacity) for colour, opacity in ((WHITE, 0.022), (BLACK, 0.045))]


def table(felt):
    top = path(outline(17), radial((0, lighter(felt, 0.07)), (0.55, felt), (1, darker(felt, 0.42)),
                                   centre=(0.5, 0.42), radius=0.58))
    rail = [path(outline(0), linear(mix(WOOD, LACQUER, 0.35), WOOD, mix(WOOD, LACQUER, 0.5)), stroke=darker(LACQUER, 0.5),
                 stroke_width=3),
            path(outline(5), stroke=lighter(WOOD, 0.3), stroke_width=4, opacity=0.55),
            path(outline(13), darker(LACQUER, 0.2), stroke=GOLD, stroke_width=2.5)]
    shade = [path(outline(17), stroke=BLACK, stroke_width=reach, opacity=0.09) for reach in (8, 16, 28, 44)]
    return Picture(WIDTH / 2, HEIGHT / 2,
                   place(rail, top, clipped(top, shade, ellipse(640, 230, 520, 200, halo(PALE_GOLD, 0.05))), scale=0.5),
                   clipped(path(outline(17), BLACK, transform="scale(0.5)"), nap(WIDTH // 2, HEIGHT // 2, 9000)))


def weave(felt):
    return Picture(TILE, TILE, rect(0, 0, TILE, TILE, 0, felt), rect(0, 0, TILE, TILE, 0, waves(BLACK, 0.1, TILE / 2)),
                   nap(TILE, TILE, 2500))


def emblem():
    """Faint enough for the discards to lie on."""
    return Picture(240, 84, group(
        text("Zelomar", 120, 32, 170, 46, PALE_GOLD, weight=0.02), text("MAHJONG", 120, 66, 92, 18, PALE_GOLD),
        cloud(44, 66, 42, "none", PALE_GOLD, flip=True), cloud(196, 66, 42, "none", PALE_GOLD), opacity=0.13))


def frames():
    pictures = {"tlogo.png": emblem()}
    for number, felt in enumerate(FELTS, 1):
        pictures |= {f"t{number}.png": table(felt), f"t{number}a.jpg": weave(felt)}
    return pictures
