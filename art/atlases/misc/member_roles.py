"""The mark on the chosen character of the online profile's character page."""

from artkit.panels import portrait_frame


def frames():
    # Open in the middle, so that it lies over the 192 x 192 picture with its rim on the black ground around it.
    return {"roleselected": portrait_frame(212, 212, radius=12, rim=10)}
