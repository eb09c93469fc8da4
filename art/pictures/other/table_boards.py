"""The two boards that come down over the table: the four players, and the winner with the hand's patterns."""

from artkit.controls import field
from artkit.ornaments import GOLD_LEAF, cloud, coin, rays, sparkle, waves
from artkit.palette import BLACK, BRONZE, GOLD, JADE, LACQUER, PALE_GOLD, VERMILION, WHITE, WOOD, darker, mix
from artkit.panels import panel, portrait_frame
from artkit.svg import Picture, circle, clipped, ellipse, halo, linear, rect

WIDTH = 1280
WELL = "#0B0706"  # so dark that pure red can be read on it
COLUMNS = (20, 337, 654, 970)


def board(height, paint):
    return Picture(WIDTH, height, rect(0, 0, WIDTH, height, 0, paint), rect(0, 0, WIDTH, height, 0, waves(GOLD, 0.1)),
                   rect(0, height - 7, WIDTH, 7, 0, darker(BRONZE, 0.5)), rect(0, height - 6, WIDTH, 5, 0, GOLD_LEAF))


def players():
    column = Picture(304, 177, panel(304, 172, darker(JADE, 0.45), 14, corners=False).at(0, 5),
                     portrait_frame(108, 108, 3, 4, WELL).at(18, 22), field(148, 34, WELL, 9).at(134, 95),
                     field(264, 34, WELL, 9).at(18, 131), coin(36, 148, 11))
    return board(196, linear(LACQUER, mix(WOOD, LACQUER, 0.4))).add([column.at(x - 7, -5) for x in COLUMNS])


def winner():
    height = 370
    paint = linear((0, darker(VERMILION, 0.62)), (0.3, darker(VERMILION, 0.42)), (0.55, LACQUER), (1, darker(LACQUER)))
    glory = [ellipse(1134, 66, 260, 150, halo(GOLD, 0.6)), rays(1134, 66, 330, 22, GOLD, 0.35),
             circle(155, 77, 170, halo(GOLD, 0.55)),
             [cloud(x, y, width, darker(VERMILION, 0.5), GOLD, flip, opacity=0.45)
              for x, y, width, flip in ((700, 44, 110, False), (815, 72, 78, True), (925, 34, 70, False))]]
    return board(height, paint).add(
        clipped(rect(0, 0, WIDTH, 204), glory),
        rect(303, 150, 969, 54, 10, linear(darker(JADE, 0.35), JADE), stroke=GOLD, stroke_width=2),
        rect(84, 10, 142, 142, 8, BLACK, opacity=0.4), portrait_frame(144, 144, 4, 6, WELL).at(83, 5),
        field(273, 50, WELL).at(27, 148), field(966, 158, WELL).at(8, 202), field(294, 158, WELL).at(978, 202),
        rect(990, 308, 270, 1.5, 0, BRONZE), coin(1240, 286, 17))


def frames():
    return {"player.png": players(), "winnerbg.png": winner(),
            "glint.png": Picture(48, 48, circle(24, 24, 24, halo(PALE_GOLD, 0.8)), sparkle(24, 24, 22, WHITE))}
