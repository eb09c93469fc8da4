"""The buttons that most dialogs share."""

from artkit.controls import button, pair
from artkit.palette import BRIGHT_JADE


def frames(tr):
    return {
        **pair("btnok", button, 240, 76, tr("確定", "确定", "OK"), colour=BRIGHT_JADE),
        **pair("btncancel", button, 240, 76, tr("取消", "取消", "Cancel")),
    }
