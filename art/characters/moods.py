"""The nine moods. Each starts and ends in the resting pose, so that any may follow any other.

Turning an arm forwards lifts it outwards; turning an ear backwards lets it droop. Both sides take the same values.
"""

from artkit.skeleton import EASE_IN, EASE_OUT, LINEAR, OVERSHOOT, swing

ARMS, FOREARMS, EARS, LEGS = "arm_l arm_r", "forearm_l forearm_r", "ear_l ear_r", "leg_l leg_r"
SETTLE = 0.25


def _held(mood, value, rest=0):
    """Keys that go to a value, or run through the keys given, and come back to rest at the end."""
    middle = value if isinstance(value, dict) else {SETTLE: value, mood.duration - SETTLE: value}
    return {0: rest, **middle, mood.duration: rest}


def _shaken(mood, first, second, times, rest=0):
    return _held(mood, swing(first, second, SETTLE, mood.duration - SETTLE, times), rest)


def _pull_face(mood, eyes, mouth):
    mood.show("eyes", {0.05: eyes, mood.duration - 0.1: "open"})
    mood.show("mouth", {0.05: mouth, mood.duration - 0.1: "smile"})


def _hop(mood, start, seconds, height):
    top, end = start + seconds / 2, start + seconds
    mood.key("figure", y={start: 0, top: (-height, EASE_OUT), end: (0, EASE_IN)},
             scale_y={start - 0.1: 1, start: 0.93, top: 1.04, end: 1})
    mood.key("shadow", scale={start: 1, top: 0.8, end: 1})
    mood.key(LEGS, rotation={start: 0, top: 14, end: 0})


def _float(mood, number, sign, start, end, times, seconds, size=1, turn=0):
    """A sign that pops up at each of the times, drifts from one point to another and fades."""
    name = f"sign{number}"
    mood.show(name, sign).key(name, rotation=turn)
    for time in times:
        mood.key(name, LINEAR, time, x={0: start[0], seconds: end[0]}, y={0: start[1], seconds: end[1]},
                 scale={0: 0.3 * size, 0.2: (size, OVERSHOOT), seconds: size},
                 alpha={0: 0, 0.08: 1, seconds - 0.15: 1, seconds: 0})


def normal(mood):
    mood.key("chest", y=[0, 3, 0])
    mood.key("neck", rotation=[0, 2, -2, 0], y=[0, 2, 0])
    mood.key(ARMS, rotation=[0, 5, 0])
    mood.key(EARS, rotation=[0, -5, 2, 0])
    mood.key("tail", rotation=[0, 9, -5, 0])
    mood.show("eyes", {1.3: "shut", 1.39: "open"})


def happy(mood):
    _pull_face(mood, "happy", "laugh")
    for start in (0.15, 0.75, 1.35):
        _hop(mood, start, 0.42, 30)
    mood.key(ARMS, rotation=_shaken(mood, 58, 78, 3))
    mood.key(FOREARMS, rotation=_shaken(mood, 22, 36, 3))
    mood.key("neck", rotation=_shaken(mood, -5, 5, 1.5))
    mood.key(EARS, rotation=_shaken(mood, 6, -12, 3))
    mood.key("tail", rotation=_shaken(mood, -10, 16, 5))
    _float(mood, 0, "note", (-135, -20), (-160, -90), (0.15, 1.05), 0.85, 1.1, -12)
    _float(mood, 1, "heart", (135, -30), (158, -100), (0.3, 1.15), 0.8, 1.1, 14)


def cry(mood):
    _pull_face(mood, "cry", "wail")
    mood.key("chest", y=_shaken(mood, 8, 2, 5))
    mood.key("neck", rotation=_shaken(mood, -4, 4, 2), y=_held(mood, 6))
    mood.key(ARMS, rotation=_held(mood, 82))
    mood.key(FOREARMS, rotation=_shaken(mood, 98, 116, 5))
    mood.key(EARS, rotation=_held(mood, -20))
    mood.key("tail", rotation=_held(mood, 28))
    for number, side in enumerate((-1, 1)):
        _float(mood, number, "drop", (side * 72, 12), (side * 165, -18), (0.2, 0.75, 1.3), 0.5, 0.9, side * -105)
        _float(mood, number + 2, "drop", (side * 76, 24), (side * 160, 52), (0.45, 1, 1.55), 0.5, 0.7, side * -70)


def angry(mood):
    _pull_face(mood, "angry", "snarl")
    mood.key("flush", alpha=_held(mood, 0.7))
    mood.key("neck", x=_shaken(mood, -2.5, 2.5, 11), scale=_held(mood, 1.05, 1))
    mood.key("hips", rotation=_shaken(mood, -2, 2, 3))
    mood.key(ARMS, rotation=_shaken(mood, 26, 36, 6))
    mood.key(FOREARMS, rotation=_held(mood, -84))
    mood.key("leg_l", y=_shaken(mood, 0, -16, 3))
    mood.key("leg_r", y=_shaken(mood, -16, 0, 3))
    mood.key(EARS, rotation=_held(mood, 8))
    mood.key("tail", rotation=_shaken(mood, -14, -6, 8))
    _float(mood, 0, "steam", (-115, -40), (-162, -85), (0.2, 1), 0.75)
    _float(mood, 1, "steam", (120, -5), (165, -30), (0.3, 1.1), 0.75)
    _float(mood, 2, "vein", (104, -84), (106, -88), (0.1, 0.7, 1.3), 0.58, 1.15)


