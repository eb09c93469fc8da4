"""The mascots, and the robot that stands in for players who have left."""

from artkit.palette import BRIGHT_JADE, GOLD, INDIGO, PALE_GOLD, VERMILION, WHITE
from artkit.svg import circle, ellipse, line, linear, path, place, rect

from characters.pen import CREAM, DARK, PINK, ball, blossom, both, cloud, cord, glyph, oval, shape
from characters.rig import MIDDLING, SMALL, Look

WIDE_HEAD = "M0 -92 C70 -92 120 -46 120 18 C120 72 66 94 0 94 C-66 94 -120 72 -120 18 C-120 -46 -70 -92 0 -92Z"
TUFTED_HEAD = ("M0 -92 C62 -92 104 -56 112 -4 L136 24 L118 32 L128 54 C92 80 50 94 0 94 C-50 94 -92 80 -128 54 "
               "L-118 32 L-136 24 L-112 -4 C-104 -56 -62 -92 0 -92Z")
SOOT = "#34313A"
GLOW = "#7DF3E1"


def animal(fur, **look):
    """A small creature with a snout, all in one fur unless the look says otherwise."""
    plain = {"skin": fur, "clothes": fur, "trousers": fur, "shoes": fur, "stature": SMALL, "head": WIDE_HEAD,
             "ears": False, "snout": True, "brows": None}
    return Look(**{**plain, **look})


def nose(colour=DARK, size=1):
    return place(shape("M-10 -5 Q0 -9 10 -5 Q8 6 0 8 Q-8 6 -10 -5Z", colour, 2),
                 ellipse(-3, -3, 3, 1.6, WHITE, opacity=0.6),
                 y=41, scale=size)


def pointed_ear(fur, inside, height=66):
    return [shape(f"M-36 24 Q-44 {-height / 2} -26 {-height} Q14 {-height * 0.7} 40 -8Z", fur),
            path(f"M-24 10 Q-29 {-height * 0.35} -20 {-height * 0.7} Q4 {-height * 0.5} 20 -8Z", inside)]


def belly(colour):
    return ellipse(0, 74, 38, 46, colour)


def whiskers(colour=DARK):
    return both(line("M-92 34 L-134 26 M-92 48 L-132 54", colour, 2.5))


ROBOT = Look(
    backdrop="#8FA6BC", clothes="#B9C6D2", skin="#CBD6E0", trousers="#6B7886", shoes="#3D78B8", sleeves="#8896A5",
    hands="#3D78B8", ears=False, brows=None, eye_ink=GLOW, eye_whites=False, mouth_ink=GLOW, mouth_at=42,
    eyes_at=(43, 2),
    iris=("#B9FFF4", GLOW, "#2FB9C9"),
    head="M-62 -90 H62 Q112 -90 112 -40 V44 Q112 92 62 92 H-62 Q-112 92 -112 44 V-40 Q-112 -90 -62 -90Z",
    behind=[cord("M0 -88 V-124", "#8896A5", 5), ball(0, -132, 13, VERMILION)],
    pair=(-112, 4, shape("M4 -32 H-10 Q-22 -32 -22 -18 V18 Q-22 32 -10 32 H4Z", "#3D78B8")),
    markings=[rect(-92, -54, 184, 132, 36, linear("#16293A", "#23445A"), stroke="#6B7886", stroke_width=4),
              line("M-74 -24 Q-72 -38 -56 -40", WHITE, 4, opacity=0.3), both(circle(-56, -72, 4, "#6B7886"))],
    pattern=[rect(-29, 38, 58, 56, 10, "#1C3446", stroke="#6B7886", stroke_width=3), glyph("發", 0, 66, 44, GLOW),
             [circle(x, 112, 6, colour) for x, colour in ((-20, VERMILION), (0, GOLD), (20, BRIGHT_JADE))]])

