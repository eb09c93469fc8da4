#!/usr/bin/python3 -B
"""Draws the pictures of an atlas folder or of one source file side by side, with their names and sizes."""

import argparse
import fnmatch
import sys
from pathlib import Path

from PIL import Image, ImageDraw

from artkit.palette import IVORY, JADE
from artkit.sources import LANGUAGES, is_localised, render_frames

SHEET_WIDTH = 1600
GAP = 10
LABEL_HEIGHT = 14
LABEL_CHARACTER_WIDTH = 6


def parse_arguments():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("source", type=Path, help="such as art/atlases/misc or art/pictures/bg/splash.py")
    parser.add_argument("output", help="the picture to write")
    parser.add_argument("--only", default="*", help="a pattern for the names to show, such as 'btn*'")
    parser.add_argument("--zoom", type=float, default=1)
    parser.add_argument("--background", default=JADE)
    return parser.parse_args()


def labelled_images(arguments):
    for language in LANGUAGES if is_localised(arguments.source) else [0]:
        for name, image in render_frames(arguments.source, language).items():
            if fnmatch.fnmatch(name, arguments.only):
                size = [max(1, round(side * arguments.zoom)) for side in image.size]
                yield f"{name} {image.width}x{image.height}", image.resize(size, Image.LANCZOS)


def draw_sheet(images, background):
    cells, x, y, right, bottom = [], GAP, GAP, GAP, GAP
    for label, image in images:
        width = max(image.width, len(label) * LABEL_CHARACTER_WIDTH)
        if x > GAP and x + width > SHEET_WIDTH:
            x, y = GAP, bottom
        cells.append((x, y, label, image))
        x += width + GAP
        right, bottom = max(right, x), max(bottom, y + LABEL_HEIGHT + image.height + GAP)

    sheet = Image.new("RGBA", (right, bottom), background)
    for x, y, label, image in cells:
        ImageDraw.Draw(sheet).text((x, y), label, fill=IVORY)
        sheet.alpha_composite(image, (x, y + LABEL_HEIGHT))
    return sheet.convert("RGB")


def main():
    arguments = parse_arguments()
    sys.path.append(str(Path(__file__).resolve().parent.parent / "art"))
    draw_sheet(labelled_images(arguments), arguments.background).save(arguments.output)


if __name__ == "__main__":
    main()
