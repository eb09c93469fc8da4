"""The particle of resources/other/bg.plist."""

from artkit.svg import Picture, linear, path


def frames():
    return {"bgpetal": Picture(32, 32, path("M16 30C3 22 4 6 12 3L16 7L20 3C28 6 29 22 16 30Z",
                                            linear("#FFE3E8", "#F08FA0")))}
