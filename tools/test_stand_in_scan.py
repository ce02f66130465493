#!/usr/bin/python3
"""The stand-in checks on small made-up trees and listings: the scan of the sources for stand-ins
they do not declare, and the listing's rule that no stand-in of a loaded owner is left."""
import sys
import tempfile
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
import stand_in_scan  # noqa: E402
import stand_ins  # noqa: E402

SEAMS_HEADER = """// Routines a higher layer fills.
#pragma once
namespace tarvo::eng {
using DrawRoutine = int (*)(int);
void SetDrawRoutine(DrawRoutine routine);
int DrawThing(int piece);
bool CheckThing(int piece) noexcept;
}  // namespace tarvo::eng
"""

DECLARATION = ('const tarvo::StandInDeclaration kDrawStandIn{\n'
               '    tarvo::StandInKind::Refusal, "DrawThing", tarvo::owner::kSomeEngine};\n')


def make_tree(root: Path, files: dict, exceptions: str | None = None):
    files = {"tarvo/eng/core/thing_seams.h": SEAMS_HEADER, **files}
    for name, text in files.items():
        path = root / name
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(text, encoding="utf-8")
    if exceptions is not None:
        path = root / stand_in_scan.EXCEPTIONS
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(exceptions, encoding="utf-8")


class ScanCases(unittest.TestCase):
    # (case, files, exceptions, the report lines expected, each named by a text it holds)
    CASES = [
        ("a seam that only refuses, undeclared",
         {"tarvo/eng/core/thing.cpp": "int DrawThing(int /*piece*/)\n{\n    return -1;\n}\n"},
         None, ["thing.cpp: DrawThing: does nothing or only answers failure"]),
        ("a seam with an empty body and its argument cast away, undeclared",
         {"tarvo/eng/core/thing.cpp": "bool CheckThing(int piece) noexcept\n{\n"
                                      "    (void)piece;\n    return false;\n}\n"},
         None, ["CheckThing: does nothing"]),
        ("the same seam declared where it stands",
         {"tarvo/eng/core/thing.cpp": DECLARATION + "int DrawThing(int) { return -1; }\n"},
         None, []),
        ("a seam that forwards to its routine",
         {"tarvo/eng/core/thing.cpp": "int DrawThing(int piece)\n{\n"
                                      "    return Routine() != nullptr ? Routine()(piece) : -1;\n}\n"},
         None, []),
        ("a test may stub a seam",
         {"tarvo/eng/tests/thing_test.cpp": "int DrawThing(int) { return -1; }\n"},
         None, []),
        ("a command that says it is not available, undeclared",
         {"tarvo/eng/commands.cpp": 'void Run() { Print(L"KX_X is not available yet"); }\n'},
         None, ["commands.cpp: KX_X is not available yet: says it is not available"]),
        ("a recorder of calls, undeclared",
         {"tarvo/eng/builder.cpp": "const std::vector<BuilderCall>& BuilderCalls()\n"
                                   "{\n    return Calls();\n}\n"},
         None, ["builder.cpp: BuilderCalls: records its calls"]),
        ("an undeclared seam left on purpose, with its reason",
         {"tarvo/eng/core/thing.cpp": "int DrawThing(int) { return -1; }\n"},
         "# FILE | NAME | reason\ntarvo/eng/core/thing.cpp | DrawThing | answers for a test\n", []),
        ("an exception that matches nothing any more",
         {"tarvo/eng/core/thing.cpp": "int DrawThing(int piece) { return Draw(piece); }\n"},
         "tarvo/eng/core/thing.cpp | DrawThing | answers for a test\n",
         ["SCAN_EXCEPTIONS:1: DrawThing in tarvo/eng/core/thing.cpp is no longer found"]),
    ]

    def test_cases(self):
        for case, files, exceptions, expected in self.CASES:
            with self.subTest(case), tempfile.TemporaryDirectory() as scratch:
                root = Path(scratch)
                make_tree(root, files, exceptions)
                report = stand_in_scan.scan(root)
                self.assertEqual(len(report), len(expected), report)
                for line, text in zip(report, expected):
                    self.assertIn(text, line)

    def test_a_malformed_exception_names_its_line(self):
        with tempfile.TemporaryDirectory() as scratch:
            root = Path(scratch)
            make_tree(root, {}, "tarvo/eng/core/thing.cpp | DrawThing\n")
            with self.assertRaisesRegex(ValueError, r"SCAN_EXCEPTIONS:1: expected"):
                stand_in_scan.scan(root)


def row(kind, owner_state, fill="-", owner="Some engine"):
    return {"module": "Tarvo.arx", "kind": kind, "name": f"a {kind}", "where": "tarvo/x.cpp:1",
            "owner": owner, "owner_state": owner_state, "fill": fill}


class ListingCases(unittest.TestCase):
    # (case, row, whether it is a problem)
    CASES = [
        ("a filled registry of a loaded owner", row("registry", "loaded", "filled"), False),
        ("an empty registry of a loaded owner", row("registry", "loaded", "empty"), True),
        ("an empty registry of an absent owner", row("registry", "absent", "empty"), False),
        ("a refusal of a loaded owner", row("refusal", "loaded"), True),
        ("a recorder of a loaded owner", row("recorder", "loaded"), True),
        ("a command of a loaded owner", row("command", "loaded"), True),
        ("a refusal of an absent owner", row("refusal", "absent"), False),
        ("a stand-in without an owner", row("refusal", "absent", owner=" "), True),
    ]

    def test_cases(self):
        for case, listed, problem in self.CASES:
            with self.subTest(case):
                self.assertEqual(bool(stand_ins.problems_of([listed])), problem)


if __name__ == "__main__":
    unittest.main()
