"""Packs images into one sheet and writes it with its description. Frames are never trimmed or rotated, so the game
may flip and measure any of them."""

from pathlib import Path
from xml.sax.saxutils import quoteattr

import numpy as np
from PIL import Image

MAX_SIDE = 8192
# Each frame's outermost pixels are repeated this far around it, so that scaling does not pull in its neighbours.
BORDER = 2


def pack(images):
    """Gives the sheet and, by name, the top left corner of each image in it."""
    cells = {name: (image.width + 2 * BORDER, image.height + 2 * BORDER) for name, image in images.items()}
    widest = max((width for width, _ in cells.values()), default=1)
    area = sum(width * height for width, height in cells.values())
    sheet_width = 64
    while sheet_width < widest or sheet_width ** 2 < area * 0.75:
        sheet_width *= 2

    corners, sheet_height = _place(cells, sheet_width)
    if max(sheet_width, sheet_height) > MAX_SIDE:
        raise ValueError(f"the frames need {sheet_width} x {sheet_height} pixels; make the largest loose pictures")

    sheet = Image.new("RGBA", (sheet_width, sheet_height))
    for name, corner in corners.items():
        bordered = np.pad(np.asarray(images[name]), ((BORDER, BORDER), (BORDER, BORDER), (0, 0)), mode="edge")
        sheet.paste(Image.fromarray(bordered), corner)
    return sheet, {name: (x + BORDER, y + BORDER) for name, (x, y) in corners.items()}


def write_atlas(images, stem):
    """Writes STEM.png and STEM.xml."""
    stem = Path(stem)
    sheet, corners = pack(images)
    sprites = "".join(f'  <sprite n={quoteattr(name)} x="{x}" y="{y}" w="{images[name].width}" '
                      f'h="{images[name].height}"/>\n' for name, (x, y) in sorted(corners.items()))
    save_image(sheet, stem.with_suffix(".png"))
    stem.with_suffix(".xml").write_text(
        '<?xml version="1.0" encoding="UTF-8"?>\n'
        f'<TextureAtlas imagePath="{stem.name}.png" width="{sheet.width}" height="{sheet.height}">\n'
        f"{sprites}</TextureAtlas>\n", encoding="utf-8")


def save_image(image, file):
    file.parent.mkdir(parents=True, exist_ok=True)
    if file.suffix == ".jpg":
        image.convert("RGB").save(file, quality=93, subsampling=0)
    else:
        image.save(file, compress_level=3)


def _place(cells, sheet_width):
    """Tallest first, each cell goes to the step of the skyline where it comes to rest nearest the top."""
    skyline = np.zeros(sheet_width, dtype=int)
    corners = {}
    for name, (width, height) in sorted(cells.items(), key=lambda cell: (-cell[1][1], -cell[1][0], cell[0])):
        steps = [0, *(np.flatnonzero(np.diff(skyline)) + 1)]
        y, x = min((int(skyline[x:x + width].max()), int(x)) for x in steps if x + width <= sheet_width)
        skyline[x:x + width] = y + height
        corners[name] = (x, y)
    return corners, max(1, int(skyline.max()))
