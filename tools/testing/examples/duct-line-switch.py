#!/usr/bin/python3
"""Checks what examples/duct-line-switch.scr leaves in its output folder, with ezdxf (an
independent reader) and the pictures' ink.

Usage: duct-line-switch.py OUT_DIR
The job draws a route double-line from the duct palette (45-degree elbows, an elbow, a tap tee, a
tee, and a round duct joined through an elbow and a rectangular-to-round transition), saves it as before.dxf, switches it to single-line (single.dxf) and back to double-line
(duct-line-switch.dxf). All
three drawings must audit clean. Every fitting kind named in KINDS must be in before.dxf, and a straight piece of
the round run must carry the round duct's records (S016 MARU, S120 200, its type and material); every
fitting of before.dxf must be in both later drawings under its handle with its KX_DUCTPARA list
unchanged, item for item (the double-line program code among them), and with the single/double
flag (the last field of its KX_LINK record) 0 in single.dxf and 1 after the switch back; the
straight pieces must be named "RT-" in single.dxf and "RTM-" in the other two. The pictures must
show ink. One line per problem; exit 0 when there is none, 1 otherwise.
"""
import sys
from pathlib import Path

sys.dont_write_bytecode = True
HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE.parent))
import example_checks  # noqa: E402
import png_ink  # noqa: E402

try:
    import ezdxf  # noqa: F401
except ImportError:
    print("duct-line-switch: python3-ezdxf is not installed (./kx setup installs it)")
    sys.exit(1)

# The readers of the route example's own check (audit, records, names).
route = example_checks.load_example_check("duct-route")

NAME = "duct-line-switch"
BEFORE, SINGLE, AFTER = "before.dxf", "single.dxf", f"{NAME}.dxf"
# The fitting kinds the palette drew, by the start of their part names.
KINDS = ("RB45L", "RBL", "RBTH", "RBT", "RBVA")
PICTURES = ("before.png", "single.png", "after.png", f"{NAME}.png")
WHITE = (255, 255, 255)


def link_flag(ref):
    """The single/double flag: the last field before the KX_LINK record's closing "|"."""
    link = route.xdata(ref, "KX_LINK")
    if not link:
        return None
    fields = link[0].split("|")
    return fields[-2] if len(fields) >= 2 else None


def route_parts(doc):
    """Handle -> (part name, KX_DUCTPARA list, flag) of every route piece and fitting."""
    parts = {}
    for ref in doc.modelspace().query("INSERT"):
        name = route.element_name(doc, ref.dxf.name)
        if name.startswith("RB") or name.startswith("RT"):
            parts[ref.dxf.handle] = (name, route.xdata(ref, "KX_DUCTPARA"), link_flag(ref))
    return parts


def check_kinds(before, problems):
    for kind in KINDS:
        # "RBL" must not count the 45-degree elbows "RB45L"; a name's kind is its text up to "-".
        if not any(name.split("-")[0] == kind for name, _, _ in before.values()):
            problems.append(f"{BEFORE}: no fitting {kind}")


# The round run beyond the transition takes its records from the round duct's table.
ROUND_RUN = {"S016": "MARU", "S120": "200", "STYP": "低圧", "SZAI": "GI"}


def check_round_run(doc, problems):
    pieces = [ref for ref in doc.modelspace().query("INSERT")
              if route.element_name(doc, ref.dxf.name).startswith("RTM")]
    if not any(all(route.attributes(ref).get(k) == v for k, v in ROUND_RUN.items())
               for ref in pieces):
        problems.append(f"{BEFORE}: no straight piece of the round run with {ROUND_RUN}")


def check_drawing(label, parts, before, flag, piece_prefix, problems):
    for handle, (name, para, _) in before.items():
        if handle not in parts:
            problems.append(f"{label}: {name} (handle {handle}) is gone")
            continue
        now_name, now_para, now_flag = parts[handle]
        if now_flag != flag:
            problems.append(f"{label}: {now_name} flag {now_flag}, not {flag}")
        if name.startswith("RT"):
            if not now_name.startswith(piece_prefix):
                problems.append(f"{label}: piece {now_name}, not named {piece_prefix}")
            continue
        if now_para != para:
            lost = [item for item in (para or []) if item not in (now_para or [])]
            problems.append(f"{label}: {name} KX_DUCTPARA changed; items lost or changed: {lost}")


def main(out_dir):
    out = Path(out_dir)
    problems = []
    docs = {}
    for label in (BEFORE, SINGLE, AFTER):
        doc, audit_problems = route.audit(out / label)
        problems += [f"{label}: {p}" for p in audit_problems]
        docs[label] = doc
    if all(doc is not None for doc in docs.values()):
        before = route_parts(docs[BEFORE])
        check_kinds(before, problems)
        check_round_run(docs[BEFORE], problems)
        for name, para, flag in before.values():
            if flag != "1":
                problems.append(f"{BEFORE}: {name} flag {flag}, not 1")
            if name.startswith("RB") and not para:
                problems.append(f"{BEFORE}: {name} has no KX_DUCTPARA")
        check_drawing(SINGLE, route_parts(docs[SINGLE]), before, "0", "RT-", problems)
        check_drawing(AFTER, route_parts(docs[AFTER]), before, "1", "RTM-", problems)
    problems += png_ink.picture_problems(out, PICTURES, WHITE)
    for p in problems:
        print(f"{NAME}: {p}")
    print(f"{NAME}: {'ok' if not problems else f'{len(problems)} problem(s)'}")
    return 1 if problems else 0


if __name__ == "__main__":
    if len(sys.argv) != 2:
        print(__doc__)
        sys.exit(2)
    sys.exit(main(sys.argv[1]))
