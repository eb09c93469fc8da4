"""The one body that every character wears, with its origin between the feet."""

from dataclasses import dataclass
from typing import NamedTuple

from artkit.palette import BLACK, GOLD, IVORY, JADE, VERMILION, WHITE
from artkit.skeleton import Skeleton
from artkit.svg import circle, clipped, ellipse, group, halo, line, linear, path, place, rect

from characters import face
from characters.moods import MOODS
from characters.pen import DARK, OUTLINE, SKIN, ball, both, edge, glyph, shape

DENSITY = 1.5
ROUND_HEAD = "M0 -98 C66 -98 112 -56 112 6 C112 66 62 94 0 94 C-62 94 -112 66 -112 6 C-112 -56 -66 -98 0 -98Z"
NECK_TO_FACE = 84
CHARM_WORDS = {"Normal": "福", "Happy": "喜", "Cry": "哭", "Angry": "怒", "Surprise": "驚", "Nervous": "急",
               "Pride": "讚", "Wait": "等", "Tap": "嗨"}


class Stature(NamedTuple):
    legs: int
    torso: int


# The table and the win shows lift the shorter roles by the height that they lack.
TALL, MIDDLING, SMALL = Stature(66, 134), Stature(44, 118), Stature(30, 108)


@dataclass
class Look:
    """What tells one character from another. Pairs are drawn for the left side of the screen."""

    backdrop: str  # of the icon
    clothes: str
    trousers: str
    shoes: str = DARK
    skin: str = SKIN
    stature: Stature = TALL
    sleeves: str = None  # as the clothes
    forearms: str = None  # as the sleeves
    cuffs: str = None
    hands: str = None  # as the skin
    girth: int = 60  # half the width at the hips

    # From the middle of the head.
    head: str = ROUND_HEAD
    behind: object = None  # behind the body too
    markings: object = None  # under the eyes, cut to the head
    front: object = None
    pair: tuple = None  # (x, y, drawing): ears or plaits, which swing about that point
    ears: bool = True  # of a person
    eyes_at: tuple = (45, 14)
    iris: tuple = ("#24120F", "#3B201A", "#9A5A32")
    eye_ink: str = DARK
    eye_whites: bool = True  # around the pupils, where the ink is light
    brows: str = DARK
    lashes: bool = False
    mouth_at: int = 52
    mouth_ink: str = DARK
    snout: bool = False

    # From the neck.
    pattern: object = None  # cut to the torso
    trim: object = None
    charm: bool = False  # a tile whose word follows the mood, by one skin for each

    tail: object = None  # from its root


def head(look):
    return group(both(ball(-110, 22, 17, look.skin)) if look.ears else None, shape(look.head, look.skin),
                 clipped(path(look.head), look.markings), line(look.head, edge(look.skin), OUTLINE),
                 both(ellipse(-73, 46, 30, 21, halo("#FF5F62", 0.95))))


def torso(look):
    hem, low = look.girth, look.stature.torso
    outline = (f"M0 -8 C30 -8 46 4 50 26 C{hem - 4} {low * 0.5} {hem + 4} {low * 0.7} {hem} {low - 12} "
               f"Q{hem - 2} {low + 2} 0 {low + 2} Q{2 - hem} {low + 2} {-hem} {low - 12} "
               f"C{-hem - 4} {low * 0.7} {4 - hem} {low * 0.5} -50 26 C-46 4 -30 -8 0 -8Z")
    return group(shape(outline, look.clothes),
                 clipped(path(outline), look.pattern, ellipse(0, 0, 70, 22, BLACK, opacity=0.14)),
                 line(outline, edge(look.clothes), OUTLINE), look.trim)


def leg(look):
    low = look.stature.legs
    return group(shape(f"M-22 -24 H22 L19 {low - 12} H-18Z", look.trousers),
                 shape(f"M19 {low - 2} H-25 C-36 {low - 6} -28 {low - 25} -4 {low - 24} "
                       f"C14 {low - 24} 23 {low - 18} 19 {low - 2}Z", look.shoes),
                 line(f"M-20 {low - 14} Q-15 {low - 19} -7 {low - 19}", WHITE, 3, opacity=0.35))


def upper_arm(look):
    colour = look.sleeves or look.clothes
    return line("M0 0 V38", edge(colour), 30 + 2 * OUTLINE) + line("M0 0 V38", colour, 30)


