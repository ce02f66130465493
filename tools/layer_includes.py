#!/usr/bin/python3
"""Counts and checks the includes between the folders of an engine.

An engine (tarvo/duct, tarvo/pipe, ...) is split into folders stacked in layers; a folder may
include its own layer and the layers below, never one above. The order is written once, in the
engine's LAYERS file, and the includes still running upwards are listed in LAYER_EXCEPTIONS beside
it, each with its reason.

LAYERS: one line per folder, lowest first, "LAYER FOLDER  what it holds"; LAYER is a number, and
folders with the same number share a layer. A line "sealed N  why" says that no folder of layers
1 to N may have an exception. Blank lines and lines starting with "#" are skipped.

LAYER_EXCEPTIONS: one line per include, "FROM-FILE | INCLUDED-HEADER | reason", both paths from
the repository root.

Usage:
  layer_includes.py counts ENGINE [ROOT]   the include lines per folder pair of ENGINE (a folder
                                           under ROOT, e.g. tarvo/duct), upward pairs marked
  layer_includes.py upward ENGINE [ROOT]   every include of ENGINE running up, one
                                           "FROM-FILE | INCLUDED-HEADER | from -> to" line
  layer_includes.py check [ROOT]           every engine under ROOT/tarvo with a LAYERS file: exit 1
                                           with one line per upward include that is not an
                                           exception, and per exception that no longer matches
ROOT defaults to the current folder. Test folders ("tests") are not layers and are left out.
"""
import re
import sys
from collections import Counter
from pathlib import Path

INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')
SOURCE_SUFFIXES = {".h", ".hpp", ".cpp", ".cc", ".inc"}
TEST_FOLDER = "tests"


class LayerFileError(Exception):
    pass


def engine_folders(engine_dir: Path) -> list[str]:
    return sorted(p.name for p in engine_dir.iterdir() if p.is_dir() and p.name != TEST_FOLDER)


def engine_includes(root: Path, engine: str):
    """Yields (from-file, from-folder, included header, to-folder, line number) for every include
    of one folder of the engine by a source in another (or the same) folder of it."""
    engine_dir = root / engine
    prefix = engine.rstrip("/") + "/"
    for source in sorted(engine_dir.rglob("*")):
        if source.suffix not in SOURCE_SUFFIXES or not source.is_file():
            continue
        parts = source.relative_to(engine_dir).parts
        if len(parts) < 2 or parts[0] == TEST_FOLDER:
            continue
        with open(source, encoding="utf-8", errors="replace") as text:
            for number, line in enumerate(text, 1):
                match = INCLUDE.match(line)
                if not match or not match.group(1).startswith(prefix):
                    continue
                header = match.group(1)
                rest = header[len(prefix):].split("/")
                if len(rest) < 2:
                    continue  # a header at the engine's top, in no folder
                yield (source.relative_to(root).as_posix(), parts[0], header, rest[0], number)


def read_layers(path: Path) -> dict[str, int]:
    return read_layer_file(path)[0]


def read_layer_file(path: Path) -> tuple[dict[str, int], int]:
    """The layer of each folder and the highest sealed layer (0 when none is)."""
    layers: dict[str, int] = {}
    sealed = 0
    with open(path, encoding="utf-8") as text:
        for number, line in enumerate(text, 1):
            line = line.strip()
            if not line or line.startswith("#"):
                continue
            fields = line.split(None, 2)
            if fields[0] == "sealed":
                if len(fields) < 3 or not fields[1].isdigit():
                    raise LayerFileError(f"{path}:{number}: expected 'sealed N  why'")
                sealed = int(fields[1])
                continue
            if len(fields) < 3 or not fields[0].isdigit():
                raise LayerFileError(f"{path}:{number}: expected 'LAYER FOLDER  what it holds'")
            if fields[1] in layers:
                raise LayerFileError(f"{path}:{number}: folder '{fields[1]}' listed twice")
            layers[fields[1]] = int(fields[0])
    if not layers:
        raise LayerFileError(f"{path}: no folder listed")
    return layers, sealed


