"""Bakes small asset folders with the real tools."""

import subprocess
import sys
import tempfile
import unittest
import wave
from array import array
from pathlib import Path

BAKE = Path(__file__).resolve().parents[2] / "tools" / "bake"


def svg(inside):
    return f'<svg xmlns="http://www.w3.org/2000/svg">{inside}</svg>'


PARTS = svg('<defs><circle id="dot" r="9" fill="red"/></defs>')
SHEET = svg(
    """<?include toys/_parts.svg?>
    <svg id="ball_{size}" viewBox="-10 -30 40 40" data-for="size=1 2">
      <use href="#dot" transform="scale({size})"/></svg>
    <svg id="block" viewBox="0 0 20 10"><rect width="20" height="10"/></svg>"""
)
RECIPES = """
[knock]
hit 0.1 sine 300  times=2 every=0.2
[hiss] loop=0.5
hold 0.5 pinknoise | lowpass 2000
"""
TUNE = 'X:1\nM:3/4\nL:1/4\nQ:1/4=120\nK:C\n"C"c e g | "G"d B G |\n'


class BakeTest(unittest.TestCase):
    def setUp(self):
        folder = tempfile.TemporaryDirectory()
        self.addCleanup(folder.cleanup)
        self.assets, self.out = Path(folder.name, "assets"), Path(folder.name, "baked")
        self.toys = self.assets / "toys"
        self.toys.mkdir(parents=True)
        self.write("_parts.svg", PARTS)
        self.write("sheet.svg", SHEET)
        self.write("toys.sounds", RECIPES)

    def write(self, name, text):
        (self.toys / name).write_text(text)

    def run_bake(self):
        command = [sys.executable, "-B", BAKE, self.assets, self.out]
        return subprocess.run(command, capture_output=True, text=True)

    def outputs(self):
        return {path: path.stat().st_mtime_ns for path in self.out.glob("*/toys/*")}

    def bake(self):
        """Returns the names of the files that were written."""
        before = self.outputs()
        result = self.run_bake()
        self.assertEqual(result.returncode, 0, result.stderr)
        return {path.name for path, _ in self.outputs().items() - before.items()}

    def lines(self, manifest):
        return (self.out / manifest).read_text().splitlines()

    def test_variants_get_their_own_picture_size_and_pivot(self):
        self.bake()
        self.assertEqual(
            self.lines("pictures.txt"),
            ["toys/ball_1 40 40 0.25 0.25", "toys/ball_2 40 40 0.25 0.25", "toys/block 20 10 0.5 0.5"],
        )
        small, large = (self.out / f"pictures/toys/ball_{size}.png" for size in (1, 2))
        self.assertNotEqual(small.read_bytes(), large.read_bytes())

    def test_clips_are_listed_and_music_is_cut_to_the_bar(self):
        self.write("tune.abc", TUNE)
        self.bake()
        tune, knock, hiss = self.lines("sounds.txt")
        self.assertEqual(tune, "toys/tune 3.0000 music")
        self.assertRegex(knock, r"toys/knock 0\.2[5-9]\d* effect")
        self.assertEqual(hiss, "toys/hiss 0.5000 loop")
        clips = {path.name for path in self.outputs() if "sounds" in path.parts}
        self.assertEqual(clips, {"tune.ogg", "knock.wav", "hiss.wav"}, "music is compressed")

    def test_what_rings_past_a_loops_end_comes_in_at_its_start(self):
        self.write("toys.sounds", "[ring] loop=0.5\nbeep 0.3 sine 440  at=0.4")
        self.bake()
        with wave.open(str(self.out / "sounds/toys/ring.wav")) as wav:
            samples = array("h", wav.readframes(wav.getnframes()))
        self.assertGreater(max(samples[:2000]), 3000)
        self.assertLess(max(samples[12000:16000]), 30)

    def test_only_what_changed_is_baked_again(self):
        self.bake()
        self.assertEqual(self.bake(), set())
        self.write("toys.sounds", RECIPES.replace("300", "400") + "# A remark.")
        self.write("sheet.svg", SHEET.replace('<rect width="20"', '<rect width="15"'))
        self.assertEqual(self.bake(), {"knock.wav", "block.png"})
        self.write("_parts.svg", PARTS.replace("red", "blue"))
        self.assertEqual(self.bake(), {"ball_1.png", "ball_2.png", "block.png"})

    def test_a_lost_clip_is_baked_again_exactly_as_it_was(self):
        self.bake()
        hiss = self.out / "sounds/toys/hiss.wav"
        first = hiss.read_bytes()
        hiss.unlink()
        self.assertEqual(self.bake(), {"hiss.wav"})
        self.assertEqual(hiss.read_bytes(), first)

    def test_outputs_go_with_their_sources(self):
        self.bake()
        (self.toys / "sheet.svg").unlink()
        self.write("toys.sounds", RECIPES.replace("knock", "thud"))
        self.bake()
        self.assertEqual({path.name for path in self.outputs()}, {"thud.wav", "hiss.wav"})
        self.assertEqual(self.lines("pictures.txt"), [])

    def test_a_bad_source_fails_with_its_name_and_its_fault(self):
        cases = [
            ("bad.svg", "<svg", "unclosed token"),
            ("bad.svg", svg('<svg id="a"/>'), "needs a viewBox"),
            ("bad.svg", svg("<?include toys/_lost.svg?>"), "nothing to include"),
            ("bad.svg", svg('<svg id="a" viewBox="0 0 9 9"><use href="#b"/></svg>'), "unknown b"),
            ("bad.sounds", "hit 0.1 sine 300", "needs a [name]"),
            ("bad.sounds", "[a] lop=1", "unknown option 'lop'"),
            ("bad.sounds", "[a]", "silent"),
            ("bad.sounds", "[a]\nbang 0.1 sine 300", "unknown layer 'bang'"),
            ("bad.sounds", "[a]\nhit soon sine 300", "hit soon"),
            ("bad.sounds", "[a]\nhit 0.1 sine 300 | wobble", "sox"),
            ("bad.sounds", "[a]\nhit 0.1 triangle 900/300", "only a sine"),
            ("bad.sounds", "[a]\nnotes 0.1 kazoo c", "unknown instrument 'kazoo'"),
            ("bad.sounds", "[knock]\nhit 0.1 sine 300", "made by both"),
            ("bad.abc", TUNE + "c e | c e g | c e g |\n", "Bar"),
            ("bad.abc", TUNE.replace("Q:1/4=120\n", ""), "tempo"),
        ]
        for name, text, fault in cases:
            with self.subTest(text):
                self.write(name, text)
                result = self.run_bake()
                (self.toys / name).unlink()
                self.assertNotEqual(result.returncode, 0)
                self.assertIn(name, result.stderr)
                self.assertIn(fault, result.stderr)
                self.assertNotIn("Traceback", result.stderr)


if __name__ == "__main__":
    unittest.main()
