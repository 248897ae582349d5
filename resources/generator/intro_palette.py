"""The intro tilesets' palette: the role of every palette index, the five colour
schemes and the colour families frames are drawn in."""

from drawing import T, palette


# ---------------------------------------------------------------------------
# Intro tilesets: palette roles
# ---------------------------------------------------------------------------
# A palette index has the same role in every intro set, so one drawing serves
# all five colour schemes.

BG, M1, M2, M3, M4, M5, A1, A2, A3, W, K, G1, G2, Y1, Y2, BG2 = range(16)
FINE = list(range(16, 24))   # LeafGreen only: an 8-step leafy ramp
WARM = list(range(24, 32))   # LeafGreen only: an 8-step autumn ramp

ROLE_NAMES = ["background", "main 1 (darkest)", "main 2", "main 3", "main 4",
              "main 5 (lightest)", "accent 1", "accent 2", "accent 3", "white",
              "black", "light grey", "dark grey", "gold", "light gold",
              "background 2"]

# Characters used in hand-drawn pixel art.
ART = {".": BG, ",": BG2, "k": K, "1": M1, "2": M2, "3": M3, "4": M4, "5": M5,
       "a": A1, "b": A2, "c": A3, "w": W, "g": G1, "G": G2, "y": Y1, "Y": Y2}


def art(rows):
    assert len(rows) == T and all(len(r) == T for r in rows), rows
    return [[ART[ch] for ch in row] for row in rows]


# Role order: BG M1 M2 M3 M4 M5 A1 A2 A3 W K G1 G2 Y1 Y2 BG2
INTRO_SETS = {
    "Ruby": dict(
        cols=16, rows=16,
        colours=palette("2a0810", "5a0e1c", "8c1424", "c42430", "e85448",
                        "ff9a80", "8a3a10", "d07828", "ffbe5a", "fff4e6",
                        "100408", "d8c0bc", "6e5a60", "e6b428", "ffec8c",
                        "3c0e1c"),
        frames=(("bevel", "main"), ("double", "gold"), ("round", "accent")),
        name="Edizione Rubino", line="È ora di giocare!"),
    "Sapphire": dict(
        cols=16, rows=16,
        colours=palette("060c28", "0e1e50", "18388c", "2860c8", "5096f0",
                        "a0d2ff", "1c5a64", "3caab4", "8ce6e6", "f0f8ff",
                        "02040e", "b4bed2", "5a6482", "e6c850", "fff0aa",
                        "0c163a"),
        frames=(("double", "main"), ("round", "accent"), ("bevel", "gold")),
        name="Edizione Zaffiro", line="Più mappe, più città!"),
    "Emerald": dict(
        cols=16, rows=16,
        colours=palette("041e14", "0a3c24", "106438", "1e9650", "46c878",
                        "a0f0b4", "3c5a1e", "8cb428", "d2f078", "f0fff4",
                        "020c06", "bed2c4", "5a6e64", "dcbe3c", "fff0a0",
                        "082c1e"),
        frames=(("round", "main"), ("bevel", "accent"), ("double", "gold")),
        name="Edizione Smeraldo", line="Perché no? Si parte!"),
    "FireRed": dict(
        cols=9, rows=15,
        colours=palette("1e0804", "641404", "aa2808", "e65a10", "ff961e",
                        "ffd25a", "6e0a1e", "c81e28", "ff645a", "fffae6",
                        "0c0200", "c8beaa", "645046", "ffc800", "fffaaa",
                        "300e06"),
        frames=(("bevel", "main"), ("round", "gold")),
        name="Rosso Fuoco", line="Il viaggio è iniziato"),
    "LeafGreen": dict(
        cols=41, rows=3,
        colours=palette("0c1c08", "1e3c10", "326418", "509624", "82c83c",
                        "c8f082", "5a3c14", "a06e28", "dcb45a", "faffec",
                        "040a02", "c8d2b4", "646e5a", "f0c828", "fff5a0",
                        "14280c",
                        # FINE: leafy ramp, dark to light
                        "16300e", "224a12", "2e6416", "3e7e1c", "569a26",
                        "74b634", "9ad254", "c4ea8a",
                        # WARM: autumn ramp, light to dark
                        "fff096", "f5d25a", "ebaa32", "dc8228", "c85a1e",
                        "a03c14", "782810", "501a0a"),
        frames=(("round", "main"),),
        name="Verde Foglia", line="Così si gioca!"),
}

FAMILIES = {  # light to dark
    "main": (M5, M4, M3, M2, M1),
    "accent": (A3, A3, A2, A1, K),
    "gold": (W, Y2, Y1, A2, A1),
}
