"""Sound as arrays of floats between -1 and 1: measuring, mixing and writing them."""

import math
import operator
import wave
from array import array

from jobs import BakeError, run_tool

RATE = 44100
RAW = ["--type", "f32", "--rate", RATE]
SOX = ["sox", "-R", "--no-dither"]  # -R: the same noise on every run
CEILING = -1.5  # dB; no clip peaks above it
# About 110 kbit/s for the tunes, whose few instruments need no more.
VORBIS_QUALITY = 4


def frames(seconds):
    return round(seconds * RATE)


def amplitude(decibels):
    return 10 ** (decibels / 20)


def peak(sound):
    return max(max(sound, default=0), -min(sound, default=0))


def rms(sound):
    return math.sqrt(sum(map(operator.mul, sound, sound)) / len(sound))


def loudest_moment(sound):
    """The RMS of the loudest 50 ms, which is close to how loud a short sound seems."""
    window = frames(0.05)
    return max(rms(sound[at : at + window]) for at in range(0, len(sound), window // 2))


def require_audible(sound):
    if peak(sound) < 1e-4:
        raise BakeError("it is silent")
    return sound


def mix_in(mix, sound, start, gain=1):
    end = start + len(sound)
    mix.extend([0] * (end - len(mix)))
    mix[start:end] = array("f", (a + gain * b for a, b in zip(mix[start:end], sound)))


def wrapped(sound, length):
    """What sounds on past the length comes in again at the start, so the loop has no seam."""
    loop = sound[:length]
    loop.extend([0] * (length - len(loop)))
    for start in range(length, len(sound), length):
        mix_in(loop, sound[start : start + length], 0)
    return loop


def trimmed(sound):
    """Without its inaudible tail, and eased in and out so that neither end clicks."""
    floor = peak(sound) * amplitude(-42)
    sound = sound[: 1 + next(i for i in reversed(range(len(sound))) if abs(sound[i]) > floor)]
    ease_in, ease_out = frames(0.002), len(sound) // 8
    for i in range(min(ease_in, len(sound))):
        sound[i] *= i / ease_in
    for i in range(ease_out):
        sound[-1 - i] *= i / ease_out
    return sound


def through_sox(sound, effects, channels=1):
    pipe = [*RAW, "--channels", channels, "-"]
    source = ["--rate", RATE, "--null"] if sound is None else pipe
    stdin = None if sound is None else sound.tobytes()
    return array("f", run_tool([*SOX, *source, *pipe, *effects], stdin).stdout)


def scaled(sound, gain):
    return array("f", (sample * gain for sample in sound))


def write_sound(target, sound, channels, gain):
    """As 16-bit WAV, or as Ogg Vorbis for a target that ends in .ogg."""
    gain = min(gain, amplitude(CEILING) / peak(sound))
    source = [*RAW, "--channels", channels, "-"]
    encoding = ["--compression", VORBIS_QUALITY] if target.suffix == ".ogg" else ["--bits", 16]
    run_tool([*SOX, *source, *encoding, target, "vol", gain], sound.tobytes())


def length_in_frames(path):
    if path.suffix == ".wav":  # read at every build, so without starting a tool for each effect
        with wave.open(str(path)) as wav:
            return wav.getnframes()
    return int(run_tool(["soxi", "-s", path]).stdout)
