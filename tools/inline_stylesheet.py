"""Puts the stylesheets that a page links to into the page itself.

usage: inline_stylesheet.py PAGE OUTPUT

The game hands its local pages to the browser as text, without an address to resolve a link against, so each page
ships with its styles written out. A line `<link rel="stylesheet" href="NAME">` becomes a `<style>` element holding
the file NAME of the page's folder; the rest of the page is copied as it is.
"""

import re
import sys
from pathlib import Path

LINK = re.compile(r'^([ \t]*)<link rel="stylesheet" href="([^"/]+)">[ \t]*$', re.MULTILINE)


def inlined(page, folder):
    """The page with each linked sheet written out in its place."""

    def style(match):
        indent, name = match.groups()
        sheet = (folder / name).read_text(encoding="utf-8").rstrip("\n")
        lines = [indent + "  " + line if line else line for line in sheet.split("\n")]
        return "\n".join([indent + "<style>", *lines, indent + "</style>"])

    return LINK.sub(style, page)


def main(source, output):
    source = Path(source)
    page = source.read_text(encoding="utf-8")
    if not LINK.search(page):
        sys.exit(f"{source}: links to no stylesheet")
    Path(output).parent.mkdir(parents=True, exist_ok=True)
    Path(output).write_text(inlined(page, source.parent), encoding="utf-8")


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    main(*sys.argv[1:])
