#!/usr/bin/python3
"""Writes the 3D part definitions (.kxx) of the pipe route's own fittings and of the equipment
box into data/Parts/KX3D/parts/, the shapes the 3D view's pipe-fitting, riser and equipment-box
conversions name for the single-line elbows, tees, reducers, valves and risers the pipe palettes
draw and for equipment without a 3D shape of its own. The pipe parts are placed with their x
along the first leg or run and their axis on the route's height:

  pipe_fitting_2.kxx   an elbow, pipe_fitting_3.kxx a tee, pipe_fitting_4.kxx a cross: from the
                       hub (the plan's insertion point) a leg of the diameter Dn and the length Ln
                       at the plan angle An (leg 1 along x), rising Bn degrees to its end's
                       height, and a ball of the diameter DH, the largest leg's, in the joint;
  pipe_reducer.kxx     a reducer: a cone from the diameter D1 to D2 over L1 along x (D1 > D2);
  pipe_inline.kxx      an in-line part of one size: a cylinder D1 x L1 along x;
  pipe_valve.kxx       a valve: the run D1 x L1 along x, a body 1.5 D1 across over the middle
                       three fifths, and a stem and hand wheel above its middle;
  pipe_riser.kxx       a riser: a vertical pipe D1 rising L1 from its lower end, and, in
                       pipe_riser_1.kxx and pipe_riser_2.kxx, one or two level stubs of the length
                       Ln at the plan angle An and the height Zn above the lower end, out to the
                       route ends connected to it;
  equipment_box.kxx    a piece of equipment as its box: BoxWidth along x, BoxDepth along y and
                       BoxHeight up, its corner at (BoxX, BoxY) from the insertion point.

Usage: make_kx3d_pipe_parts.py [ROOT]   (ROOT: the repository, default the current folder)
"""
import sys
from pathlib import Path

HEADER = '<?xml version="1.0" encoding="UTF-8"?>\n'

# A cylinder lies along z from its base: a quarter turn about y lays it along x.
ALONG_X = "        <Rotate><X>0</X><Y>90</Y><Z>0</Z></Rotate>\n"


def cylinder(radius, length, placement=""):
    return ('      <Element type="Cylinder">\n'
            f"        <Radius>{radius}</Radius>\n"
            f"        <Length>{length}</Length>\n"
            f"{placement}"
            "      </Element>\n")


def turned(degrees):
    return f"        <Rotate><X>0</X><Y>0</Y><Z>{degrees}</Z></Rotate>\n"


def moved(x="0", y="0", z="0"):
    return f"        <Translate><X>{x}</X><Y>{y}</Y><Z>{z}</Z></Translate>\n"


def definition(name, comment, params, shape):
    lines = [HEADER, f"<!-- {comment} -->\n", "<Parts>\n", f'  <Part name="{name}">\n',
             "    <Params>\n"]
    lines += [f'      <var name="{key}" default="{value}"/>\n' for key, value in params]
    lines += ["    </Params>\n", "    <Shape>\n", shape, "    </Shape>\n", "  </Part>\n",
              "</Parts>\n"]
    return "".join(lines)


def legged(legs):
    params = [("DH", 60.5)]
    shape = ""
    for n in range(1, legs + 1):
        params += [(f"D{n}", 60.5), (f"L{n}", 300), (f"B{n}", 0)]
        # Laid from z towards x, short of a quarter turn by the leg's rise.
        placement = f"        <Rotate><X>0</X><Y>90 - $B{n}</Y><Z>0</Z></Rotate>\n"
        if n > 1:
            params.append((f"A{n}", 90 * (n - 1)))
            placement += turned(f"$A{n}")
        shape += cylinder(f"$D{n} div 2", f"$L{n}", placement)
    shape += '      <Element type="Sphere">\n        <Radius>$DH div 2</Radius>\n      </Element>\n'
    return params, shape


