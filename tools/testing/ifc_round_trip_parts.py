"""The route parts of a drawing an IFC export was made from and of the drawing its import made,
compared part by part: kind (route kind, straight piece or fitting, duct shape), sizes (S121 and
S122 of a rectangular duct, S120 of a round duct or a pipe), height (S401) and connection points
within 1 mm; parts that meet in the drawn drawing meet again, and the parts of one drawn route (one
group) lie in one group again. Used by the IFC round-trip and model hand-over checks.
"""
import json
import math
import os
import subprocess
from pathlib import Path

TOLERANCE = 1.0  # mm
CONNECT_LAYERS = ("_KX_CONNECT", "KX_CONECT")
READER = Path(__file__).resolve().parent / "ifc_spatial_psets.js"


def strings(entity, app: str) -> list:
    if not entity.has_xdata(app):
        return []
    return [str(value) for code, value in entity.get_xdata(app) if code == 1000]


def items(entity) -> dict:
    """KX_ATTR "ID|value|..." items by ID."""
    found = {}
    for text in strings(entity, "KX_ATTR")[1:]:
        fields = text.split("|")
        if len(fields) > 1:
            found.setdefault(fields[0], fields[1])
    return found


def number(text):
    try:
        return float(text)
    except (TypeError, ValueError):
        return None


class Part:
    def __init__(self, entity):
        self.entity = entity
        self.handle = entity.dxf.handle
        self.items = items(entity)
        link = strings(entity, "KX_LINK")[0].split("|")
        fitting = any(p.startswith("複線PG:") for p in strings(entity, "KX_DUCTPARA")) or \
            number(self.items.get("S304")) in (None, 0.0)
        self.kind = (link[0], "fitting" if fitting else "straight",
                     self.items.get("S016", "") if link[0] == "2" else "")
        self.rectangular = link[0] == "2" and self.items.get("S016") != "MARU"
        keys = ("S121", "S122") if self.rectangular else ("S120",)
        self.sizes = tuple(number(self.items.get(key)) for key in keys)
        self.height = number(self.items.get("S401"))
        self.points = [(p.dxf.location.x, p.dxf.location.y) for p in entity.virtual_entities()
                       if p.dxftype() == "POINT" and p.dxf.layer.upper() in CONNECT_LAYERS]

    def __str__(self):
        ends = ", ".join(f"({x:.0f}, {y:.0f})" for x, y in self.points)
        return f"{'/'.join(k for k in self.kind if k)} {self.sizes} at {self.height} [{ends}]"


def route_parts(doc) -> list:
    return [Part(e) for e in doc.modelspace().query("INSERT")
            if strings(e, "KX_LINK")[:1] and strings(e, "KX_LINK")[0][:2] in ("1|", "2|")]


def near(a, b) -> bool:
    return math.hypot(a[0] - b[0], a[1] - b[1]) <= TOLERANCE


def same_points(a: list, b: list) -> bool:
    return len(a) == len(b) and all(any(near(p, q) for q in b) for p in a)


def meetings(parts: list) -> set:
    """The pairs of parts (by index) that share a connection point."""
    return {(i, j) for i in range(len(parts)) for j in range(i + 1, len(parts))
            if any(near(p, q) for p in parts[i].points for q in parts[j].points)}


def matched(drawn: list, back: list) -> tuple:
    """For each drawn part the imported part of its kind at its points, or None; problems."""
    problems, found, taken = [], [], set()
    for part in drawn:
        twin = next((i for i, b in enumerate(back) if i not in taken and b.kind == part.kind and
                     same_points(b.points, part.points)), None)
        found.append(twin)
        if twin is None:
            problems.append(f"no part comes back for the drawn {part}")
            continue
        taken.add(twin)
        other = back[twin]
        if other.sizes != part.sizes:
            problems.append(f"{other}: sizes {other.sizes}, drawn {part.sizes}")
        if other.height is None or part.height is None or \
                abs(other.height - part.height) > TOLERANCE:
            problems.append(f"{other}: height {other.height}, drawn {part.height}")
    for i, b in enumerate(back):
        if i not in taken:
            problems.append(f"an imported part that was not drawn: {b}")
    return found, problems


def group_of(doc) -> dict:
    """Handle -> the name of the group holding the entity."""
    groups = {}
    for name, group in doc.groups:
        for entity in group:
            groups.setdefault(entity.dxf.handle, name)
    return groups


def link_problems(drawn: list, back: list, found: list, drawn_doc, doc) -> list:
    problems = []
    for i, j in sorted(meetings(drawn)):
        if found[i] is None or found[j] is None:
            continue
        pair = tuple(sorted((found[i], found[j])))
        if pair not in meetings(back):
            problems.append(f"the drawn {drawn[i]} and {drawn[j]} meet; imported they do not")
    # parts of one drawn route lie in one group again, parts of two routes in two
    drawn_groups, back_groups = group_of(drawn_doc), group_of(doc)
    for i in range(len(drawn)):
        for j in range(i + 1, len(drawn)):
            if found[i] is None or found[j] is None:
                continue
            one_route = drawn_groups.get(drawn[i].handle) == drawn_groups.get(drawn[j].handle)
            a, b = back[found[i]], back[found[j]]
            grouped = back_groups.get(a.handle) is not None and \
                back_groups.get(a.handle) == back_groups.get(b.handle)
            if one_route != grouped:
                problems.append(f"{a} and {b}: {'one group' if grouped else 'not one group'}, "
                                f"drawn {'as one route' if one_route else 'as two routes'}")
    return problems


def part_problems(drawn_doc, doc) -> list:
    """Every difference between the drawn drawing's route parts and the imported drawing's."""
    drawn, back = route_parts(drawn_doc), route_parts(doc)
    found, problems = matched(drawn, back)
    return problems + link_problems(drawn, back, found, drawn_doc, doc)


def ifc_elements(ifc: Path):
    """The elements web-ifc reads from the file (tools/testing/ifc_spatial_psets.js), or None and
    why it could not."""
    node_path = os.environ.get("NODE_PATH") or str(Path.home() / ".cache" / "kx-node" / "node_modules")
    run = subprocess.run(["node", str(READER), str(ifc)], capture_output=True, text=True,
                         env=dict(os.environ, NODE_PATH=node_path), check=False)
    if run.returncode != 0:
        return None, run.stdout.strip() or run.stderr.strip()
    return json.loads(run.stdout)["elements"], ""


def proxy_problems(ifc: Path) -> list:
    elements, error = ifc_elements(ifc)
    if elements is None:
        return [f"{ifc.name}: web-ifc did not read it: {error}"]
    return [f"{ifc.name}: #{i} {e['name']} is a proxy" for i, e in elements.items()
            if e["entity"] == "IfcBuildingElementProxy" and e["name"] != "KX_WAKU"]
