"""Everything in the kit, to look at: tools/contact_sheet.py tools/kit_sampler.py kit.png"""

from artkit import controls, ornaments, panels
from artkit.icons import ICONS
from artkit.lettering import caption
from artkit.palette import AMBER, BRIGHT_JADE, INDIGO, JADE, LACQUER, PLUM, SLATE, WOOD
from artkit.svg import Picture


def frames():
    return {
        **controls.pair("button", controls.button, 240, 84, "開始遊戲"),
        "with icon": controls.button(260, 84, "Upload", "upload", BRIGHT_JADE),
        "long": controls.button(200, 64, "Forgot password", colour=INDIGO),
        "two lines": controls.button(160, 84, "Quick\njoin", colour=PLUM),
        "upright": controls.button(150, 150, "排行榜", "trophy", AMBER),
        "icon only": controls.button(84, 84, icon="backspace", colour=SLATE),
        **controls.pair("round_button", controls.round_button, 96, words="碰", colour=INDIGO),
        "icon_picture": controls.icon_picture(64, "lock"),
        "check_box": controls.check_box(64, True),
        "radio": controls.check_box(64, True, radio=True),
        "field": controls.field(200, 54),
        "slider_track": controls.slider_track(200, 24, filled=True),
        "slider_knob": controls.slider_knob(56),
        "tab": controls.tab(170, 64, "Records"),
        "selected": controls.tab(170, 64, "个人资料", selected=True),
        "caption": caption(300, 70, "遊戲設定"),
        "English": caption(300, 70, "Game Options"),
        "dialog_frame": panels.dialog_frame(480, 280, header=76),
        "panel": panels.panel(200, 160),
        "dark": panels.panel(200, 160, JADE),
        "plate": panels.plate(220, 60, LACQUER),
        "ribbon": panels.ribbon(320, 76, "恭喜發財"),
        "badge": panels.badge(80, "12"),
        "portrait_frame": panels.portrait_frame(110, 110, ground=WOOD),
        "divider": panels.divider(200),
        "cloud coin ingot blossom lantern sparkle rays": Picture(
            660, 150, ornaments.cloud(55, 70, 100), ornaments.coin(160, 70, 40), ornaments.ingot(260, 70, 90),
            ornaments.blossom(345, 70, 26), ornaments.lantern(420, 56, 70, glow=0.2), ornaments.sparkle(495, 70, 20),
            ornaments.rays(590, 70, 66)),
        **{name: controls.round_button(84, name) for name in ICONS},
    }
