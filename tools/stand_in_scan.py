#!/usr/bin/python3
"""Finds stand-ins the sources hold without declaring them.

Usage: stand_in_scan.py ROOT
Reads the non-test sources below ROOT/tarvo for the known shapes of a stand-in and reports each
that its file does not declare (a StandInDeclaration or StandInAt naming it):
- a routine declared in a *_seams.h header whose body does nothing or only answers failure
  (empty, or one `return -1;`, `return false;`, `return nullptr;` or `return {};`);
- a "not available yet" text;
- a recorder: a routine that keeps the calls made to it in a list (`...Calls()`) for its callers
  to be followed.
ROOT/tarvo/standin/SCAN_EXCEPTIONS lists what is left on purpose, one "FILE | NAME | reason" a
line; a line that no longer matches a finding is reported too. Exit 1 on any report.
"""
import re
import sys
from pathlib import Path

TOP = "tarvo"
EXCEPTIONS = Path("tarvo/standin/SCAN_EXCEPTIONS")
SOURCE_SUFFIXES = {".cpp", ".h"}

DECLARED_NAME = re.compile(r'(?:StandInDeclaration|StandInAt)\b[^";]{0,200}"([^"]+)"')
SEAM_DECLARATION = re.compile(r"^[\w:<>,*&\s]*?\b(\w+)\s*\([^;{}]*\)\s*(?:const\s*)?(?:noexcept\s*)?;",
                              re.M)
FAILURE_ONLY = re.compile(r"^(?:return\s*(?:-1|false|nullptr|\{\s*\})\s*;)?$")
VOID_CAST = re.compile(r"\(void\)\s*[\w.>-]+\s*;")
COMMENT = re.compile(r"//[^\n]*|/\*.*?\*/", re.S)
NOT_AVAILABLE = re.compile(r'"[^"\n]*not available yet[^"\n]*"')
CALL_LIST = re.compile(r"^\s*(?:const\s+)?std::vector<[^>]*>\s*&\s*(\w*Calls)\s*\(\s*\)\s*$", re.M)


LEDGER = ("tarvo", "standin")  # the ledger itself records declared calls


def is_test(path: Path) -> bool:
    return any(part in ("test", "tests") for part in path.parts) or path.stem.endswith("_test")


def sources(root: Path):
    for path in sorted((root / TOP).rglob("*")):
        relative = path.relative_to(root)
        if (path.suffix in SOURCE_SUFFIXES and path.is_file() and not is_test(relative)
                and relative.parts[:2] != LEDGER):
            yield path


def seam_routines(root: Path) -> set:
    names = set()
    for header in (root / TOP).rglob("*_seams.h"):
        text = COMMENT.sub("", header.read_text(encoding="utf-8", errors="replace"))
        for match in SEAM_DECLARATION.finditer(text):
            line = match.group(0).lstrip()
            if not line.startswith(("using ", "typedef ", "return ")):
                names.add(match.group(1))
    return names


def bodies(text: str, name: str):
    """The bodies of the definitions of name in text (comments removed)."""
    for match in re.finditer(r"\b" + re.escape(name) + r"\s*\([^;{}]*\)\s*(?:const\s*)?"
                             r"(?:noexcept\s*)?(?:override\s*)?\{", text):
        depth, start = 1, match.end()
        at = start
        while at < len(text) and depth:
            depth += {"{": 1, "}": -1}.get(text[at], 0)
            at += 1
        yield text[start:at - 1]


def does_nothing(body: str) -> bool:
    return bool(FAILURE_ONLY.match(VOID_CAST.sub("", body).strip()))


def findings(root: Path) -> list:
    """(file, name, what) for every undeclared stand-in shape."""
    seams = seam_routines(root)
    found = []
    for path in sources(root):
        raw = path.read_text(encoding="utf-8", errors="replace")
        declared = DECLARED_NAME.findall(raw)
        text = COMMENT.sub("", raw)
        relative = path.relative_to(root).as_posix()

        def undeclared(name: str) -> bool:
            return not any(name in declaration for declaration in declared)

        if path.suffix == ".cpp":
            for name in sorted(seams):
                if any(does_nothing(body) for body in bodies(text, name)) and undeclared(name):
                    found.append((relative, name, "does nothing or only answers failure"))
        # A command table that says so lists those commands itself (a stand-in source).
        lists_its_own = re.search(r"StandInDeclaration|StandInAt\(|StandInSource", raw)
        for match in NOT_AVAILABLE.finditer(text):
            if not lists_its_own:
                found.append((relative, match.group(0).strip('"'), "says it is not available"))
        for match in CALL_LIST.finditer(text):
            if undeclared(match.group(1)):
                found.append((relative, match.group(1), "records its calls"))
    return found


def read_exceptions(path: Path) -> dict:
    """(file, name) -> line number."""
    listed = {}
    if not path.exists():
        return listed
    for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        line = line.strip()
        if not line or line.startswith("#"):
            continue
        fields = [field.strip() for field in line.split("|")]
        if len(fields) != 3 or not all(fields):
            raise ValueError(f"{path}:{number}: expected FILE | NAME | reason")
        listed[(fields[0], fields[1])] = number
    return listed


def scan(root: Path) -> list:
    """The report lines: undeclared stand-ins not excepted, and exceptions that match nothing."""
    exceptions = read_exceptions(root / EXCEPTIONS)
    report, used = [], set()
    for file, name, what in findings(root):
        if (file, name) in exceptions:
            used.add((file, name))
            continue
        report.append(f"{file}: {name}: {what}, and no stand-in declaration names it")
    for key, number in sorted(exceptions.items(), key=lambda item: item[1]):
        if key not in used:
            report.append(f"{EXCEPTIONS}:{number}: {key[1]} in {key[0]} is no longer found; "
                          "remove the exception")
    return report


def main(root: str) -> int:
    try:
        report = scan(Path(root))
    except (OSError, ValueError) as error:
        print(f"stand_in_scan: {error}")
        return 2
    for line in report:
        print(f"stand_in_scan: {line}")
    print(f"stand_in_scan: {'ok' if not report else 'FAILED'}")
    return 1 if report else 0


if __name__ == "__main__":
    if len(sys.argv) != 2:
        print(__doc__)
        sys.exit(2)
    sys.exit(main(sys.argv[1]))
