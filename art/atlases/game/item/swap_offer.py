"""The check box that ends the offers to swap tiles, with its words in each language."""

from artkit.controls import check_box
from artkit.lettering import PEARL, text
from artkit.palette import LACQUER
from artkit.panels import plate
from artkit.svg import Picture

WORDS = ("本桌不再詢問換牌", "本桌不再询问换牌", "No more swap offers")


def switch(words, checked):
    return Picture(330, 48, plate(330, 48).at(0, 0), check_box(40, checked).at(14, 3),
                   text(words, 184, 23, 246, 28, PEARL, LACQUER))


def frames():
    return {f"change3{state}{language}": switch(words, state == "b")
            for language, words in enumerate(WORDS) for state in "ab"}
