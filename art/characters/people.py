"""The regulars of the tea house."""

from artkit.palette import BRIGHT_JADE, GOLD, INDIGO, PALE_GOLD, PLUM, VERMILION, WHITE, darker, lighter
from artkit.svg import circle, ellipse, group, line, path, place, polar, rect, star

from characters.pen import CREAM, DARK, PINK, SKIN, TAN, ball, blossom, both, cloud, cord, glyph, oval, shape
from characters.rig import MIDDLING, Look

BLACK_HAIR, BROWN_HAIR, SILVER_HAIR = "#352C38", "#8A4E2C", "#DDDCE4"

# Hairlines, from the right ear to the left.
PARTED = "C104 -4 98 -20 94 -32 C56 -32 18 -46 0 -74 C-18 -46 -56 -32 -94 -32 C-98 -20 -104 -4 -113 14"
STRAIGHT = "L98 -32 L54 -33 L46 -56 L40 -34 L-22 -35 L-29 -58 L-36 -34 L-98 -32 L-113 14"
SWEPT = "C106 -14 88 -40 58 -68 C30 -40 -40 -30 -95 -32 C-100 -16 -104 0 -113 14"
SPIKY = "L96 -34 L78 -26 L66 -52 L38 -30 L24 -56 L-6 -26 L-20 -56 L-52 -32 L-64 -54 L-96 -28 L-113 14"
RECEDING = "L100 -8 C98 -50 80 -68 56 -68 Q20 -66 0 -52 Q-20 -66 -56 -68 C-80 -68 -98 -50 -100 -8 L-113 14"

NOSE = line("M-4 36 Q0 39 4 36", "#C98660", 3)


def hair(hairline, colour):
    return group(shape(f"M-113 14 C-134 -62 -80 -112 0 -112 C80 -112 134 -62 113 14 {hairline}Z", colour),
                 line("M-84 -66 Q-66 -90 -36 -96 M-22 -99 H-14", lighter(colour, 0.4), 6, opacity=0.7))


def spectacles(colour):
    return group(both(circle(-45, 14, 30, WHITE, fill_opacity=0.18, stroke=colour, stroke_width=4),
                      line("M-75 10 L-108 2", colour, 4)), line("M-15 10 Q0 2 15 10", colour, 4))


def moustache(colour):
    return both(shape("M0 36 C-14 26 -26 46 -48 36 C-44 58 -12 58 0 44Z", colour, 2.5))


def standing_collar(colour):
    return both(shape("M0 24 Q-22 28 -32 10 L-28 0 H0Z", colour, 2.5))


def knot_buttons(colour):
    return [line("M0 20 V140", darker(colour, 0.45), 2.5),
            [line(f"M-15 {y} H15", colour, 4.5) + circle(0, y, 5, colour) for y in (46, 72, 98)]]


def scattered_blossoms(colour):
    return [blossom(x, y, 11, colour)
            for x, y in ((-28, 62), (26, 88), (-34, 112), (6, 122), (30, 46), (54, 118), (-4, 88))]


MEI = Look(
    backdrop="#F6C9A8", clothes=VERMILION, trousers=SKIN, shoes=VERMILION, forearms=SKIN, lashes=True, girth=56,
    pair=(-78, -72,
          [shape("M-30 12 L-72 14 L-62 30Z M-30 12 L-60 46 L-42 50Z", VERMILION, 2.5), ball(-16, -18, 38, BLACK_HAIR),
                     line("M-40 -24 Q-34 -44 -14 -46", "#7A6C80", 5), cord("M-36 10 Q-14 -22 20 -26", VERMILION, 8)]),
    front=[hair(STRAIGHT, BLACK_HAIR), blossom(76, -58, 17, PINK)],
    pattern=[line("M0 24 Q26 44 54 40", GOLD, 4), rect(-70, 124, 140, 14, 0, GOLD), blossom(-20, 92, 16, PALE_GOLD),
             blossom(10, 106, 10, PALE_GOLD), circle(22, 38, 5, PALE_GOLD)],
    trim=standing_collar(GOLD))

