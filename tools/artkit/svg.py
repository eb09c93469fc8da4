"""Drawing by putting SVG texts together. The origin is at the top left and one unit is one pixel.

Keyword arguments become attributes (stroke_width=2 gives stroke-width="2"). Wherever parts are taken, lists and
generators of parts will do too, and so will hand-written SVG.
"""

import hashlib
import math
import re

import cairo
import gi
from PIL import Image

gi.require_version("Rsvg", "2.0")
from gi.repository import Rsvg

_definitions = {}


class Picture:
    """A drawing of a fixed size: one frame of an atlas, or one loose picture."""

    def __init__(self, width, height, *parts):
        self.width, self.height, self.body = round(width), round(height), join(parts)

    def add(self, *parts):
        """A copy with more drawn on top."""
        return Picture(self.width, self.height, self.body, parts)

    def at(self, x, y, scale=1):
        """This drawing as a part of another, with its top left corner at (x, y)."""
        return place(self.body, x=x, y=y, scale=scale)

    def render(self):
        document = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{self.width}" height="{self.height}">'
                    f'<defs>{_definitions_used_by(self.body)}</defs>{self.body}</svg>')
        return render_document(document.encode())


def render_document(document):
    """A whole SVG file, given as bytes, as an RGBA image of the size that it states."""
    handle = Rsvg.Handle.new_from_data(document)
    viewport = Rsvg.Rectangle()
    sized, viewport.width, viewport.height = handle.get_intrinsic_size_in_pixels()
    if not sized:
        raise ValueError("an SVG source must state its width and height")
    surface = cairo.ImageSurface(cairo.FORMAT_ARGB32, round(viewport.width), round(viewport.height))
    handle.render_document(cairo.Context(surface), viewport)
    return image_of(surface)


def bounds(*parts):
    """The left, top, width and height that parts cover, without their shadows and blurs."""
    body = join(parts)
    handle = Rsvg.Handle.new_from_data(f'<svg xmlns="http://www.w3.org/2000/svg" width="1" height="1"><defs>'
                                       f'{_definitions_used_by(body)}</defs><g id="all">{body}</g></svg>'.encode())
    viewport = Rsvg.Rectangle()
    viewport.width = viewport.height = 1
    _, ink, _ = handle.get_geometry_for_layer("#all", viewport)
    return ink.x, ink.y, ink.width, ink.height


def image_of(surface):
    """A Cairo surface as an RGBA image with straight alpha."""
    surface.flush()
    size = (surface.get_width(), surface.get_height())
    return Image.frombytes("RGBA", size, bytes(surface.get_data()), "raw", "BGRa", surface.get_stride())


def join(parts):
    if parts is None or isinstance(parts, str):
        return parts or ""
    return parts.body if isinstance(parts, Picture) else "".join(map(join, parts))


def element(tag, *parts, **attributes):
    written = "".join(f' {name.replace("_", "-")}="{value}"' for name, value in attributes.items() if value is not None)
    return f"<{tag}{written}>{join(parts)}</{tag}>"


# Shapes

def rect(x, y, width, height, radius=0, fill="none", **style):
    return element("rect", x=x, y=y, width=width, height=height, rx=radius, fill=fill, **style)


def circle(x, y, radius, fill="none", **style):
    return element("circle", cx=x, cy=y, r=radius, fill=fill, **style)


def ellipse(x, y, radius_x, radius_y, fill="none", **style):
    return element("ellipse", cx=x, cy=y, rx=radius_x, ry=radius_y, fill=fill, **style)


def path(data, fill="none", **style):
    return element("path", d=data, fill=fill, **style)


def line(data, colour, width=1, **style):
    """A path drawn with a round pen."""
    return path(data, stroke=colour, stroke_width=width, stroke_linecap="round", stroke_linejoin="round", **style)


def polygon(points, fill="none", **style):
    return path("M" + "L".join(f"{x:.2f} {y:.2f}" for x, y in points) + "Z", fill, **style)


def polar(x, y, radius, degrees):
    """The point at a distance from (x, y), clockwise from straight up."""
    return x + radius * math.sin(math.radians(degrees)), y - radius * math.cos(math.radians(degrees))


def star(x, y, outer, inner, points=5, fill="none", **style):
    return polygon([polar(x, y, inner if i % 2 else outer, i * 180 / points) for i in range(2 * points)], fill, **style)


# Grouping

def group(*parts, **style):
    return element("g", parts, **style)


def place(*parts, x=0, y=0, scale=1, rotate=0, **style):
    """Parts scaled (by a number or an (x, y) pair) and turned clockwise about their origin, then moved to (x, y)."""
    scale_x, scale_y = scale if isinstance(scale, tuple) else (scale, scale)
    return group(parts, transform=f"translate({x} {y}) rotate({rotate}) scale({scale_x} {scale_y})", **style)


def clipped(outline, *parts):
    """Parts cut to the inside of a shape."""
    return group(parts, clip_path=define("clipPath", outline))


# Paints and filters, for fill=, stroke= and filter=

def define(tag, *parts, **attributes):
    """Makes a gradient, pattern, filter or the like known to every picture and gives the reference to it."""
    body = join(parts)
    name = "d" + hashlib.sha1(element(tag, body, **attributes).encode()).hexdigest()[:10]
    _definitions[name] = element(tag, body, id=name, **attributes)
    return f"url(#{name})"


def linear(*stops, start=(0, 0), end=(0, 1), absolute=False):
    """A gradient from the top of a shape down. A stop is a colour, (offset, colour) or (offset, colour, opacity).

    `start` and `end` are fractions of the shape's bounds, or coordinates when `absolute`.
    """
    return define("linearGradient", _stops(stops), x1=start[0], y1=start[1], x2=end[0], y2=end[1],
                  gradientUnits="userSpaceOnUse" if absolute else None)


def radial(*stops, centre=(0.5, 0.5), radius=0.5):
    return define("radialGradient", _stops(stops), cx=centre[0], cy=centre[1], r=radius)


def halo(colour, opacity=1):
    """A paint that fades softly from the middle of a shape to nothing; much cheaper than a blur."""
    return radial(*((offset, colour, opacity * (1 - offset) ** 2) for offset in (0, 0.2, 0.4, 0.6, 0.8, 1)))


def blur(radius):
    return _filter(element("feGaussianBlur", stdDeviation=radius))


def shadow(radius=2, drop=2, opacity=0.5, colour="#000000"):
    """A filter that lays a soft shadow under what it is put on; with no drop and a light colour, a glow."""
    return _filter(f'<feGaussianBlur in="SourceAlpha" stdDeviation="{radius}"/><feOffset dy="{drop}" result="shape"/>'
                   f'<feFlood flood-color="{colour}" flood-opacity="{opacity}"/><feComposite operator="in" in2="shape"/>'
                   '<feComposite in="SourceGraphic"/>')


def _filter(effect):
    return define("filter", effect, x="-60%", y="-60%", width="220%", height="220%",
                  color_interpolation_filters="sRGB")


def _stops(stops):
    for index, stop in enumerate(stops):
        offset, colour, opacity = (index / (len(stops) - 1), stop, 1) if isinstance(stop, str) else (*stop, 1)[:3]
        yield element("stop", offset=offset, stop_color=colour, stop_opacity=opacity)


def _definitions_used_by(body):
    used, unread = {}, [body]
    while unread:
        for name in re.findall(r"url\(#(\w+)\)", unread.pop()):
            if name in _definitions and name not in used:
                used[name] = _definitions[name]
                unread.append(used[name])
    return "".join(used.values())
