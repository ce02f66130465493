#!/usr/bin/python3
"""Checks that the libraries include only the libraries below them, and that the add-ins on the
shared add-in frame keep none of its parts to themselves.

The libraries stack, lowest first, as LIBRARIES lists them: host < hostutil < kxcomn < ductform,
partgeom (side by side) < the plug-ins (every other folder of the repository). A library's file
includes headers of its own folder and of the libraries below it only, never one of a library
beside or above it or of a plug-in.

The add-in folders of FRAME_ADDINS take their module entry, their binding of Tarvo.arx and their
language loader from AddIn/shared/: no source of theirs defines the host's entry, looks Tarvo.arx
or its exports up by the module's name itself, or loads a language module (FRAME_PARTS, each with
its pattern). To put one more add-in on the frame, move those parts of it onto AddIn/shared/ and
add its folder to FRAME_ADDINS.

Test folders ("tests", at any depth) are left out of both checks.

Usage:
  library_layers.py check [ROOT]   exit 1 with one line per include that runs against the order
                                   and per frame part an add-in of FRAME_ADDINS keeps; ROOT
                                   defaults to the current folder
"""
import re
import sys
from pathlib import Path

# (folder, rank): a folder includes folders of a lower rank only (and its own).
LIBRARIES = (("host", 0), ("hostutil", 1), ("kxcomn", 2), ("ductform", 3), ("partgeom", 3))

# The add-ins' folders that take their entry, binder and language loader from AddIn/shared/.
FRAME_ADDINS = (
    "AddIn/1KXBlockRepair",
    "AddIn/3DBlockMake",
    "AddIn/3DDeck",
    "AddIn/3DMast",
    "AddIn/3DRail",
    "AddIn/3DRungs",
    "AddIn/3DStep",
    "AddIn/3DStorey",
    "AddIn/GuideLine",
    "AddIn/kx3dview",
    "AddIn/KX_SWTool",
    "AddIn/KxAinAnnotation",
    "AddIn/KxAinKikiNo",
    "AddIn/KxAinNoteModify",
    "AddIn/KxAinReport",
    "AddIn/KxAinSeikiList",
    "AddIn/KxArgNozzle",
    "AddIn/KXAECMember",
    "AddIn/KxBox",
    "AddIn/KXCeq",
    "AddIn/KXConfig",
    "AddIn/KXCreateList",
    "AddIn/KxDim",
    "AddIn/KXDrag3D",
    "AddIn/KXDuctCalc",
    "AddIn/KXEC",
    "AddIn/KXEQPList",
    "AddIn/KXExtract",
    "AddIn/KXGenTaniDlg",
    "AddIn/KXIfc",
    "AddIn/KXInterFace",
    "AddIn/KXIsoPipe",
    "AddIn/KXJWTrans",
    "AddIn/KxKXCAL",
    "AddIn/KxKXDSR",
    "AddIn/KxKXMSL",
    "AddIn/KXLGTList",
    "AddIn/KxLinkFile",
    "AddIn/KXOinfo",
    "AddIn/KXOKikiNo",
    "AddIn/KXOStdInfo",
    "AddIn/KXPid",
    "AddIn/KxPipeTool",
    "AddIn/KXPlant",
    "AddIn/KXPlotImage",
    "AddIn/KXProject",
    "AddIn/KXRVMAttrEdit",
    "AddIn/KXRVMNFFILE",
    "AddIn/KXSetCableInfo",
    "AddIn/KXSetMlevel",
    "AddIn/KxSupport",
    "AddIn/KXTA",
    "AddIn/KXToolAddIn",
    "AddIn/KXUserParts",
    "AddIn/KXWater",
    "AddIn/KxXrefCommands",
    "AddIn/OWireBundle",
    "AddIn/Steel3D",
    "AddIn/WireBundle",
    "AddIn/WireMark",
    "kxspec",
)

# What an add-in of FRAME_ADDINS takes from the frame, and the code that would be its own copy.
FRAME_PARTS = (
    ("module entry", re.compile(r"\bHostModuleEntry\s*\(")),
    # A look-up of Tarvo.arx, or of one of its exports, by the module's name.
    ("binder", re.compile(r"\b(FindLoadedModule|FindLoadedExport|FindLoadedExportAs)\s*"
                          r"(<[^>]*>)?\s*\(\s*(\w+::)*(k\w*Main\w*|L\"Tarvo\.arx\")")),
    ("language loader", re.compile(r"\bLoadLanguageModule\s*\(")),
)

INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')
SOURCE_SUFFIXES = {".h", ".hpp", ".cpp", ".cc", ".inc"}
TEST_FOLDER = "tests"


def sources(folder: Path):
    for path in sorted(folder.rglob("*")):
        if path.suffix in SOURCE_SUFFIXES and path.is_file() and \
                TEST_FOLDER not in path.relative_to(folder).parts:
            yield path


def upward_includes(root: Path):
    """One line per include of a library's file that names a folder not below it."""
    ranks = dict(LIBRARIES)
    problems = []
    for library, rank in LIBRARIES:
        folder = root / library
        if not folder.is_dir():
            problems.append(f"{library}: the library's folder is missing")
            continue
        for path in sources(folder):
            text = path.read_text(encoding="utf-8", errors="replace")
            for number, line in enumerate(text.splitlines(), 1):
                match = INCLUDE.match(line)
                if match is None or "/" not in match.group(1):
                    continue
                target = match.group(1).split("/", 1)[0]
                if target == library:
                    continue
                target_rank = ranks.get(target)
                if target_rank is not None and target_rank < rank:
                    continue
                if target_rank is None and not (root / target).is_dir():
                    continue  # a system or generated header's folder, not one of ours
                where = "a plug-in" if target_rank is None else "a library not below it"
                problems.append(f"{path.relative_to(root)}:{number}: {library} includes "
                                f"{match.group(1)} of {target}, {where}")
    return problems


def kept_frame_parts(root: Path):
    """One line per frame part an add-in of FRAME_ADDINS defines or binds by itself."""
    problems = []
    for name in FRAME_ADDINS:
        folder = root / name
        if not folder.is_dir():
            problems.append(f"{name}: listed as on the frame, but the folder is missing")
            continue
        for path in sources(folder):
            text = path.read_text(encoding="utf-8", errors="replace")
            for number, line in enumerate(text.splitlines(), 1):
                for part, pattern in FRAME_PARTS:
                    if pattern.search(line):
                        problems.append(f"{path.relative_to(root)}:{number}: a {part} of its own; "
                                        f"the add-in takes it from AddIn/shared/")
    return problems


def main(argv):
    if len(argv) < 2 or argv[1] != "check" or len(argv) > 3:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    root = Path(argv[2] if len(argv) == 3 else ".")
    problems = upward_includes(root) + kept_frame_parts(root)
    for line in problems:
        print(line)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