HAO = Look(
    backdrop="#A9D7EE", clothes="#2F74C9", trousers="#39404F", shoes=CREAM, cuffs=CREAM,
    behind=shape("M-108 -10 L-138 -52 L-108 -62 L-118 -104 L-76 -100 L-66 -138 L-30 -116 L4 -148 L26 -116 L70 -136 "
                 "L76 -100 L120 -100 L108 -62 L138 -48 L108 -10Z", BROWN_HAIR),
    front=[path(f"M-113 14 C-124 -62 -80 -106 0 -106 C80 -106 124 -62 113 14 {SPIKY}Z", BROWN_HAIR),
           line(f"M113 14 {SPIKY}", DARK, 3.5), line("M-72 -78 L-52 -96 M-34 -84 L-16 -106", "#C0855A", 6), NOSE],
    pattern=[shape("M-22 0 H22 L20 140 H-20Z", CREAM, 2.5), star(0, 70, 15, 7, 5, VERMILION),
             both(line("M-32 96 L-46 108", CREAM, 4))],
    trim=both(shape("M-14 6 L-40 2 L-42 26 L-20 40Z", "#245BA0", 2.5)))

GRANDPA = Look(
    backdrop="#E8D5A2", clothes="#8A5632", trousers="#44403F", cuffs=CREAM, brows=None,
    behind=both(cloud([(-108, -14, 20), (-104, -38, 18)], WHITE)),
    front=[shape("M-98 -52 C-86 -132 86 -132 98 -52 Q0 -76 -98 -52Z", "#2B2A35"),
           line("M0 -110 V-68 M-12 -110 Q-44 -98 -52 -64 M12 -110 Q44 -98 52 -64", "#55536A", 2.5),
           cord("M-97 -52 Q0 -76 97 -52", VERMILION, 9), ball(0, -118, 11, VERMILION),
           oval(0, -65, 11, 9, BRIGHT_JADE, 2.5),
           both(shape("M-22 -22 C-36 -42 -72 -36 -80 -8 C-60 -20 -40 -14 -22 -22Z", WHITE, 2.5)),
           shape("M-24 84 Q0 78 24 84 C26 110 10 126 0 142 C-10 126 -26 110 -24 84Z", WHITE, 3), moustache(WHITE)],
    pattern=[knot_buttons(GOLD), both(circle(-36, 100, 12, stroke=GOLD, stroke_width=2.5, opacity=0.6))])

AUNTIE = Look(
    backdrop="#F8D873", clothes="#E2679B", trousers="#54306B", shoes="#E0A93B", forearms=SKIN, lashes=True, girth=68,
    behind=cloud([(*polar(0, -12, 108, angle), 31) for angle in range(-110, 111, 22)], "#7B3A52"),
    front=[cloud([(*polar(0, 14, 98, angle), 26) for angle in range(-66, 67, 22)], "#7B3A52"),
           [place(line("M-9 3 A9 9 0 1 1 5 7", "#B8708A", 3), x=x, y=y)
            for x, y in (polar(0, 14, 98, angle) for angle in range(-66, 67, 22))],
           both(circle(-112, 52, 12, stroke=GOLD, stroke_width=5)), circle(36, 66, 3.2, DARK), NOSE],
    pattern=scattered_blossoms(CREAM),
    trim=[ball(*polar(0, -6, 38, angle), 5.5, WHITE, 1.5) for angle in range(126, 235, 18)])

CHEF = Look(
    backdrop="#F0A36B", clothes=CREAM, trousers="#3E4450", skin=TAN, cuffs=VERMILION, girth=72,
    front=[both(shape("M-112 10 Q-120 -36 -92 -60 L-82 -52 Q-102 -26 -100 6Z", BLACK_HAIR, 2.5)),
           cloud([(-72, -104, 33), (72, -104, 33), (-28, -116, 35), (28, -116, 35)], WHITE),
           shape("M-86 -88 Q0 -104 86 -88 L90 -50 Q0 -68 -90 -50Z", WHITE), moustache(BLACK_HAIR),
           oval(0, 30, 11, 8, "#EFA07C", 2)],
    pattern=[both(circle(-17, 58, 4.5, DARK), circle(-17, 78, 4.5, DARK)),
             shape("M-80 96 H80 V140 H-80Z", INDIGO, 2.5)],
    trim=[shape("M-34 4 H34 L0 32Z", VERMILION, 2.5), both(shape("M0 28 L-18 46 L-4 48Z", VERMILION, 2.5))])

