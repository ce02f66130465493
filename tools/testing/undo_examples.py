#!/usr/bin/python3
"""Undo and redo of a whole example job: the job's own run, given these steps, checks that undo
goes back exactly to where the job started and redo exactly to where it ended.

with_undo_steps gives the script's text with a copy of the drawing saved after its opening lines
(its leading @load, @new and @open; none: the default new drawing) and, after its own lines, Esc
(a job may end inside a prompt), a copy of the job's drawing, "UNDO 32767", a copy of the undone
drawing and "MREDO All" (REDO for the jobs of ENDS_UNDONE); hostcad saves what that leaves as the
job's drawing. undo_problems then compares: the undone drawing must equal the start, and the
redone one the job's drawing, as ezdxf reads them: the entities of each layout, the blocks and
their entities, the layers, the groups with their members, extended data and the scale
variables, handles left out. Examples whose start is not one drawing are left out (LEFT_OUT and
left_out_reason say why).
"""
import re
import sys
from collections import Counter
from pathlib import Path

sys.dont_write_bytecode = True

try:
    import ezdxf
except ImportError:
    print("undo_examples: python3-ezdxf is not installed (./kx setup installs it)")
    sys.exit(1)

# Examples whose start is not one saved drawing to compare with, and why. Scripts that open,
# make, close or switch drawings after their opening lines are found by SECOND_DRAWING as well.
LEFT_OUT = {
    "ceq_batch": "writes the converted drawings beside their pairs and opens one of them",
    "ceq_import": "opens the drawing the import wrote, a document of its own",
    "dialog_bar": "closes the drawing it starts in and opens the sample plan",
    "diagnosis": "runs on data its check prepares, and its set-up run forgets the undo history",
    "extract": "extracts into a new drawing of its own from the template and saves that one",
    "facility_search": "its search runs as the add-in loads, among its opening lines",
    "ifc_export": "takes its own part layers back with UNDO at its end: nothing is left to undo",
    "ifc_import": "goes on in the drawing the host's IFC import writes and opens, a document of its own",
    "iso_pipe": "makes its isometric drawing as a document of its own and saves that one",
    "iso_sheet": "makes its isometric drawing as a document of its own and saves that one",
    "kxf_batch": "converts figure files, opening each as a drawing of its own",
    "pipe-sections": "makes its section in a second drawing and saves that one",
    "rack-section": "makes its section in a second drawing and saves that one",
    "sections": "makes its linked section in a second drawing and saves that one",
    "takeoff_area": "goes on in the working copy it opens, a document of its own",
    "xref_overlay": "extracts into a new drawing of its own from the template and saves that one",
}

# Examples that end with an undo of their own: MREDO All would put back that step too, so the
# redo after UNDO 32767 is REDO, which puts back what UNDO 32767 took back.
ENDS_UNDONE = {
    "flex-height": "takes the height change back with UNDO at its end",
    "flex-size": "takes the size change back with UNDO at its end",
}

# Directives that start a drawing: a script's leading ones are its opening; later ones mean the
# job works on a second drawing.
OPENING = re.compile(r"^@(load|new|open)\b", re.IGNORECASE)
SECOND_DRAWING = re.compile(r"^@(new|open|close|activate)\b", re.IGNORECASE)

# Group codes of handles and pointers, left out of every comparison.
POINTER_CODES = {5, 105, 1005} | set(range(320, 370)) | set(range(390, 400)) | {480, 481}
# Header variables undo must put back with the drawing's objects.
HEADER_VARS = ("$LTSCALE", "$DIMSCALE", "$CANNOSCALE")
AFTER_JOB = "@esc\n@save copy \"{job}\"\nUNDO 32767\n@save copy \"{undone}\"\n{redo}\n"
# The copies the steps save, by role, in the folder the caller names.
UNDO_FILES = {"start": "undo-start.dxf", "job": "undo-job.dxf", "undone": "undo-undone.dxf"}


def line_text(line: str) -> str:
    """A script line without its comment, stripped; empty for a comment or blank line."""
    return "" if line.lstrip().startswith(";") else line.split(";", 1)[0].strip()


def script_lines(script: Path) -> list:
    """The script's lines with comments and blank lines left out."""
    return [text for line in script.read_text(encoding="utf-8").splitlines()
            if (text := line_text(line))]


def opening_of(script: Path) -> tuple:
    """The script's leading @load, @new and @open lines."""
    opening = []
    for line in script_lines(script):
        if not OPENING.match(line):
            break
        opening.append(line)
    return tuple(opening)


def left_out_reason(script: Path):
    """Why the example is not compared, or None."""
    if script.stem in LEFT_OUT:
        return LEFT_OUT[script.stem]
    opening = opening_of(script)
    for line in script_lines(script)[len(opening):]:
        if SECOND_DRAWING.match(line):
            return f"works on a second drawing ({line.split()[0]} after its opening)"
    return None


