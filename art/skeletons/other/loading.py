"""Three tiles that hop in turn while the game waits for something."""

from artkit.palette import BLACK
from artkit.panels import plate
from artkit.skeleton import EASE_IN, EASE_OUT, Skeleton
from artkit.svg import ellipse, halo

from _tiles import DRAGONS


def skeletons():
    loading = Skeleton(density=1.5)
    loading.part("plate", plate(300, 104, opacity=0.92), y=10)
    hops = loading.animation("Loading", 1.3)
    for index, tile in enumerate(DRAGONS):
        x = 74 * (index - 1)
        loading.part(f"shadow{index}", ellipse(0, 0, 46, 12, halo(BLACK)), x=x, y=46)
        loading.part(f"tile{index}", tile, x=x, y=4, scale=0.9)
        hops.key(f"tile{index}", delay=0.2 * index, y={0: 0, 0.26: (-38, EASE_OUT), 0.52: (0, EASE_IN)},
                 rotation={0: 0, 0.26: 8 if index % 2 else -8, 0.52: 0}, scale_y={0.5: 1, 0.58: 0.92, 0.7: 1})
        hops.key(f"shadow{index}", delay=0.2 * index, scale={0: 1, 0.26: 0.6, 0.52: 1})
    return {"loading": loading}
