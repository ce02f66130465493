#!/usr/bin/python3
"""Counts and checks the includes between the folders of the main plug-in and of its engines.

The main plug-in (tarvo/) is split into engine folders stacked in layers, and an engine
(tarvo/duct, tarvo/pipe, ...) into folders stacked in layers of its own; a folder may include its
own layer and the layers below, never one above. Each order is written once, in the LAYERS file of
its folder (tarvo/LAYERS for the engines, tarvo/<engine>/LAYERS inside an engine), and the
includes still running upwards are listed in LAYER_EXCEPTIONS beside it, each with its reason.

LAYERS: one line per folder, lowest first, "LAYER FOLDER  what it holds"; LAYER is a number, and
folders with the same number share a layer. A line "sealed N  why" says that no folder of layers
1 to N may have an exception. A line "closed FOLDER  why" says that no folder of a lower layer
includes a header of FOLDER, exception or not. A line "module FOLDER  why" names a folder that is
a module of its own, out of the order: it is not checked, and no layered folder includes its
headers. A line
"beside FOLDER  why" (tarvo/LAYERS only) names a folder of the repository that sits beside the
main plug-in: it includes no header of tarvo/ and links none of its code, reaching Tarvo.arx only
through its exports looked up by name. Blank lines and lines starting with "#" are skipped.

LAYER_EXCEPTIONS: one line per include, "FROM-FILE | INCLUDED-HEADER | reason", both paths from
the repository root.

Usage:
  layer_includes.py counts FOLDER [ROOT]   the include lines per folder pair of FOLDER (tarvo, or an
                                           engine such as tarvo/duct, under ROOT), upward pairs
                                           marked
  layer_includes.py upward FOLDER [ROOT]   every include of FOLDER running up, one
                                           "FROM-FILE | INCLUDED-HEADER | from -> to" line
  layer_includes.py check [ROOT]           tarvo/LAYERS and every engine under ROOT/tarvo with a
                                           LAYERS file: exit 1 with one line per upward include that
                                           is not an exception, per exception that no longer
                                           matches, and per include or link of the main plug-in
                                           from a folder beside it
ROOT defaults to the current folder. Test folders ("tests", at any depth) are not layers and are
left out.
"""
import re
import sys
from collections import Counter
from dataclasses import dataclass, field
from pathlib import Path

INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')
SOURCE_SUFFIXES = {".h", ".hpp", ".cpp", ".cc", ".inc"}
TEST_FOLDER = "tests"
PLUGIN = "tarvo"
# A build file links the main plug-in's code when it names its object library or module target.
PLUGIN_LINK = re.compile(r'\bTarvoCode\b|target_link_libraries\s*\([^)]*\bTarvo\b')


class LayerFileError(Exception):
    pass


@dataclass
class LayerFile:
    layers: dict[str, int] = field(default_factory=dict)
    sealed: int = 0
    closed: dict[str, int] = field(default_factory=dict)  # folder -> line number
    modules: set[str] = field(default_factory=set)
    beside: dict[str, int] = field(default_factory=dict)  # folder -> line number


def layered_folders(folder_dir: Path) -> list[str]:
    return sorted(p.name for p in folder_dir.iterdir() if p.is_dir() and p.name != TEST_FOLDER)


def sources(folder_dir: Path):
    """The source files below a folder, test folders at any depth left out."""
    for source in sorted(folder_dir.rglob("*")):
        if source.suffix not in SOURCE_SUFFIXES or not source.is_file():
            continue
        if TEST_FOLDER in source.relative_to(folder_dir).parts[:-1]:
            continue
        yield source


def folder_includes(root: Path, top: str):
    """Yields (from-file, from-folder, included header, to-folder, line number) for every include
    of a header in a folder of TOP by a source in a folder of TOP (folders: TOP's sub-folders)."""
    top_dir = root / top
    prefix = top.rstrip("/") + "/"
    for source in sources(top_dir):
        parts = source.relative_to(top_dir).parts
        if len(parts) < 2:
            continue  # a source at the top, in no folder
        with open(source, encoding="utf-8", errors="replace") as text:
            for number, line in enumerate(text, 1):
                match = INCLUDE.match(line)
                if not match or not match.group(1).startswith(prefix):
                    continue
                header = match.group(1)
                rest = header[len(prefix):].split("/")
                if len(rest) < 2:
                    continue  # a header at the top, in no folder
                yield (source.relative_to(root).as_posix(), parts[0], header, rest[0], number)


def read_layers(path: Path) -> dict[str, int]:
    return read_layer_file(path).layers


def read_layer_file(path: Path) -> LayerFile:
    result = LayerFile()
    named: set[str] = set()
    with open(path, encoding="utf-8") as text:
        for number, line in enumerate(text, 1):
            line = line.strip()
            if not line or line.startswith("#"):
                continue
            fields = line.split(None, 2)
            if fields[0] == "sealed":
                if len(fields) < 3 or not fields[1].isdigit():
                    raise LayerFileError(f"{path}:{number}: expected 'sealed N  why'")
                result.sealed = int(fields[1])
                continue
            if fields[0] == "closed":
                if len(fields) < 3:
                    raise LayerFileError(f"{path}:{number}: expected 'closed FOLDER  why'")
                result.closed[fields[1]] = number
                continue
            if fields[0] in ("module", "beside"):
                if len(fields) < 3:
                    raise LayerFileError(f"{path}:{number}: expected '{fields[0]} FOLDER  why'")
                if fields[0] == "module":
                    if fields[1] in named:
                        raise LayerFileError(f"{path}:{number}: folder '{fields[1]}' listed twice")
                    named.add(fields[1])
                    result.modules.add(fields[1])
                else:
                    result.beside[fields[1]] = number
                continue
            if len(fields) < 3 or not fields[0].isdigit():
                raise LayerFileError(f"{path}:{number}: expected 'LAYER FOLDER  what it holds'")
            if fields[1] in named:
                raise LayerFileError(f"{path}:{number}: folder '{fields[1]}' listed twice")
            named.add(fields[1])
            result.layers[fields[1]] = int(fields[0])
    if not result.layers:
        raise LayerFileError(f"{path}: no folder listed")
    return result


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


