"""The tags of the news page's rows: an event, or a notice of the house. The second of each pair is the chosen row's."""

from artkit.palette import AMBER, INDIGO, PLUM, VERMILION
from artkit.panels import ribbon

TAG = (150, 46)


def frames(tr):
    kinds = {"newstag1": (tr("活動", "活动", "Event"), VERMILION, AMBER),
             "newstag2": (tr("公告", "公告", "Notice"), INDIGO, PLUM)}
    pictures = {}
    for name, (words, resting, chosen) in kinds.items():
        pictures[f"{name}a"] = ribbon(*TAG, words, resting)
        pictures[f"{name}b"] = ribbon(*TAG, words, chosen)
    return pictures
