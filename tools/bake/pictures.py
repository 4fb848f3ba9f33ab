"""SVG sheets to PNG pictures. docs/pictures.md describes the sheets."""

import itertools
import re
import xml.etree.ElementTree as xml
from dataclasses import dataclass

from jobs import BakeError, Job, run_tool

SVG = "{http://www.w3.org/2000/svg}"
BAKED_SCREEN_WIDTH = 1080  # 1.5 pixels to each of the 720 logical ones
# A scene change waits for its largest pictures to be decoded. Stored with each row as the change
# from the pixel to its left, flat art is mostly runs of zeros, which inflate about three times as
# fast as the rows the converter picks (and take less room); the pixels are the same.
REFILTERED_FROM_PIXELS = 400_000
REFILTERING = ["-define", "png:compression-filter=1", "-define", "png:compression-level=9"]
REFILTERING += ["-define", "png:exclude-chunks=all", "-strip"]
PNG_KINDS = {2: "PNG24", 6: "PNG32"}  # by the colour type in the header: RGB, RGBA
xml.register_namespace("", SVG[1:-1])


@dataclass
class Picture:
    name: str
    box: list  # the viewBox
    job: Job

    def manifest_line(self):
        left, top, width, height = self.box
        centred = left == 0 and top == 0
        pivot = (0.5, 0.5) if centred else (-left / width, (top + height) / height)
        return f"{self.name} {width:g} {height:g} {pivot[0]:g} {pivot[1]:g}\n"


def with_includes(path, assets, seen):
    """The file's text, each <?include file?> replaced once by the inside of that file's root."""

    def inside(match):
        part = assets / match[1]
        if not part.is_file():
            raise BakeError(f"{path}: nothing to include at {match[1]}")
        if part in seen:
            return ""
        seen.add(part)
        return re.search(r"<svg\b[^>]*>(.*)</svg>", with_includes(part, assets, seen), re.S)[1]

    return re.sub(r"<\?include\s+(\S+?)\s*\?>", inside, path.read_text())


def variants(element):
    """One copy of the element for each combination in data-for="n=1 2; mood=sad glad"."""
    axes = [axis.split("=") for axis in element.get("data-for", "").split(";") if axis.strip()]
    text = xml.tostring(element, encoding="unicode")
    for values in itertools.product(*(choices.split() for _, choices in axes)):
        variant = text
        for (name, _), value in zip(axes, values):
            variant = variant.replace("{" + name.strip() + "}", value)
        yield xml.fromstring(variant)


def picture(path, assets, root, shared, drawing):
    name = (path.parent / drawing.get("id", path.stem)).relative_to(assets).as_posix()
    box = [float(number) for number in drawing.get("viewBox", "").split()]
    if len(box) != 4:
        raise BakeError(f"{path}: {name} needs a viewBox")
    attributes = {**root.attrib, **drawing.attrib}
    attributes.pop("id", None)
    scale = BAKED_SCREEN_WIDTH / float(attributes.get("data-canvas", 720))
    scale *= float(attributes.get("data-detail", 1))
    attributes.update(width=str(round(box[2] * scale)), height=str(round(box[3] * scale)))
    attributes.update(preserveAspectRatio="none")
    attributes.setdefault("stroke-linejoin", "round")
    attributes.setdefault("stroke-linecap", "round")
    document = xml.Element(SVG + "svg", attributes)
    document.extend(shared + list(drawing))
    text = xml.tostring(document, encoding="unicode")

    # The converter passes over a reference to nothing in silence, which would leave a hole.
    missing = set(re.findall(r'(?:href="#|url\(#)([^")]+)', text))
    missing -= set(re.findall(r'\bid="([^"]+)"', text))
    if missing:
        raise BakeError(f"{path}: {name} refers to unknown {', '.join(sorted(missing))}")

    refiltered = int(attributes["width"]) * int(attributes["height"]) >= REFILTERED_FROM_PIXELS

    def bake(target):
        run_tool(["rsvg-convert", "--output", target], stdin=text.encode())
        header = target.read_bytes()[:26]
        if refiltered and header[24] == 8 and header[25] in PNG_KINDS:
            run_tool(["convert", target, *REFILTERING, f"{PNG_KINDS[header[25]]}:{target}"])

    recipe = text + ("\nrefiltered" if refiltered else "")
    return Picture(name, box, Job(f"pictures/{name}.png", path, recipe, bake))


def find_pictures(assets):
    for path in sorted(assets.rglob("[!_]*.svg")):
        try:
            root = xml.fromstring(with_includes(path, assets, set()))
        except xml.ParseError as error:
            raise BakeError(f"{path} (with its includes): {error}") from None
        drawings = root.findall(SVG + "svg")
        shared = [child for child in root if drawings and child not in drawings]
        for drawing in drawings or [root]:
            for variant in variants(drawing):
                yield picture(path, assets, root, shared, variant)
