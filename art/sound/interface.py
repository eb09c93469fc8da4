"""Sound set 100: buttons, dialogs, notices and the winner's fanfare."""

from sound.phrases import CLEAR, FAINT, SOFT, SPOKEN, ding, finish, run, string
from soundkit.instruments import chime, clack, drum, gong, swish, woodblock, zither
from soundkit.signal import mix


def muted(pitch):
    """A string that the hand stops at once."""
    return zither(pitch, 0.28, brightness=0.6)


def gesture(notes, rising):
    return mix((0, 0.5 * swish(0.16, rising)), (0.05, run(muted, notes, 0.06)))


def fanfare():
    return mix(
        (0, 0.8 * run(drum, "1,, 1,, 5,,:3 1,,", 0.12)),
        (0, 0.35 * run(zither, "1, 2, 3, 5, 6, 1 2 3", 0.045)),
        (0.36, 0.6 * run(zither, "5 3 6 1':2 6 1'", 0.12)),
        (1.08, 0.5 * run(zither, "1, 5, 3", 0.02)),
        (1.08, gong(50)),
        (1.2, 0.16 * run(chime, "3' 5' 6' 1''", 0.1)),
    )


def title():
    return mix((0, 0.8 * gong(50)), (0.1, 0.5 * run(zither, "5, 6, 1 2:2 5:2 3", 0.11)), (0.87, 0.2 * chime(86, 1.5)))


def sounds():
    recipes = {
        "click": (mix((0, woodblock(81)), (0, 0.3 * clack(5, 0))), FAINT),
        "finger": (clack(6, 0.2, size=0.8), FAINT - 4),
        "error0": (run(muted, "6,,"), SOFT),
        "error1": (run(muted, "6,, 6,,", 0.13), SOFT),
        "error2": (run(woodblock, "1 6,", 0.12), SOFT),
        "error3": (run(muted, "2, 6,,", 0.14), CLEAR),
        "error4": (mix((0, run(muted, "3, 1, 6,,", 0.12)), (0.24, 0.6 * drum(47))), CLEAR),
        "login": (run(string, "1, 5, 1 2 3", 0.08), CLEAR),
        "ready": (mix((0, run(woodblock, "1 1", 0.16)), (0.32, 0.6 * chime(81))), SOFT),
        "message": (run(chime, "5 1'", 0.1), SOFT),
        "notify0": (run(chime, "1'"), SOFT),
        "notify1": (run(chime, "6 2'", 0.12), SOFT),
        "notify2": (run(chime, "3 5 1'", 0.1), SOFT),
        "open": (run(string, "1 2 3 5", 0.04), SOFT),
        "in0": (swish(0.22, rising=True), FAINT),
        "in1": (swish(0.22, rising=False), FAINT),
        "out0": (gesture("5", rising=True), FAINT),
        "out1": (gesture("1 5", rising=True), FAINT + 2),
        "picture": (mix((0, clack(7, 0, size=0.6)), (0.01, 0.2 * swish(0.07, False)), (0.09, clack(8, 0.2))), FAINT),
        "toast0": (run(muted, "3 5", 0.07), FAINT),
        "toast1": (run(muted, "5 3", 0.07), FAINT),
        "over": (mix((0, run(string, "3 2 1 6,", 0.17)), (0.51, gong(47))), CLEAR),
        "win": (fanfare(), SPOKEN),
        "zeltitle": (title(), CLEAR),
    }
    return {"ding": ding(), **{name: finish(sound, loudness) for name, (sound, loudness) in recipes.items()}}
