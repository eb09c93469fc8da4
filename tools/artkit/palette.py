"""The colours of an evening tea house, as "#RRGGBB" texts, and ways to mix them."""

JADE = "#0F5A45"
LACQUER = "#3A1512"
VERMILION = "#C8372D"
GOLD = "#E2B04A"
IVORY = "#F6F0DF"
INK = "#1E1B1A"

BRIGHT_JADE = "#1E8A66"
PALE_GOLD = "#FFEDB0"
BRONZE = "#96631C"
WOOD = "#6B3420"
PAPER = "#EBDDB9"
INDIGO = "#24508F"
PLUM = "#74306B"
AMBER = "#D9801F"
SLATE = "#5D6265"
WHITE = "#FFFFFF"
BLACK = "#000000"


def rgb(colour):
    """The red, green and blue of a colour, each from 0 to 1."""
    return tuple(int(colour[i:i + 2], 16) / 255 for i in (1, 3, 5))


def mix(first, second, amount=0.5):
    """The colour that lies `amount` of the way from the first to the second."""
    channels = (a + (b - a) * amount for a, b in zip(rgb(first), rgb(second)))
    return "#" + "".join(f"{round(channel * 255):02X}" for channel in channels)


def lighter(colour, amount=0.25):
    return mix(colour, WHITE, amount)


def darker(colour, amount=0.25):
    return mix(colour, BLACK, amount)
