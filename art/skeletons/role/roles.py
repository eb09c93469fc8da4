"""The built-in characters."""

from characters.cast import CAST
from characters.rig import build


def skeletons():
    return {f"role{number}": build(look) for number, look in enumerate(CAST)}
