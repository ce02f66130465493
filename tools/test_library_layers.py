#!/usr/bin/python3
"""The libraries' include order and the add-in frame check, on small trees made for each case."""
import contextlib
import io
import sys
import tempfile
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
import library_layers  # noqa: E402


def make_tree(root: Path, files: dict):
    for library, _ in library_layers.LIBRARIES:
        (root / library).mkdir(parents=True, exist_ok=True)
    for name in library_layers.FRAME_ADDINS:
        (root / name).mkdir(parents=True, exist_ok=True)
    (root / "tarvo").mkdir(exist_ok=True)
    for name, text in files.items():
        (root / name).parent.mkdir(parents=True, exist_ok=True)
        (root / name).write_text(text, encoding="utf-8")


def run_check(root: Path):
    out = io.StringIO()
    with contextlib.redirect_stdout(out):
        code = library_layers.main(["library_layers.py", "check", str(root)])
    return code, out.getvalue()


class CheckCases(unittest.TestCase):
    # (case, files, expected exit code, text the report must hold)
    CASES = [
        ("down and own folder are kept",
         {"kxcomn/data/a.cpp": '#include "host/base/text.h"\n#include "hostutil/files.h"\n'
                               '#include "kxcomn/data/b.h"\n#include <vector>\n',
          "ductform/model/m.cpp": '#include "kxcomn/data/shape_item.h"\n',
          "partgeom/p.cpp": '#include "kxcomn/data/a.h"\n'},
         0, ""),
        ("the common library including the shape library fails",
         {"kxcomn/data/shape_records.cpp": '#include "ductform/model/entity_model.h"\n'},
         1, "kxcomn/data/shape_records.cpp:1: kxcomn includes ductform/model/entity_model.h of "
            "ductform, a library not below it"),
        ("a library including a plug-in fails",
         {"hostutil/u.cpp": '\n#include "tarvo/common/x.h"\n'},
         1, "hostutil/u.cpp:2: hostutil includes tarvo/common/x.h of tarvo, a plug-in"),
        ("libraries side by side include neither",
         {"partgeom/p.cpp": '#include "ductform/model/entity_model.h"\n'},
         1, "partgeom includes ductform/model/entity_model.h"),
        ("a test folder is left out",
         {"kxcomn/data/tests/t.cpp": '#include "ductform/model/entity_model.h"\n'},
         0, ""),
        ("an add-in on the frame with an entry of its own fails",
         {"AddIn/KxBox/app/exports.cpp": 'int HostModuleEntry(int message, void* appId)\n'},
         1, "AddIn/KxBox/app/exports.cpp:1: a module entry of its own"),
        ("an add-in on the frame binding Tarvo.arx by itself fails",
         {"AddIn/KxDim/app/main.cpp": 'auto m = host::FindLoadedModule(L"Tarvo.arx");\n'},
         1, "AddIn/KxDim/app/main.cpp:1: a binder of its own"),
        ("an add-in on the frame binding an export of Tarvo.arx by itself fails",
         {"AddIn/KXTA/app/main.cpp":
          'auto f = host::FindLoadedExportAs<Fn>(kMainModule, "KXAddinGetIniFile");\n'},
         1, "AddIn/KXTA/app/main.cpp:1: a binder of its own"),
        ("an add-in on the frame binding another module keeps it",
         {"AddIn/KXDrag3D/app/view.cpp": 'if (host::FindLoadedModule(kViewModule))\n'},
         0, ""),
        ("an add-in on the frame loading its language module fails",
         {"AddIn/KXEC/app/lang.cpp": 'host::LoadLanguageModule(own, id);\n'},
         1, "AddIn/KXEC/app/lang.cpp:1: a language loader of its own"),
        ("a folder not on the frame keeps its own",
         {"AddIn/Other/app/exports.cpp": 'int HostModuleEntry(int message, void* appId)\n'},
         0, ""),
    ]

    def test_cases(self):
        for case, files, code, text in self.CASES:
            with self.subTest(case), tempfile.TemporaryDirectory() as folder:
                root = Path(folder)
                make_tree(root, files)
                got, report = run_check(root)
                self.assertEqual(got, code, report)
                if text:
                    self.assertIn(text, report)
                else:
                    self.assertEqual(report, "")

    def test_a_listed_add_in_without_its_folder_is_reported(self):
        with tempfile.TemporaryDirectory() as folder:
            root = Path(folder)
            make_tree(root, {})
            (root / "AddIn" / "GuideLine").rmdir()
            code, report = run_check(root)
            self.assertEqual(code, 1)
            self.assertIn("AddIn/GuideLine: listed as on the frame, but the folder is missing",
                          report)

    def test_bad_arguments_give_the_usage(self):
        err = io.StringIO()
        with contextlib.redirect_stderr(err):
            self.assertEqual(library_layers.main(["library_layers.py", "count"]), 2)
        self.assertIn("Usage:", err.getvalue())


if __name__ == "__main__":
    unittest.main()
