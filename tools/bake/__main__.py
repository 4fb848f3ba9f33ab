"""Usage: python3 tools/bake ASSETS_FOLDER BAKED_FOLDER"""

import sys
from pathlib import Path

from fonts import font_jobs
from jobs import BakeError, bake_all, write_if_changed
from pictures import find_pictures
from sounds import find_clips


def main(assets, out):
    out.mkdir(parents=True, exist_ok=True)
    pictures = list(find_pictures(assets))
    clips = list(find_clips(assets))
    made = bake_all([asset.job for asset in clips + pictures] + font_jobs(), out)
    write_if_changed(out / "pictures.txt", "".join(p.manifest_line() for p in pictures))
    write_if_changed(out / "sounds.txt", "".join(c.manifest_line(out) for c in clips))
    if made:
        print(f"baked {made} assets")


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    try:
        main(Path(sys.argv[1]), Path(sys.argv[2]))
    except BakeError as error:
        sys.exit(f"bake: {error}")