STUDENT = Look(
    backdrop="#BFE3C0", clothes=CREAM, trousers=SKIN, shoes="#6B3420", cuffs=INDIGO, lashes=True, ears=False, girth=57,
    behind=shape("M-118 -30 C-140 30 -136 92 -96 96 H96 C136 92 140 30 118 -30Z", "#2C3556"),
    front=[cord("M0 -110 Q4 -140 30 -134", "#2C3556", 4), hair(STRAIGHT, "#2C3556"),
           cord("M-112 -30 C-100 -112 100 -112 112 -30", "#F5C842", 9), spectacles(VERMILION)],
    pattern=[shape("M-80 92 H80 V140 H-80Z", INDIGO, 2.5),
             both(line("M-12 96 L-14 136 M-36 96 L-42 136", "#6F93C9", 2.5))],
    trim=[both(shape("M0 44 L-46 16 L-30 0 H0Z", INDIGO, 2.5), shape("M0 42 L-22 34 V58Z", VERMILION, 2.5)),
          ball(0, 43, 5.5, VERMILION, 2)])

BOSS = Look(
    backdrop="#C9B4E4", clothes="#3A3F52", trousers="#3A3F52", shoes="#6B3420", skin=TAN, cuffs=WHITE, girth=74,
    front=[hair(RECEDING, "#26222A"), shape("M-64 -74 C-70 -136 50 -150 84 -96 C60 -70 10 -56 -64 -74Z", "#26222A"),
           both(rect(-62, -106, 54, 36, 15, "#4D6A86", stroke=GOLD, stroke_width=4.5)), line("M-8 -92 H8", GOLD, 4.5),
           line("M-48 -80 L-36 -97 M22 -80 L34 -97", WHITE, 4, opacity=0.6),
           both(line("M-6 43 L-26 47", "#26222A", 5)), NOSE],
    pattern=[shape("M-30 0 H30 L0 92Z", WHITE, 2.5), shape("M-7 16 H7 L4 28 L11 62 L0 82 L-11 62 L-4 28Z", GOLD, 2),
             both(line("M-32 8 L-38 40 L-28 46 L0 96", "#6B7290", 3)), circle(0, 110, 5, GOLD),
             path("M34 70 L42 56 L52 70Z", VERMILION)])

BOY = Look(
    backdrop="#8FD6C8", clothes="#F7B733", trousers="#3F6FB0", shoes=VERMILION, forearms=SKIN, stature=MIDDLING,
    girth=55,
    front=[hair(SPIKY, BLACK_HAIR), shape("M-116 -44 C-116 -146 116 -146 116 -44 Q0 -70 -116 -44Z", "#2E9B62"),
           path("M-48 -58 Q-46 -114 0 -118 Q46 -114 48 -58Z", CREAM), glyph("虎", 0, -90, 44, VERMILION),
           shape("M-116 -44 Q-10 -80 116 -50 C150 -48 166 -30 150 -26 Q10 -56 -116 -44Z", "#1F7448"),
           ball(0, -122, 7, GOLD, 2.5),
           place(rect(-15, -7, 30, 14, 5, CREAM, stroke="#C98660", stroke_width=2), x=74, y=50, rotate=-20), NOSE],
    pattern=[rect(-70, y, 140, 12, 0, "#7A4420") for y in (40, 68, 96)])

GRANDMA = Look(
    backdrop="#F3BFC4", clothes=PLUM, trousers="#3C3A4A", cuffs=PALE_GOLD, brows="#9A98A6", girth=64,
    behind=[cord("M-62 -138 L64 -110", GOLD, 4), ball(-64, -138, 8, BRIGHT_JADE), oval(0, -116, 44, 32, SILVER_HAIR),
            line("M-26 -124 Q0 -144 26 -124", "#A9A7B6", 3)],
    front=[hair(PARTED, SILVER_HAIR),
           both(line("M-8 -96 Q-40 -56 -96 -50", "#A9A7B6", 2.5), ball(-112, 44, 7, BRIGHT_JADE, 2),
                                            line("M-30 52 Q-35 60 -31 68", "#D9A07E", 2.5)), spectacles("#B8862E"),
           NOSE],
    pattern=[line("M0 24 Q34 34 36 60 V140", PALE_GOLD, 4), [circle(36, y, 5.5, BRIGHT_JADE) for y in (62, 86, 110)],
             blossom(-22, 96, 17, "#D9A6D2")],
    trim=standing_collar(PALE_GOLD))

