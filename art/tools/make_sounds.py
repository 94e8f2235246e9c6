#!/usr/bin/env python3
"""Synthesises the game's short sounds as 16-bit mono WAV files.

    make_sounds.py NAME OUT.wav      one sound
    make_sounds.py --all FOLDER      every sound, as FOLDER/NAME.wav

Every sound is built from soft notes: a sine with a little of its octave and twelfth, an attack of a few
milliseconds and an exponential fade, so that nothing clicks or buzzes. Peaks stay at 0.7 of full scale or
below.
"""
import math
import os
import struct
import sys
import wave

RATE = 44100


def note_hz(semitones_from_a4):
    return 440.0 * 2.0 ** (semitones_from_a4 / 12.0)


# Semitones from A4 of the notes used below.
C5, D5, E5, F5, G5, A5, B5, C6, E6, G6, C7 = 3, 5, 7, 8, 10, 12, 14, 15, 19, 22, 27
G4, E4, C4, A4 = -2, -5, -9, 0


def tone(samples, start_s, freq_hz, length_s, gain, attack_s=0.006, decay_per_s=6.0, bright=0.25, glide_hz=0.0):
    """Adds one soft note into samples (a list of floats) at start_s seconds."""
    first = int(start_s * RATE)
    count = int(length_s * RATE)
    phase = 0.0
    for i in range(count):
        t = i / RATE
        f = freq_hz + glide_hz * (t / length_s)
        phase += 2.0 * math.pi * f / RATE
        env = min(1.0, t / attack_s) * math.exp(-decay_per_s * t)
        # A short release at the very end so the note never stops on a non-zero sample.
        tail = count - i
        if tail < 256:
            env *= tail / 256.0
        v = math.sin(phase) + bright * math.sin(2.0 * phase) + bright * 0.35 * math.sin(3.0 * phase)
        k = first + i
        if k < len(samples):
            samples[k] += gain * env * v


def blank(length_s):
    return [0.0] * int(length_s * RATE)


def press():
    s = blank(0.12)
    tone(s, 0.0, note_hz(E5), 0.11, 0.6, attack_s=0.003, decay_per_s=38.0, bright=0.15)
    tone(s, 0.0, note_hz(E6), 0.05, 0.12, attack_s=0.002, decay_per_s=60.0, bright=0.0)
    return s


def right():
    s = blank(0.45)
    tone(s, 0.00, note_hz(C6), 0.22, 0.5, decay_per_s=11.0)
    tone(s, 0.09, note_hz(E6), 0.34, 0.5, decay_per_s=8.0)
    tone(s, 0.09, note_hz(G6), 0.34, 0.18, decay_per_s=9.0, bright=0.1)
    return s


def wrong():
    # Two low notes falling a little: a kind "oh-oh", never a buzzer.
    s = blank(0.42)
    tone(s, 0.00, note_hz(E4), 0.2, 0.55, attack_s=0.012, decay_per_s=9.0, bright=0.3)
    tone(s, 0.16, note_hz(C4), 0.26, 0.55, attack_s=0.012, decay_per_s=8.0, bright=0.3, glide_hz=-8.0)
    return s


def sparkle():
    s = blank(0.4)
    for k, n in enumerate((C7, G6, E6 + 12, C7 + 2, G6 + 5)):
        tone(s, 0.045 * k, note_hz(n), 0.16, 0.22, attack_s=0.006, decay_per_s=22.0, bright=0.0)
    return s


def fanfare():
    s = blank(1.3)
    steps = ((0.00, C5, 0.16), (0.15, E5, 0.16), (0.30, G5, 0.16), (0.45, C6, 0.8))
    for start, n, length in steps:
        tone(s, start, note_hz(n), length, 0.42, decay_per_s=4.0 if length > 0.5 else 10.0, bright=0.35)
        tone(s, start, note_hz(n - 12), length, 0.16, decay_per_s=5.0, bright=0.1)
    tone(s, 0.45, note_hz(E6), 0.8, 0.18, decay_per_s=4.5, bright=0.1)
    tone(s, 0.45, note_hz(G6), 0.8, 0.12, decay_per_s=4.5, bright=0.1)
    return s


def levelup():
    s = blank(1.0)
    for k, n in enumerate((C5, D5, E5, G5, A5, C6)):
        tone(s, 0.07 * k, note_hz(n), 0.3, 0.3, decay_per_s=9.0, bright=0.3)
    tone(s, 0.42, note_hz(E6), 0.55, 0.3, decay_per_s=5.0, bright=0.15)
    tone(s, 0.42, note_hz(C6), 0.55, 0.3, decay_per_s=5.0, bright=0.15)
    return s


# Name: (sound, peak level). A tap and a wrong answer are quieter than a reward.
SOUNDS = {
    "press": (press, 0.55),
    "right": (right, 0.7),
    "wrong": (wrong, 0.5),
    "sparkle": (sparkle, 0.6),
    "fanfare": (fanfare, 0.7),
    "levelup": (levelup, 0.7),
}


def write(samples, peak, path):
    top = max(1e-9, max(abs(v) for v in samples))
    scale = peak / top
    frames = b"".join(struct.pack("<h", int(round(v * scale * 32767))) for v in samples)
    folder = os.path.dirname(path)
    if folder:
        os.makedirs(folder, exist_ok=True)
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(frames)


def main(argv):
    if len(argv) == 3 and argv[1] == "--all":
        for name, (make, peak) in SOUNDS.items():
            write(make(), peak, os.path.join(argv[2], name + ".wav"))
        return 0
    if len(argv) == 3 and argv[1] in SOUNDS:
        make, peak = SOUNDS[argv[1]]
        write(make(), peak, argv[2])
        return 0
    sys.stderr.write("usage: make_sounds.py NAME OUT.wav | --all FOLDER; names: %s\n" % " ".join(SOUNDS))
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv))
