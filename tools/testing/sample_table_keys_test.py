#!/usr/bin/python3
"""The sample tables under data/ carry the keys the programs read from them: one list of table
files and the keys each must carry, every equipment list's drawing for the add-in placement
(SSDNM) beside it, and the drawings SDNM and SSDNM name holding lines of their display.

Run: /usr/bin/python3 tools/testing/sample_table_keys_test.py
"""
import re
import unittest
from pathlib import Path

DATA = Path(__file__).resolve().parents[2] / "data"
EQUIPMENT = Path("Parts/機器")

# The table files and the keys each must carry.
REQUIRED_KEYS = [
    *[(EQUIPMENT / name, ("SSNM", "SSDNM")) for name in (
        "ポンプ/P100.csv", "ポンプ/PUMP-A.csv", "空調機器/ファン/FAN.csv", "空調機器/ファン/PDAMPER.csv",
        "空調機器/ファン/AC-B.csv", "空調機器/AC-A.csv", "換気機器/FAN-B.csv", "照明/LT-A.csv",
        "照明/PLT-B.csv", "箱型機器/BOX.csv", "可変機器/VP-1.csv")],
]

ITEM_ID = re.compile(r"[A-Z][A-Z0-9]{3,4}")


def items(path):
    """(key, value) of each row of a "|" table in CP932; a row's key is its third field when it
    starts with the two name columns, else its first."""
    rows = []
    for line in path.read_bytes().decode("cp932").splitlines():
        fields = line.split("|")
        if len(fields) > 3 and ITEM_ID.fullmatch(fields[2]):
            rows.append((fields[2], fields[3]))
        elif len(fields) > 1:
            rows.append((fields[0], fields[1]))
    return rows


def lines_on_layer(drawing, layer):
    """Whether the drawing's entities section holds an entity on the layer (group code 8)."""
    lines = [line.strip() for line in drawing.read_bytes().decode("cp932", "replace").splitlines()]
    inside = False
    for code, value in zip(lines[0::2], lines[1::2]):
        if code == "2" and value == "ENTITIES":
            inside = True
        elif code == "0" and value == "ENDSEC":
            inside = False
        elif inside and code == "8" and value == layer:
            return True
    return False


def equipment_lists():
    return sorted(p for p in (DATA / EQUIPMENT).rglob("*.csv") if p.name != "ソート順定義.csv")


class SampleTableKeys(unittest.TestCase):
    def test_each_table_carries_its_keys(self):
        for relative, keys in REQUIRED_KEYS:
            with self.subTest(table=str(relative)):
                path = DATA / relative
                self.assertTrue(path.is_file(), f"{relative} is missing")
                found = [key for key, _ in items(path)]
                for key in keys:
                    self.assertIn(key, found, f"{relative} has no {key} row")

    def test_every_equipment_list_names_a_double_line_drawing_beside_it(self):
        lists = equipment_lists()
        self.assertGreaterEqual(len(lists), 10)
        for path in lists:
            with self.subTest(table=str(path.relative_to(DATA))):
                values = dict(items(path))
                self.assertIn("SSNM", values)
                name = values.get("SSDNM", "")
                self.assertTrue(name, "no SSDNM row")
                # A name beginning with P is a parametric code, drawn without a drawing file.
                if not name.startswith("P"):
                    self.assertTrue(list(path.parent.glob(f"{name}-*.dxf")),
                                    f"no drawing {name}-<view>.dxf beside the list")

    def test_drawing_names_that_are_not_codes_name_drawings_for_their_display(self):
        # The add-in placement keeps layer "2" of SDNM's drawing (double-line) and layer "1" of
        # SSDNM's (single-line); a name beginning with P is a parametric code to it.
        for path in equipment_lists():
            values = dict(items(path))
            for key, layer in (("SDNM", "2"), ("SSDNM", "1")):
                name = values.get(key, "")
                if not name or name.startswith("P"):
                    continue
                with self.subTest(table=str(path.relative_to(DATA)), key=key):
                    drawings = sorted(path.parent.glob(f"{name}-*.dxf"))
                    self.assertTrue(drawings, f"no drawing {name}-<view>.dxf beside the list")
                    for drawing in drawings:
                        self.assertTrue(lines_on_layer(drawing, layer),
                                        f"{drawing.name} has no lines on layer {layer}")


if __name__ == "__main__":
    unittest.main()