def reducer():
    # The cone's apex lies L1 D1 / (D1 - D2) along; it ends L1 along, the rest cut off.
    apex = "$L1 * $D1 div ($D1 - $D2)"
    shape = ('      <Element type="Cone">\n'
             "        <Radius>$D1 div 2</Radius>\n"
             f"        <Length>{apex}</Length>\n"
             f"        <OptionalLength>{apex} - $L1</OptionalLength>\n"
             f"{ALONG_X}"
             "      </Element>\n")
    return [("D1", 60.5), ("D2", 48.6), ("L1", 300)], shape


def valve():
    shape = cylinder("$D1 div 2", "$L1", ALONG_X)
    shape += cylinder("$D1 * 0.75", "$L1 * 0.6", ALONG_X + moved(x="$L1 * 0.2"))
    shape += cylinder("$D1 div 8", "$D1 * 1.5", moved(x="$L1 div 2"))
    shape += cylinder("$D1 * 0.6", "$D1 div 8", moved(x="$L1 div 2", z="$D1 * 1.5"))
    return [("D1", 60.5), ("L1", 100)], shape


def riser(stubs):
    params = [("D1", 60.5), ("L1", 3000)]
    shape = cylinder("$D1 div 2", "$L1")
    for n in range(2, stubs + 2):
        params += [(f"L{n}", 150), (f"A{n}", 180 * (n - 2)), (f"Z{n}", 1500)]
        shape += cylinder("$D1 div 2", f"$L{n}", ALONG_X + turned(f"$A{n}") + moved(z=f"$Z{n}"))
    return params, shape


def parts():
    made = []
    for legs, kind in ((2, "An elbow"), (3, "A tee"), (4, "A cross")):
        params, shape = legged(legs)
        made.append((f"pipe_fitting_{legs}", f"{kind} of the pipe route: from the hub a leg of the "
                     "diameter Dn and the length Ln at the plan angle An (leg 1 along x) rising Bn "
                     "degrees, a ball of the diameter DH in the joint.", params, shape))
    params, shape = reducer()
    made.append(("pipe_reducer", "A reducer of the pipe route: a cone from the diameter D1 to D2 "
                 "over L1 along x.", params, shape))
    made.append(("pipe_inline", "An in-line part of the pipe route of one size: a cylinder D1 x "
                 "L1 along x.", [("D1", 60.5), ("L1", 100)], cylinder("$D1 div 2", "$L1", ALONG_X)))
    params, shape = valve()
    made.append(("pipe_valve", "A valve of the pipe route: the run D1 x L1 along x, its body, "
                 "stem and hand wheel.", params, shape))
    for stubs, name in ((0, "pipe_riser"), (1, "pipe_riser_1"), (2, "pipe_riser_2")):
        params, shape = riser(stubs)
        made.append((name, "A riser of the pipe route: a vertical pipe D1 rising L1 from its "
                     "lower end" + (", with level stubs Ln at the plan angle An, Zn above the "
                                    "lower end." if stubs else "."), params, shape))
    box = ('      <Element type="SquarePillar">\n'
           "        <Width>$BoxWidth</Width>\n"
           "        <Height>$BoxDepth</Height>\n"
           "        <Length>$BoxHeight</Length>\n"
           + moved(x="$BoxX", y="$BoxY") +
           "      </Element>\n")
    made.append(("equipment_box", "A piece of equipment as its box: BoxWidth x BoxDepth x "
                 "BoxHeight, its corner at (BoxX, BoxY).", [("BoxWidth", 600), ("BoxDepth", 400),
                 ("BoxHeight", 400), ("BoxX", -300), ("BoxY", -200)], box))
    return made


def main(root: Path) -> int:
    folder = root / "data" / "Parts" / "KX3D" / "parts"
    for name, comment, params, shape in parts():
        out = folder / f"{name}.kxx"
        out.write_text(definition(name, comment, params, shape), encoding="utf-8")
        print(f"make_kx3d_pipe_parts: wrote {out}")
    return 0


if __name__ == "__main__":
    sys.exit(main(Path(sys.argv[1]) if len(sys.argv) > 1 else Path(".")))
