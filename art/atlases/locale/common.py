"""The buttons that most dialogs share."""

from artkit.controls import button, pair
from artkit.palette import BRIGHT_JADE


def frames(tr):
    return {
        **pair("btnok", button, 240, 76, tr("確定", "确定", "OK"), colour=BRIGHT_JADE),
        **pair("btncancel", button, 240, 76, tr("取消", "取消", "Cancel")),
        **pair("btnagree", button, 240, 76, tr("同意", "同意", "Agree"), colour=BRIGHT_JADE),
        **pair("btndisagree", button, 240, 76, tr("不同意", "不同意", "Disagree")),
        **pair("btnsend", button, 240, 76, tr("送出", "提交", "Send"), colour=BRIGHT_JADE),
        **pair("btnclear", button, 160, 60, tr("清除", "清除", "Clear")),
    }
