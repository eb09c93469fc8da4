"""Writes NAME.json, NAME.atlas and NAME.png for each skeleton of a source.

usage: build_skeletons.py SOURCE FOLDER
"""

import sys
from pathlib import Path

from artkit.sources import load_module


def main(source, folder):
    for name, skeleton in load_module(Path(source)).skeletons().items():
        skeleton.write(Path(folder, name))


if __name__ == "__main__":
    main(*sys.argv[1:])
