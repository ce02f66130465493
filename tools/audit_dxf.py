#!/usr/bin/python3
"""Audits every DXF file below the given folders with ezdxf, an independent reader.

Each file must load through ezdxf.recover without errors and pass doc.audit() without errors.
A reference to a block the file does not define fails it too, although ezdxf mends it itself (by
deleting the reference): our writer must never let one out. Exit code 0 when all pass (or none
exist), 1 otherwise; one line per file either way.
"""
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
    problems = []
    try:
        doc, auditor = recover.readfile(str(path))
    except (IOError, ezdxf.DXFStructureError) as exc:
        return [f"cannot read: {exc}"]
    problems += [f"recover: {e.message}" for e in auditor.errors]
    result = doc.audit()
    problems += [f"audit: {e.message}" for e in result.errors]
    problems += [f"audit: {e.message}" for e in list(auditor.fixes) + list(result.fixes)
                 if e.code in MISSING_BLOCK_CODES]
    return problems


def check(path: Path):
    """None for a file that is no drawing, else the problems found in it."""
    return audit(path) if looks_like_dxf(path) else None


def main(folders: list[str]) -> int:
    files = sorted(f for folder in folders for f in Path(folder).rglob("*")
                   if f.is_file() and f.suffix.lower() == ".dxf")
    failed = 0
    # The test run writes thousands of drawings: they are read on every core this process may use,
    # the report kept in file order.
    workers = max(1, len(os.sched_getaffinity(0)))
    with ProcessPoolExecutor(max_workers=workers) as pool:
        results = list(pool.map(check, files, chunksize=16))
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
    print(f"audit_dxf: {len(files)} file(s), {failed} failed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
