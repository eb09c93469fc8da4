"""The words of the offline menu, the offline profile and the record transfer, and the leader boards' words of the online
menu."""

from artkit.controls import button, pair, tab
from artkit.lettering import caption
from artkit.palette import BRIGHT_JADE, LACQUER, PALE_GOLD, darker
from artkit.svg import Picture, rect

CAPTION = (216, 56)
TAB = (240, 44)


def title_pair(name, words, resting="a", pressed="b"):
    """Words that lie on a button, and sink and dim with it."""
    width, height = CAPTION
    return {f"{name}{resting}": caption(width, height, words),
            f"{name}{pressed}": Picture(width, height, caption(width, height - 4, words, fill=PALE_GOLD).at(0, 4))}


def tabs(tr):
    words = {"a": tr("資料", "资料", "Profile"), "b": tr("戰績", "战绩", "Record"), "c": tr("暱稱", "昵称", "Nickname")}
    pictures = {}
    for letter, text in words.items():
        pictures[f"membersingletype{letter}"] = tab(*TAB, text)
        pictures[f"membersingletype{letter}on"] = tab(*TAB, text, selected=True)
    return pictures


def frames(tr):
    return {
        **title_pair("titlestart", tr("開始遊戲", "开始游戏", "Play")),
        **title_pair("titlerank", tr("排行榜", "排行榜", "Leaderboards"), "c", "d"),
        # The same words on the online menu's button.
        **title_pair("titlerank", tr("排行榜", "排行榜", "Leaderboards")),
        **title_pair("titleachievement", tr("我的戰績", "我的战绩", "My Record")),
        **tabs(tr),
        "membersingletypebg": Picture(790, 48, rect(0, 40, 790, 8, 3, darker(LACQUER, 0.2))),
        "titletransfer": Picture(400, 72, caption(400, 58, tr("轉移紀錄", "转移记录", "Transfer Record")).at(0, 14)),
        **pair("btnupload", button, 240, 76, tr("上傳", "上传", "Upload"), icon="upload", colour=BRIGHT_JADE),
    }
