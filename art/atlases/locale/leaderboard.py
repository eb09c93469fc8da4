"""The kinds of the leaderboards, as they rest and as they are chosen. The kinds of the week and the month leave a well
at their foot, where the game writes what they count."""

from artkit.controls import button
from artkit.lettering import GILT, text
from artkit.palette import AMBER, BLACK, INDIGO, LACQUER
from artkit.svg import Picture, rect

WIDTH = 420
PLAIN_HEIGHT, PERIOD_HEIGHT = 100, 195
COLOURS = {"a": INDIGO, "b": AMBER}


def kinds(tr):
    return {
        11: tr("總積分", "总积分", "Total Points"),
        12: tr("自摸次數", "自摸次数", "Most Self-Draws"),
        13: tr("胡牌次數", "胡牌次数", "Most Wins"),
        14: tr("最大台數", "最大台数", "Biggest Hand"),
        15: tr("胡牌率", "胡牌率", "Win Rate"),
        16: tr("總局數", "总局数", "Hands Played"),
        17: tr("最長連莊", "最长连庄", "Longest Dealer Run"),
        18: tr("最少放槍", "最少放枪", "Fewest Deal-ins"),
        19: tr("金幣富豪", "金币富豪", "Most Coins"),
        20: tr("最高等級", "最高等级", "Highest Level"),
        21: tr("八仙過海", "八仙过海", "Eight Flowers"),
        22: tr("天胡地胡", "天胡地胡", "Heavenly Hands"),
    }


def period(words, colour):
    well = rect(97, PERIOD_HEIGHT - 49, 215, 33, 10, BLACK, opacity=0.35)
    return Picture(WIDTH, PERIOD_HEIGHT, button(WIDTH, PERIOD_HEIGHT, colour=colour),
                   text(words, WIDTH / 2, 66, 340, 70, GILT, LACQUER), well)


def frames(tr):
    pictures = {}
    for kind, words in kinds(tr).items():
        for letter, colour in COLOURS.items():
            pictures[f"r{kind}{letter}"] = button(WIDTH, PLAIN_HEIGHT, words, colour=colour)
    for name, words in {"rm": tr("本月排行", "本月排行", "This Month"), "rw": tr("本週排行", "本周排行", "This Week")}.items():
        for letter, colour in COLOURS.items():
            pictures[f"{name}{letter}"] = period(words, colour)
    return pictures
