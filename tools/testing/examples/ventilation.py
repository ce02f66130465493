#!/usr/bin/python3
"""Checks what examples/ventilation.scr leaves in its output folder, with ezdxf (an independent
reader).

Usage: ventilation.py OUT_DIR
run_example.py calls prepare_data on the job's copy of the sample data first: the customer
variant, as for examples/room_sections.scr. ventilation.dxf must audit clean and hold the three
divisions with their KX_KUKAKU_ATTR records (on the N-value layer the office: N 10, area 12, 24
and 30 m3/h, and the kitchen traced from its tag: N 5, area 9, 36 m3/h; on the gas-use layer the
kitchen: 都市ガス, N 40, K 0.93, Q 12, 446.4 and 450 m3/h), and two table inserts on "_KX_作表枠" whose
blocks show the values where the tables put them: the gas table at (0, -500) with its fuel and
"40Kx12=446.4", the N-value table at (0, -3000) with "12.00", "10", "24.00" and "30", every text on
"_KX_作表文字". The dialogs' pictures must be there. One line per problem; exit 0 when there is
none, 1 otherwise.
"""
import sys
from pathlib import Path

sys.dont_write_bytecode = True
HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE.parent))
import example_checks  # noqa: E402

try:
    import ezdxf
except ImportError:
    print("ventilation: python3-ezdxf is not installed (./kx setup installs it)")
    sys.exit(1)

rooms = example_checks.load_example_check("room_sections")

NAME = "ventilation"
DIVISIONS = {
    "_KX_N値計算区画": [
        {"KROOM": "事務室", "KNVAL": "10", "KYAREA": "12", "KCALFURYO": "24", "KFIXFURYO": "30"},
        # traced from the kitchen's room tag, named by it
        {"KROOM": "厨房", "KNVAL": "5", "KYAREA": "9", "KCALFURYO": "36"},
    ],
    "_KX_ガス使用量計算区画": [
        {"KROOM": "厨房", "KNVAL": "40", "KGASS": "都市ガス", "KCOMMENT": "レンジフード",
         "KKVAL": "0.93", "KQVAL": "12", "KCALFURYO": "446.4", "KFIXFURYO": "450"},
    ],
}
TABLES = {
    -500.0: ["火を使用する室における換気計算表　燃料名：", "都市ガス(K=0.93m3/kWh)", "Q(kW)",
             "厨房", "12", "40Kx12=446.4", "450", "レンジフード"],
    -3000.0: ["N値計算表（建築基準法告示に基づく）", "Af(m2)", "事務室", "12.00", "10", "24.00",
              "30", "厨房", "9.00", "5", "36.00"],
}
PICTURES = ("main", "nvalue", "gas", "size")


def prepare_data(root: Path) -> None:
    """The customer variant in the job's copy of the main settings, as for room_sections."""
    rooms.prepare_data(root)


def record(entity) -> dict:
    if not entity.has_xdata("KX_KUKAKU_ATTR"):
        return {}
    items = [tag.value for tag in entity.get_xdata("KX_KUKAKU_ATTR") if tag.code == 1000]
    return dict(item.split("|", 1) for item in items if "|" in item)


def main() -> int:
    out = Path(sys.argv[1])
    problems = []
    try:
        doc = ezdxf.readfile(out / f"{NAME}.dxf")
    except (OSError, ezdxf.DXFError) as error:
        print(f"{NAME}: {NAME}.dxf cannot be read: {error}")
        return 1
    if doc.audit().has_errors:
        problems.append(f"{NAME}.dxf does not audit clean")
    msp = doc.modelspace()
    for layer, expected in DIVISIONS.items():
        divisions = [e for e in msp.query("LWPOLYLINE") if e.dxf.layer == layer]
        if len(divisions) != len(expected):
            problems.append(f"{len(divisions)} divisions on {layer}, expected {len(expected)}")
            continue
        for division, values in zip(divisions, expected):
            if not division.closed:
                problems.append(f"a division on {layer} is not closed")
            stored = record(division)
            for key, value in values.items():
                if stored.get(key) != value:
                    problems.append(f"{values['KROOM']} on {layer} holds {key}="
                                    f"{stored.get(key)!r}, expected {value!r}")
    inserts = {round(e.dxf.insert.y, 3): e for e in msp.query("INSERT")
               if e.dxf.layer == "_KX_作表枠"}
    for y, texts in TABLES.items():
        table = inserts.get(y)
        if table is None:
            problems.append(f"no table placed at (0, {y:g})")
            continue
        block = doc.blocks.get(table.dxf.name)
        shown = [e.dxf.text for e in block.query("TEXT")]
        for text in texts:
            if text not in shown:
                problems.append(f"the table at (0, {y:g}) does not show {text!r}")
        if any(e.dxf.layer != "_KX_作表文字" for e in block.query("TEXT")):
            problems.append(f"a text of the table at (0, {y:g}) is not on _KX_作表文字")
    for picture in PICTURES:
        if not (out / f"{NAME}-{picture}.png").is_file():
            problems.append(f"{NAME}-{picture}.png is missing")
    for problem in problems:
        print(f"{NAME}: {problem}")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
