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


_loaded_checks = {}


def run_in_process(check_path, out_dir):
    """Runs the example check at check_path (tools/testing/examples/NAME.py) on out_dir in this process, as its command line runs it
    (main(OUT_DIR)): its exit code and all it printed, a traceback included. For the checks' own
    tests, which run one check on many small folders: the check and the DXF reader it imports are
    loaded once, not once a folder."""
    import contextlib
    import io
    import traceback

    name = Path(check_path).stem
    module = _loaded_checks.get(name)
    if module is None:
        module = _loaded_checks[name] = load_example_check(name)
    printed = io.StringIO()
    with contextlib.redirect_stdout(printed), contextlib.redirect_stderr(printed):
        try:
            status = module.main(str(out_dir))
        except SystemExit as e:
            status = e.code if isinstance(e.code, int) else 1
        except Exception:  # noqa: BLE001 - a crash of the check is its exit 1, as on the command line
            traceback.print_exc()
            status = 1
    return status, printed.getvalue()
