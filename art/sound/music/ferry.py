"""The Evening Ferry: a table piece that rocks in six-eight and rests on the fifth degree, in A."""

from soundkit.score import Section

TONIC = 62
TEMPO = 84

THEME = """
5,:2 6, 1:2 2 | 3/:2 2 1~:3 | 2:2 3 5:2 3 | 2~:6 |
3:2 5 6^:2 5 | 3 2 1 6,~:3 | 1:2 2 6,:2 1 | 5,~:6 |
"""
THEME_ADORNED = """
5 3 5 1':2 2' | 3'/:2 2' 1'*:3 | 2' 1' 6 5:2 6 | 2'*:6 |
3':2 2' 1'^:2 5 | 6 1' 3 6~:3 | 1' 2' 1' 6:2 1' | 5~:6 |
"""
THEME_CHORDS = "5 1 2 5 1 6 2 5"

SONG = """
3:3 5:2 6 | 5^:4 3 2 | 1:2 2 3:2 1 | 6,:5 0 |
2:3 3:2 5 | 6/:3 5:2 3 | 2:2 1 6,:2 1 | 2:5 0 |
"""
SONG_CHORDS = "1 3 1 6 2 6 2 5"
OARS = "0:6 | 0:6 | 0:6 | 0:3 3 5 6 | 2'~:6 | 0:6 | 0:6 | 0:3 6 5 2 |"
LONG_NOTES = "2:6 | 3:5 0 | 6,:6 | 5,:5 0 | 1:6 | 3:5 0 | 2:6 | 2:5 0 |"

FORM = [
    Section("5 5", "123432"),
    Section(THEME_CHORDS, "1.23.2", zither=THEME),
    Section(SONG_CHORDS, "123432", flute=SONG, zither=OARS),
    Section(THEME_CHORDS, "1.23.2", zither=THEME_ADORNED, woodblock="o..x.x", sweep=True),
    Section(SONG_CHORDS, "123432", zither=SONG.replace(":5 0", "*:5 0"), woodblock="o..x.."),
    Section(THEME_CHORDS, "1.23.2", zither=THEME, flute=LONG_NOTES),
    Section("2 5", "123...", zither="2':2 1' 6:2 1' | 5~:6 |"),
]
