"""The titles and buttons of the lobby's dialogs: a new table, and a table's details."""

from artkit.controls import button, pair
from artkit.lettering import caption
from artkit.palette import BRIGHT_JADE
from artkit.svg import Picture


def frames(tr):
    return {
        "titlecreate": Picture(400, 72, caption(400, 58, tr("開新牌桌", "开新牌桌", "New Table")).at(0, 14)),
        **pair("btnjoin", button, 240, 76, tr("加入", "加入", "Join"), colour=BRIGHT_JADE),
    }
