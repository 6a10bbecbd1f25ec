#!/usr/bin/env python3
"""Synthesises every sound of the game into assets/Bundles/Sound. Needs oggenc (vorbis-tools)."""

import struct
import subprocess
from pathlib import Path

import music
from synth import RATE, arrange, chime, cluck, glide, levelled, marimba, rustle, struck

FOLDER = Path(__file__).resolve().parents[2] / "assets" / "Bundles" / "Sound"
MUSIC_LOUDNESS = 0.24
EFFECT_LOUDNESS = 0.24
HEN_LOUDNESS = 0.19


def run_of(instrument, notes, gap):
    return arrange(*((index * gap, instrument(note), 1) for index, note in enumerate(notes.split())))


def clink(pitch):
    return struck(pitch, 0.3, [(1, 1, 16), (1.51, 0.5, 24), (2.3, 0.2, 40)])


def effects():
    jingle = [(0, 2090), (0.055, 2640), (0.12, 2350), (0.165, 3130), (0.24, 2640), (0.3, 3520)]
    return {
        "点击": arrange((0, glide(520, 940, 0.09, 36), 1), (0, rustle(0.03, 2400, 160), 0.3)),
        "lesscoin": arrange((0, glide(349, 330, 0.16, 12), 1), (0.15, glide(262, 220, 0.3, 8), 1)),
        "lottery": arrange(
            (0, run_of(marimba, "C5 E5 G5 A5 C6 E6", 0.055), 0.7),
            (0.33, chime("G6", 0.8), 0.6),
            (0.05, rustle(0.5, 6500, 6), 0.12),
        ),
        "coins": arrange(*((seconds, clink(pitch), 1 - seconds) for seconds, pitch in jingle)),
        "finish": arrange((0, rustle(0.35, 5000, 9), 0.25), (0.04, chime("E6", 0.9), 1), (0.19, chime("C6", 0.9), 0.9)),
        "拾取金币": arrange((0, chime("G6", 0.2), 0.8), (0.06, chime("C7", 0.3), 0.8), (0.12, chime("E7", 0.5), 0.7)),
    }


def hens():
    low, high = cluck((470, 400, 310), 0.085), cluck((560, 500, 380), 0.08)
    return {
        "noisy1": arrange((0, low, 0.9), (0.17, high, 1)),
        "noisy2": arrange((0, low, 0.7), (0.14, low, 0.8), (0.3, cluck((480, 790, 830, 800, 620), 0.3), 1)),
        "noisy3": arrange((0, cluck((330, 370, 390, 450), 0.28), 0.8), (0.35, high, 1)),
        "noisy4": arrange((0, high, 1), (0.12, high, 0.8), (0.24, low, 0.9), (0.42, cluck((420, 620, 540), 0.15), 0.9)),
    }


def write(name, sound):
    samples = struct.pack(f"<{len(sound)}h", *(round(sample * 32767) for sample in sound))
    # The fixed serial number makes the same sound give the same file.
    command = ["oggenc", "--quiet", "--raw", "--raw-chan=1", f"--raw-rate={RATE}", "--quality=5", "--serial=1"]
    subprocess.run([*command, "--output", FOLDER / f"{name}.ogg", "-"], input=samples, check=True)


def main():
    FOLDER.mkdir(parents=True, exist_ok=True)
    for sounds, loudness in ((effects(), EFFECT_LOUDNESS), (hens(), HEN_LOUDNESS), ({"bgm": music.compose()}, MUSIC_LOUDNESS)):
        for name, sound in sounds.items():
            write(name, levelled(sound, loudness))


if __name__ == "__main__":
    main()
