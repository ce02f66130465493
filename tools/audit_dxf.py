#!/usr/bin/python3
"""Audits every DXF file below the given folders with ezdxf, an independent reader.

Each file must load through ezdxf.recover without errors and pass doc.audit() without errors.
A reference to a block the file does not define fails it too, although ezdxf mends it itself (by
deleting the reference): our writer must never let one out. Exit code 0 when all pass (or none
exist), 1 otherwise; one line per file either way.

The test run writes the same drawings many times over (each case's copy of the sample parts and
templates), so each distinct content is read once and its verdict given to every file holding it.
A content this audit already found clean in the same run, by a test that audits its own outputs
(the examples), is not read again: such a test leaves a mark named by the content's digest in the
folder KX_AUDITED_DRAWINGS names, and this audit reads the marks there.
"""
import hashlib
import os
import sys
from concurrent.futures import ProcessPoolExecutor
from pathlib import Path

try:
    import ezdxf
    from ezdxf import recover
except ImportError:
    print("audit_dxf: python3-ezdxf is not installed (./kx setup installs it)")
    sys.exit(1)


# Fixes ezdxf makes that mean a reference to a block the file does not define.
MISSING_BLOCK_CODES = {ezdxf.audit.AuditError.UNDEFINED_BLOCK,
                       ezdxf.audit.AuditError.UNDEFINED_BLOCK_NAME}


def looks_like_dxf(path: Path) -> bool:
    """Tests also make stand-in files with a .dxf name (file listings, failed writes); a drawing
    starts with group code 0 or the binary sentinel."""
    with open(path, "rb") as f:
        head = f.read(64)
    if head.startswith(b"AutoCAD Binary DXF"):
        return True
    first = head.lstrip(b"\xef\xbb\xbf").split(b"\n", 1)[0].strip()
    return first == b"0" or first == b"999"


def audit(path: Path) -> list[str]:
    return audit_keeping(path)[0]


def audit_keeping(path: Path):
    """The problems found in the file, and the document read when the reader neither found nor
    mended anything in it (else None): then it is the drawing as the file holds it, and a check
    after the audit need not read the file again."""
    problems = []
    try:
        doc, auditor = recover.readfile(str(path))
    except (IOError, ezdxf.DXFStructureError) as exc:
        return [f"cannot read: {exc}"], None
    problems += [f"recover: {e.message}" for e in auditor.errors]
    result = doc.audit()
    problems += [f"audit: {e.message}" for e in result.errors]
    problems += [f"audit: {e.message}" for e in list(auditor.fixes) + list(result.fixes)
                 if e.code in MISSING_BLOCK_CODES]
    untouched = not (auditor.errors or auditor.fixes or result.errors or result.fixes)
    return problems, doc if untouched else None


def marks_folder():
    """The folder of the marks of contents audited clean in this test run, or None."""
    folder = os.environ.get("KX_AUDITED_DRAWINGS")
    return Path(folder) if folder else None


def mark_clean(path: Path, content_digest=None) -> None:
    """Leaves the mark of the file's content, which audit found clean, when the run keeps marks;
    content_digest, when the caller has it, spares reading the file again."""
    folder = marks_folder()
    if folder is None:
        return
    folder.mkdir(parents=True, exist_ok=True)
    (folder / (content_digest or digest(path))).touch()


def check(path: Path):
    """None for a file that is no drawing, else the problems found in it."""
    return audit(path) if looks_like_dxf(path) else None


def digest(path: Path):
    """The content's digest, or the path itself when the file cannot be read (then audited alone,
    which reports why)."""
    try:
        with open(path, "rb") as f:
            return hashlib.file_digest(f, "blake2b").hexdigest()
    except OSError:
        return str(path)


def file_size(path: Path) -> int:
    try:
        return path.stat().st_size
    except OSError:
        return 0


def drawings_below(folder: str) -> list[Path]:
    """The files named *.dxf below the folder; only those names are looked at further."""
    found = []
    for top, _, names in os.walk(folder):
        for name in names:
            if name.lower().endswith(".dxf"):
                path = Path(top, name)
                if path.is_file():
                    found.append(path)
    return found


def main(args: list[str]) -> int:
    # --mark-clean: each content found clean is marked, so that the audit at the end of the run
    # (given the same marks folder) does not read it again.
    mark = "--mark-clean" in args
    folders = [a for a in args if a != "--mark-clean"]
    files = sorted(f for folder in folders for f in drawings_below(folder))
    failed = 0
    # The test run writes over a hundred thousand drawings: they are read on every core this
    # process may use, one file of each content, the report kept in file order.
    workers = max(1, len(os.sched_getaffinity(0)))
    with ProcessPoolExecutor(max_workers=workers) as pool:
        digests = list(pool.map(digest, files, chunksize=256))
        first_of = {}
        for f, d in zip(files, digests):
            first_of.setdefault(d, f)
        marks = marks_folder()
        marked = {d for d in first_of if marks is not None and (marks / d).is_file()}
        verdicts = {d: [] for d in marked}
        # The largest first, one a task: the audit ends the test run, and a large drawing read
        # last would keep one core busy while the others wait.
        unread = sorted((d for d in first_of if d not in marked),
                        key=lambda d: -file_size(first_of[d]))
        verdicts.update(zip(unread, pool.map(check, [first_of[d] for d in unread])))
        if mark:
            for d in unread:
                if verdicts[d] == []:
                    mark_clean(first_of[d], d)
        distinct = list(first_of.values())
    results = [verdicts[d] for d in digests]
    for f, problems in zip(files, results):
        if problems is None:
            print(f"skip {f} (not a drawing)")
            continue
        if problems:
            failed += 1
            print(f"FAIL {f}")
            for p in problems[:20]:
                print(f"    {p}")
        else:
            print(f"ok   {f}")
    print(f"audit_dxf: {len(files)} file(s) of {len(distinct)} distinct content(s), "
          f"{len(marked)} of them audited clean before in this run, {failed} failed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
