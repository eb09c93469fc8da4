"""The offline menu's large buttons. The words come from the language atlas and lie over the band at the foot."""

from artkit.controls import button, pair
from artkit.icons import icon
from artkit.palette import AMBER, BLACK, BRIGHT_JADE, INDIGO, IVORY, darker
from artkit.svg import place, rect, shadow

from atlases.game.card._faces import FACES
from atlases.game.card._slab import slab

WIDTH, HEIGHT = 260, 290
ONLINE_BOARDS = (240, 260)
# (tile code, x, y, turn), from the back to the front
FAN = [(19, 78, 104, -18), (37, 182, 104, 18), (52, 130, 92, 0)]


def tile(code, x, y, turn):
    body = slab((-40, 50), (80, 0), (0, -100), (0, 16), True)
    return place(body, place(FACES[code], scale=1.25), x=x, y=y, rotate=turn, scale=0.9)


def band(width=WIDTH, height=HEIGHT):
    return rect(22, height - 96, width - 44, 62, 18, BLACK, opacity=0.28)


def frames():
    tiles = [band(), [tile(*row) for row in FAN]]
    chart = [band(), icon("chart", WIDTH / 2, 100, 130, IVORY, darker(INDIGO, 0.55), filter=shadow(0.8, 1.5, 0.4))]
    trophy = [band(), icon("trophy", WIDTH / 2, 100, 130, IVORY, darker(AMBER, 0.55), filter=shadow(0.8, 1.5, 0.4))]
    # The online menu's leaderboard button is smaller, to stand beside its start button.
    online = [band(*ONLINE_BOARDS), icon("trophy", ONLINE_BOARDS[0] / 2, 90, 110, IVORY, darker(AMBER, 0.55),
                                         filter=shadow(0.8, 1.5, 0.4))]
    return {
        **pair("btnrank", button, *ONLINE_BOARDS, colour=AMBER, art=online),
        "btnrankc": button(WIDTH, HEIGHT, colour=AMBER, art=trophy),
        "btnrankd": button(WIDTH, HEIGHT, colour=AMBER, art=trophy, pressed=True),
        **pair("btnstart", button, WIDTH, HEIGHT, colour=BRIGHT_JADE, art=tiles),
        **pair("achievement", button, WIDTH, HEIGHT, colour=INDIGO, art=chart),
    }
