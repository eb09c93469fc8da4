"""Sound set 0: tiles, dice, prompts, and the announcer."""

import numpy as np

from sound.phrases import CLEAR, FAINT, SOFT, SPOKEN, ding, finish, run, string
from soundkit.instruments import chime, clack, drum, gong, swish, woodblock
from soundkit.signal import level, mix
from soundkit.speech import Voice

# Brisk, for the table announces a seat every half second.
ANNOUNCER = Voice("f2", pitch=58, pace=210)
WINDS = ("dong1", "nan2", "xi1", "bei3")

ANNOUNCEMENTS = {
    "saylianzhuang": "lian2 zhuang1",  # 連莊
    "saymopai": "qing3 mo1 pai2",  # 請摸牌
    "saymovehome": "ban1 feng1",  # 搬風
}

DRAWN_HANDS = {
    "gameoverheju": "he2 ju2",  # 和局
    "gameoverjiuyaojiuhe": "jiu3 yao1 jiu3 pai2",  # 九么九牌
    "gameoverliuju": "liu2 ju2",  # 流局
    "gameoversanjiahu": "san1 jia1 hu2",  # 三家胡
    "gameoversifenglianda": "si4 feng1 lian2 da3",  # 四風連打
    "gameoversiganghe": "si4 gang4 liu2 ju2",  # 四槓流局
    "gameoversilizhi": "si4 jia1 ting1 pai2",  # 四家聽牌
}


def row_of_tiles(count, seconds, weight, seed):
    """Tiles that meet one after the other, as when a hand is squared up."""
    random = np.random.RandomState(seed)
    starts = np.sort(random.uniform(0, seconds, count))
    rattle = [(start, clack(seed + n, weight / 3) * random.uniform(0.2, 0.5)) for n, start in enumerate(starts)]
    return mix(*rattle, (seconds + 0.015, clack(seed, weight)))


def dice():
    """Three dice, each bouncing lower and sooner until it lies."""
    bounces = []
    for die, (at, gap) in enumerate(((0, 0.17), (0.04, 0.2), (0.11, 0.15))):
        for bounce in range(11):
            bounces.append((at, clack(20 * die + bounce, 0.15, size=0.7) * 0.84**bounce))
            at += gap * 0.8**bounce
    return mix(*bounces)


def ready_hand():
    return mix((0, drum(50)), (0.05, 0.6 * run(string, "5, 6, 1 2 3 5", 0.04)), (0.3, 0.4 * chime(86)))


def spoken(pinyin):
    return level(ANNOUNCER.say(pinyin), SPOKEN)


def announcements():
    lines = dict(ANNOUNCEMENTS)
    for first, wind in enumerate(WINDS, 1):
        lines[f"home{first}"] = f"{wind} jia1"  # 東家
        for second, hand_wind in enumerate(WINDS, 1):
            lines[f"wind{first}{second}"] = f"{wind} feng1 {hand_wind}"  # 東風南
    return {name: spoken(line) for name, line in lines.items()}


def drawn_hands():
    stroke = level(gong(57, 1.8), SOFT)
    return {name: level(mix((0, stroke), (0.3, spoken(line))), SPOKEN) for name, line in DRAWN_HANDS.items()}


def sounds():
    return {
        "cardgetcard": finish(mix((0, 0.12 * swish(0.07, rising=True)), (0.04, clack(1, 0.1))), FAINT - 3),
        "cardputcard": finish(mix((0, clack(2, 0.9)), (0.022, 0.25 * clack(3, 0.2))), FAINT),
        "cardsortget": finish(row_of_tiles(7, 0.12, 0.4, seed=10), FAINT),
        "cardsortput": finish(row_of_tiles(10, 0.09, 1.2, seed=30), SOFT),
        "saydice": finish(dice(), FAINT),
        "listen": finish(ready_hand(), CLEAR),
        "sayselect": finish(run(chime, "3 6"), SOFT),
        "saykickout": finish(mix((0, run(woodblock, "3 1 5,")), (0.27, drum(45))), CLEAR),
        "sayuserexit": finish(run(string, "3 1 5,", 0.13), SOFT),
        "sayuserjoin": finish(run(string, "5, 1 3", 0.11), SOFT),
        "ding": ding(),
        **announcements(),
        **drawn_hands(),
    }
