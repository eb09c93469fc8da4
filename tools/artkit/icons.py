"""One-colour icons, drawn in a square from 0 to 100. Each is a filled path, a path drawn with the pen, or both."""

from artkit.palette import IVORY
from artkit.svg import group, line, path, place, polar, rect

_PEN = 10


def _disc(x, y, radius):
    return f"M{x - radius} {y}a{radius} {radius} 0 1 0 {2 * radius} 0a{radius} {radius} 0 1 0 {-2 * radius} 0Z"


def _box(x, y, width, height, r=4):
    return (f"M{x + r} {y}h{width - 2 * r}q{r} 0 {r} {r}v{height - 2 * r}q0 {r} {-r} {r}h{2 * r - width}"
            f"q{-r} 0 {-r} {-r}v{2 * r - height}q0 {-r} {r} {-r}Z")


def _around(radii_and_angles):
    return "M" + "L".join("{:.1f} {:.1f}".format(*polar(50, 50, *point)) for point in radii_and_angles) + "Z"


_GEAR = _around((radius, tooth * 45 + turn) for tooth in range(8)
                for radius, turn in ((34, -15), (46, -9), (46, 9), (34, 15)))
_SPEAKER = "M8 36H26L50 14V86L26 64H8Z"
_NOTES = _disc(25, 76, 14) + _disc(70, 68, 14)
_PERSON = _disc(50, 29, 20) + "M12 90Q12 55 50 55T88 90Z"
_LOCK = _box(18, 44, 64, 48, 8) + "M46 69a8 8 0 1 1 8 0V81H46Z"
_TRAY = "M12 66V86H88V66"

