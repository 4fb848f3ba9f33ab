"""Usage: test_showcase_window.py SHOWCASE_WINDOW ASSET_FOLDER [PICTURE]

Draws the 3D test scene in a real window on a private X server large enough for the whole
720 x 1280 screen, and checks the picture it took. Given PICTURE, keeps the picture there."""

import json
import subprocess
import sys
import tempfile
from pathlib import Path

from desktop import PATIENCE, Desktop, environment

PROGRAM, ASSETS = Path(sys.argv[1]).resolve(), sys.argv[2]
KEEP = Path(sys.argv[3]) if len(sys.argv) > 3 else None


def pixel(png, x, y):
    """The colour at (x, y) from the top left, through ImageMagick."""
    text = subprocess.run(["convert", png, "-format", f"%[pixel:p{{{x},{y}}}]", "info:"],
                          capture_output=True, text=True, check=True).stdout
    return text.strip()


def main():
    with tempfile.TemporaryDirectory(prefix="patchwell-test-") as folder, \
            Desktop(screen="1600x1600x24") as desktop:
        picture = Path(KEEP or Path(folder) / "showcase.png").resolve()
        run = subprocess.run([PROGRAM, ASSETS, picture, "240"], env=environment(desktop.display),
                             capture_output=True, text=True, timeout=PATIENCE)
        assert run.returncode == 0, run.stderr
        figures = json.loads(run.stdout.strip().splitlines()[-1])
        print(json.dumps(figures))
        assert (figures["width"], figures["height"]) == (720, 1280), figures
        # The tunnel's blue above, the platforms' sky below, and nothing left black.
        top, bottom = pixel(picture, 360, 700), pixel(picture, 20, 1100)
        assert top != bottom, (top, bottom)
        for place in (360, 700), (20, 1100), (700, 20):
            assert pixel(picture, *place) not in ("srgb(0,0,0)", "srgba(0,0,0,1)"), place


if __name__ == "__main__":
    main()
