"""The button that the speech bubble shows in place of a text."""

from artkit.controls import button
from artkit.palette import BRIGHT_JADE


def frames(tr):
    return {"linestore": button(320, 80, tr("貼圖小舖", "贴图小铺", "Sticker shop"), "smile", BRIGHT_JADE)}
