#!/usr/bin/python3
"""Checks what examples/extract.scr leaves in its output folder.

Usage: extract.py OUT_DIR
The job's drawing extract.dxf and the saved extracted.dxf (the same drawing, made from the
template) audit clean in ezdxf. Beside the frame the drawing set-up gives every new drawing, the
extracted drawing holds exactly the chosen entities: the four pieces of equipment (EQ-1 and EQ-2
of the plan, EQ-A1 of extract_xref_a.dxf, EQ-C1 of extract_xref_c.dxf nested in it), the two 給水
pipes (P-1 of the plan, P-A1 of extract_xref_a.dxf), the line of A-LINE and one origin mark; no
reference insert, nothing of the missing extract_xref_b.dxf. The copies of the references lie
where the plan shows them, within 1e-6: each reference's insert transform composed along the
graph, the rotated, scaled one included. The command line of the job run again shows each
source's progress and result lines in order, the missing reference's read error, and the closing
line. The pictures (extract.png framed on the content,
extract_palette.png the palette) are written and large enough to be read.
One line per problem; exit 0 when there is none, 1 otherwise.
"""
import sys
from collections import Counter
from pathlib import Path

sys.dont_write_bytecode = True
sys.path.insert(0, str(Path(__file__).resolve().parent))

import job_transcript  # noqa: E402

try:
    import ezdxf
    from ezdxf.math import Matrix44, Vec3
    from PIL import Image
except ImportError as missing:
    print(f"extract: {missing.name} is not installed (./kx setup installs it)")
    sys.exit(1)

DRAWINGS = Path(__file__).resolve().parents[3] / "data" / "Drawings"
TOLERANCE = 1e-6
# (type, layer): count of the copies the job's choice takes.
# The run's lines on the command line, in this order: each source's progress line, then its
# result, the closing line last.
PROGRESS = ["[自図面]を処理しています...", "[自図面]を処理しています...4個の要素が抽出されました。",
            "[extract_xref_a.dxf]を処理しています...3個の要素が抽出されました。",
            "[extract_xref_c.dxf]を処理しています...1個の要素が抽出されました。",
            "[extract_xref_b.dxf]を処理しています...読込みエラーが発生しました。",
            "ﾃﾞｰﾀの抽出が終了しました。"]
EXPECTED = {("INSERT", "機器"): 4, ("INSERT", "配管"): 2, ("LINE", "A-LINE"): 1,
            ("INSERT", "_KX_XREFORG"): 1}


def audited(path: Path, problems: list):
    if not path.is_file():
        problems.append(f"{path.name}: not written")
        return None
    doc = ezdxf.readfile(path)
    problems.extend(f"{path.name}: audit: {e.message}" for e in doc.audit().errors)
    return doc


def insert_matrix(doc, name: str) -> Matrix44:
    inserts = doc.modelspace().query(f'INSERT[name=="{name}"]')
    return inserts[0].matrix44()


def piece_name(entity) -> str:
    """The name in KX_ATTR's header row of equipment and route pieces."""
    if not entity.has_xdata("KX_ATTR"):
        return ""
    rows = [value for code, value in entity.get_xdata("KX_ATTR") if code == 1000]
    return rows[0].split("|")[1] if rows else ""


def expected_points() -> dict:
    """Where the plan shows each reference piece and the A-LINE line: name -> point."""
    host = ezdxf.readfile(DRAWINGS / "extract_host.dxf")
    xref_a = ezdxf.readfile(DRAWINGS / "extract_xref_a.dxf")
    xref_c = ezdxf.readfile(DRAWINGS / "extract_xref_c.dxf")
    shown_a = insert_matrix(host, "extract_xref_a")
    shown_c = insert_matrix(xref_a, "extract_xref_c") @ shown_a
    points = {}
    for doc, matrix in ((xref_a, shown_a), (xref_c, shown_c)):
        for entity in doc.modelspace():
            name = piece_name(entity)
            if name:
                points[name] = matrix.transform(entity.dxf.insert)
            elif entity.dxftype() == "LINE" and entity.dxf.layer == "A-LINE":
                points["A-LINE"] = matrix.transform(entity.dxf.start)
    return points


def extracted_problems(doc) -> list:
    problems = []
    copied = [e for e in doc.modelspace()
              if not (e.dxftype() == "INSERT" and e.dxf.name == "KX_WAKU")]
    counts = Counter((e.dxftype(), e.dxf.layer) for e in copied)
    if counts != Counter(EXPECTED):
        problems.append(f"extracted: {dict(counts)}, expected {EXPECTED}")
    xrefs = [e for e in copied if e.dxftype() == "INSERT" and doc.blocks.get(e.dxf.name) is not None
             and doc.blocks.get(e.dxf.name).block.is_xref]
    if xrefs:
        problems.append(f"extracted: {len(xrefs)} reference inserts copied")
    got = {}
    for entity in copied:
        name = piece_name(entity)
        if name:
            got[name] = entity.dxf.insert
        elif entity.dxftype() == "LINE":
            got["A-LINE"] = entity.dxf.start
    if sorted(got) != sorted(["EQ-1", "EQ-2", "EQ-A1", "EQ-C1", "P-1", "P-A1", "A-LINE"]):
        problems.append(f"extracted: pieces {sorted(got)}")
    for name, at in expected_points().items():
        if name in got and not Vec3(got[name]).isclose(at, abs_tol=TOLERANCE):
            problems.append(f"extracted: {name} at {tuple(got[name])}, the plan shows it at "
                            f"{tuple(at)}")
    for name, at in (("EQ-1", (5000, 20000)), ("EQ-2", (9000, 20000))):
        if name in got and not Vec3(got[name]).isclose(Vec3(at), abs_tol=TOLERANCE):
            problems.append(f"extracted: {name} moved to {tuple(got[name])}")
    rotated = [e for e in copied if piece_name(e) == "EQ-A1"]
    if rotated and (abs(rotated[0].dxf.rotation - 30) > 1e-6 or
                    abs(rotated[0].dxf.xscale - 2) > 1e-9):
        problems.append(f"extracted: EQ-A1 rotated {rotated[0].dxf.rotation}, scaled "
                        f"{rotated[0].dxf.xscale}; the plan shows it rotated 30, scaled 2")
    return problems


def progress_problems() -> list:
    problems, text = job_transcript.transcript("extract")
    lines = text.splitlines()
    at = 0
    for wanted in PROGRESS:
        if wanted not in lines[at:]:
            return problems + [f"command line: {wanted!r} missing after line {at}"]
        at += lines[at:].index(wanted) + 1
    return problems


def picture_problems(out: Path) -> list:
    problems = []
    for name, least in (("extract.png", (400, 200)), ("extract_palette.png", (300, 600))):
        path = out / name
        if not path.is_file():
            problems.append(f"{name}: not written")
            continue
        with Image.open(path) as image:
            if image.width < least[0] or image.height < least[1]:
                problems.append(f"{name}: {image.size} is too small")
            elif image.convert("L").getextrema()[0] > 128:
                problems.append(f"{name}: no ink")
    return problems


def main(argv: list) -> int:
    out = Path(argv[1])
    problems = []
    audited(out / "extract.dxf", problems)
    doc = audited(out / "extracted.dxf", problems)
    if doc is not None:
        problems += extracted_problems(doc)
    problems += picture_problems(out)
    problems += progress_problems()
    for problem in problems:
        print(f"extract: {problem}")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
