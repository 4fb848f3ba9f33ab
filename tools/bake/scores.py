"""Plays ABC notation on General MIDI instruments."""

import re
import tempfile
from array import array
from fractions import Fraction
from pathlib import Path

from jobs import BakeError, run_tool
from samples import RATE, require_audible

SOUND_FONT = "/usr/share/sounds/sf3/FluidR3Mono_GM.sf3"
FLUIDSYNTH = "fluidsynth -niq -C0 -R0 -o synth.dynamic-sample-loading=1 -o synth.lock-memory=0".split()


def midi_quarters(midi):
    """The length of a MIDI file's longest track, in quarter notes."""

    def number():
        nonlocal at
        value = 0
        while True:
            value, at = value << 7 | midi[at] & 0x7F, at + 1
            if midi[at - 1] < 0x80:
                return value

    at, longest = 14, 0
    while at < len(midi):
        end = at + 8 + int.from_bytes(midi[at + 4 : at + 8], "big")
        at, ticks = at + 8, 0
        while at < end:
            ticks += number()
            status = midi[at]  # abc2midi writes a status before every event
            if status == 0xFF:
                at += 2
                size = number()
                at += size
            else:
                at += 2 if status >> 4 in (0xC, 0xD) else 3
        longest = max(longest, ticks)
    return longest / int.from_bytes(midi[12:14], "big")


def perform(score):
    """Returns stereo samples, the last notes' ring included, and the length in quarter notes."""
    with tempfile.TemporaryDirectory() as folder:
        abc, midi, raw = (Path(folder, name) for name in ("tune.abc", "tune.mid", "tune.raw"))
        abc.write_text(score)
        # A wrong note or a short bar is only printed, and would be played as written.
        printed = run_tool(["abc2midi", abc, "-o", midi]).stdout.decode()
        if faults := re.findall(r"^(?:Error|Warning).*", printed, re.M):
            raise BakeError("; ".join(faults))
        if not midi.exists():
            raise BakeError("it holds no tune")
        run_tool([*FLUIDSYNTH, "-r", RATE, "-T", "raw", "-O", "float", "-F", raw, SOUND_FONT, midi])
        return require_audible(array("f", raw.read_bytes())), midi_quarters(midi.read_bytes())


def whole_bars_in_seconds(score, quarters):
    meter = re.search(r"^M: *(\d+/\d+)", score, re.M)
    tempo = re.search(r"^Q: *(\d+/\d+) *= *(\d+)", score, re.M)
    if not meter or not tempo:
        raise BakeError("it needs a meter and a tempo, such as M:4/4 and Q:1/4=100")
    bar = Fraction(meter[1])
    beats = round(quarters / 4 / bar) * bar / Fraction(tempo[1])
    return float(beats * 60 / int(tempo[2]))