LUCKY_CAT = animal(
    CREAM, backdrop="#E9605A", pair=(-66, -66, pointed_ear(CREAM, "#F0807E")),
    markings=[circle(78, -70, 58, "#F2A444"), circle(-96, -62, 40, "#54464A"),
              line("M-14 -90 V-62 M4 -90 V-56", "#F2A444", 8)],
    front=[nose("#F0807E", 0.8), whiskers()],
    tail=[cord("M0 0 C50 6 62 -20 54 -56", CREAM, 20), ball(54, -56, 12, "#F2A444")],
    pattern=circle(-58, 92, 28, "#F2A444"),
    trim=[oval(0, 70, 25, 34, "#FFCB45", 3), glyph("福", 0, 72, 35, "#A02220"), cord("M-40 8 Q0 30 40 8", VERMILION, 10),
          ball(0, 26, 11, GOLD, 2.5), line("M0 28 V35", DARK, 2.5)])

PANDA = animal(
    "#FCFAF4", backdrop="#86C56F", trousers=SOOT, shoes=SOOT, sleeves=SOOT, hands=SOOT, girth=68, eye_ink=WHITE,
    pair=(-74, -62, [ball(-12, -16, 35, SOOT), circle(-12, -16, 17, "#56515E")]),
    markings=both(place(ellipse(0, 0, 31, 39, SOOT), x=-48, y=15, rotate=24)),
    front=[nose(), shape("M0 -92 Q2 -128 40 -130 Q34 -98 0 -92Z", "#57B557", 2.5),
           shape("M0 -92 Q-26 -92 -32 -118 Q-6 -118 0 -92Z", "#57B557", 2.5)],
    pattern=[rect(-80, -10, 160, 46, 0, SOOT), shape("M0 18 L46 62 L0 106 L-46 62Z", VERMILION, 2.5),
             glyph("竹", 0, 62, 36, PALE_GOLD)])

FOX = animal(
    "#F08436", backdrop="#6E5AA8", stature=MIDDLING, head=TUFTED_HEAD, clothes="#27496F", trousers="#27496F",
    shoes="#4A2C22",
    hands="#4A2C22", cuffs=CREAM, girth=56, lashes=True, iris=("#2A140A", "#5A2C0E", "#E8A628"),
    pair=(-62, -66, [pointed_ear("#F08436", "#4A2C22", 92)]),
    markings=[both(path("M0 36 C-16 34 -22 40 -44 38 C-80 36 -100 10 -140 10 V100 H0Z", CREAM)),
              path("M0 -66 Q14 -46 0 -28 Q-14 -46 0 -66Z", CREAM)], front=nose(),
    tail=[shape("M0 6 C70 26 122 -20 104 -112 C48 -98 22 -56 0 -24Z", "#F08436"),
          shape("M104 -112 Q112 -76 105 -52 L90 -66 L78 -56 L72 -74 L54 -82 Q74 -104 104 -112Z", CREAM, 2.5)],
    pattern=[line("M-26 2 L12 62 M26 2 L-4 36", CREAM, 8), shape("M-70 66 H70 V86 H-70Z", GOLD, 2.5),
             line("M-70 76 H70", VERMILION, 3)])

RABBIT = animal(
    "#FFF3F0", backdrop="#3F5C9E", clothes="#F58FB0", sleeves="#F58FB0", cuffs=WHITE, girth=56, lashes=True,
    iris=("#3A0F18", "#7A1C2E", "#E8586E"),
    pair=(-44, -76, place(oval(0, -52, 27, 66, "#FFF3F0"), ellipse(0, -48, 13, 46, PINK), rotate=-12)),
    front=[nose("#F0807E", 0.7), blossom(68, -72, 20, "#FFD34E")],
    tail=cloud([(26, -4, 15), (36, 6, 13), (22, 10, 12)], WHITE),
    pattern=[circle(0, 66, 22, PALE_GOLD), circle(10, 59, 18, "#F58FB0"), rect(-70, 98, 140, 14, 0, WHITE)],
    trim=both(shape("M0 12 Q-14 40 -40 16 L-30 2Z", WHITE, 2.5)))

