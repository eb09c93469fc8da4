"""The background that most dialogs share. Its middle is plain, so that a shorter dialog can join its two ends."""

from artkit.panels import dialog_frame


def frames():
    return {"dialog1": dialog_frame(842, 616, header=84)}
