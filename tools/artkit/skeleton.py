"""Skeletons: pictures on a tree of bones, moved by keyed animations. See docs/art.md.

Everything is given as in a drawing: y runs down and rotation is clockwise in degrees. The files count y upwards.
"""

import functools
import json
from pathlib import Path

from artkit.packer import pack, save_image
from artkit.svg import Picture, bounds, clipped, join, place, rect

# The way from one key to the next: the heights of a cubic Bezier curve at one and two thirds of the time.
LINEAR = (1 / 3, 2 / 3)
SMOOTH = (0, 1)
EASE_IN = (0, 1 / 3)
EASE_OUT = (2 / 3, 1)
OVERSHOOT = (1.6, 1)
WIND_UP = (0, -0.6)

# Room for shadows and glows around a drawing's shapes.
FILTER_MARGIN = 24
PROPERTIES = {"x": ["x"], "y": ["y"], "rotation": ["rotation"], "alpha": ["alpha"],
              "scale": ["scaleX", "scaleY"], "scale_x": ["scaleX"], "scale_y": ["scaleY"]}


class Skeleton:
    """Starts with the bone "root". `density` is the pixels that its pictures get for each point of the screen."""

    def __init__(self, density=1):
        self.density = density
        self.bones = {"root": {"name": "root"}}
        self.pictures, self.skins, self.animations = {}, {}, {}
        self._slots = []

    def bone(self, name, parent="root", x=0, y=0, rotation=0, scale=1):
        """`scale` is a number or an (x, y) pair; (-1, 1) mirrors the bone's children and their motion."""
        if name in self.bones or parent not in self.bones:
            raise ValueError(f'the bone "{name}" needs a new name and a known parent')
        scale_x, scale_y = scale if isinstance(scale, tuple) else (scale, scale)
        self.bones[name] = {"name": name, "parent": parent, "x": x, "y": -y, "rotation": rotation,
                            "scaleX": scale_x, "scaleY": scale_y}

    def picture(self, name, *drawing, density=None):
        """Names a drawing for parts, skins and show(). Its origin lies on the bone; of a Picture, its middle."""
        if len(drawing) == 1 and isinstance(drawing[0], Picture):
            width, height = drawing[0].width, drawing[0].height
            drawing = place(clipped(rect(0, 0, width, height), drawing), x=-width / 2, y=-height / 2)
        self.pictures[name] = _render(join(drawing), density or self.density)
        return name

    def part(self, name, picture, parent="root", z=0, alpha=1, additive=False, **placing):
        """A bone with a slot of the same name, showing a drawing, a named picture or (with None) nothing.

        Parts are drawn by z, then in the order of adding. `placing` is as for bone().
        """
        if picture is not None and not (isinstance(picture, str) and not picture.startswith("<")):
            picture = self.picture(name, picture)
        self.bone(name, parent, **placing)
        self._slots.append((z, {"name": name, "bone": name, "attachment": picture or "", "alpha": alpha,
                                "additive": additive}))

    def skin(self, name, **replacements):
        """While the skin is on, each picture named on the left gives way to the one on the right."""
        self.skins[name] = replacements

    def animation(self, name, duration):
        self.animations[name] = Animation(duration)
        return self.animations[name]

    @property
    def slots(self):
        return [slot for _, slot in sorted(self._slots, key=lambda entry: entry[0])]

    def write(self, stem):
        """Writes STEM.json, STEM.atlas and STEM.png."""
        self._check_names()
        images = {name: image for name, (image, _) in self.pictures.items()}
        sheet, corners = pack(images)
        save_image(sheet, Path(f"{stem}.png"))
        regions = "".join(f"{name} {x} {y} {images[name].width} {images[name].height}\n"
                          for name, (x, y) in sorted(corners.items()))
        Path(f"{stem}.atlas").write_text(f"page {sheet.width} {sheet.height}\n{regions}", encoding="utf-8")
        document = {"bones": list(self.bones.values()), "slots": self.slots, "skins": self.skins,
                    "attachments": {name: box for name, (_, box) in self.pictures.items()},
                    "animations": {name: animation.document() for name, animation in self.animations.items()}}
        Path(f"{stem}.json").write_text(json.dumps(_rounded(document), separators=(",", ":")), encoding="utf-8")

    def _check_names(self):
        """The game refuses a skeleton that names something it lacks; it is better to hear of that from the build."""
        slots = {slot["name"] for slot in self.slots}
        shown = {slot["attachment"] for slot in self.slots}
        shown.update(name for skin in self.skins.values() for pair in skin.items() for name in pair)
        unknown = {name for name in self.pictures if len(name.split()) != 1}
        for animation in self.animations.values():
            for (target, kind), keys in animation.timelines.items():
                unknown |= {target} - (slots if kind in ("alpha", "attachment") else self.bones.keys())
                shown.update(key[1] for key in keys if kind == "attachment")
        unknown |= shown - self.pictures.keys() - {""}
        if unknown:
            raise ValueError(f"unknown or unusable names: {sorted(unknown)}")


