#!/usr/bin/python3 -B
"""Draws moments of the animations of a skeleton source side by side, without building the game."""

import argparse
import fnmatch
import math
import sys
from pathlib import Path

import cairo

from artkit.palette import JADE, rgb
from artkit.sources import load_module
from artkit.svg import image_of
from contact_sheet import draw_sheet


def parse_arguments():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("source", type=Path, help="such as art/skeletons/other/gameopening.py")
    parser.add_argument("output", help="the picture to write")
    parser.add_argument("--only", nargs="+", default=["*"], help="patterns for skeleton/animation, such as '*/Happy'")
    parser.add_argument("--frames", type=int, default=4, help="moments of each animation")
    parser.add_argument("--view", type=int, nargs=4, default=[-640, -360, 1280, 720],
                        metavar=("LEFT", "TOP", "WIDTH", "HEIGHT"))
    parser.add_argument("--zoom", type=float, default=0.3)
    return parser.parse_args()


def value_at(animation, target, kind, time, fallback):
    keys = animation.timelines.get((target, kind), [])
    passed = [key for key in keys if key[0] <= time]
    if not keys or kind == "attachment":
        return passed[-1][1] if passed else fallback
    if len(passed) in (0, len(keys)):
        return (passed[-1] if passed else keys[0])[1]
    (start, before, *_), (end, after, first, second) = passed[-1], keys[len(passed)]
    done = (time - start) / (end - start)
    return before + (after - before) * (3 * (1 - done) * done * ((1 - done) * first + done * second) + done ** 3)


def bone_matrices(skeleton, animation, time, view):
    matrices = {None: view}
    for name, bone in skeleton.bones.items():
        x, y, rotation = (bone.get(kind, 0) + value_at(animation, name, kind, time, 0)
                          for kind in ("x", "y", "rotation"))
        scale_x, scale_y = (bone.get(kind, 1) * value_at(animation, name, kind, time, 1)
                            for kind in ("scaleX", "scaleY"))
        matrix = cairo.Matrix(x0=x, y0=-y)
        matrix.rotate(math.radians(rotation))
        matrix = cairo.Matrix(xx=scale_x, yy=scale_y) * matrix
        matrices[name] = matrix * matrices[bone.get("parent")]
    return matrices


def draw_picture(context, image, box, alpha):
    left, bottom, width, height = box
    context.translate(left, -bottom - height)
    context.scale(width / image.width, height / image.height)
    pixels = bytearray(image.tobytes("raw", "BGRa"))
    context.set_source_surface(cairo.ImageSurface.create_for_data(pixels, cairo.FORMAT_ARGB32, *image.size))
    context.paint_with_alpha(alpha)


def draw_moment(skeleton, name, time, arguments):
    """A skin that is named like the animation is worn."""
    animation, skin = skeleton.animations[name], skeleton.skins.get(name, {})
    left, top, width, height = (round(side * arguments.zoom) for side in arguments.view)
    matrices = bone_matrices(skeleton, animation, time, cairo.Matrix(arguments.zoom, 0, 0, arguments.zoom, -left, -top))
    surface = cairo.ImageSurface(cairo.FORMAT_ARGB32, width, height)
    context = cairo.Context(surface)
    context.set_source_rgb(*rgb(JADE))
    context.paint()
    for slot in skeleton.slots:
        picture = value_at(animation, slot["name"], "attachment", time, slot["attachment"])
        alpha = value_at(animation, slot["name"], "alpha", time, slot["alpha"])
        matrix = matrices[slot["bone"]]
        # Cairo gives up on a picture that is scaled to next to nothing.
        if picture and abs(matrix.xx * matrix.yy - matrix.xy * matrix.yx) > 1e-4:
            context.set_matrix(matrix)
            context.set_operator(cairo.OPERATOR_ADD if slot["additive"] else cairo.OPERATOR_OVER)
            draw_picture(context, *skeleton.pictures[skin.get(picture, picture)], alpha)
    return image_of(surface)


def labelled_moments(arguments):
    for skeleton_name, skeleton in load_module(arguments.source).skeletons().items():
        for name, animation in skeleton.animations.items():
            if any(fnmatch.fnmatch(f"{skeleton_name}/{name}", pattern) for pattern in arguments.only):
                for frame in range(arguments.frames):
                    time = animation.duration * (frame + 0.5) / arguments.frames
                    yield f"{skeleton_name}/{name} {time:.2f}", draw_moment(skeleton, name, time, arguments)


def main():
    arguments = parse_arguments()
    sys.path.append(str(Path(__file__).resolve().parent.parent / "art"))
    draw_sheet(labelled_moments(arguments), "#202020").save(arguments.output)


if __name__ == "__main__":
    main()
