"""The backgrounds that dialogs share. The middle of dialog1 is plain, so that a shorter dialog can join its two ends."""

from artkit.controls import field
from artkit.palette import LACQUER
from artkit.panels import dialog_frame, panel


def frames():
    return {
        "dialog1": dialog_frame(842, 620, header=88),
        "dialog2": dialog_frame(1022, 580, header=76),
        # The page that stands at the right of the screen in the profile, the news and the leaderboards.
        "memberbg": dialog_frame(806, 720, header=0),
        "inputbg": panel(842, 136, LACQUER, radius=28).add(field(746, 72).at(48, 31)),
    }