PUPPY = animal(
    "#DDA05A", backdrop="#79BFE0", charm=True, shoes=CREAM, hands=CREAM,
    markings=[path("M-14 -94 H14 Q10 10 34 30 Q70 46 60 100 H-60 Q-70 46 -34 30 Q-10 10 -14 -94Z", CREAM),
              both(ellipse(-44, -24, 12, 8, CREAM))],
    front=[nose(size=1.3),
           both(shape("M-62 -84 C-110 -100 -152 -40 -142 22 C-132 56 -100 36 -96 -6 Q-90 -56 -62 -84Z", "#8A522B"))],
    tail=cord("M0 0 C46 4 66 -30 44 -48 C30 -56 22 -40 32 -34", "#DDA05A", 17), pattern=belly(CREAM),
    trim=cord("M-40 6 Q0 26 40 6", INDIGO, 11))

FROG = animal(
    "#7CC655", backdrop="#F5D98B", charm=True, girth=66, snout=False, eyes_at=(58, -58), mouth_at=26,
    head="M0 -62 H14 C18 -122 104 -120 102 -48 C120 -28 128 -4 128 22 C128 74 66 94 0 94 C-66 94 -128 74 -128 22 "
         "C-128 -4 -120 -28 -102 -48 C-104 -120 -18 -122 -14 -62Z",
    markings=[ellipse(0, 92, 118, 58, "#EEF5C4"), both(circle(-58, -58, 31, "#FBFFF0"), circle(-9, 2, 3, DARK))],
    front=[shape("M-20 -62 L-25 -100 L-10 -86 L0 -108 L10 -86 L25 -100 L20 -62Z", "#FFCB45", 3),
           circle(0, -74, 4.5, VERMILION)],
    pattern=belly("#EEF5C4"))

BLACK_BEAR = animal(
    "#46414D", backdrop="#F2B65C", stature=MIDDLING, charm=True, girth=74, eye_ink=CREAM, eyes_at=(48, 2), mouth_at=55,
    pair=(-76, -62, [ball(-12, -18, 37, "#46414D"), circle(-12, -18, 19, "#C9A27C")]),
    markings=ellipse(0, 56, 44, 35, "#E8CBA2"), front=nose(size=1.35),
    pattern=path("M-56 14 L0 84 L56 14 V44 L0 108 L-56 44Z", CREAM))

DRAGON = animal(
    "#46B9A4", backdrop="#C8372D", charm=True, girth=62, snout=False, mouth_at=58, eyes_at=(47, 6),
    iris=("#2A140A", "#5A2C0E", "#F0B030"),
    behind=[both(cord("M-46 -80 Q-56 -112 -74 -138 M-55 -108 L-34 -130", "#FFCB45", 13)),
            shape("M-26 -86 Q-24 -116 -8 -108 Q0 -140 12 -108 Q28 -114 26 -86Z", "#F5803C")],
    pair=(-108, -6, shape("M8 -34 L-42 -48 L-28 -18 L-52 -2 L-26 10 L-38 38 L8 30Z", "#F5803C")),
    markings=[ellipse(0, 62, 62, 36, "#FFF0C4"), both(ellipse(-15, 41, 4, 5, DARK)),
              line("M-22 -62 Q-11 -48 0 -62 Q11 -48 22 -62 M-11 -46 Q0 -32 11 -46", "#2A8A7A", 3.5)],
    front=both(cord("M-56 56 C-84 44 -96 84 -128 72", "#FFCB45", 2.5)),
    tail=[shape("M70 -52 C52 -84 78 -92 84 -116 C112 -92 112 -60 88 -46Z", "#F5803C"),
          shape("M0 14 C60 22 96 -10 88 -56 L70 -56 C66 -30 40 -22 0 -28Z", "#46B9A4")],
    pattern=[belly("#FFF0C4"), line("M-34 92 H34 M-26 106 H26", "#DDB96A", 3)])
