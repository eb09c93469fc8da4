"""The mark on a game server that has no room left."""

from artkit.panels import ribbon


def frames(tr):
    return {"fulla": ribbon(220, 64, tr("人數已滿", "人数已满", "Full"))}
