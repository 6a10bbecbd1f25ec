"""Instruments and mixing. A sound is a list of samples between -1 and 1."""

import math
import random
from functools import lru_cache

RATE = 44100
TAU = 2 * math.pi
SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def hertz(note):
    """The pitch of a note such as "C5", "F#4" or "Bb3"."""
    semitone = SEMITONES[note[0]] + note.count("#") - note[1:].count("b") + 12 * (int(note[-1]) + 1)
    return 440 * 2 ** ((semitone - 69) / 12)


def times(seconds):
    return (index / RATE for index in range(round(seconds * RATE)))


def soften(sound, attack=0.002, release=0.02):
    """Ramps both ends to silence, so that neither clicks."""
    last = len(sound) - 1
    return [
        sample * min(1, index / (attack * RATE), (last - index) / (release * RATE))
        for index, sample in enumerate(sound)
    ]


def mix_into(track, sound, seconds, gain=1.0):
    """Adds a sound to a track. What runs past the end comes in at the start, which makes a loop seamless."""
    start, length = round(seconds * RATE), len(track)
    for index, sample in enumerate(sound, start):
        track[index % length] += sample * gain


def arrange(*entries):
    """One sound from (seconds, sound, gain) entries."""
    track = [0.0] * max(round(seconds * RATE) + len(sound) for seconds, sound, _ in entries)
    for seconds, sound, gain in entries:
        mix_into(track, sound, seconds, gain)
    return track


def struck(pitch, seconds, partials):
    """A bar or bell: partials of (ratio to the pitch, level, decay per second)."""
    return soften([
        sum(level * math.exp(-decay * t) * math.sin(TAU * pitch * ratio * t) for ratio, level, decay in partials)
        for t in times(seconds)
    ])


@lru_cache(None)
def marimba(note):
    return struck(hertz(note), 0.9, [(1, 1, 5.5), (4, 0.22, 20), (9.2, 0.04, 55)])


@lru_cache(None)
def chime(note, seconds=0.6):
    fade = 4.5 / seconds
    return struck(hertz(note), seconds, [(1, 1, fade), (2, 0.2, 2 * fade), (2.76, 0.14, 3 * fade)])


@lru_cache(None)
def bass(note):
    return struck(hertz(note), 0.42, [(1, 1, 4.5), (2, 0.5, 7), (3, 0.2, 12), (4, 0.08, 18)])


@lru_cache(None)
def pluck(note):
    """A nylon string, damped early."""
    return struck(hertz(note), 0.3, [(n, 1 / n**1.4, 9 + 5 * n) for n in range(1, 7)])


@lru_cache(None)
def whistle(note, seconds):
    pitch, phase, sound = hertz(note), 0.0, []
    for t in times(seconds):
        phase += TAU * pitch * (1 + 0.005 * min(1, 3 * t) * math.sin(TAU * 5.5 * t)) / RATE
        sound.append((math.sin(phase) + 0.12 * math.sin(2 * phase)) * math.exp(-0.7 * t))
    return soften(sound, attack=0.03, release=0.08)


def glide(start, end, seconds, decay):
    """A sine that slides from one pitch to another while it dies away."""
    phase, sound = 0.0, []
    for t in times(seconds):
        phase += TAU * start * (end / start) ** (t / seconds) / RATE
        sound.append(math.sin(phase) * math.exp(-decay * t))
    return soften(sound)


def rustle(seconds, centre, decay):
    """Noise through a band-pass filter."""
    noise, low, band, sound = random.Random(centre), 0.0, 0.0, []
    tuning = 2 * math.sin(math.pi * centre / RATE)
    for t in times(seconds):
        low += tuning * band
        band += tuning * (noise.uniform(-1, 1) - low - 0.7 * band)
        sound.append(band * math.exp(-decay * t))
    return soften(sound, attack=0.004)


def cluck(contour, seconds):
    """A hen's syllable: a buzzing voice whose pitch follows the contour, coloured by her throat."""
    throat = [(900, 380, 1.0), (1750, 420, 0.55), (2900, 600, 0.16)]
    phase, sound = 0.0, []
    for t in times(seconds):
        share = t / seconds
        index, between = divmod(share * (len(contour) - 1), 1)
        pitch = contour[int(index)] + (contour[int(index) + 1] - contour[int(index)]) * between
        phase += TAU * pitch * (1 + 0.02 * math.sin(TAU * 62 * t)) / RATE
        voice = sum(
            math.sin(n * phase) * sum(level / (1 + ((n * pitch - at) / width) ** 2) for at, width, level in throat) / n**0.6
            for n in range(1, 11)
        )
        sound.append(voice * (1 - share) ** 0.6 * (1 + 0.2 * math.sin(TAU * 41 * t)))
    return soften(sound, attack=0.006)


def levelled(sound, loudness, peak=0.85):
    """Scales a sound so that its loudest tenth of a second has this RMS, but never above the peak."""
    window = RATE // 10
    loudest = max(
        math.sqrt(sum(sample * sample for sample in sound[start:start + window]) / window)
        for start in range(0, len(sound), window // 4)
    )
    gain = min(loudness / loudest, peak / max(map(abs, sound)))
    return [sample * gain for sample in sound]
