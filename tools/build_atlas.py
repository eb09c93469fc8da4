"""Packs a folder of sources into STEM.png and STEM.xml; the folder "locale" into one atlas for each language.

usage: build_atlas.py FOLDER STEM
"""

import sys
from pathlib import Path

from artkit.packer import write_atlas
from artkit.sources import LANGUAGES, is_localised, render_frames


def main(folder, stem):
    if Path(folder).name == "locale":
        for language in LANGUAGES:
            write_atlas(render_frames(folder, language), f"{stem}{language}")
    elif is_localised(folder):
        sys.exit(f"{folder}: only the atlas 'locale' is made for each language")
    else:
        write_atlas(render_frames(folder), stem)


if __name__ == "__main__":
    main(*sys.argv[1:])
