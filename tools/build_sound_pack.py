"""Makes the pack of one sound set from art/sound.

usage: build_sound_pack.py SET OUTPUT
"""

import importlib
import sys
from pathlib import Path

from scrambler import scramble
from soundkit import mp3

EFFECT_SETS = {0: "sound.table", 100: "sound.interface"}


def sounds_of(number):
    if number in EFFECT_SETS:
        return importlib.import_module(EFFECT_SETS[number]).sounds()
    return importlib.import_module("sound.voices").sounds(number)


def pack(number, tracks):
    """Three bytes of length, the scrambled index, and the tracks one after the other."""
    rows, offset = [], 0
    for name, track in tracks.items():
        rows.append(f'<track name="{name}" offset="{offset}" length="{len(track)}"/>')
        offset += len(track)
    index = f'<sound name="r{number}" id="{number}" ver="1">{"".join(rows)}</sound>'.encode()
    low, middle, high = len(index).to_bytes(3, "little")
    return bytes([low, high, middle]) + scramble(index) + b"".join(tracks.values())


def main():
    number, output = int(sys.argv[1]), Path(sys.argv[2])
    output.parent.mkdir(parents=True, exist_ok=True)
    output.write_bytes(pack(number, {name: mp3.encode(sound) for name, sound in sounds_of(number).items()}))


if __name__ == "__main__":
    main()
