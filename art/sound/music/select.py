"""Lighting the Lanterns: the music of the menus. Bright and walking, in D."""

from soundkit.score import Section

TONIC = 62
TEMPO = 94

THEME = """
3:2 5 6 1'^:3 6 | 5:2 6 5 3~:4 | 2:2 3 5 6/:2 5 3 | 2:2 1 3 2~:4 |
3:2 5 6 1':2 2' 3' | 2'^:2 1' 6 6~:2 5 1' | 6:2 5 3 2:2 3/ 2 | 1~:8 |
"""
THEME_ADORNED = """
3 2:.5 3:.5 5 6 1'*:3 6 | 5 1' 6:.5 1':.5 5 3~:4 | 2 1:.5 2:.5 3 5 6/:2 5 3 | 2:2 1 3 2*:4 |
3 2:.5 3:.5 5 6 1':2 2' 3' | 2'^ 3':.5 2':.5 1' 6 6~:2 5 1' | 6 1':.5 6:.5 5 3 2:2 3/ 2 | 1~:8 |
"""
THEME_CHORDS = "1 3 2 5 1 6 2 1"
DESCANT = "0:8 | 1:4 5,:4 | 6,:6 0:2 | 5,:6 0:2 | 1:4 3:4 | 3:4 1:4 | 2:4 6,:4 | 1:6 0:2 |"

ANSWER = """
6,:3 1 2:2 3:2 | 2 3 2 1 6,:4 | 5,:3 6, 1:2 2 5 | 3^:6 0:2 |
6,:3 1 2:2 3 5 | 6/:3 5 3:2 1:2 | 2:2 3 2 1:2 6, 1 | 5,:6 0:2 |
"""
ECHOES = "0:8 | 0:5 2' 1' 6 | 5:8 | 0:4 3' 2' 1' 5 | 6:8 | 0:8 | 0:8 | 0:4 2 3 5:2 |"

FORM = [
    Section("1 5", "12343232"),
    Section(THEME_CHORDS, "1.23.232", zither=THEME, sweep=True),
    Section("6 2 5 1 6 1 2 5", "12343232", flute=ANSWER, zither=ECHOES, woodblock="..x...x."),
    Section(THEME_CHORDS, "1.23.232", zither=THEME_ADORNED, flute=DESCANT, woodblock="o.x..ox.", sweep=True),
    Section("5 1", "1234....", zither="6:2 5 3 2:2 5/:2 | 1'~:8 |"),
]