def counts(root: Path, top: str) -> int:
    layer_file = root / top / "LAYERS"
    known = read_layer_file(layer_file) if layer_file.exists() else LayerFile()
    layers = known.layers
    pairs = Counter((f, t) for _, f, _, t, _ in folder_includes(root, top)
                    if f != t and f not in known.modules and t not in known.modules)
    upward = 0
    for (source, target), count in sorted(pairs.items()):
        up = source in layers and target in layers and layers[target] > layers[source]
        upward += up
        print(f"{source:10} -> {target:10} {count:5}{'  up' if up else ''}")
    print(f"{len(pairs)} folder pairs, {sum(pairs.values())} includes"
          + (f", {upward} pairs running up" if layers else ""))
    return 0


def upward(root: Path, top: str) -> int:
    layers = read_layers(root / top / "LAYERS")
    for source, source_folder, header, target_folder, _ in folder_includes(root, top):
        if source_folder in layers and layers.get(target_folder, 0) > layers[source_folder]:
            print(f"{source} | {header} | {source_folder} -> {target_folder}")
    return 0


def check_layers(root: Path, top: str) -> list[str]:
    top_dir = root / top
    layer_file = top_dir / "LAYERS"
    exception_file = top_dir / "LAYER_EXCEPTIONS"
    known = read_layer_file(layer_file)
    layers, sealed = known.layers, known.sealed
    exceptions = read_exceptions(exception_file)
    faults = []
    for folder in layered_folders(top_dir):
        if folder not in layers and folder not in known.modules:
            faults.append(f"{layer_file}: folder '{folder}' has no layer")
    for folder in sorted(set(layers) | known.modules):
        if not (top_dir / folder).is_dir():
            faults.append(f"{layer_file}: folder '{folder}' does not exist")
    for folder, number in sorted(known.closed.items()):
        if folder not in layers:
            faults.append(f"{layer_file}:{number}: closed folder '{folder}' has no layer")
    used = set()
    for source, source_folder, header, target_folder, number in folder_includes(root, top):
        if source_folder not in layers:
            continue  # a module of its own, or reported above
        if target_folder in known.modules:
            faults.append(f"{source}:{number}: {source_folder} includes {header} of the module "
                          f"{target_folder}, which is out of the order")
            continue
        if target_folder not in layers or layers[target_folder] <= layers[source_folder]:
            continue
        if target_folder in known.closed:
            faults.append(f"{source}:{number}: {source_folder} includes {header} of the closed "
                          f"folder {target_folder}, which no lower folder includes")
            used.add((source, header))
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


def check_beside(root: Path, layer_file: Path, beside: dict[str, int]) -> list[str]:
    """Folders beside the main plug-in include none of its headers and link none of its code.
    A folder not made yet is kept to the rule once it is."""
    faults = []
    prefix = PLUGIN + "/"
    for folder in sorted(beside):
        folder_dir = root / folder
        if folder.startswith(prefix) or folder == PLUGIN or Path(folder).is_absolute():
            faults.append(f"{layer_file}:{beside[folder]}: '{folder}' is not beside {PLUGIN}/")
            continue
        if not folder_dir.is_dir():
            continue
        for source in sorted(folder_dir.rglob("*")):
            if not source.is_file():
                continue
            relative = source.relative_to(root).as_posix()
            if source.suffix in SOURCE_SUFFIXES:
                with open(source, encoding="utf-8", errors="replace") as text:
                    for number, line in enumerate(text, 1):
                        match = INCLUDE.match(line)
                        if match and match.group(1).startswith(prefix):
                            faults.append(f"{relative}:{number}: includes {match.group(1)} of the "
                                          f"main plug-in; reach Tarvo.arx through its exports")
            elif source.name == "CMakeLists.txt" or source.suffix == ".cmake":
                text = source.read_text(encoding="utf-8", errors="replace")
                for match in PLUGIN_LINK.finditer(text):
                    number = text.count("\n", 0, match.start()) + 1
                    faults.append(f"{relative}:{number}: links the main plug-in's code; reach "
                                  f"Tarvo.arx through its exports")
    return faults


def check(root: Path) -> int:
    plugin_layers = root / PLUGIN / "LAYERS"
    tops = ([PLUGIN] if plugin_layers.exists() else []) + sorted(
        p.parent.relative_to(root).as_posix() for p in (root / PLUGIN).glob("*/LAYERS"))
    if not tops:
        print(f"{root / PLUGIN}: no engine has a LAYERS file", file=sys.stderr)
        return 1
    faults = []
    for top in tops:
        try:
            faults += check_layers(root, top)
            if top == PLUGIN:
                faults += check_beside(root, plugin_layers,
                                       read_layer_file(plugin_layers).beside)
        except LayerFileError as error:
            faults.append(str(error))
    for fault in faults:
        print(fault)
    if faults:
        print(f"{len(faults)} layer fault(s)")
        return 1
    print("layers kept: " + ", ".join(tops))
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
