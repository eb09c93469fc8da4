"""Reads picture sources. An SVG file is one picture, named after the file. A Python module has a function frames()
that gives a dictionary of pictures (svg.Picture or Pillow images) by name.

Where frames takes an argument, the module is drawn once for each language, and the argument picks that language's
text: tr("確定", "确定", "OK"). Files that begin with "_" are helpers, which the modules beside them may import.
"""

import importlib.util
import inspect
import sys
from pathlib import Path

from artkit.svg import Picture, render_document

LANGUAGES = range(3)  # Traditional Chinese, Simplified Chinese, English


def source_files(path):
    """The sources in a folder, or the one file given."""
    path = Path(path)
    files = sorted(path.iterdir()) if path.is_dir() else [path]
    return [file for file in files if file.suffix in (".py", ".svg") and not file.name.startswith("_")]


def is_localised(path):
    return any(file.suffix == ".py" and _takes_language(load_module(file)) for file in source_files(path))


def render_frames(path, language=0):
    """The pictures of a folder or file as RGBA images by name."""
    images, origins = {}, {}
    for file in source_files(path):
        for name, picture in _frames(file, language).items():
            if origins.setdefault(name.lower(), file) != file:
                sys.exit(f'The frame "{name}" is in both {origins[name.lower()]} and {file}')
            images[name] = picture.render() if isinstance(picture, Picture) else picture.convert("RGBA")
    return images


def _frames(file, language):
    if file.suffix == ".svg":
        return {file.stem: render_document(file.read_bytes())}
    module = load_module(file)
    return module.frames(lambda *texts: texts[language]) if _takes_language(module) else module.frames()


def _takes_language(module):
    return bool(inspect.signature(module.frames).parameters)


def load_module(file):
    name = f"source:{file}"
    if name not in sys.modules:
        sys.path.append(str(file.parent))
        spec = importlib.util.spec_from_file_location(name, file)
        sys.modules[name] = importlib.util.module_from_spec(spec)
        spec.loader.exec_module(sys.modules[name])
    return sys.modules[name]
