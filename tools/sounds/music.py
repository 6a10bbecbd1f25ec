"""The shop's tune: 32 bars in C, lightly swung, in the form A A' B A'."""

from synth import RATE, bass, chime, glide, marimba, mix_into, pluck, rustle, struck, whistle

BEAT = 60 / 112
SWING = 0.58
BEATS_PER_BAR = 4

# The two bass notes of a bar, then the strummed notes.
CHORDS = {
    "C": ("C3 G2", "G3 C4 E4 G4"),
    "Dm": ("D3 A2", "A3 D4 F4 A4"),
    "D7": ("D3 A2", "A3 C4 F#4 A4"),
    "Em": ("E3 B2", "G3 B3 E4 G4"),
    "F": ("F2 C3", "A3 C4 F4 A4"),
    "G": ("G2 D3", "G3 B3 D4 G4"),
    "G7": ("G2 B2", "G3 B3 D4 F4"),
    "Am": ("A2 E3", "A3 C4 E4 A4"),
}

# A bar is a chord and eight eighths: a note, "-" to hold it or "." to rest.
OPENING = [
    ("C", "E5 . G5 E5 C5 . D5 E5"),
    ("C", "G5 . A5 G5 E5 - . ."),
    ("F", "A5 . C6 A5 F5 . G5 A5"),
    ("C", "G5 . E5 C5 E5 - . ."),
]
QUESTION = OPENING + [
    ("Am", "E5 E5 . C5 A4 . C5 E5"),
    ("D7", "D5 D5 . E5 F#5 . A5 ."),
    ("G", "G5 . D5 . B4 . D5 E5"),
    ("G7", "D5 - . . G4 A4 B4 D5"),
]
ANSWER = OPENING + [
    ("F", "A5 A5 . G5 F5 . E5 D5"),
    ("G7", "G5 . F5 D5 B4 . D5 ."),
    ("C", "C5 . E5 G5 C6 . G5 ."),
    ("C", "C5 - . . . . . ."),
]
BRIDGE = [
    ("F", "A5 - - C6 A5 - F5 -"),
    ("G", "G5 - - B5 D6 - B5 -"),
    ("Em", "G5 - E5 - B5 - G5 -"),
    ("Am", "A5 - - - . . E5 G5"),
    ("Dm", "F5 - - A5 D6 - A5 -"),
    ("C", "G5 - - E5 C6 - G5 -"),
    ("D7", "F#5 - A5 - D6 - C6 -"),
    ("G7", "B5 - - - G5 - . ."),
]


def eighth_time(bar, eighth):
    return (bar * BEATS_PER_BAR + eighth // 2 + SWING * (eighth % 2)) * BEAT


def notes_of(line):
    """Yields (eighth, note, length in eighths)."""
    marks = line.split()
    for eighth, mark in enumerate(marks):
        if mark not in "-.":
            length = 1
            while marks[eighth + length:eighth + length + 1] == ["-"]:
                length += 1
            yield eighth, mark, length


def on_marimba(note, _length):
    return [(marimba(note), 0.5)]


def on_marimba_and_chime(note, length):
    return on_marimba(note, length) + [(chime(note[:-1] + str(int(note[-1]) + 1)), 0.08)]


def whistled(note, length):
    return [(whistle(note, length * BEAT / 2), 0.24)]


def compose():
    sections = [(QUESTION, on_marimba), (ANSWER, on_marimba), (BRIDGE, whistled), (ANSWER, on_marimba_and_chime)]
    bars = [(chord, line, lead) for section, lead in sections for chord, line in section]
    track = [0.0] * round(len(bars) * BEATS_PER_BAR * BEAT * RATE)

    kick = glide(130, 48, 0.16, 18)
    block = struck(930, 0.08, [(1, 1, 60), (2.4, 0.4, 110)])
    shaker = rustle(0.07, 6000, 55)

    for bar, (chord, line, lead) in enumerate(bars):
        roots, strings = (notes.split() for notes in CHORDS[chord])
        for eighth, note, length in notes_of(line):
            for sound, gain in lead(note, length):
                mix_into(track, sound, eighth_time(bar, eighth), gain)
        for eighth, root in zip((0, 4), roots):
            mix_into(track, bass(root), eighth_time(bar, eighth), 0.34)
            mix_into(track, kick, eighth_time(bar, eighth), 0.24)
        for eighth, gain in ((2, 0.085), (6, 0.085), (7, 0.045)):
            for index, string in enumerate(strings):
                mix_into(track, pluck(string), eighth_time(bar, eighth) + 0.009 * index, gain)
        for eighth in (2, 5, 6, 7) if bar % 8 == 7 else (2, 6):
            mix_into(track, block, eighth_time(bar, eighth), 0.12)
        for eighth in range(8):
            mix_into(track, shaker, eighth_time(bar, eighth), 0.07 if eighth % 2 else 0.04)

    # A few soft echoes put the band in a room.
    dry = list(track)
    for delay, gain in ((0.043, 0.1), (0.097, 0.08), (0.171, 0.05)):
        mix_into(track, dry, delay, gain)
    return track
