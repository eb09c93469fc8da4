"""Runs a generator for the build and tells the build which of our modules it used.

usage: run_generator.py STAMP SCRIPT [ARGUMENT...]
"""

import runpy
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent


def imported_files():
    files = (getattr(module, "__file__", None) for module in list(sys.modules.values()))
    paths = {Path(file).resolve() for file in files if isinstance(file, str)}
    return sorted(path for path in paths if ROOT in path.parents and path.is_file())


def escaped(path):
    return str(path).replace(" ", "\\ ")


def main():
    stamp = Path(sys.argv[1])
    sys.argv = sys.argv[2:]
    sys.path.append(str(ROOT / "art"))
    try:
        runpy.run_path(sys.argv[0], run_name="__main__")
    except SystemExit as stop:
        if stop.code:
            raise
    Path(f"{stamp}.d").write_text(f"{escaped(stamp)}: {' '.join(map(escaped, imported_files()))}\n")
    stamp.touch()


if __name__ == "__main__":
    main()
