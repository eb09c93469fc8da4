"""The title of another player's card."""

from artkit.lettering import caption
from artkit.svg import Picture


def frames(tr):
    return {"titleplayInfo": Picture(400, 72, caption(400, 58, tr("玩家資料", "玩家资料", "Player Card")).at(0, 14))}
