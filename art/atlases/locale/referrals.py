"""The words of the invitation of friends."""

from artkit.controls import button, pair
from artkit.lettering import caption
from artkit.palette import BRIGHT_JADE


def frames(tr):
    return {
        "titleinvite": caption(420, 72, tr("邀請好友", "邀请好友", "Invite Friends")),
        "titlemycode": caption(200, 56, tr("我的推薦碼", "我的推荐码", "My Code")),
        "titledesc": caption(240, 60, tr("活動說明", "活动说明", "How It Works")),
        **pair("btncopy", button, 200, 64, tr("複製", "复制", "Copy"), icon="copy", colour=BRIGHT_JADE),
    }
