"""What an IFC export of a drawing must hold per IFC class: one element per drawn duct, pipe and
equipment part, by the part's kind, and no building-element proxy but the drawing frame.

A part is a model-space block reference with KX_ATTR and KX_LINK records, a part name (its
block's KX_ELEMENT element 0, else the block's name) of a part class ("KK", "RT", "RB") and the
route kind 0 (equipment), 1 (pipe) or 2 (duct) of its KX_LINK record. Its kind is told as the IFC
add-in tells it (AddIn/KXIfc/export/part_kinds.cpp): the pipe part's word SBNM, the valve folder of
its attribute record, its part name, a duct fitting's single-line program.
expected_classes(doc) gives the (entity, type) pairs the drawing's parts want, "equipment" standing
for any entity and type of a piece of equipment; class_problems(doc, elements) compares them with
the elements web-ifc read (tools/testing/ifc_spatial_psets.js).
"""
from collections import Counter

FRAME_NAME = "KX_WAKU"
SBNM_KINDS = {"ELL": "Elbow", "TEE": "Tee", "RD": "Reducer", "V": "Valve", "CPL": "Fitting",
              "UN": "Fitting", "FL": "Fitting", "G": "Fitting"}
# Part-name prefixes, the longer before the shorter they begin with.
NAME_KINDS = [("RT", "Straight"), ("RBHP", "Reducer"), ("RBRD", "Reducer"), ("RBR", "Reducer"),
              ("RBVA", "Reducer"), ("RBVB", "Reducer"), ("RBVC", "Reducer"), ("RBVD", "Reducer"),
              ("RBSL", "Elbow"), ("RBST", "Tee"), ("RBSX", "Cross"), ("RBS", "Straight"),
              ("RB45L", "Elbow"), ("RB90L", "Elbow"), ("RB45T", "Tee"), ("RBL", "Elbow"),
              ("RBT", "Tee"), ("RBX", "Cross"), ("RBC", "Cross")]
PROGRAM_KINDS = [("Elbow", "Elbow"), ("Cheese", "Tee"), ("Cross", "Cross"), ("Hopper", "Reducer"),
                 ("Reducer", "Reducer"), ("SquareCircle", "Reducer"), ("Damper", "Valve"),
                 ("StandDuct", "Straight")]
ENTITY_OF_KIND = {"Straight": "IfcFlowSegment", "Valve": "IfcFlowController"}
TYPE_OF_KIND = {  # by route kind 2 duct, 1 pipe
    2: {"Straight": "IfcDuctSegmentType", "Valve": "IfcDamperType"},
    1: {"Straight": "IfcPipeSegmentType", "Valve": "IfcValveType"},
}
FITTING_TYPE = {2: "IfcDuctFittingType", 1: "IfcPipeFittingType"}


def strings(entity, app):
    try:
        return [value for code, value in entity.get_xdata(app) if code == 1000]
    except Exception:  # ezdxf raises its own DXFValueError for a missing application
        return None


def attribute(record, key):
    for item in record[1:]:
        fields = item.split("|")
        if fields[0] == key:
            return fields[1] if len(fields) > 1 else ""
    return ""


def part_name(doc, reference):
    block = doc.blocks.get(reference.dxf.name)
    if block is not None:
        element = strings(block.block_record, "KX_ELEMENT")
        if element:
            return element[0]
    return reference.dxf.name


def part_kind(route_kind, name, record, duct_para):
    if route_kind == 0:
        return "Equipment"
    if name.startswith("RT"):
        return "Straight"
    sbnm = attribute(record, "SBNM")
    if sbnm in SBNM_KINDS:
        return SBNM_KINDS[sbnm]
    group = record[0].split("|")[1] if record and "|" in record[0] else ""
    if group.endswith("/Valves"):
        return "Valve"
    for prefix, kind in NAME_KINDS:
        if name.startswith(prefix):
            return kind
    program = next((p.split(":", 1)[1] for p in duct_para if p.startswith("単線PG:")), "")
    for word, kind in PROGRAM_KINDS:
        if program and word in program:
            return kind
    return "Fitting"


def drawn_parts(doc):
    """(handle, route kind, part kind) of every drawn part of model space, in drawing order."""
    parts = []
    for reference in doc.modelspace().query("INSERT"):
        record, link = strings(reference, "KX_ATTR"), strings(reference, "KX_LINK")
        if not record or not link:
            continue
        name = part_name(doc, reference)
        if not name.startswith(("KK", "RT", "RB")):
            continue
        first = link[0].split("|")[0]
        route_kind = int(first) if first.isdigit() else -1
        if route_kind not in (0, 1, 2):
            continue
        kind = part_kind(route_kind, name, record, strings(reference, "KX_DUCTPARA") or [])
        parts.append((reference.dxf.handle, route_kind, kind))
    return parts


def expected_classes(doc):
    wanted = Counter()
    for _, route_kind, kind in drawn_parts(doc):
        if kind == "Equipment":
            wanted[("equipment", "equipment")] += 1
            continue
        wanted[(ENTITY_OF_KIND.get(kind, "IfcFlowFitting"),
                TYPE_OF_KIND[route_kind].get(kind, FITTING_TYPE[route_kind]))] += 1
    return wanted


def found_classes(elements):
    """The (entity, type) pairs of the elements web-ifc read, every entity outside the route
    classes (and not a proxy) counted as equipment; and the proxies' names."""
    found, proxies = Counter(), []
    for element in elements.values():
        entity = element["entity"]
        if entity == "IfcBuildingElementProxy":
            proxies.append(element["name"])
        elif entity in ("IfcFlowSegment", "IfcFlowFitting", "IfcFlowController"):
            found[(entity, element["type"])] += 1
        else:
            found[("equipment", "equipment")] += 1
    return found, proxies


def class_problems(doc, elements, label):
    """One line per class whose count is not one per drawn part of its kind, per proxy other
    than the frame and per element without a name or without sets."""
    problems = []
    wanted = expected_classes(doc)
    found, proxies = found_classes(elements)
    for key in sorted(set(wanted) | set(found)):
        if wanted[key] != found[key]:
            problems.append(f"{label}: {found[key]} elements {key[0]}/{key[1]}, not the drawing's "
                            f"{wanted[key]}")
    for name in proxies:
        if name != FRAME_NAME:
            problems.append(f"{label}: a building-element proxy {name!r}")
    for number, element in sorted(elements.items()):
        if element["entity"] == "IfcBuildingElementProxy":
            continue
        if not element["name"]:
            problems.append(f"{label}: #{number} {element['entity']} has no name")
        if not element["type"] or "Pset_BE-Bridge_Common" not in element["sets"]:
            problems.append(f"{label}: #{number} {element['entity']} has no type or no common set")
    return problems
