"""Checks every baked clip for faults that an ear would catch.

Usage: check_baked_sounds.py BAKED_FOLDER
"""

import math
import operator
import subprocess
import sys
import wave
from array import array
from pathlib import Path

RATE = 44100
FULL_SCALE = 32768
MUSIC_MARGIN = 6  # dB that music stays under the quietest effect


def decibels(samples):
    power = sum(map(operator.mul, samples, samples)) / len(samples)
    return 10 * math.log10(max(power, 1e-9) / FULL_SCALE**2)


def loudest_moment(samples, window=RATE // 20):
    return max(decibels(samples[at : at + window]) for at in range(0, len(samples), window // 2))


def has_seam(samples):
    """Whether the wave bends harder across the join than it does on either side of it."""
    around = samples[-200:] + samples[:200]
    bends = [abs(a - 2 * b + c) for a, b, c in zip(around, around[1:], around[2:])]
    return max(bends[198:200]) > 1.5 * max(bends[:198] + bends[200:]) + 30


def faults_of(kind, seconds, channels):
    first = channels[0]
    peak = max(max(max(channel), -min(channel)) for channel in channels)
    if len(channels) != (2 if kind == "music" else 1):
        yield "has the wrong number of channels"
    if abs(len(first) / RATE - seconds) > 0.001:
        yield "is not as long as sounds.txt says"
    if peak < 0.03 * FULL_SCALE:
        yield "is silent"
    if peak > 0.98 * FULL_SCALE:
        yield "is clipped"
    if kind == "effect" and max(abs(first[0]), abs(first[-1])) > 0.002 * FULL_SCALE:
        yield "clicks at an end"
    if kind != "effect" and any(map(has_seam, channels)):
        yield "has a seam"
    if kind == "music" and seconds < 30:
        yield "is shorter than 30 s"
    if kind == "music" and decibels(first[-RATE // 4 :]) < decibels(first) - 30:
        yield "falls silent before it repeats"


def read(path):
    """The clip's rate and channels, and its samples as 16-bit numbers, decoded if it is music."""
    if path.suffix == ".wav":
        with wave.open(str(path)) as wav:
            if wav.getsampwidth() != 2:
                return 0, 0, array("h")
            samples = array("h", wav.readframes(wav.getnframes()))
            return wav.getframerate(), wav.getnchannels(), samples
    rate, count = (int(run(["soxi", option, path])) for option in ("-r", "-c"))
    return rate, count, array("h", run(["sox", path, "--type", "s16", "-"], text=False))


def run(arguments, text=True):
    return subprocess.run(arguments, capture_output=True, check=True, text=text).stdout


def check(baked):
    faults, music, effects = [], {}, {}
    for name, seconds, kind in map(str.split, (baked / "sounds.txt").read_text().splitlines()):
        if kind == "music" and (baked / "sounds" / f"{name}.wav").exists():
            faults.append(f"{name} is baked as WAV too")
        suffix = "ogg" if kind == "music" else "wav"
        rate, count, samples = read(baked / "sounds" / f"{name}.{suffix}")
        if rate != RATE:
            faults.append(f"{name} is not 16-bit at {RATE} Hz")
            continue
        channels = [samples[i::count] for i in range(count)]
        faults += [f"{name} {fault}" for fault in faults_of(kind, float(seconds), channels)]
        if kind == "music":
            music[name] = decibels(samples)
        else:
            effects[name] = loudest_moment(samples)
    if not music or not effects:
        return faults + ["there must be both music and effects"]
    quietest = min(effects, key=effects.get)
    limit = effects[quietest] - MUSIC_MARGIN
    return faults + [f"{name} is not well under {quietest}" for name in music if music[name] > limit]


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    sys.exit("\n".join(check(Path(sys.argv[1]))) or 0)