TEA_PICKER = Look(
    backdrop="#9CCB7A", clothes="#3D8FA8", trousers="#2B3F55", cuffs=CREAM, lashes=True, ears=False, girth=56,
    pair=(-100, 30, [cloud([(-6, 14, 18), (-10, 40, 16), (-12, 63, 14)], "#5A3524"),
                     shape("M-12 76 Q-32 96 -14 112 Q8 98 -12 76Z", "#5A3524"), cord("M-22 78 H-2", VERMILION, 6)]),
    front=[hair(SWEPT, "#5A3524"), shape("M0 -148 Q70 -96 162 -52 Q0 -76 -162 -52 Q-70 -96 0 -148Z", "#E6C172"),
           line("M0 -144 V-66 M0 -144 L-52 -66 M0 -144 L52 -66 M0 -144 L-104 -62 M0 -144 L104 -62", "#B58A3C", 2.5),
           cord("M-160 -52 Q0 -76 160 -52", "#CFA24F", 5),
           shape("M66 -76 Q70 -112 104 -112 Q100 -80 66 -76Z", "#4FAE55", 2.5), blossom(62, -76, 15, WHITE)],
    pattern=[shape("M-26 44 H26 L46 140 H-46Z", VERMILION, 2.5), both(line("M-24 44 L-30 6", VERMILION, 5)),
             blossom(-10, 84, 13, PINK), blossom(14, 110, 11, PALE_GOLD)])

GOD_OF_WEALTH = Look(
    backdrop="#FFE08A", clothes="#D42F2A", trousers="#A02220", shoes="#26222A", cuffs=GOLD, girth=76,
    pair=(-84, -84, [cord("M0 0 L-44 -8", GOLD, 6), ball(-62, -10, 22, GOLD), rect(-69, -17, 14, 14, 2, "#8A5A14")]),
    front=[shape("M-60 -90 C-62 -160 62 -160 60 -90Z", "#D42F2A"),
           shape("M-110 -34 C-112 -128 112 -128 110 -34 Q0 -66 -110 -34Z", "#D42F2A"),
           cord("M-108 -36 Q0 -68 108 -36", GOLD, 11),
           shape("M-32 -98 Q-20 -90 -13 -94 Q0 -116 13 -94 Q20 -90 32 -98 Q26 -70 0 -70 Q-26 -70 -32 -98Z", "#FFD34E",
                 2.5),
           shape("M-15 86 H15 Q14 108 0 122 Q-14 108 -15 86Z", BLACK_HAIR, 2.5),
           both(shape("M-2 38 C-26 30 -46 50 -46 88 C-36 60 -22 48 -2 46Z", BLACK_HAIR, 2))],
    pattern=[ball(0, 72, 27, GOLD, 2.5), glyph("財", 0, 72, 38, "#A02220"), rect(-90, 108, 180, 13, 0, BRIGHT_JADE),
             [rect(x - 6, 106, 12, 17, 3, GOLD) for x in (-48, -16, 16, 48)]])

SONGSTRESS = Look(
    backdrop="#7E8FD6", clothes="#F2F0FA", sleeves="#9FDCCB", trousers="#8CCDBB", shoes=PINK, cuffs=PINK, lashes=True,
    ears=False, girth=62, iris=("#1E1430", "#38245A", "#9A6FD0"),
    behind=[shape("M-116 -30 C-140 60 -128 150 -96 190 Q0 170 96 190 C128 150 140 60 116 -30Z", "#2A2140"),
            both(cord("M-6 -104 C-80 -160 -6 -160 -6 -104", "#2A2140", 15))],
    front=[hair(PARTED, "#2A2140"), both(shape("M-113 0 Q-120 70 -92 112 Q-100 50 -94 -30Z", "#2A2140", 2)),
           line("M96 -64 L128 -70 V-26 M116 -68 V-38", GOLD, 3), ball(128, -22, 5, PINK, 2),
           ball(116, -34, 5, WHITE, 2),
           blossom(80, -72, 24, PINK), blossom(-82, -68, 16, WHITE), ellipse(0, -28, 4, 8, VERMILION)],
    pattern=[shape("M-80 66 H80 V140 H-80Z", "#9FDCCB", 2), line("M-26 2 L10 56 M26 2 L-4 36", PINK, 7),
             shape("M-80 56 H80 V72 H-80Z", "#E4708A", 2), both(line("M-2 68 Q-18 96 -10 124", "#E4708A", 6)),
             circle(0, 64, 7, GOLD)])
