#!/usr/bin/python3
"""The layer check of the main plug-in and its engines on small trees made for each case."""
import contextlib
import io
import sys
import tempfile
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
import layer_includes  # noqa: E402

LAYERS = ("# lowest first\n1 state  the state\n2 core   the core\n2 geom   the geometry\n"
          "3 window the window\nsealed 1  the state includes nothing above it\n")


def make_engine(root: Path, files: dict, layers: str = LAYERS, exceptions: str | None = None):
    engine = root / "tarvo" / "eng"
    for folder in ("state", "core", "geom", "window", "tests"):
        (engine / folder).mkdir(parents=True, exist_ok=True)
    (engine / "LAYERS").write_text(layers, encoding="utf-8")
    if exceptions is not None:
        (engine / "LAYER_EXCEPTIONS").write_text(exceptions, encoding="utf-8")
    for name, text in files.items():
        (engine / name).write_text(text, encoding="utf-8")


def run_check(root: Path):
    out = io.StringIO()
    with contextlib.redirect_stdout(out):
        code = layer_includes.check(root)
    return code, out.getvalue()


class CheckCases(unittest.TestCase):
    # (case, files, exceptions, expected exit code, text the report must hold)
    CASES = [
        ("down and same layer are kept",
         {"core/a.cpp": '#include "tarvo/eng/state/s.h"\n#include "tarvo/eng/geom/g.h"\n'},
         None, 0, "layers kept: tarvo/eng"),
        ("an include one layer up fails, naming file and line",
         {"core/a.cpp": '// x\n#include "tarvo/eng/window/w.h"\n'},
         None, 1, "tarvo/eng/core/a.cpp:2: core (layer 2) includes tarvo/eng/window/w.h"),
        ("an include in a subfolder counts for its folder",
         {"state/detail.h": "", "state/s.cpp": ""}, None, 0, "layers kept"),
        ("a listed exception passes",
         {"geom/g.cpp": '#include "tarvo/eng/window/w.h"\n'},
         "tarvo/eng/geom/g.cpp | tarvo/eng/window/w.h | the reason\n", 0, "layers kept"),
        ("an exception that no longer matches fails",
         {"state/s.cpp": ""},
         "tarvo/eng/state/s.cpp | tarvo/eng/core/c.h | the reason\n", 1, "remove the exception"),
        ("an exception without a reason fails",
         {"state/s.cpp": '#include "tarvo/eng/core/c.h"\n'},
         "tarvo/eng/state/s.cpp | tarvo/eng/core/c.h |\n", 1, "LAYER_EXCEPTIONS:1: expected"),
        ("a sealed layer takes no exception",
         {"state/s.cpp": '#include "tarvo/eng/core/c.h"\n'},
         "tarvo/eng/state/s.cpp | tarvo/eng/core/c.h | the reason\n", 1,
         "layers up to 1 take no exception"),
        ("tests include anything",
         {"tests/t.cpp": '#include "tarvo/eng/window/w.h"\n'}, None, 0, "layers kept"),
        ("an include of another engine is not a layer matter",
         {"state/s.cpp": '#include "tarvo/other/window/w.h"\n'}, None, 0, "layers kept"),
    ]

    def test_cases(self):
        for case, files, exceptions, code, text in self.CASES:
            with self.subTest(case), tempfile.TemporaryDirectory() as tmp:
                make_engine(Path(tmp), files, exceptions=exceptions)
                got_code, report = run_check(Path(tmp))
                self.assertEqual(got_code, code, report)
                self.assertIn(text, report)

    def test_closed_folder(self):
        layers = LAYERS + "closed window  the layers below reach the window through the state\n"
        # (case, files, exceptions, expected exit code, text the report must hold)
        cases = [
            ("an include of the closed folder fails though it is an exception",
             {"geom/g.cpp": '#include "tarvo/eng/window/w.h"\n'},
             "tarvo/eng/geom/g.cpp | tarvo/eng/window/w.h | the reason\n", 1,
             "tarvo/eng/geom/g.cpp:1: geom includes tarvo/eng/window/w.h of the closed folder"),
            ("the closed folder includes the layers below",
             {"window/w.cpp": '#include "tarvo/eng/core/c.h"\n'}, None, 0, "layers kept"),
            ("tests include the closed folder",
             {"tests/t.cpp": '#include "tarvo/eng/window/w.h"\n'}, None, 0, "layers kept"),
        ]
        for case, files, exceptions, code, text in cases:
            with self.subTest(case), tempfile.TemporaryDirectory() as tmp:
                make_engine(Path(tmp), files, layers=layers, exceptions=exceptions)
                got_code, report = run_check(Path(tmp))
                self.assertEqual(got_code, code, report)
                self.assertIn(text, report)

    def test_closed_folder_must_have_a_layer(self):
        with tempfile.TemporaryDirectory() as tmp:
            make_engine(Path(tmp), {}, layers=LAYERS + "closed nowhere  no such folder\n")
            code, report = run_check(Path(tmp))
            self.assertEqual(code, 1)
            self.assertIn("closed folder 'nowhere' has no layer", report)

    def test_folder_without_layer_fails(self):
        with tempfile.TemporaryDirectory() as tmp:
            make_engine(Path(tmp), {}, layers="1 state s\n2 core c\n2 geom g\n")
            code, report = run_check(Path(tmp))
            self.assertEqual(code, 1)
            self.assertIn("folder 'window' has no layer", report)

    def test_bad_layer_line_names_file_and_line(self):
        with tempfile.TemporaryDirectory() as tmp:
            make_engine(Path(tmp), {}, layers="1 state s\ncore without number\n")
            code, report = run_check(Path(tmp))
            self.assertEqual(code, 1)
            self.assertIn("LAYERS:2: expected 'LAYER FOLDER  what it holds'", report)

    def test_no_engine_with_layers_fails(self):
        with tempfile.TemporaryDirectory() as tmp:
            (Path(tmp) / "tarvo" / "eng").mkdir(parents=True)
            with contextlib.redirect_stderr(io.StringIO()):
                self.assertEqual(layer_includes.check(Path(tmp)), 1)

    def test_every_engine_with_layers_is_checked(self):
        with tempfile.TemporaryDirectory() as tmp:
            make_engine(Path(tmp), {})
            second = Path(tmp) / "tarvo" / "pipe"
            (second / "core").mkdir(parents=True)
            (second / "window").mkdir()
            (second / "LAYERS").write_text("1 core c\n2 window w\n", encoding="utf-8")
            (second / "core" / "a.h").write_text('#include "tarvo/pipe/window/w.h"\n')
            code, report = run_check(Path(tmp))
            self.assertEqual(code, 1)
            self.assertIn("tarvo/pipe/core/a.h:1:", report)

    def test_counts_mark_upward_pairs(self):
        with tempfile.TemporaryDirectory() as tmp:
            make_engine(Path(tmp), {"core/a.cpp": '#include "tarvo/eng/window/w.h"\n'
                                                  '#include "tarvo/eng/window/v.h"\n'
                                                  '#include "tarvo/eng/state/s.h"\n'})
            out = io.StringIO()
            with contextlib.redirect_stdout(out):
                layer_includes.counts(Path(tmp), "tarvo/eng")
            lines = out.getvalue().splitlines()
            self.assertIn("core       -> window         2  up", lines)
            self.assertIn("core       -> state          1", lines)
            self.assertEqual(lines[-1], "2 folder pairs, 3 includes, 1 pairs running up")


