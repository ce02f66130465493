#!/usr/bin/python3
"""Reads the P&ID attribute CSV goldens back as a spreadsheet reader would: python3's csv module
over CP932 text with CR LF line ends, every row's field count as its kind and pair count say,
and LibreOffice (when installed) importing the file whose text holds a comma with the same
fields. Run from any folder; LibreOffice's profile and output go to a temporary folder.

Usage: check_pid_csv.py   (the goldens are read from data/ beside this file)
"""
import csv
import io
import shutil
import subprocess
import tempfile
import unittest
from pathlib import Path

DATA = Path(__file__).resolve().parent / "data"


def rows_of(path: Path):
    raw = path.read_bytes()
    text = raw.decode("cp932")
    return raw, list(csv.reader(io.StringIO(text, newline="")))


def expected_fields(row):
    """The field count a row of its kind has: a route line "L,n" and n pairs; a point symbol ten;
    an outline symbol seven, m pairs and its angle."""
    if row[0] == "L":
        return 2 + 2 * int(row[1])
    if row[6] == "1" and len(row) == 10:
        return 10
    return 7 + 2 * int(row[6]) + 1


class Goldens(unittest.TestCase):
    def test_every_golden_is_cp932_with_crlf_and_whole_rows(self):
        goldens = sorted(DATA.glob("pid_*.csv"))
        self.assertGreaterEqual(len(goldens), 6)
        for path in goldens:
            with self.subTest(path.name):
                raw, rows = rows_of(path)
                self.assertTrue(raw.endswith(b"\r\n"))
                self.assertEqual(raw.count(b"\n"), raw.count(b"\r\n"), "a bare line feed")
                self.assertTrue(rows)
                for row in rows:
                    self.assertIn(row[0], ("L", "S"))
                    self.assertEqual(len(row), expected_fields(row), row)

    def test_a_text_with_a_comma_stays_one_field(self):
        _, rows = rows_of(DATA / "pid_comma.csv")
        self.assertEqual(rows, [["S", "P1", "ポンプ,横型", 'P-"7"', "10.00", "20.00", "1", "0.00",
                                 "0.00", "0.0"]])

    @unittest.skipUnless(shutil.which("soffice"), "soffice (LibreOffice) is not installed")
    def test_libreoffice_imports_the_same_fields(self):
        with tempfile.TemporaryDirectory() as work:
            work = Path(work)
            source = work / "pid_comma.csv"
            shutil.copyfile(DATA / "pid_comma.csv", source)
            # CSV import: comma separated, double-quoted texts, Shift_JIS (token 64); out as UTF-8.
            subprocess.run(["soffice", "--headless", f"-env:UserInstallation={(work / 'lo').as_uri()}",
                            "--infilter=CSV:44,34,64,1", "--convert-to",
                            "csv:Text - txt - csv (StarCalc):44,34,76", "--outdir",
                            str(work / "out"), str(source)],
                           check=True, capture_output=True, timeout=180)
            text = (work / "out" / "pid_comma.csv").read_text(encoding="utf-8-sig")
            rows = list(csv.reader(io.StringIO(text, newline="")))
            _, golden = rows_of(DATA / "pid_comma.csv")
            self.assertEqual(rows[0][:4], golden[0][:4])
            self.assertEqual(len(rows[0]), len(golden[0]))


if __name__ == "__main__":
    unittest.main()
