"""Sound sets 1 to 9: what the characters say, in pinyin with tone numbers."""

from sound.phrases import SPOKEN
from soundkit.signal import level
from soundkit.speech import Voice

VOICES = {
    1: Voice("m3", pitch=92, pace=185, size=0.9),  # a boy
    2: Voice("f2", pitch=66, pace=180, size=0.97),  # a young woman
    3: Voice("m3", pitch=74, pace=175),  # a young man
    4: Voice("m2", pitch=62, pace=160, size=1.03),  # an old man
    5: Voice("f4", pitch=82, pace=160, size=0.86),  # a child
    6: Voice("f3", pitch=58, pace=168),  # a woman
    7: Voice("f1", pitch=54, pace=155, size=1.02),  # an old woman
    8: Voice("f5", pitch=68, pace=190, size=0.93),  # a girl
    9: Voice("m4", pitch=80, pace=178, size=1.07),  # a big man
}

# For each of the seven remarks: the ways to make it, and how many of them each set records. The game's SoundTable
# has the same counts.
REMARKS = [
    # 太好了, 好牌, 謝謝啦, 來得好, 就等這張
    (("tai4 hao3 le5", "hao3 pai2", "xie4 xie5 la5", "lai2 de5 hao3", "jiu4 deng3 zhe4 zhang1"), "234324212"),
    # 哎呀, 糟糕, 不會吧, 不好了
    (("ai1 ya1", "zao1 gao1", "bu2 hui4 ba5", "bu4 hao3 le5"), "232333233"),
    # 真是的, 又是你, 太過分了, 氣死我了, 別這樣
    (("zhen1 shi4 de5", "you4 shi4 ni3", "tai4 guo4 fen4 le5", "qi4 si3 wo3 le5", "bie2 zhe4 yang4"), "323222144"),
    # 真巧, 有意思, 沒想到
    (("zhen1 qiao3", "you3 yi4 si5", "mei2 xiang3 dao4"), "212222111"),
    # 算了, 可惜, 運氣真差, 沒辦法
    (("suan4 le5", "ke3 xi1", "yun4 qi4 zhen1 cha1", "mei2 ban4 fa3"), "222231211"),
    # 看我的, 手氣真好, 承讓了, 不好意思, 厲害吧
    (("kan4 wo3 de5", "shou3 qi4 zhen1 hao3", "cheng2 rang4 le5", "bu4 hao3 yi4 si5", "li4 hai4 ba5"), "222242411"),
    # 快一點, 該你了, 想好了嗎, 茶都涼了
    (("kuai4 yi4 dian3", "gai1 ni3 le5", "xiang3 hao3 le5 ma5", "cha2 dou1 liang2 le5"), "311322132"),
]

CALLS = {
    1001: "chi1",  # 吃
    1002: "peng4",  # 碰
    1003: "gang4",  # 槓
    1004: "ting1 pai2",  # 聽牌
    1005: "hu2 le5",  # 胡了
    1006: "zi4 mo1",  # 自摸
    1007: "bu3 hua1",  # 補花
    1008: "qing3 bu3",  # 請補
    1009: "guo4 bu3",  # 過補
    1010: "zai4 bu3",  # 再補
    1011: "bu3 wan2 le5",  # 補完了
    1012: "bei4 ni3 chi1 le5",  # 被你吃了
    1013: "zhe4 ye3 yao4 peng4",  # 這也要碰
    1014: "you4 zi4 mo1 a5",  # 又自摸啊
    1015: "fang4 qiang1 le5",  # 放槍了
}

# Some sets use one recording for several calls, so it has to suit them all; None is a call that is not recorded.
ONE_ANSWER_TO_CLAIMS = {1012: "zhe4 ye3 yao4 a5", 1013: None}  # 這也要啊
OWN_CALLS = {
    1: {1008: "hao3 le5", 1009: None, 1010: None, 1011: None},  # 好了
    2: ONE_ANSWER_TO_CLAIMS,
    3: {1013: None},
    6: ONE_ANSWER_TO_CLAIMS,
}

RANKS = ("yi1", "er4", "san1", "si4", "wu3", "liu4", "qi1", "ba1", "jiu3")
SUITS = {10: "wan4", 20: "tong2", 30: "tiao2"}  # 萬, 筒, 條
HONOURS = {
    41: "dong1 feng1",
    42: "nan2 feng1",
    43: "xi1 feng1",
    44: "bei3 feng1",
    51: "fa1 cai2",
    52: "hong2 zhong1",
    53: "bai2 ban3",
}


def remarks(number):
    """Each set starts at another place in the list, so that the characters do not all say the same."""
    lines = {}
    for remark, (ways, counts) in enumerate(REMARKS, 1):
        count = int(counts[number - 1])
        for variant in range(1, count + 1):
            lines[f"{remark}_{variant}" if count > 1 else remark] = ways[(number + variant - 2) % len(ways)]
    return lines


def tile_names():
    suited = {base + rank: f"{word} {suit}" for base, suit in SUITS.items() for rank, word in enumerate(RANKS, 1)}
    return {1100 + tile: name for tile, name in (suited | HONOURS).items()}


def sounds(number):
    lines = remarks(number) | CALLS | OWN_CALLS.get(number, {}) | tile_names()
    return {f"r{number}_{key}": level(VOICES[number].say(line), SPOKEN) for key, line in lines.items() if line}
