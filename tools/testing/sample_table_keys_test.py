#!/usr/bin/python3
"""The sample tables under data/ carry the keys the programs read from them: one list of table
files and the keys each must carry, every equipment list's drawing for the add-in placement
(SSDNM) beside it, the drawings SDNM and SSDNM name holding lines of their display, and a double-line elbow, tee and
reducer drawing for every size the pipe route tables offer, and the conduit library's systems and
route tables with their materials, sizes and elbows.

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

# Lists whose SDNM names a drawing of another folder (the fan-coil FCU of 空調機器): the palette's
# double-line listing leaves them out, and so the add-in's double-line placement fails on them.
SDNM_ELSEWHERE = {"空調機器/ファン/AC-B.csv", "換気機器/FAN-B.csv"}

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


def layers_of(drawing):
    """The layers (group code 8) of the drawing's entities."""
    lines = [line.strip() for line in drawing.read_bytes().decode("cp932", "replace").splitlines()]
    inside = False
    layers = set()
    for code, value in zip(lines[0::2], lines[1::2]):
        if code == "2" and value == "ENTITIES":
            inside = True
        elif code == "0" and value == "ENDSEC":
            inside = False
        elif inside and code == "8":
            layers.add(value)
    return layers


def pipe_route_sizes():
    """The plain sizes of the size tables (System/材質/<material>-RT.csv) of the materials the
    pipe route tables' material lists (.mtl) name, smallest first."""
    materials = set()
    for listing in (DATA / "Parts/経路/配管").rglob("*.mtl"):
        text = listing.read_bytes().decode("cp932").replace("\r", "").replace("\n", "|")
        materials.update(m.strip() for m in text.split("|") if m.strip())
    sizes = set()
    for material in materials:
        table = DATA / "System/材質" / f"{material}-RT.csv"
        if table.is_file():
            for line in table.read_bytes().decode("cp932").splitlines():
                size = line.split("|", 1)[0].strip()
                if size.isdigit():
                    sizes.add(int(size))
    return [str(size) for size in sorted(sizes)]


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
        # The add-in placement keeps what is not on layer "1" of SDNM's drawing (double-line) and
        # what is not on "2" of SSDNM's (single-line). A name beginning with P is a parametric code
        # for a part with its parameters (SPRM, SPNM or the set <list>1.csw).
        for path in equipment_lists():
            values = dict(items(path))
            parametric = bool(values.get("SPRM") or values.get("SPNM") or
                              path.with_name(path.stem + "1.csw").is_file())
            for key, dropped in (("SDNM", "1"), ("SSDNM", "2")):
                name = values.get(key, "")
                if not name or (parametric and name.startswith("P")):
                    continue
                if key == "SDNM" and str(path.relative_to(DATA / EQUIPMENT)) in SDNM_ELSEWHERE:
                    continue
                with self.subTest(table=str(path.relative_to(DATA)), key=key):
                    drawings = sorted(path.parent.glob(f"{name}-*.dxf"))
                    self.assertTrue(drawings, f"no drawing {name}-<view>.dxf beside the list")
                    for drawing in drawings:
                        self.assertTrue(layers_of(drawing) - {dropped, "11"},
                                        f"{drawing.name} has nothing to show without layer "
                                        f"{dropped}")

    def test_every_pipe_size_has_its_double_line_elbows_tee_and_reducer(self):
        sizes = pipe_route_sizes()
        self.assertIn("65", sizes)
        folder = DATA / "Parts/経路部品/配管継手/複線"
        for smaller, size in zip([None] + sizes, sizes):
            names = [f"L{size}x{size}-01.dxf", f"45L{size}x{size}-01.dxf",
                     f"T{size}x{size}x{size}-01.dxf"]
            if smaller is not None:
                names.append(f"S{size}x{smaller}-01.dxf")
            for name in names:
                with self.subTest(size=size, drawing=name):
                    self.assertTrue((folder / name).is_file(), f"no double-line drawing {name}")
                    self.assertIn("2", layers_of(folder / name),
                                    f"{name} has no double-line lines")

    def test_the_conduit_library_lists_systems_whose_tables_carry_what_a_run_needs(self):
        library = DATA / "Parts/経路/電線管"
        systems = order_names(library / "電線管.odr")
        self.assertGreaterEqual(len(systems), 2)
        names = dict(items(DATA / "System/管路材名称.csv"))
        elbows = DATA / "Parts/経路部品/配管継手/複線"
        for system in systems:
            titles = order_names(library / system / f"{system}.odr")
            self.assertTrue(titles, f"{system} lists no route table")
            for title in titles:
                with self.subTest(system=system, table=title):
                    folder = library / system / title
                    values = dict(items(folder / f"{title}.csv"))
                    for key in ("S501", "S401", "S040", "S502", "SNAM"):
                        self.assertTrue(values.get(key), f"{title}.csv has no {key}")
                    self.assertTrue((folder / f"{title}.pro").is_file())
                    material = values["S040"]
                    self.assertIn(material, (folder / "材質定義.mtl").read_bytes().decode("cp932"))
                    self.assertEqual(names.get(material), values["SNAM"],
                                     "the take-off names the material as the route table does")
                    for size in material_sizes(material):
                        for name in (f"L{size}x{size}-01.dxf", f"45L{size}x{size}-01.dxf"):
                            self.assertTrue((elbows / name).is_file(), f"no elbow {name}")


def order_names(path):
    """The names of an .odr display order, in their order."""
    rows = [line.split("|") for line in path.read_bytes().decode("cp932").splitlines()
            if line and not line.startswith("#")]
    return [row[0] for row in sorted(rows, key=lambda row: int(row[1]))]


def material_sizes(material):
    table = DATA / "System/材質" / f"{material}-RT.csv"
    return [line.split("|", 1)[0] for line in table.read_bytes().decode("cp932").splitlines()
            if line.split("|", 1)[0].strip().isdigit()]


if __name__ == "__main__":
    unittest.main()
