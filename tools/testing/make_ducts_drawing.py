#!/usr/bin/python3
"""Writes data/Drawings/ducts.dxf, the supply duct network examples/duct_loss.scr computes the
pressure loss of, by letting the main plug-in draw it in hostcad as a user would.

On a new drawing (A3 at 1:50, its frame from (0,0) to (21000,14850)) the duct palette draws
single-line rectangular supply ducts (給気, 低圧, GI) at 2700: a 600 x 300 run from (2000,8000)
to (10000,8000) and up to (10000,12000), with an elbow at the corner (its parameters "R2:300"),
and a branch from the middle of the first run at (6000,8000) down to (6000,3000) on a tee:
behind the tee about 8 m of straight duct one way and 5 m the other, all in one route group. A
round duct goes on from (10000,12000) to (10000,14000) and a 500 x 300 one from (6000,3000) to
(6000,1000), each drawn on its own and so in a route group of its own; a double-line branch
leaves the side branch at (6000,5000) to (8000,5000).

Then, written in with ezdxf as the designer leaves the drawing: the air-conditioning unit
KK-AC01 (S502 "A010", no air volume of its own: S107 and S106 "-") at (2000,8000) with its
connection point where the run begins, joined to the run's route group, and on every duct part its element kind (S502 "A030" for straight
pieces, "A020" for fittings), its air volume S107 and an empty pressure loss S108.

Usage: make_ducts_drawing.py HOSTCAD BUILD_DIR [OUT.dxf]
  HOSTCAD    build/run/host/app/hostcad (./kx run builds it)
  BUILD_DIR  the tree whose modules are loaded (build/run)
  OUT.dxf    default data/Drawings/ducts.dxf of this repository
"""
import shutil
import sys
import tempfile
from pathlib import Path

sys.dont_write_bytecode = True
ROOT = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(Path(__file__).resolve().parent))
import make_addin_probe_drawing as probe  # noqa: E402

UNIT_BLOCK = "KK-AC01"
UNIT_AT = (2000.0, 8000.0)
# Air volumes (m3/h): the main run carries the unit's whole volume, the side branch a third.
MAIN_VOLUME = "3600"
BRANCH_VOLUME = "1200"

ROUTES = """\
@load Tarvo.arx
@new "Template/kx.dxf"
KX_VIEW_DUCT
@esc
@ui "ﾀﾞｸﾄ" 401 select "角ダクト"
@ui "ﾀﾞｸﾄ" 402 select "給気"
@ui "ﾀﾞｸﾄ" 430 select "低圧"
@ui "ﾀﾞｸﾄ" 435 select "GI"
@ui "ﾀﾞｸﾄ" 409 select "600"
@ui "ﾀﾞｸﾄ" 410 select "300"
@ui "ﾀﾞｸﾄ" 406 set "2700"
@ui "ﾀﾞｸﾄ" 431 select "下端"
@ui "ﾀﾞｸﾄ" 412 check 0
@ui "ﾀﾞｸﾄ" 404 select "Shape3"
@ui "ﾀﾞｸﾄ" 413 click
2000,8000
@move 7000,8000
@move 10000,8000
10000,8000
@move 10000,10000
@move 10000,12000
10000,12000

@ui "ﾀﾞｸﾄ" 413 click
@click 6000,8000 shift

@move 6000,5500
@move 6000,3000
6000,3000

@ui "ﾀﾞｸﾄ" 401 select "丸ダクト"
@ui "ﾀﾞｸﾄ" 413 click
10000,12000
@move 10000,13000
@move 10000,14000
10000,14000

@ui "ﾀﾞｸﾄ" 401 select "角ダクト"
@ui "ﾀﾞｸﾄ" 409 select "500"
@ui "ﾀﾞｸﾄ" 413 click
6000,3000
@move 6000,2000
@move 6000,1000
6000,1000

@ui "ﾀﾞｸﾄ" 409 select "600"
@ui "ﾀﾞｸﾄ" 412 check 1
@ui "ﾀﾞｸﾄ" 413 click
@click 6000,5000 shift

@move 7000,5000
@move 8000,5000
8000,5000

"""


