"""Runs the baking of whatever changed, in parallel, and sweeps away what no source makes."""

import hashlib
import json
import os
import subprocess
from concurrent.futures import ThreadPoolExecutor
from dataclasses import dataclass
from pathlib import Path
from typing import Callable


class BakeError(Exception):
    """A fault in a source file, worded for whoever is editing it."""


@dataclass
class Job:
    output: str  # relative to the baked folder
    source: Path
    recipe: str  # everything the output depends on; baked again when this changes
    bake: Callable[[Path], None]


def run_tool(arguments, stdin=None):
    result = subprocess.run([str(a) for a in arguments], input=stdin, capture_output=True)
    if result.returncode != 0:
        raise BakeError(f"{arguments[0]}: {result.stderr.decode(errors='replace').strip()}")
    return result


def write_if_changed(path, text):
    if not path.exists() or path.read_text() != text:
        path.write_text(text)


def bake_all(jobs, out):
    """Returns the number of outputs made."""
    by_output = {}
    for job in jobs:
        if first := by_output.get(job.output):
            raise BakeError(f"{job.output} is made by both {first.source} and {job.source}")
        by_output[job.output] = job

    ledger = out / "baked.json"
    baked = json.loads(ledger.read_text()) if ledger.exists() else {}
    for stale in baked.keys() - by_output.keys():
        (out / stale).unlink(missing_ok=True)
        del baked[stale]

    def bake(job):
        digest = hashlib.sha1(job.recipe.encode()).hexdigest()
        target = out / job.output
        if baked.get(job.output) == digest and target.exists():
            return 0
        baked.pop(job.output, None)
        target.parent.mkdir(parents=True, exist_ok=True)
        try:
            job.bake(target)
        except BakeError as error:
            raise BakeError(f"{job.source}: {job.output}: {error}") from None
        baked[job.output] = digest
        return 1

    try:
        with ThreadPoolExecutor(os.cpu_count()) as pool:
            return sum(pool.map(bake, jobs))
    finally:
        write_if_changed(ledger, json.dumps(baked, indent=0, sort_keys=True))
