"""The log-in panel's headings and buttons, the store links of the log-in code, and the online menu's captions."""

from artkit.controls import button, pair
from artkit.lettering import caption
from artkit.palette import AMBER, BRIGHT_JADE, INDIGO, SLATE


def frames(tr):
    return {
        "titlelogin": caption(400, 64, tr("會員登入", "会员登录", "Member log-in")),
        "titleother": caption(400, 54, tr("其他登入方式", "其他登录方式", "Other ways in")),
        **pair("btnnew", button, 200, 76, tr("註冊", "注册", "Register"), colour=AMBER),
        **pair("btnlogin", button, 200, 76, tr("登入", "登录", "Log in"), colour=BRIGHT_JADE),
        **pair("btnforget", button, 260, 52, tr("忘記密碼？", "忘记密码？", "Forgot password?"), icon="help",
               colour=INDIGO),
        "moregg": button(260, 72, tr("Google Play 下載", "Google Play 下载", "Get it on Google Play"), icon="download",
                         colour=SLATE),
        "moreap": button(260, 72, tr("App Store 下載", "App Store 下载", "Get it on the App Store"), icon="download",
                         colour=SLATE),
        "morezel": button(200, 64, tr("更多遊戲", "更多游戏", "More games"), icon="home", colour=INDIGO),
        "titlelobbya": caption(220, 70, tr("開始遊戲", "开始游戏", "Play")),
        "titlelobbyb": caption(220, 70, tr("開始遊戲", "开始游戏", "Play")),
    }
