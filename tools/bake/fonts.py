"""Copies the game's two typefaces from the system, so that the baked folder stands alone."""

import shutil
from pathlib import Path

from jobs import BakeError, Job, run_tool

FONTS = {"title": "CherryBomb-Regular.otf", "text": "Dosis-ExtraBold.otf"}


def font_jobs():
    def job(name, file_name):
        def bake(target):
            installed = run_tool(["fc-list", "--format=%{file}\n"]).stdout.decode().splitlines()
            matches = [path for path in installed if Path(path).name == file_name]
            if not matches:
                raise BakeError("the font is not installed")
            shutil.copyfile(matches[0], target)

        return Job(f"fonts/{name}.otf", Path(file_name), file_name, bake)

    return [job(name, file_name) for name, file_name in FONTS.items()]
