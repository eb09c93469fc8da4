"""The title of the coin exchange."""

from artkit.lettering import caption


def frames(tr):
    return {"titleexchange": caption(420, 72, tr("金幣兌換點數", "金币兑换点数", "Coins for Points"))}
