"""The byte scrambler that the game reads packs with, and its tables.

Run as a program, it writes the tables: scrambler.py path/to/a.game
"""

import hashlib
import sys
from pathlib import Path


def _permutation(name):
    """The byte values in an order that depends on the name alone."""
    return bytes(sorted(range(256), key=lambda value: hashlib.sha256(f"zelomar {name} {value}".encode()).digest()))


_FORWARD = _permutation("forward")
_INVERSE = bytes(_FORWARD.index(value) for value in range(256))
_KEY = _permutation("key")
_SEED = 0x5B


def tables():
    """The contents of "a.game"."""
    return (_FORWARD + _INVERSE + _KEY + bytes([_SEED])).ljust(1024, b"\0")


def scramble(plain):
    """The bytes scrambled as one stream."""
    scrambled = bytearray(bytes(plain).translate(_FORWARD))
    previous = 0
    for position, substitute in enumerate(scrambled):
        key = _KEY[(position // 256 + _SEED + position + previous) % 256]
        previous = scrambled[position] = (key + substitute) % 256
    return bytes(scrambled)


if __name__ == "__main__":
    target = Path(sys.argv[1])
    target.parent.mkdir(parents=True, exist_ok=True)
    target.write_bytes(tables())
