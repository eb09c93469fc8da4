"""The lobby's two buttons in the bottom bar."""

from artkit.controls import button, pair
from artkit.palette import AMBER, BRIGHT_JADE


def frames(tr):
    return {
        **pair("btncreate", button, 240, 84, tr("開桌", "开桌", "New table"), icon="plus", colour=BRIGHT_JADE),
        **pair("btnfastjoin", button, 240, 84, tr("快速入座", "快速入座", "Quick seat"), icon="fast", colour=AMBER),
    }