def read_exceptions(path: Path) -> dict[tuple[str, str], int]:
    """(from-file, header) -> line number in the exceptions file."""
    exceptions: dict[tuple[str, str], int] = {}
    if not path.exists():
        return exceptions
    with open(path, encoding="utf-8") as text:
        for number, line in enumerate(text, 1):
            line = line.strip()
            if not line or line.startswith("#"):
                continue
            fields = [f.strip() for f in line.split("|")]
            if len(fields) != 3 or not all(fields):
                raise LayerFileError(
                    f"{path}:{number}: expected 'FROM-FILE | INCLUDED-HEADER | reason'")
            key = (fields[0], fields[1])
            if key in exceptions:
                raise LayerFileError(f"{path}:{number}: exception listed twice")
            exceptions[key] = number
    return exceptions


def counts(root: Path, engine: str) -> int:
    layers = {}
    layer_file = root / engine / "LAYERS"
    if layer_file.exists():
        layers = read_layers(layer_file)
    pairs = Counter((f, t) for _, f, _, t, _ in engine_includes(root, engine) if f != t)
    upward = 0
    for (source, target), count in sorted(pairs.items()):
        up = source in layers and target in layers and layers[target] > layers[source]
        upward += up
        print(f"{source:10} -> {target:10} {count:5}{'  up' if up else ''}")
    print(f"{len(pairs)} folder pairs, {sum(pairs.values())} includes"
          + (f", {upward} pairs running up" if layers else ""))
    return 0


def upward(root: Path, engine: str) -> int:
    layers = read_layers(root / engine / "LAYERS")
    for source, source_folder, header, target_folder, _ in engine_includes(root, engine):
        if layers.get(target_folder, 0) > layers.get(source_folder, 0):
            print(f"{source} | {header} | {source_folder} -> {target_folder}")
    return 0


def check_engine(root: Path, engine: str) -> list[str]:
    engine_dir = root / engine
    layer_file = engine_dir / "LAYERS"
    exception_file = engine_dir / "LAYER_EXCEPTIONS"
    layers, sealed = read_layer_file(layer_file)
    exceptions = read_exceptions(exception_file)
    faults = []
    for folder in engine_folders(engine_dir):
        if folder not in layers:
            faults.append(f"{layer_file}: folder '{folder}' has no layer")
    for folder in layers:
        if not (engine_dir / folder).is_dir():
            faults.append(f"{layer_file}: folder '{folder}' does not exist")
    used = set()
    for source, source_folder, header, target_folder, number in engine_includes(root, engine):
        if source_folder not in layers or target_folder not in layers:
            continue  # reported above
        if layers[target_folder] <= layers[source_folder]:
            continue
        if (source, header) in exceptions and layers[source_folder] > sealed:
            used.add((source, header))
            continue
        faults.append(f"{source}:{number}: {source_folder} (layer {layers[source_folder]}) "
                      f"includes {header} of {target_folder} (layer {layers[target_folder]})"
                      + (f"; layers up to {sealed} take no exception"
                         if (source, header) in exceptions else ""))
        used.add((source, header))
    for key, number in sorted(exceptions.items(), key=lambda item: item[1]):
        if key not in used:
            faults.append(f"{exception_file}:{number}: no upward include of {key[1]} "
                          f"in {key[0]}; remove the exception")
    return faults


def check(root: Path) -> int:
    engines = sorted(p.parent.relative_to(root).as_posix() for p in (root / "tarvo").glob("*/LAYERS"))
    if not engines:
        print(f"{root / 'tarvo'}: no engine has a LAYERS file", file=sys.stderr)
        return 1
    faults = []
    for engine in engines:
        try:
            faults += check_engine(root, engine)
        except LayerFileError as error:
            faults.append(str(error))
    for fault in faults:
        print(fault)
    if faults:
        print(f"{len(faults)} layer fault(s)")
        return 1
    print("layers kept: " + ", ".join(engines))
    return 0


def main(argv: list[str]) -> int:
    if len(argv) >= 2 and argv[1] == "counts" and len(argv) in (3, 4):
        root = Path(argv[3]) if len(argv) == 4 else Path(".")
        return counts(root, argv[2])
    if len(argv) >= 2 and argv[1] == "upward" and len(argv) in (3, 4):
        root = Path(argv[3]) if len(argv) == 4 else Path(".")
        return upward(root, argv[2])
    if len(argv) >= 2 and argv[1] == "check" and len(argv) in (2, 3):
        return check(Path(argv[2]) if len(argv) == 3 else Path("."))
    print(__doc__, file=sys.stderr)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv))