PLUGIN_LAYERS = ("1 common  the shared routines\n2 duct    the duct engine\n3 app     the shell\n"
                 "sealed 1  the shared routines call up only through registries\n"
                 "module steps  a step tool of its own\n"
                 "beside AddIn  the add-ins\nbeside kxspec  not made yet\n")


def make_plugin(root: Path, files: dict, exceptions: str | None = None):
    """A made-up main plug-in: engine folders common, duct, app and the module steps, under
    tarvo/, with FILES given by their paths from the repository root."""
    plugin = root / "tarvo"
    for folder in ("common/records", "duct", "app/tests", "steps"):
        (plugin / folder).mkdir(parents=True, exist_ok=True)
    (plugin / "LAYERS").write_text(PLUGIN_LAYERS, encoding="utf-8")
    if exceptions is not None:
        (plugin / "LAYER_EXCEPTIONS").write_text(exceptions, encoding="utf-8")
    for name, text in files.items():
        (root / name).parent.mkdir(parents=True, exist_ok=True)
        (root / name).write_text(text, encoding="utf-8")


class PluginCases(unittest.TestCase):
    # (case, files, exceptions, expected exit code, text the report must hold)
    CASES = [
        ("an engine includes the shared routines and the engines below it",
         {"tarvo/app/a.cpp": '#include "tarvo/duct/d.h"\n#include "tarvo/common/records/r.h"\n'},
         None, 0, "layers kept: tarvo"),
        ("an engine including a higher engine fails, naming file and line",
         {"tarvo/duct/d.cpp": '// x\n#include "tarvo/app/shell.h"\n'},
         None, 1, "tarvo/duct/d.cpp:2: duct (layer 2) includes tarvo/app/shell.h of app (layer 3)"),
        ("a listed upward include between engines passes",
         {"tarvo/duct/d.cpp": '#include "tarvo/app/shell.h"\n'},
         "tarvo/duct/d.cpp | tarvo/app/shell.h | the reason\n", 0, "layers kept"),
        ("the sealed shared routines take no exception, at any depth",
         {"tarvo/common/records/r.cpp": '#include "tarvo/duct/d.h"\n'},
         "tarvo/common/records/r.cpp | tarvo/duct/d.h | the reason\n", 1,
         "layers up to 1 take no exception"),
        ("test folders at any depth include anything",
         {"tarvo/app/tests/t.cpp": '#include "tarvo/steps/s.h"\n'}, None, 0, "layers kept"),
        ("an engine including a module out of the order fails",
         {"tarvo/app/a.cpp": '#include "tarvo/steps/s.h"\n'}, None, 1,
         "app includes tarvo/steps/s.h of the module steps, which is out of the order"),
        ("a module includes the engines",
         {"tarvo/steps/s.cpp": '#include "tarvo/app/shell.h"\n'}, None, 0, "layers kept"),
        ("a folder beside the plug-in including one of its headers fails",
         {"AddIn/kxpipe/p.cpp": '#include "host/base/text.h"\n#include "tarvo/duct/d.h"\n'},
         None, 1, "AddIn/kxpipe/p.cpp:2: includes tarvo/duct/d.h of the main plug-in"),
        ("a folder beside the plug-in linking its code fails",
         {"AddIn/kxpipe/CMakeLists.txt": "add_library(KxPipe MODULE p.cpp $<TARGET_OBJECTS:TarvoCode>)\n"},
         None, 1, "AddIn/kxpipe/CMakeLists.txt:1: links the main plug-in's code"),
        ("a folder beside the plug-in binding exports by name passes",
         {"AddIn/kxpipe/p.cpp": '#include "host/base/modules.h"\n// looks up "KxPipe_Query"\n',
          "AddIn/kxpipe/CMakeLists.txt": "target_link_libraries(KxPipe PRIVATE host)\n"},
         None, 0, "layers kept"),
    ]

    def test_cases(self):
        for case, files, exceptions, code, text in self.CASES:
            with self.subTest(case), tempfile.TemporaryDirectory() as tmp:
                make_plugin(Path(tmp), files, exceptions=exceptions)
                got_code, report = run_check(Path(tmp))
                self.assertEqual(got_code, code, report)
                self.assertIn(text, report)

    def test_an_engine_folder_without_layer_fails(self):
        with tempfile.TemporaryDirectory() as tmp:
            make_plugin(Path(tmp), {"tarvo/rack/r.cpp": ""})
            code, report = run_check(Path(tmp))
            self.assertEqual(code, 1)
            self.assertIn("folder 'rack' has no layer", report)

    def test_beside_the_plugin_names_a_folder_outside_it(self):
        with tempfile.TemporaryDirectory() as tmp:
            make_plugin(Path(tmp), {})
            with open(Path(tmp) / "tarvo" / "LAYERS", "a", encoding="utf-8") as layers:
                layers.write("beside tarvo/duct  wrong\n")
            code, report = run_check(Path(tmp))
            self.assertEqual(code, 1)
            self.assertIn("'tarvo/duct' is not beside tarvo/", report)

    def test_plugin_and_engine_layers_are_both_checked(self):
        with tempfile.TemporaryDirectory() as tmp:
            make_plugin(Path(tmp), {"tarvo/duct/core/c.cpp": '#include "tarvo/duct/window/w.h"\n'})
            (Path(tmp) / "tarvo" / "duct" / "window").mkdir()
            (Path(tmp) / "tarvo" / "duct" / "LAYERS").write_text("1 core c\n2 window w\n",
                                                                 encoding="utf-8")
            code, report = run_check(Path(tmp))
            self.assertEqual(code, 1)
            self.assertIn("tarvo/duct/core/c.cpp:1: core (layer 1) includes", report)

    def test_counts_between_engines(self):
        with tempfile.TemporaryDirectory() as tmp:
            make_plugin(Path(tmp), {"tarvo/duct/d.cpp": '#include "tarvo/app/a.h"\n',
                                    "tarvo/app/a.cpp": '#include "tarvo/duct/d.h"\n'
                                                       '#include "tarvo/steps/s.h"\n'})
            out = io.StringIO()
            with contextlib.redirect_stdout(out):
                layer_includes.counts(Path(tmp), "tarvo")
            lines = out.getvalue().splitlines()
            self.assertIn("duct       -> app            1  up", lines)
            self.assertEqual(lines[-1], "2 folder pairs, 2 includes, 1 pairs running up")


if __name__ == "__main__":
    unittest.main()