class Animation:
    """x, y and rotation add to a bone's setup and scale multiplies it; alpha (0 to 1) replaces a part's own.

    Whatever an animation does not key stands as it was set up.
    """

    def __init__(self, duration):
        self.duration = duration
        self.timelines, self.events = {}, []

    def key(self, targets, ease=SMOOTH, delay=0, **properties):
        """Keys x, y, rotation, scale, scale_x, scale_y or alpha of one bone or several ("left right").

        Each is a constant, a {time: value} dictionary, or a list of values spread evenly over the animation. A value
        may be a (value, ease) pair, which shapes the way up to it. Further calls add further keys.
        """
        for name, values in properties.items():
            for time, value in self._by_time(values).items():
                value, curve = value if isinstance(value, tuple) else (value, ease)
                for kind in PROPERTIES[name]:
                    self._add(targets, kind, [time + delay, -value if kind == "y" else value, *curve])
        return self

    def show(self, targets, pictures):
        """Changes what parts show. The values are picture names or None, timed as for key()."""
        for time, picture in self._by_time(pictures).items():
            self._add(targets, "attachment", [time, picture or ""])
        return self

    def event(self, time, name):
        if not 0 <= time <= self.duration:
            raise ValueError(f'the event "{name}" lies outside its animation')
        self.events = sorted([*self.events, [time, name]])
        return self

    def document(self):
        timelines = [{"target": target, "property": kind, "keys": keys}
                     for (target, kind), keys in self.timelines.items()]
        return {"duration": self.duration, "timelines": timelines, "events": self.events}

    def _by_time(self, values):
        if isinstance(values, list):
            return {self.duration * index / (len(values) - 1): value for index, value in enumerate(values)}
        return values if isinstance(values, dict) else {0: values}

    def _add(self, targets, kind, key):
        for target in targets.split():
            keys = self.timelines.setdefault((target, kind), [])
            keys.append(key)
            keys.sort(key=lambda entry: entry[0])


def swing(first, second, start, end, times):
    """Keys that go from the first value to the second and back so many times between `start` and `end`."""
    steps = round(2 * times)
    return {start + (end - start) * step / steps: second if step % 2 else first for step in range(steps + 1)}


@functools.cache
def _render(drawing, density):
    """The image of a drawing, and the left, bottom, width and height that it covers with y upwards."""
    left, top, width, height = (side * density for side in bounds(drawing))
    margin = 2 + (round(FILTER_MARGIN * density) if "filter=" in drawing else 0)
    left, top = round(left) - margin, round(top) - margin
    image = Picture(width + 2 * margin + 1, height + 2 * margin + 1,
                    place(drawing, x=-left, y=-top, scale=density)).render()
    # One clear pixel all round keeps the edges smooth when the picture turns.
    x0, y0, x1, y1 = image.getchannel("A").getbbox()
    image = image.crop((x0 - 1, y0 - 1, x1 + 1, y1 + 1))
    return image, [side / density for side in (left + x0 - 1, -(top + y1 + 1), *image.size)]


def _rounded(value):
    if isinstance(value, dict):
        return {key: _rounded(item) for key, item in value.items()}
    if isinstance(value, list):
        return [_rounded(item) for item in value]
    return round(value, 3) if isinstance(value, float) else value
