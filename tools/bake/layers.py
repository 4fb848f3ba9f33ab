"""The kinds of layer that an effect is mixed from. docs/sounds.md describes them."""

import math
from array import array

from jobs import BakeError
from samples import RATE, frames, require_audible, through_sox
from scores import perform

HOLD_EDGE = 0.03  # seconds over which a held layer comes in, and goes out after its length

# Loudness over the layer's length, from x = 0 to 1.
ENVELOPES = {
    "hit": lambda x: math.exp(-4 * x) * (1 - x) * min(1, x * 100),
    "puff": lambda x: math.sin(math.pi * x**0.4) ** 2,
    "swell": lambda x: math.sin(math.pi * x) ** 1.5,
    "rise": lambda x: math.sin(math.pi * x**2.5) ** 2,
    "beep": lambda x: min(1, x * 12, (1 - x) * 5),
}

# The two resonances, in Hz, that make each vowel in a small, high voice.
VOWELS = {"ah": (950, 1450), "eh": (680, 2200), "ee": (370, 2900), "oh": (560, 950),
          "oo": (400, 850), "uh": (720, 1300), "mm": (280, 420)}

INSTRUMENTS = {
    "piano": 0, "electric_piano": 4, "celesta": 8, "glockenspiel": 9, "music_box": 10,
    "vibraphone": 11, "marimba": 12, "xylophone": 13, "bells": 14, "guitar": 24, "pizzicato": 45,
    "harp": 46, "timpani": 47, "strings": 48, "choir": 52, "oohs": 53, "trumpet": 56,
    "trombone": 57, "tuba": 58, "muted_trumpet": 59, "brass": 61, "bassoon": 70, "clarinet": 71,
    "flute": 73, "whistle": 78, "ocarina": 79, "kalimba": 108, "tinkle_bell": 112, "agogo": 113,
    "steel_drum": 114, "woodblock": 115, "birds": 123, "applause": 126,
}


def choose(table, name, what):
    if name not in table:
        raise BakeError(f"unknown {what} '{name}'; there are {', '.join(table)}")
    return table[name]


def synth(seconds, words):
    wave, _, filters = " ".join(words).partition("|")
    if "/" in wave and not wave.startswith("sine"):
        raise BakeError("only a sine glides with '/'; use ':'")  # sox gives silence on the way down
    # Far under full scale at first, so that a resonant filter has room.
    return through_sox(None, f"synth {seconds} {wave} gain -40 {filters} gain -n -6".split())


def shaped(sound, envelope):
    return array("f", (sample * envelope(i / len(sound)) for i, sample in enumerate(sound)))


def held(seconds, words):
    sound, edge = synth(seconds + HOLD_EDGE, words), frames(HOLD_EDGE)
    for i in range(edge):
        sound[i] *= i / edge
        sound[-1 - i] *= i / edge
    return sound


def voice(seconds, vowel, *pitches):
    """A cartoon voice that glides through the pitches, in Hz."""
    low, high = choose(VOWELS, vowel, "vowel")
    pitches = [float(pitch) for pitch in pitches]
    pitches.append(pitches[-1])
    count, phase, cords = frames(seconds), 0, array("f")
    for i in range(count):
        index, part = divmod(i / count * (len(pitches) - 2), 1)
        before, after = pitches[int(index) : int(index) + 2]
        pitch = before + (after - before) * (1 - math.cos(math.pi * part)) / 2
        phase += 2 * math.pi * pitch * (1 + 0.012 * math.sin(i / RATE * 38)) / RATE
        cords.append(0.01 * sum(math.sin(phase * n) / n**1.5 for n in range(1, 13)))
    mouth = f"equalizer {low} 3q 14 equalizer {high} 4q 12 lowpass {high * 1.3}"
    return shaped(through_sox(cords, mouth.split()), lambda x: math.sin(math.pi * x**0.7) ** 0.8)


def notes(step, instrument, *tune):
    """ABC notes, `step` seconds to a plain one."""
    program = choose(INSTRUMENTS, instrument, "instrument")
    header = f"X:1\nM:none\nL:1/16\nQ:1/4={round(15 / step)}\nK:C\n%%MIDI program {program}\n"
    even = "%%MIDI beat 100 100 100 1\n%%MIDI chordattack 0\n"
    stereo, _ = perform(header + even + " ".join(tune) + "\n")
    return array("f", map(sum, zip(stereo[::2], stereo[1::2])))


KINDS = {
    **{name: lambda seconds, words, envelope=envelope: shaped(synth(seconds, words), envelope)
       for name, envelope in ENVELOPES.items()},
    "hold": held,
    "voice": lambda seconds, words: voice(seconds, *words),
    "notes": lambda seconds, words: notes(seconds, *words),
}


def render(kind, seconds, *words):
    return require_audible(choose(KINDS, kind, "layer")(float(seconds), words))
