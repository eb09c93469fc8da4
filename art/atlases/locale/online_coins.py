"""The online menu's buttons for buying coins and for exchanging them."""

from artkit.controls import button, pair
from artkit.palette import AMBER, INDIGO

SIZE = (210, 72)


def frames(tr):
    return {
        **pair("btncoin", button, *SIZE, tr("儲值", "充值", "Buy Coins"), icon="coin", colour=AMBER),
        **pair("btnexchange", button, *SIZE, tr("兌換", "兑换", "Exchange"), icon="swap", colour=INDIGO),
    }
