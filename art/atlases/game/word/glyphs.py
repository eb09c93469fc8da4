"""The large characters that spell the big patterns and the winds of a hand."""

from artkit.lettering import PEARL

from atlases.game._signs import sign_picture

SYLLABLES = {
    "an": "暗", "ba": "八", "chun": "純", "da": "大", "dai": "帶", "di": "地", "gang": "槓", "guo": "過", "hai": "海",
    "hu": "胡", "hun": "混", "ke": "刻", "lao": "老", "peng": "碰", "qi": "七", "qiang": "搶", "qing": "清", "quan": "全",
    "ren": "人", "san": "三", "se": "色", "si": "四", "tian": "天", "tou": "頭", "wu": "五", "xi": "喜", "xian": "仙",
    "xiao": "小", "yao": "么", "yi": "一", "yuan": "元", "zi": "字", "zi2": "子",
}
WINDS = (("東", "East"), ("南", "South"), ("西", "West"), ("北", "North"))


def frames():
    pictures = {f"w_{name}": sign_picture(210, 200, character) for name, character in SYLLABLES.items()}
    for index, (chinese, english) in enumerate(WINDS):
        pictures[f"word{index}0"] = sign_picture(190, 180, chinese)
        pictures[f"word{index}1"] = sign_picture(164, 78, english)
    return {**pictures, "wordw": sign_picture(160, 150, "風", fill=PEARL), "wordr0": sign_picture(160, 150, "局", fill=PEARL),
            "wordr1": sign_picture(140, 84, "round,\ndealer", fill=PEARL)}
