"""The paints that fill a tile's carving."""

RED = "#C41E1A"
GREEN = "#0B7038"
BLUE = "#173F8F"
BLACK = "#16203A"
YELLOW = "#E09A12"
PINK = "#E0527C"
BROWN = "#5E3418"
BLANK = "#FFFBEE"  # ivory left standing between the cuts
