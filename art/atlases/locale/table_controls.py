"""The words of the swap offer, the chat and the table's options."""

from artkit.controls import button, pair
from artkit.lettering import caption
from artkit.palette import BRIGHT_JADE
from artkit.svg import Picture


def frames(tr):
    return {
        **pair("btnno", button, 240, 76, tr("不用了", "不用了", "No thanks")),
        **pair("btnyes", button, 240, 76, tr("換牌", "换牌", "Swap"), icon="swap", colour=BRIGHT_JADE),
        **pair("btnyesads", button, 240, 76, tr("免費換牌", "免费换牌", "Free swap"), icon="gift", colour=BRIGHT_JADE),
        **pair("btnsend2", button, 92, 52, tr("送出", "发送", "Send"), colour=BRIGHT_JADE),
        "titleoption": Picture(400, 72, caption(400, 58, tr("牌桌設定", "牌桌设置", "Table Options")).at(0, 14)),
    }