def surprise(mood):
    _pull_face(mood, "wide", "gasp")
    _hop(mood, 0.1, 0.36, 40)
    mood.key("hips", rotation=_held(mood, -5))
    mood.key("neck", scale={0: 1, 0.2: (1.1, OVERSHOOT), 1.2: 1.04, mood.duration: 1})
    mood.key(ARMS, rotation=_held(mood, 48))
    mood.key(FOREARMS, rotation=_shaken(mood, 78, 88, 5))
    mood.key(EARS, rotation=_held(mood, 12))
    mood.key("tail", rotation=_held(mood, -18))
    _float(mood, 0, "alarm", (138, -70), (142, -78), (0.1,), 1.4, 1.1, 16)
    _float(mood, 1, "alarm", (160, -28), (166, -32), (0.22,), 1.28, 0.7, 42)


def nervous(mood):
    _pull_face(mood, "worried", "wobble")
    mood.key("figure", x=_shaken(mood, -1.5, 1.5, 14))
    mood.key("features", x=_held(mood, {0.3: -9, 0.7: -9, 0.85: 9, 1.25: 9, 1.4: -9, 1.7: -9}))
    mood.key("neck", y=_held(mood, 8))
    mood.key(ARMS, rotation=_held(mood, -24))
    mood.key(FOREARMS, rotation=_shaken(mood, -58, -72, 6))
    mood.key(LEGS, rotation=_shaken(mood, -6, -1, 9))
    mood.key(EARS, rotation=_held(mood, -12))
    _float(mood, 0, "drop", (92, -52), (100, 0), (0.1, 1), 0.85, 1.15)
    _float(mood, 1, "drop", (-112, -50), (-150, -72), (0.3, 1.1), 0.6, 0.65, 115)


def pride(mood):
    _pull_face(mood, "smug", "grin")
    mood.key("hips", rotation=_held(mood, 3))
    mood.key("neck", rotation=_held(mood, 8), y=_shaken(mood, -4, 1, 4))
    mood.key("features", y=_held(mood, -4))
    mood.key("arm_l", rotation=_held(mood, 58))
    mood.key("forearm_l", rotation=_shaken(mood, 60, 82, 2))
    mood.key("arm_r", rotation=_held(mood, 28))
    mood.key("forearm_r", rotation=_held(mood, -84))
    mood.key("tail", rotation=_shaken(mood, -12, 8, 2))
    _float(mood, 0, "sparkle", (-140, -40), (-146, -50), (0.15, 1.05), 0.8, 1.15)
    _float(mood, 1, "sparkle", (132, -72), (136, -82), (0.35, 1.15), 0.75, 0.9)
    _float(mood, 2, "sparkle", (150, 0), (154, -8), (0.6, 1.3), 0.6, 0.6)


def wait(mood):
    _pull_face(mood, "sleepy", "snore")
    mood.key("neck", rotation={0: 0, 0.8: -11, 1.3: -8, 2.1: -14, 2.4: (2, EASE_OUT), mood.duration: 0})
    mood.key("chest", y=[0, 7, 3, 8, 0])
    mood.key(ARMS, rotation=_held(mood, -12))
    mood.key(EARS, rotation=_held(mood, -14))
    mood.key("tail", rotation=_held(mood, 22))
    for number in range(3):
        _float(mood, number, "zed", (120, -20), (178, -105), (0.2 + 0.45 * number,), 1.25, 0.8 + 0.2 * number, 14)


def tap(mood):
    _pull_face(mood, "happy", "smile")
    mood.key("figure", scale_y={0: 1, 0.1: 0.92, 0.35: (1, OVERSHOOT)}, scale_x={0: 1, 0.1: 1.06, 0.35: (1, OVERSHOOT)})
    mood.key("neck", rotation=_held(mood, -7))
    mood.key("arm_r", rotation=_held(mood, 62))
    mood.key("forearm_r", rotation=_shaken(mood, 30, 72, 2))
    mood.key(EARS, rotation=_shaken(mood, -10, 6, 2))


# By name: the duration in seconds, and what keys it.
MOODS = {"Normal": (2, normal), "Happy": (2, happy), "Cry": (2.2, cry), "Angry": (2, angry),
         "Surprise": (1.6, surprise), "Nervous": (2, nervous), "Pride": (2, pride), "Wait": (2.6, wait),
         "Tap": (1.1, tap)}
