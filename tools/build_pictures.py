"""Writes each picture of a source as a file of its own: a PNG, unless its name ends in ".jpg".

usage: build_pictures.py SOURCE FOLDER
"""

import sys
from pathlib import Path

from artkit.packer import save_image
from artkit.sources import render_frames


def main(source, folder):
    for name, image in render_frames(source).items():
        save_image(image, Path(folder, name if name.endswith((".png", ".jpg")) else f"{name}.png"))


if __name__ == "__main__":
    main(*sys.argv[1:])
