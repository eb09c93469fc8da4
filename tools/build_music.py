"""Performs one piece of art/sound/music into the MP3 file of its name.

usage: build_music.py PIECE FOLDER
"""

import importlib
import sys
from pathlib import Path

from soundkit import mp3
from soundkit.score import perform
from soundkit.signal import level

# Of the loudest moment. On the whole the music lies some 9 dB below the voices.
LOUDNESS = -20


def main():
    name, folder = sys.argv[1], Path(sys.argv[2])
    piece = importlib.import_module(f"sound.music.{name}")
    folder.mkdir(parents=True, exist_ok=True)
    (folder / f"{name}.mp3").write_bytes(mp3.encode(level(perform(piece.FORM, piece.TONIC, piece.TEMPO), LOUDNESS)))


if __name__ == "__main__":
    main()