def forearm(look):
    """Has no outline at the elbow, so that it runs into the upper arm."""
    colour, hand = look.forearms or look.sleeves or look.clothes, look.hands or look.skin
    return group(rect(-15 - OUTLINE, 0, 30 + 2 * OUTLINE, 30, 0, edge(colour)), circle(0, 0, 15, colour),
                 rect(-15, -1, 30, 31, 0, colour), ball(13, 37, 7.5, hand), ball(0, 40, 17, hand),
                 shape("M-18 19 H18 V30 H-18Z", look.cuffs, 3) if look.cuffs else None)


def charm(word):
    return group(line("M-26 -46 L0 -22 L26 -46", GOLD, 3.5),
                 rect(-23, -22, 46, 55, 8, JADE, stroke=DARK, stroke_width=3),
                 rect(-21.5, -24, 43, 50, 7, linear(WHITE, IVORY), stroke=DARK, stroke_width=2),
                 glyph(word, 0, 1, 37, VERMILION))


def portrait(look):
    """Head and shoulders at rest, from the middle of the head."""
    x, y, pair = look.pair or (0, 0, None)
    arms = both(place(upper_arm(look), x=-46, y=28, rotate=24))
    return group(look.behind, place(arms, torso(look), y=NECK_TO_FACE), both(place(pair, x=x, y=y)), head(look),
                 face.eyes(look)["open"], face.mouths(look)["smile"], look.front)


def build(look):
    rig = Skeleton(DENSITY)
    rig.part("shadow", ellipse(0, -2, 120, 24, halo(BLACK, 0.8)), z=-9)
    rig.bone("figure")
    _add_body(rig, look)
    _add_head(rig, look)
    _add_signs(rig)
    for name, (duration, act) in MOODS.items():
        act(rig.animation(name, duration))
    return rig


def _add_body(rig, look):
    rig.bone("hips", "figure", y=-look.stature.legs)
    rig.part("tail", look.tail and group(look.tail), "hips", z=-4, x=40, y=-22)
    rig.part("chest", torso(look), "hips", y=-look.stature.torso)
    rig.picture("leg", leg(look))
    rig.picture("arm", upper_arm(look))
    rig.picture("forearm", forearm(look))
    for side, mirror in (("l", 1), ("r", -1)):
        rig.bone(f"hip_{side}", "figure", x=-27 * mirror, y=-look.stature.legs, scale=(mirror, 1))
        rig.part(f"leg_{side}", "leg", f"hip_{side}", z=-1)
        rig.bone(f"shoulder_{side}", "chest", x=-46 * mirror, y=30, scale=(mirror, 1))
        rig.part(f"arm_{side}", "arm", f"shoulder_{side}", z=5, rotation=30)
        rig.part(f"forearm_{side}", "forearm", f"arm_{side}", z=5, y=38, rotation=-14)
    if look.charm:
        rig.part("charm", charm(CHARM_WORDS["Normal"]), "chest", y=58)
        for mood, word in CHARM_WORDS.items():
            rig.skin(mood, charm=rig.picture(f"charm_{mood}", charm(word)))


def _add_head(rig, look):
    rig.bone("neck", "chest")
    rig.part("head", head(look), "neck", z=2, y=-NECK_TO_FACE)
    rig.part("behind", look.behind and group(look.behind), "head", z=-3)
    x, y, pair = look.pair or (0, 0, None)
    pair = pair and rig.picture("ear", pair)
    for side, mirror in (("l", 1), ("r", -1)):
        rig.bone(f"temple_{side}", "head", x=x * mirror, y=y, scale=(mirror, 1))
        rig.part(f"ear_{side}", pair, f"temple_{side}", z=1)
    flush = clipped(path(look.head),
                    rect(-130, -130, 260, 230, 0, linear((0.2, "#F0281E", 0.75), (0.95, "#F0281E", 0.05))))
    rig.part("flush", rig.picture("flush", flush, density=0.75), "head", z=2, alpha=0)
    rig.bone("features", "head")
    for kind, drawings, resting in (("eyes", face.eyes(look), "open"), ("mouth", face.mouths(look), "smile")):
        for name, drawing in drawings.items():
            rig.picture(name, drawing)
        rig.part(kind, resting, "features", z=3)
    rig.part("front", look.front and group(look.front), "head", z=4)


def _add_signs(rig):
    for name, drawing in face.SIGNS.items():
        rig.picture(name, drawing)
    for number in range(4):
        rig.part(f"sign{number}", None, "head", z=6)