def rounded(value):
    if isinstance(value, float):
        value = round(value, 6)
        return 0.0 if value == 0.0 else value
    if isinstance(value, (tuple, list)) or hasattr(value, "__iter__") and not isinstance(value, str):
        return tuple(rounded(v) for v in value)
    return value


def attributes(entity) -> tuple:
    """The entity's DXF attributes but handles and pointers, rounded."""
    found = []
    for key, value in entity.dxfattribs().items():
        definition = entity.DXFATTRIBS.get(key)
        if definition is None or definition.code in POINTER_CODES or key in ("handle", "owner"):
            continue
        found.append((key, rounded(value)))
    return tuple(sorted(found, key=lambda item: item[0]))


def xdata(entity) -> tuple:
    if entity.xdata is None:
        return ()
    apps = []
    for app, tags in entity.xdata.data.items():
        apps.append((app, tuple((t.code, rounded(t.value)) for t in tags
                                if t.code not in POINTER_CODES)))
    return tuple(sorted(apps))


def geometry(entity) -> tuple:
    """What an entity holds beside its attributes: points, text, attributes of a reference."""
    kind = entity.dxftype()
    if kind == "LWPOLYLINE":
        return tuple(rounded(tuple(p)) for p in entity.get_points())
    if kind == "POLYLINE":
        return tuple(rounded(tuple(v.dxf.location)) for v in entity.vertices)
    if kind == "MTEXT":
        return (entity.text,)
    if kind == "INSERT":
        return tuple(sorted(describe(a) for a in entity.attribs))
    if kind == "SPLINE":
        return tuple(rounded(tuple(p)) for p in entity.control_points)
    return ()


def describe(entity) -> tuple:
    return (entity.dxftype(), attributes(entity), geometry(entity), xdata(entity))


def digest(path: Path) -> dict:
    """The drawing as compared: layouts' and blocks' entities, layers, groups, scale variables."""
    doc = ezdxf.readfile(str(path))
    found = {"layers": sorted(describe(layer) for layer in doc.layers)}
    for layout in doc.layouts:
        found[f"layout {layout.name}"] = sorted(describe(e) for e in layout)
    for block in doc.blocks:
        if block.is_any_layout:
            continue
        found[f"block {block.name}"] = (attributes(block.block),
                                        sorted(describe(e) for e in block))
    groups = []
    for name, group in doc.groups:
        groups.append((name, group.dxf.description, group.dxf.selectable,
                       tuple(sorted(describe(e) for e in group))))
    found["groups"] = sorted(groups)
    found["header"] = [(var, rounded(doc.header.get(var))) for var in HEADER_VARS]
    return found


def differences(expected: Path, actual: Path) -> list:
    """Where actual differs from expected, a line each (at most a few per part)."""
    one, two = digest(expected), digest(actual)
    lines = []
    for part in sorted(set(one) | set(two)):
        if part not in two:
            lines.append(f"{part}: gone")
        elif part not in one:
            lines.append(f"{part}: not there before")
        elif one[part] != two[part]:
            if isinstance(one[part], list):
                lost = Counter(map(repr, one[part])) - Counter(map(repr, two[part]))
                new = Counter(map(repr, two[part])) - Counter(map(repr, one[part]))
                for text in list(lost)[:2]:
                    lines.append(f"{part}: missing {text[:300]}")
                for text in list(new)[:2]:
                    lines.append(f"{part}: extra {text[:300]}")
            else:
                lines.append(f"{part}: {repr(one[part])[:300]} became {repr(two[part])[:300]}")
    return lines


def with_undo_steps(script: Path, folder: Path) -> str:
    """The script's text with the undo steps added, their copies saved in folder."""
    files = {role: folder / name for role, name in UNDO_FILES.items()}
    lines = script.read_text(encoding="utf-8").splitlines()
    # The start is saved after the last of the leading opening lines, blanks and comments
    # between them passed over as opening_of passes them over.
    after = 0
    for index, line in enumerate(lines):
        text = line_text(line)
        if not text:
            continue
        if not OPENING.match(text):
            break
        after = index + 1
    lines.insert(after, f'@save copy "{files["start"]}"')
    redo = "REDO" if script.stem in ENDS_UNDONE else "MREDO All"
    return ("\n".join(lines) + "\n"
            + AFTER_JOB.format(job=files["job"], undone=files["undone"], redo=redo))


def undo_problems(script: Path, folder: Path, redone: Path) -> list:
    """What the undo steps found: undone against the start, redone against the job's drawing."""
    files = {role: folder / name for role, name in UNDO_FILES.items()}
    problems = [f"{path.name}: not saved" for path in (*files.values(), redone)
                if not path.is_file()]
    if problems:
        return problems
    redo = "REDO" if script.stem in ENDS_UNDONE else "MREDO All"
    problems += [f"after UNDO 32767: {line}"
                 for line in differences(files["start"], files["undone"])]
    # Redo puts back the very objects undo took, handles and all: equal bytes need no reading.
    if files["job"].read_bytes() != redone.read_bytes():
        problems += [f"after {redo}: {line}" for line in differences(files["job"], redone)]
    return problems
