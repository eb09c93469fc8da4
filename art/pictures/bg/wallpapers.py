"""The menus' backgrounds by day, at dusk and at night: the terrace, and the hall for the offline menu."""

from artkit.svg import Picture

from pictures.bg._landscape import DAY, DUSK, HEIGHT, NIGHT, WIDTH
from pictures.bg._tea_house import hall, terrace


def frames():
    return {f"{prefix}{number}.jpg": Picture(WIDTH, HEIGHT, scene(hour))
            for prefix, scene in (("bg", terrace), ("bgs", hall)) for number, hour in enumerate((DAY, DUSK, NIGHT), 1)}
