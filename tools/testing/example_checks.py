"""Loading one example's check from another: the checks' file names hold "-", so they cannot be
imported by name."""
import importlib.util
from pathlib import Path

EXAMPLES = Path(__file__).resolve().parent / "examples"


def load_example_check(name):
    """The module of tools/testing/examples/NAME.py."""
    spec = importlib.util.spec_from_file_location(name.replace("-", "_") + "_check",
                                                  EXAMPLES / f"{name}.py")
    module = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(module)
    return module
