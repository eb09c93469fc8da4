"""The customer-service page's button for attaching a picture, which fills the picture's place."""

from artkit.controls import button, pair
from artkit.palette import AMBER


def frames():
    return pair("upload", button, 150, 84, icon="picture", colour=AMBER)
