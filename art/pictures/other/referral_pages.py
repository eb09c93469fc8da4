"""The two pages of the invitation of friends. On the left, the code on a lacquer band, the number of friends below the
title, and a white square for the QR code at the lower left; on the right, the frame of the referral homepage."""

from artkit.controls import field
from artkit.ornaments import lantern
from artkit.palette import GOLD, LACQUER, WHITE
from artkit.panels import dialog_frame, plate
from artkit.svg import rect


def invitation():
    return dialog_frame(583, 680, header=215).add(
        plate(340, 54, LACQUER).at(128, 145),
        field(330, 68).at(234, 220),
        rect(21, 390, 270, 270, 12, WHITE, stroke=GOLD, stroke_width=3))


def homepage():
    # The strip left of the page shows between the two pages.
    return dialog_frame(680, 720, header=80).add(
        lantern(52, 200, 48, cord=40), lantern(52, 420, 40, cord=30), lantern(52, 610, 44, cord=30))


def frames():
    return {"referrera": invitation(), "referrerb": homepage()}
