"""Moon in the Lattice: a slow table piece that rests on the sixth degree, in E minor."""

from soundkit.score import Section

TONIC = 67
TEMPO = 66

THEME = """
6,:3 1 3/:2 2 1 | 2:2 3 1 6,~:4 | 5,:2 6, 1 2^:3 5 | 3~:8 |
6:3 5 3:2 5 6 | 2^:3 3 1~:2 6, 5, | 6,:2 1 3 2:2 1 5, | 6,~:8 |
"""
THEME_CHORDS = "6 2 5 1 6 1 5 6"
THEME_ON_FLUTE = THEME.replace("~", "").replace(":8", ":6 0:2")
RIPPLES = "0:8 | 0:5 6 5 3 | 2:8 | 0:3 1' 6 5 3~:2 | 0:8 | 0:8 | 0:8 | 0:3 3 5 6 1'~:2 |"

MIDDLE = """
1'*:4 6 5 3 5 | 6*:6 5 3 | 2:2 3 5 6/:2 1' 6 | 5~:8 |
3:2 5 6 1'^:2 2':2 | 6*:4 5 3 2 1 | 2:3 3 5/:2 2 1 | 3~:8 |
"""

FORM = [
    Section("6", "1.2.3.4."),
    Section(THEME_CHORDS, "1.2.3.2.", zither=THEME),
    Section("1 6 2 5 1 6 5 3", "123.4.2.", zither=MIDDLE, sweep=True),
    Section(THEME_CHORDS, "1234.32.", flute=THEME_ON_FLUTE, zither=RIPPLES),
    Section("5 6", "1.2.3...", zither="2:2 3 2 1:2 5,:2 | 6,~:8 |"),
]