def part_name(doc, insert) -> str:
    """The part name: KX_ELEMENT element 0 of the reference's block, else the block's name."""
    record = doc.blocks.get(insert.dxf.name).block_record
    if record.has_xdata("KX_ELEMENT"):
        return next(v for c, v in record.get_xdata("KX_ELEMENT") if c == 1000)
    return insert.dxf.name


def set_attributes(insert, values: dict) -> None:
    """Gives the KX_ATTR record the values, each replacing its entry's value or added at the end
    with the record's count brought up to date."""
    record = [v for c, v in insert.get_xdata("KX_ATTR") if c == 1000]
    for key, value in values.items():
        for number, entry in enumerate(record[1:], start=1):
            fields = entry.split("|")
            if fields[0] == key:
                fields[1] = value
                record[number] = "|".join(fields)
                break
        else:
            record.append(f"{key}|{value}|0|0|99|1|")
    head = record[0].split("|")
    head[0] = str(len(record) - 1)
    record[0] = "|".join(head)
    insert.set_xdata("KX_ATTR", [(1000, text) for text in record])


def finish(path: str) -> None:
    """The unit, the element kinds, air volumes and loss entries, written into the drawing."""
    import ezdxf  # Debian's python3-ezdxf, as the example checks use

    doc = ezdxf.readfile(path)
    msp = doc.modelspace()
    parts = [e for e in msp if e.dxftype() == "INSERT" and e.has_xdata("KX_ATTR")
             and part_name(doc, e).startswith(("RT", "RB"))]
    for insert in parts:
        name = part_name(doc, insert)
        side = insert.dxf.insert.y < 7900
        set_attributes(insert, {"S502": "A030" if name.startswith("RT") else "A020",
                                "S107": BRANCH_VOLUME if side else MAIN_VOLUME, "S108": ""})
    if UNIT_BLOCK not in doc.blocks:
        unit = doc.blocks.new(UNIT_BLOCK)
        unit.add_lwpolyline([(-1200, -600), (0, -600), (0, 600), (-1200, 600)], close=True)
        unit.add_line((-1200, -600), (0, 600))
        unit.add_line((-1200, 600), (0, -600))
        if "_KX_CONNECT" not in doc.layers:
            doc.layers.add("_KX_CONNECT")
        unit.add_point((0, 0), dxfattribs={"layer": "_KX_CONNECT"})
    unit_ref = msp.add_blockref(UNIT_BLOCK, UNIT_AT)
    unit_ref.set_xdata("KX_LINK", [(1000, "2|空調機器|給気|SA||0|Continuous|35|CONTINUOUS|30|0|")])
    unit_ref.set_xdata("KX_ATTR", [(1000, text) for text in (
        f"4|{UNIT_BLOCK}|1.00|", "SSNM|AC-1|0|1|1|1|", "S502|A010|0|1|2|1|",
        "S107|-|0|1|3|1|", "S106|-|0|1|4|1|")])
    # The unit joins the route group of the piece it stands at, the run from the unit.
    at_unit = {p.dxf.handle for p in parts if p.dxf.insert.isclose((*UNIT_AT, 0), abs_tol=1)}
    for _name, group in doc.groups:
        if any(e.dxf.handle in at_unit for e in group):
            group.extend([unit_ref])
            break
    scratch = Path(path).with_suffix(".tmp.dxf")
    doc.saveas(scratch)
    scratch.replace(path)


def main(hostcad: str, build_dir: str, out: str) -> int:
    with tempfile.TemporaryDirectory(prefix="kx-ducts-drawing-") as scratch:
        routes = probe.run_hostcad(hostcad, build_dir, Path(scratch), "ducts", probe.PAPER_KEYS,
                                   ROUTES)
        if routes is None:
            return 1
        shutil.copyfile(routes, out)
    finish(out)
    print(f"make_ducts_drawing: wrote {out}")
    return 0


if __name__ == "__main__":
    if len(sys.argv) not in (3, 4):
        print(__doc__)
        sys.exit(2)
    target = sys.argv[3] if len(sys.argv) == 4 else str(ROOT / "data" / "Drawings" / "ducts.dxf")
    sys.exit(main(sys.argv[1], sys.argv[2], target))
