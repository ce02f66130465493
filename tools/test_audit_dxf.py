#!/usr/bin/python3
"""The audit of every written drawing: a content found clean before in the run is not read again,
and only that content."""
import contextlib
import io
import os
import sys
import tempfile
import unittest
from pathlib import Path
from unittest import mock

sys.path.insert(0, str(Path(__file__).resolve().parent))
import audit_dxf  # noqa: E402
import ezdxf  # noqa: E402


def run_audit(folder: Path, *options: str):
    """The exit code, the printed lines and the files the audit read."""
    printed, read = io.StringIO(), []
    real_audit = audit_dxf.audit

    def reading(path):
        read.append(Path(path).name)
        return real_audit(path)

    # One worker in this process, so the files it reads can be counted.
    with mock.patch.object(audit_dxf, "ProcessPoolExecutor", FakePool), \
            mock.patch.object(audit_dxf, "audit", reading), contextlib.redirect_stdout(printed):
        status = audit_dxf.main([*options, str(folder)])
    return status, printed.getvalue().splitlines(), sorted(read)


class FakePool:
    def __init__(self, max_workers):
        pass

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        return False

    def map(self, function, items, chunksize=1):
        return map(function, items)


class AuditMarks(unittest.TestCase):
    def setUp(self):
        scratch = tempfile.TemporaryDirectory()
        self.addCleanup(scratch.cleanup)
        self.root = Path(scratch.name)
        self.out = self.root / "out"
        self.out.mkdir()
        doc = ezdxf.new()
        doc.modelspace().add_line((0, 0), (10, 0))
        doc.saveas(self.out / "clean.dxf")
        (self.out / "copy.dxf").write_bytes((self.out / "clean.dxf").read_bytes())
        doc.modelspace().add_blockref("NOT_DEFINED", (0, 0))
        doc.saveas(self.out / "broken.dxf")
        self.marks = self.root / "marks"

    def test_without_marks_every_content_is_read_once(self):
        with mock.patch.dict(os.environ, {}, clear=False):
            os.environ.pop("KX_AUDITED_DRAWINGS", None)
            audit_dxf.mark_clean(self.out / "clean.dxf")  # keeps nothing without a folder
            status, lines, read = run_audit(self.out)
        self.assertEqual(status, 1)
        self.assertEqual(read, ["broken.dxf", "clean.dxf"])
        self.assertIn("audit_dxf: 3 file(s) of 2 distinct content(s), 0 of them audited clean "
                      "before in this run, 1 failed", lines)

    def test_a_marked_content_is_not_read_again_and_no_other(self):
        with mock.patch.dict(os.environ, {"KX_AUDITED_DRAWINGS": str(self.marks)}):
            audit_dxf.mark_clean(self.out / "clean.dxf")
            status, lines, read = run_audit(self.out)
            self.assertEqual(read, ["broken.dxf"])
            self.assertEqual(status, 1, "the broken drawing still fails")
            self.assertIn(f"ok   {self.out / 'copy.dxf'}", lines)
            # The same name with another content is read again.
            (self.out / "clean.dxf").write_bytes((self.out / "broken.dxf").read_bytes())
            status, lines, read = run_audit(self.out)
            self.assertEqual(read, ["broken.dxf"])
            self.assertIn(f"FAIL {self.out / 'clean.dxf'}", lines)

    def test_an_audit_that_marks_leaves_only_the_clean_content_for_the_last_one(self):
        with mock.patch.dict(os.environ, {"KX_AUDITED_DRAWINGS": str(self.marks)}):
            status, lines, read = run_audit(self.out, "--mark-clean")
            self.assertEqual((status, read), (1, ["broken.dxf", "clean.dxf"]))
            self.assertEqual(len(list(self.marks.iterdir())), 1, "the clean content alone")
            status, lines, read = run_audit(self.out)
            self.assertEqual(read, ["broken.dxf"])
            self.assertEqual(status, 1, "the broken drawing fails the last audit too")
            self.assertIn(f"ok   {self.out / 'clean.dxf'}", lines)


if __name__ == "__main__":
    unittest.main()
