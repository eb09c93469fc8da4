"""Draws a tile as a solid: a rounded rectangle, its cap, pushed back through ivory and jade."""

import math

from artkit.palette import mix
from artkit.svg import group, linear, polygon

# (in shade, in full light)
IVORY = ("#A39877", "#FFFDF4")
JADE = ("#064A30", "#4ED096")
EDGE = "#0C1F16"

_IVORY_SHARE = 0.6  # of the thickness
_CORNER_STEPS = 6

# How much light falls on the walls to the left of the cap, right of it, above and below it.
LYING = (0.5, 0.5, 0.9, 0.58)
STANDING = (0.45, 0.45, 0.84, 0.5)


def slab(corner, across, up, depth, face_up, light=LYING, cap_light=1.0, rounding=8, bevel=3, edge=1):
    """A tile whose cap has its bottom left `corner` there and its sides along `across` and `up`.

    `depth` leads from the cap to the hidden side. The cap is the ivory face if `face_up`, else the jade back.
    """
    def outline(inset):
        return _rounded_outline(corner, across, up, inset, max(rounding - inset * 0.6, 0.5))

    near, far = (IVORY, JADE) if face_up else (JADE, IVORY)
    seam = _IVORY_SHARE if face_up else 1 - _IVORY_SHARE
    rim = outline(0)
    points = [point for point, _ in rim]
    silhouette = [polygon(_moved(points, depth, share), EDGE) for share in (0, 1)]
    silhouette += [polygon(quad, EDGE) for quad, _ in _walls(rim, depth, 0, 1)]

    def wall(material, start, end, dimmed=0.0):
        for quad, normal in _walls(rim, depth, start, end):
            colour = mix(*material, max(0, _lit(normal, light) - dimmed))
            yield polygon(quad, colour, stroke=colour, stroke_width=0.6)

    def shade(amount):
        return mix(*near, min(1, amount * cap_light))

    top, middle, bottom = (1, 0.96, 0.87) if face_up else (0.8, 0.62, 0.46)
    gleam = "#FFFFFF" if face_up else mix(shade(1), "#FFFFFF", 0.3)
    return group(
        group(silhouette, stroke=EDGE, stroke_width=2 * edge, opacity=0.8),
        wall(far, seam, 1), wall(far, 0.9, 1, 0.16), wall(near, 0, seam), wall(near, seam - 0.05, seam, 0.14),
        polygon(points, linear(shade(top - 0.1), shade(bottom - 0.16))),
        polygon([point for point, _ in outline(bevel * 0.45)], linear(gleam, shade(middle), shade(bottom + 0.1))),
        polygon([point for point, _ in outline(bevel)], linear(shade(top), shade(middle), shade(bottom))),
        stroke_linejoin="round")


def _rounded_outline(corner, across, up, inset, radius):
    """The cap's outline: points on the screen, each with its outward direction within the cap."""
    width, height = math.hypot(*across), math.hypot(*up)
    reach = inset + radius
    centres = [(width - reach, height - reach), (reach, height - reach), (reach, reach), (width - reach, reach)]
    outline = []
    for quarter, (centre_u, centre_v) in enumerate(centres):
        for step in range(_CORNER_STEPS + 1):
            angle = (quarter + step / _CORNER_STEPS) * math.pi / 2
            normal = (math.cos(angle), math.sin(angle))
            u, v = (centre_u + radius * normal[0]) / width, (centre_v + radius * normal[1]) / height
            outline.append((tuple(corner[axis] + u * across[axis] + v * up[axis] for axis in (0, 1)), normal))
    return outline


def _walls(rim, depth, start, end):
    """The strips of wall between two depths that face the viewer."""
    for (a, normal), (b, _) in zip(rim, rim[1:] + rim[:1]):
        if (b[0] - a[0]) * depth[1] - (b[1] - a[1]) * depth[0] > 0:
            yield _moved([a, b], depth, start) + _moved([b, a], depth, end), normal


def _lit(normal, light):
    left, right, above, below = light
    return normal[0] ** 2 * (right if normal[0] > 0 else left) + normal[1] ** 2 * (above if normal[1] > 0 else below)


def _moved(points, depth, share):
    return [(x + depth[0] * share, y + depth[1] * share) for x, y in points]
