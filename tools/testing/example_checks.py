"""What the example checks share: loading one check from another (the checks' file names hold "-",
so they cannot be imported by name) and the common run of a check over one example's outputs."""
import importlib.util
from pathlib import Path

import png_ink

EXAMPLES = Path(__file__).resolve().parent / "examples"


def load_example_check(name):
    """The module of tools/testing/examples/NAME.py."""
    spec = importlib.util.spec_from_file_location(name.replace("-", "_") + "_check",
                                                  EXAMPLES / f"{name}.py")
    module = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(module)
    return module


def run_check(argv, usage, name, audit, check, pictures, background):
    """Audits out/NAME/NAME.dxf, runs check(doc, problems) on the audited drawing and looks for ink in
    the pictures; prints each problem and answers the exit code (2 for a wrong command line)."""
    if len(argv) != 2:
        print(usage)
        return 2
    out = Path(argv[1])
    doc, problems = audit(out / f"{name}.dxf")
    if doc is not None:
        check(doc, problems)
    problems += png_ink.picture_problems(out, pictures, background)
    for problem in problems:
        print(f"{name}: {problem}")
    return 1 if problems else 0
