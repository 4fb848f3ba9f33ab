"""Recipes to WAV clips and scores to Ogg Vorbis. docs/sounds.md describes both."""

import re
from array import array
from dataclasses import dataclass
from functools import partial
from pathlib import Path

import layers
import samples
import scores
from jobs import BakeError, Job
from samples import amplitude, frames

# RMS in dB: of an effect's loudest moment, and of a whole piece of music.
LOUDNESS = {"effect": -15, "loop": -19, "music": -30}

# Music is streamed and decoded as it plays; effects are short, and the device holds them decoded.
FORMATS = {"effect": "wav", "loop": "wav", "music": "ogg"}

# A change to how sound is made bakes every clip again.
MODULES = (layers.__file__, samples.__file__, scores.__file__, __file__)
METHOD = "".join(Path(module).read_text() for module in MODULES)


@dataclass
class Clip:
    name: str
    kind: str
    job: Job

    def manifest_line(self, out):
        seconds = samples.length_in_frames(out / self.job.output) / samples.RATE
        return f"{self.name} {seconds:.4f} {self.kind}\n"


def split_options(line, **defaults):
    """The line's name=value words over the defaults, and its other words."""
    words = []
    for word in line.split():
        if not (option := re.fullmatch(r"([a-z]{2,})=(.+)", word)):
            words.append(word)
            continue
        layers.choose(defaults, option[1], "option")
        defaults[option[1]] = option[2]
    return defaults, words


def mix_layer(mix, line):
    options, words = split_options(line, at="0", gain=0, times=1, every=0)
    sound = layers.render(*words)
    gain = amplitude(float(options["gain"])) / samples.peak(sound)
    for start in options["at"].split(","):
        for repeat in range(int(options["times"])):
            at = float(start) + repeat * float(options["every"])
            samples.mix_in(mix, sound, frames(at), gain)


def bake_effect(kind, options, lines, target):
    mix = array("f")
    for line in lines:
        try:
            mix_layer(mix, line)
        except (BakeError, ValueError, TypeError, IndexError, ZeroDivisionError) as error:
            raise BakeError(f"in '{line}': {error}") from None
    mix = samples.scaled(mix, 0.25 / samples.peak(samples.require_audible(mix)))
    room = ["pad", 0, 1.5, "reverb", options["room"], 50, 60] if options["room"] else ["pad", 0, 0.05]
    mix = samples.through_sox(mix, [*room, "highpass", 35])
    mix = samples.wrapped(mix, frames(options["loop"])) if kind == "loop" else samples.trimmed(mix)
    gain = amplitude(LOUDNESS[kind] + options["level"]) / samples.loudest_moment(mix)
    samples.write_sound(target, mix, 1, gain)


def bake_music(score, target):
    stereo, quarters = scores.perform(score)
    stereo = samples.through_sox(stereo, "pad 0 2 reverb 45 50 80".split(), channels=2)
    loop = samples.wrapped(stereo, 2 * frames(scores.whole_bars_in_seconds(score, quarters)))
    samples.write_sound(target, loop, 2, amplitude(LOUDNESS["music"]) / samples.rms(loop))


def recipes(path):
    """Each section of the file as its name, its options and its layers' lines."""
    sections = []
    for number, line in enumerate(path.read_text().splitlines(), 1):
        line = line.partition("#")[0].strip()
        try:
            if heading := re.fullmatch(r"\[(\w+)\](.*)", line):
                options, rest = split_options(heading[2], loop=0, level=0, room=0)
                if rest:
                    raise BakeError(f"'{rest[0]}' is not a name=value option")
                sections.append((heading[1], {k: float(v) for k, v in options.items()}, []))
            elif line and not sections:
                raise BakeError("a layer needs a [name] above it")
            elif line:
                sections[-1][2].append(line)
        except (BakeError, ValueError) as error:
            raise BakeError(f"{path}:{number}: {error}") from None
    return sections


def find_clips(assets):
    def clip(path, name, kind, recipe, bake):
        name = (path.parent / name).relative_to(assets).as_posix()
        return Clip(name, kind, Job(f"sounds/{name}.{FORMATS[kind]}", path, METHOD + recipe, bake))

    for path in sorted(assets.rglob("*.abc")):
        score = path.read_text()
        yield clip(path, path.stem, "music", score, partial(bake_music, score))
    for path in sorted(assets.rglob("*.sounds")):
        for name, options, lines in recipes(path):
            kind = "loop" if options["loop"] else "effect"
            bake = partial(bake_effect, kind, options, lines)
            yield clip(path, name, kind, repr((options, lines)), bake)
