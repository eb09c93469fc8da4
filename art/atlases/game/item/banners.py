"""The words of the announcements. The banner enlarges them by half."""

from artkit.ornaments import blossom, cloud
from artkit.palette import INDIGO
from artkit.svg import Picture, group, shadow

from atlases.game._signs import FROST, NIGHT, sign, sign_picture

FLOWERS = ("補花", "补花", "Flowers")
CHANGE_SEATS = ("搬風", "搬风", "Change\nseats")


def flower_word(word):
    reach = 158 if word.isascii() else 118
    sprigs = [[blossom(190 + side * reach, 48, 24, turn=side * 14), blossom(190 + side * (reach + 12), 86, 15, "#FFD3DB")]
              for side in (-1, 1)]
    return Picture(380, 116, group(sprigs, filter=shadow(1.2, 1.2)), sign(word, 190, 56, 280, 102))


def gust(flip):
    return Picture(170, 110, group(cloud(85, 44, 150, flip=flip), cloud(105 if flip else 65, 82, 80, flip=flip),
                                   filter=shadow(1.5, 2)))


def frames():
    cold = {"fill": FROST, "rim": NIGHT, "edge": INDIGO}
    return {
        "liuju0": sign_picture(260, 116, "流局", **cold),
        "liuju2": sign_picture(460, 104, "Drawn hand", **cold),
        **{f"puhua{language}": flower_word(word) for language, word in enumerate(FLOWERS)},
        **{f"banfeng{language}": sign_picture(230, 116, word) for language, word in enumerate(CHANGE_SEATS)},
        "banfenga": gust(flip=True),
        "banfengb": gust(flip=False),
    }
