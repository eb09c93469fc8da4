"""The online menu's icon of the character on offer."""

from artkit.lettering import text
from artkit.palette import LACQUER, PALE_GOLD
from artkit.panels import badge
from artkit.svg import Picture


def frames(tr):
    words = tr("限定角色", "限定角色", "Limited\nCharacter")
    return {"purchaseoffer": Picture(140, 160, badge(120, icon="gift").at(10, 0),
                                     text(words, 70, 138, 136, 36, PALE_GOLD, LACQUER))}
