"""The faces, on nothing: the game lays them over a body. Those ending in "e" are for players who read English."""

from artkit.svg import Picture, place

from atlases.game.card._faces import FACES, LATIN_FACES


def framed(face):
    # Any larger, and a face would reach over the far edge of a lying tile in the left half of a row.
    return Picture(66, 82, place(face, x=33, y=41.5, scale=0.91))


def frames():
    return {**{f"f{code:02}": framed(face) for code, face in FACES.items()},
            **{f"f{code}e": framed(face) for code, face in LATIN_FACES.items()}}