# name: (filled, drawn)
ICONS = {
    "back": ("M6 40L42 8V27H56C82 27 94 44 94 61S80 92 56 92H30V76H54C68 76 74 71 74 64S68 53 56 53H42V72Z", ""),
    "close": ("", "M22 22L78 78M78 22L22 78"),
    "tick": ("", "M14 54L39 78L86 24"),
    "plus": ("", "M50 16V84M16 50H84"),
    "minus": ("", "M16 50H84"),
    "menu": ("", "M16 24H84M16 50H84M16 76H84"),
    "list": (_disc(14, 24, 7) + _disc(14, 50, 7) + _disc(14, 76, 7), "M36 24H88M36 50H88M36 76H88"),
    "left": ("", "M64 16L30 50L64 84"),
    "right": ("", "M36 16L70 50L36 84"),
    "up": ("", "M16 64L50 30L84 64"),
    "down": ("", "M16 36L50 70L84 36"),
    "arrow": ("M8 37H50V14L94 50L50 86V63H8Z", ""),
    "play": ("M28 14L88 50L28 86Z", ""),
    "pause": (_box(22, 16, 20, 68) + _box(58, 16, 20, 68), ""),
    "fast": ("M10 20L52 50L10 80ZM52 20L94 50L52 80Z", ""),
    "bolt": ("M60 4L18 57H45L38 96L82 40H54Z", ""),
    "rotate": ("M92 12V46H58Z", "M78 32A34 34 0 1 0 80 66"),
    "swap": ("M68 8L94 30L68 52ZM32 48L6 70L32 92Z", "M16 30H70M84 70H30"),
    "gear": (_GEAR + _disc(50, 50, 15), ""),
    "sliders": (_disc(34, 22, 12) + _disc(68, 50, 12) + _disc(42, 78, 12), "M12 22H88M12 50H88M12 78H88"),
    "home": ("M50 8L96 50H82V90H60V62H40V90H18V50H4Z", ""),
    "exit": ("M70 28L97 50L70 72Z", "M54 26V12H12V88H54V74M38 50H72"),
    "power": ("", "M50 10V48M28 24A35 35 0 1 0 72 24"),
    "sound": (_SPEAKER, "M65 37Q74 50 65 63M78 22Q98 50 78 78"),
    "mute": (_SPEAKER, "M66 38L90 62M90 38L66 62"),
    "music": (_NOTES + "M29 18L84 6V26L29 38Z", "M34 76V24M79 68V14"),
    "chat": ("M24 12H76Q94 12 94 30V54Q94 72 76 72H48L24 92V72Q6 72 6 54V30Q6 12 24 12Z"
             + _disc(29, 42, 6) + _disc(50, 42, 6) + _disc(71, 42, 6), ""),
    "smile": (_disc(50, 50, 44) + _disc(35, 39, 6) + _disc(65, 39, 6) + "M27 56H73Q68 78 50 78T27 56Z", ""),
    "mail": ("M6 20H94L50 55ZM6 31L50 66L94 31V82H6Z", ""),
    "send": ("M4 46L94 8L76 88L50 70L38 88V63L76 26L28 58Z", ""),
    "horn": ("M6 38H30L74 12V84L36 62L42 88H27L20 62H6Z", "M88 38V58"),
    "bell": ("M50 6Q57 6 57 13Q77 19 77 44Q77 64 90 76H10Q23 64 23 44Q23 19 43 13Q43 6 50 6ZM38 82H62Q60 95 50 95T38 82Z", ""),
    "news": (_box(14, 8, 72, 84, 7) + _box(26, 22, 48, 16, 2) + _box(26, 50, 48, 7, 2) + _box(26, 68, 34, 7, 2), ""),
    "book": ("M4 18Q28 10 46 24V88Q28 74 4 82ZM96 18Q72 10 54 24V88Q72 74 96 82Z", ""),
    "headset": (_box(8, 46, 20, 30, 7) + _box(72, 46, 20, 30, 7), "M18 48C18 2 82 2 82 48M82 72Q80 90 54 90"),
    "person": (_PERSON, ""),
    "people": (_disc(36, 33, 17) + "M3 86Q3 56 36 56T69 86Z" + _disc(72, 36, 13) + "M62 55Q98 50 98 86H76Q76 66 62 55Z", ""),
    "invite": (_disc(38, 30, 18) + "M4 88Q4 55 38 55T72 88Z", "M80 26V54M66 40H94"),
    "robot": (_box(16, 30, 68, 56, 14) + _disc(36, 52, 8) + _disc(64, 52, 8) + _box(36, 69, 28, 6, 2) + _disc(50, 11, 8)
              + _box(3, 48, 9, 22, 3) + _box(88, 48, 9, 22, 3) + "M47 19H53V30H47Z", ""),
    "trophy": ("M26 8H74V38Q74 60 56 65V77H70V92H30V77H44V65Q26 60 26 38Z", "M26 21H11Q10 46 30 49M74 21H89Q90 46 70 49"),
    "crown": ("M6 28L30 48L50 14L70 48L94 28L84 72H16ZM16 79H84V90H16Z", ""),
    "chart": (_box(8, 42, 24, 48) + _box(38, 12, 24, 78) + _box(68, 56, 24, 34), ""),
    "star": (_around((21 if i % 2 else 48, i * 36) for i in range(10)), ""),
    "heart": ("M50 90C20 68 6 52 6 34C6 10 38 4 50 28C62 4 94 10 94 34C94 52 80 68 50 90Z", ""),
    "coin": (_disc(50, 50, 45) + _disc(50, 50, 37) + _disc(50, 50, 33) + _box(37, 37, 26, 26, 1), ""),
    "ingot": ("M2 34Q24 54 50 54T98 34Q94 82 66 82H34Q6 82 2 34ZM27 42C27 10 73 10 73 42Q50 54 27 42Z", ""),
    "gift": ("M8 32H45V50H8ZM55 32H92V50H55ZM14 55H45V92H14ZM55 55H86V92H55Z"
             "M48 28C10 30 26 -8 48 22ZM52 28C90 30 74 -8 52 22Z", ""),
    "bag": ("M16 34H84L90 92H10Z", "M35 40V27C35 6 65 6 65 27V40"),
    "lock": (_LOCK, "M32 44V30C32 6 68 6 68 30V44"),
    "unlock": (_LOCK, "M32 44V28C32 6 62 4 68 22"),
    "key": ("", _disc(30, 68, 19) + "M45 54L84 15M74 26L88 40M61 39L71 49"),
    "shield": ("M50 5Q68 17 88 17C90 58 78 82 50 96C22 82 10 58 12 17Q32 17 50 5ZM28 50L45 67L73 38L66 31L45 53L35 43Z", ""),
    "eye": ("M2 50C26 10 74 10 98 50C74 90 26 90 2 50Z" + _disc(50, 50, 21) + _disc(50, 50, 12), ""),
    "search": ("", _disc(42, 42, 28) + "M64 64L88 88"),
    "globe": ("", _disc(50, 50, 42) + "M8 50H92M50 8C26 30 26 70 50 92M50 8C74 30 74 70 50 92M16 28H84M16 72H84"),
    "edit": ("M8 92L14 66L60 20L80 40L34 86ZM66 14L73 7Q77 4 81 7L93 19Q96 23 93 27L86 34Z", ""),
    "copy": (_box(34, 30, 56, 64, 8), "M20 68H15V12H62V16"),
    "trash": ("M12 18H36L40 8H60L64 18H88V28H12ZM20 35H80L75 92H25ZM36 45V82H43V45ZM57 45V82H64V45Z", ""),
    "backspace": ("M32 18H96V82H32L3 50ZM44 40L54 50L44 60L51 67L61 57L71 67L78 60L68 50L78 40L71 33L61 43L51 33Z", ""),
    "upload": ("M50 6L78 38H59V68H41V38H22Z", _TRAY),
    "download": ("M50 70L78 38H59V8H41V38H22Z", _TRAY),
    "camera": ("M12 26H28L36 14H64L72 26H88Q95 26 95 33V79Q95 86 88 86H12Q5 86 5 79V33Q5 26 12 26Z"
               + _disc(50, 54, 22) + _disc(50, 54, 13), ""),
    "picture": (_box(6, 14, 88, 72, 8) + "M16 76L38 44L54 64L66 52L84 76Z" + _disc(70, 33, 8), ""),
    "phone": (_box(24, 4, 52, 92, 10) + _box(32, 15, 36, 60, 2) + _disc(50, 85, 4), ""),
    "keyboard": (_box(3, 22, 94, 58, 8) + _box(28, 63, 44, 8, 2)
                 + "".join(_box(13 + 16 * i, y, 10, 9, 2) for i in range(5) for y in (32, 47)), ""),
    "fullscreen": ("", "M14 36V14H36M64 14H86V36M86 64V86H64M36 86H14V64"),
    "globe": ("", _disc(50, 50, 40) + "M50 10C24 32 24 68 50 90C76 68 76 32 50 10M12 50H88"),
    "signal": (_disc(50, 80, 9), "M10 38Q50 2 90 38M28 58Q50 38 72 58"),
    "clock": ("", _disc(50, 50, 40) + "M50 28V52L66 62"),
    "info": (_disc(50, 50, 45) + _disc(50, 27, 8) + _box(43, 42, 14, 38, 3), ""),
    "help": (_disc(50, 86, 8), "M28 32C28 4 72 4 72 30C72 48 50 46 50 65"),
    "warning": ("M44 10Q50 2 56 10L96 80Q99 90 89 90H11Q1 90 4 80Z" + _box(45, 32, 10, 31) + _disc(50, 75, 6), ""),
    "ban": ("", _disc(50, 50, 39) + "M23 23L77 77"),
    "flag": ("M24 12Q42 4 56 14T90 14V56Q70 66 56 56T24 54Z", "M18 10V90"),
    "dice": (_box(10, 10, 80, 80, 16) + "".join(_disc(x, y, 8) for x, y in
                                               ((31, 31), (69, 31), (50, 50), (31, 69), (69, 69))), ""),
    "tile": (_box(16, 4, 68, 92, 11) + "M45 16H55V33H73V61H55V84H45V61H27V33H45ZM36 41V53H45V41ZM55 41V53H64V41Z", ""),
    "table": ("M24 20H76L96 56V66H86V88H75V66H25V88H14V66H4V56ZM30 28L17 52H83L70 28Z", ""),
    "shirt": ("M34 10Q50 26 66 10L96 28L86 48L75 43V90H25V43L14 48L4 28Z", ""),
    "tea": ("M12 42H72V58Q72 82 42 82T12 58ZM8 87H80V94H8Z", "M72 50C96 46 94 72 66 72M32 12Q26 20 32 28M52 12Q46 20 52 28"),
}


def icon(name, x, y, size, colour=IVORY, outline=None, **style):
    """The icon of that name, `size` pixels across, around (x, y)."""
    filled, drawn = ICONS[name]

    def layer(paint, spread):
        return (filled and path(filled, paint, fill_rule="evenodd", stroke=paint, stroke_width=spread + 1,
                                stroke_linejoin="round"),
                drawn and line(drawn, paint, _PEN + (0 if filled else 2) + spread))

    # A filter is cut to the bounds of what it is put on, and a lone straight stroke has none.
    bounds = rect(0, 0, 100, 100, fill=colour, fill_opacity=0)
    drawing = place(bounds, outline and layer(outline, 9), layer(colour, 0),
                    x=x - size / 2, y=y - size / 2, scale=size / 100)
    return group(drawing, **style)
