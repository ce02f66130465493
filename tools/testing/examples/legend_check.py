#!/usr/bin/python3
"""Checks what examples/legend_check.scr leaves in its output folder, with ezdxf and Python's own
CSV reader (independent readers).

Usage: legend_check.py OUT_DIR
legend_check.dxf (the job's a.dxf) must hold the two samples made legends (KX_WIREHANREI, kinds 2
and 3), the placed legend row of the kind 4 that only b.dxf has (a route block with KX_WIREHANREI,
KX_WIREJOSU "4","1.0" and the source piece's KX_LINK and KX_ATTR, lineweight 30, its text
"未定義" after it), the check labels "IV1.6-2C" and "IV2.0-3C" and the marks of the pieces whose
spec stays open on _KX_REPORTCHECK, and a new drawing group id. b.dxf and c.dxf, which joined the
group, must carry that id, each with its backup beside it holding the drawing as it was (its
former id). Every drawing audits clean, the backups and the wire-count mark 4.dxf made for the
kind too, and 凡例文字列変換結果.csv parses as CSV in CP932
with four columns per row. One line per problem; exit 0 when there is none, 1 otherwise.
"""
import csv
import io
import sys
from pathlib import Path

try:
    import ezdxf
except ImportError:
    print("legend_check: python3-ezdxf is not installed (./kx setup installs it)")
    sys.exit(1)

FORMER_GROUP = "PICKUP:20260105-093000"
EARLIER_GROUP = "PICKUP:20251201-080000"  # c.dxf's, from an earlier floor set
KEPT_FILES = (
    "Drawings/wiring_legends/b.dxf",
    "Drawings/wiring_legends/b.bak",
    "Drawings/wiring_legends/c.dxf",
    "Drawings/wiring_legends/c.bak",
    "System/配線条数/4.dxf",
    "System/Custom/Pickup/凡例文字列変換結果.csv",
)
CHECK_LAYER = "_KX_REPORTCHECK"


def prepare_data(root: Path) -> None:
    """The kind 4 has no mark file yet: the legend check makes it. c.dxf belongs to an earlier
    floor set, so it is not yet a check target and the group dialog adds it."""
    (root / "System" / "配線条数" / "4.dxf").unlink(missing_ok=True)
    c = root / "Drawings" / "wiring_legends" / "c.dxf"
    stamp = ("PICKUP_GID=" + FORMER_GROUP).encode("utf-8")
    text = c.read_bytes()
    if text.count(stamp) != 1:
        raise SystemExit(f"legend_check: {c.name} does not carry the group id {FORMER_GROUP} once")
    c.write_bytes(text.replace(stamp, ("PICKUP_GID=" + EARLIER_GROUP).encode("utf-8")))


def strings(entity, app):
    if not entity.has_xdata(app):
        return None
    return [value for code, value in entity.get_xdata(app) if code == 1000]


def group_id(doc):
    props = doc.rootdict.get("DWGPROPS")
    if props is None:
        return None
    for code, value in props.tags:
        if code == 300 and str(value).startswith("PICKUP_GID="):
            return str(value).split("=", 1)[1]
    return None


def read_audited(path: Path, problems):
    if not path.is_file():
        problems.append(f"{path.name}: not there")
        return None
    doc = ezdxf.readfile(path)
    if doc.audit().has_errors:
        problems.append(f"{path.name}: audit errors")
    return doc


def check_drawing(doc, problems):
    msp = doc.modelspace()
    legends = {}
    placed = []
    for insert in msp.query("INSERT"):
        record = strings(insert, "KX_WIREHANREI")
        if record is None:
            continue
        if strings(insert, "KX_WIREJOSU") is not None:
            placed.append(insert)
        else:
            legends[record[0]] = insert
    if sorted(legends) != ["2", "3"]:
        problems.append(f"legend_check.dxf: legends made of the kinds {sorted(legends)}, not 2 and 3")
    if len(placed) != 1:
        problems.append(f"legend_check.dxf: {len(placed)} placed legend rows, not 1")
    else:
        row = placed[0]
        if strings(row, "KX_WIREJOSU") != ["4", "1.0"]:
            problems.append(f"legend_check.dxf: the row's KX_WIREJOSU is {strings(row, 'KX_WIREJOSU')}")
        if (strings(row, "KX_WIREHANREI") or [""])[0] != "4":
            problems.append("legend_check.dxf: the row's KX_WIREHANREI does not name the kind 4")
        for app in ("KX_LINK", "KX_ATTR"):
            if not strings(row, app):
                problems.append(f"legend_check.dxf: the row carries no {app} of its source piece")
        if row.dxf.get("lineweight") != 30:
            problems.append(f"legend_check.dxf: the row's lineweight is {row.dxf.get('lineweight')}")
        x, y = row.dxf.insert.x, row.dxf.insert.y
        if (round(x), round(y)) != (20000, -3000):
            problems.append(f"legend_check.dxf: the row lies at {x}, {y}, not at the picked point")
        texts = [t for t in msp.query("TEXT") if t.dxf.text == "未定義"]
        if not texts or texts[0].dxf.insert.x <= x:
            problems.append("legend_check.dxf: the row's text is missing or not after its sample")
    labels = {t.dxf.text for t in msp.query("TEXT") if t.dxf.layer == CHECK_LAYER}
    for label in ("IV1.6-2C", "IV2.0-3C"):
        if label not in labels:
            problems.append(f"legend_check.dxf: no check label {label}")
    marks = [i for i in msp.query("INSERT") if i.dxf.layer == CHECK_LAYER]
    if not marks:
        problems.append("legend_check.dxf: no mark of a piece whose spec stays open")
    return group_id(doc)


def check_conversion_file(path: Path, problems):
    if not path.is_file():
        problems.append(f"{path.name}: not written")
        return
    text = path.read_bytes().decode("cp932")
    rows = [r for r in csv.reader(io.StringIO(text)) if r and not r[0].startswith("#")]
    if not rows:
        problems.append(f"{path.name}: no row")
    for number, row in enumerate(rows, 1):
        if len(row) != 4:
            problems.append(f"{path.name}: row {number} has {len(row)} columns")


def check_stamped(out: Path, name, former, new_group, problems):
    """NAME.dxf carries the new group id; NAME.bak, its backup, is the drawing with its former id."""
    doc = read_audited(out / f"{name}.dxf", problems)
    if doc is not None and group_id(doc) != new_group:
        problems.append(f"{name}.dxf: group id {group_id(doc)}, not the new {new_group}")
    backup = read_audited(out / f"{name}.bak", problems)
    if backup is not None and group_id(backup) != former:
        problems.append(f"{name}.bak: group id {group_id(backup)}, not the drawing's former {former}")


def main(out_dir):
    out = Path(out_dir)
    problems = []
    doc = read_audited(out / "legend_check.dxf", problems)
    new_group = check_drawing(doc, problems) if doc is not None else None
    if new_group in (None, FORMER_GROUP):
        problems.append(f"legend_check.dxf: group id {new_group}, not a new one")
    for name, former in (("b", FORMER_GROUP), ("c", EARLIER_GROUP)):
        check_stamped(out, name, former, new_group, problems)
    read_audited(out / "4.dxf", problems)
    check_conversion_file(out / "凡例文字列変換結果.csv", problems)
    for problem in problems:
        print(problem)
    return 1 if problems else 0


if __name__ == "__main__":
    if len(sys.argv) != 2:
        print(__doc__)
        sys.exit(2)
    sys.exit(main(sys.argv[1]))
