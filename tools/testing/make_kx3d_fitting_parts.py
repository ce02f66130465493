#!/usr/bin/python3
"""Writes the 3D part definitions (.kxx) that the sample tables of the 3D view name into
data/Parts/KX3D/parts/: those of the duct fittings of the fitting tables
(data/Parts/KX3D/duct/: LJD110, LJD111, LJD120, LJD140, LJD141, LJD410, LJD411, LJD420 and
LJD440.csv), with the "_sp" variant of the rectangular elbow and tees for fittings turned in 3D,
and those of the straight pieces of the part-kind rules (data/System/KX3D/pipe.csv, maruDuct.csv and
kakuDuct.csv):

  tugite_ds_08.kxx     the rectangular elbow LJD120: a bent duct from leg 1 (W1 x H1) to leg 2
                       (W2 x H2) through the angle A2 with the inner radius R2, leg 2 raised by Z2;
                       placed as the plan draws it, about the corner where the legs' centre lines
                       meet (the plan's insertion point), leg 1 coming in along +x, its section
                       centred on the route's height, turning to -y, or to +y when the plan's
                       representation (PlanVsNo) is 2, the mirror image;
  pipe_elbow.kxx       the round elbow LJD420 of a pipe or round duct: the diameter D1 bent
                       through A2 on the centre-line radius R2, placed about its corner likewise;
  tugite_dr_04.kxx     the rectangular tap tee LJD141 (直付): a collar on the run's side from W4 x H4
                       at the run's wall to the branch W2 x H2 over L2;
  tugite_dr_05.kxx     the rectangular fork tee LJD140 (二又): the run W1 x H1 to W2 x H2 over L3
                       and the branch W3 x H3 bent off it with the inner radius R2;
  pipe_tee.kxx         the round tee LJD440: a length of the run D1 with the branch D3;
  duct_reducer.kxx     the rectangular reducer LJD110 and square_to_round.kxx the rectangular-to-
                       round transition LJD111, each about its middle, along x;
                       the tees placed as the plan draws them, about the point where the branch's
                       centre line crosses the run's, the run along x, the branch leaving to -y, or
                       to +y in the plan's mirror image;
  *_sp.kxx             the same bodies turned a quarter about the inlet's axis, so that a fitting
                       turned in 3D bends up and down instead of across;
  duct_transition.kxx  the rectangular-to-round transition LJD111 between its neighbours: the
                       rectangle W1 x H1 centred on the origin at x = -L2/2, the circle D2 at
                       x = L2/2 centred S2 across and Z2 up from it (the 3D view turns and
                       lifts it onto the pieces it joins);
  round_reducer.kxx    the concentric round reducer LJD410: the diameter D1 to D2 over L2 between
                       a collar l1 long at each end, about its middle, along x;
  rack_bend.kxx        the cable rack's horizontal bend (LJDF20 and the other bends of the rack
                       tables): the section W1 x H1 bent through TH on the inner radius 300 with a
                       straight run of 150 at each end, placed as the plan draws it, about the
                       point where the legs' centre lines meet, leg 1 coming in along +x and
                       turning to -y, the bottom on the route's height;
  rack_straight.kxx    a straight cable rack or riser W x H of the length L along x, its bottom on
                       the route's height (a riser, stood up, about its plan point);
  直管/chokkan_01.kxx   a straight pipe, 直管/maru_01.kxx a straight round duct: a cylinder of the
                       diameter W1 and the length L1 along x (the pipe also of D and L, the
                       names of the pipe folder's SGP rows);
  角/kaku_01.kxx        a straight rectangular duct W1 x H1 of the length L1 along x.

The fittings' parameter names are their own KX_DUCTPARA keys as the duct route writes them, so
that the library-fitting conversion hands them over unchanged; the straight pieces' are those the
straight-piece and duct conversions write. A key a part lacks reads 0.

Usage: make_kx3d_fitting_parts.py [ROOT]   (ROOT: the repository, default the current folder)
"""
import sys
from pathlib import Path

HEADER = '<?xml version="1.0" encoding="UTF-8"?>\n'

ELBOW_PARAMS = [("W1", 400), ("H1", 300), ("W2", 400), ("H2", 300), ("R2", 200), ("A2", 90),
                ("Z2", 0), ("PlanVsNo", 1)]
PIPE_ELBOW_PARAMS = [("D1", 100), ("R2", 100), ("A2", 90), ("PlanVsNo", 1)]
# The tap tee LJD141 (直付): a collar on the run's side, W4 x H4 at the run's wall narrowing to the
# branch W2 x H2 over L2; the run W1 x H1 goes on whole under it.
TAP_TEE_PARAMS = [("W1", 400), ("H1", 300), ("W2", 400), ("H2", 300), ("W4", 550), ("H4", 300),
                  ("L2", 225), ("PlanVsNo", 1)]
# The fork tee LJD140 (二又): the run from the inlet W1 x H1 to the outlet W2 x H2 over L3, the
# branch W3 x H3 leaving it R2 after the inlet with the inner radius R2, raised by Z2 and Z3.
FORK_TEE_PARAMS = [("W1", 400), ("H1", 300), ("W2", 400), ("H2", 300), ("W3", 400), ("H3", 300),
                   ("R2", 175), ("L3", 900), ("Z2", 0), ("Z3", 0), ("PlanVsNo", 1)]
# The round tee LJD440: a length D3 + 2 L1 of the run D1 with the branch D3 leaving its middle,
# D1/2 + L2 long.
ROUND_TEE_PARAMS = [("D1", 200), ("D3", 200), ("L1", 25), ("L2", 25), ("PlanVsNo", 1)]

# XPath 1.0 has no trigonometry: sine and cosine of an angle in degrees by their series, exact
# to far below a millimetre over 0 to 90 degrees.
def _radians(degrees):
    return f"({degrees} * 0.0174532925199433)"


def _sin(degrees):
    a = _radians(degrees)
    a2 = f"({a} * {a})"
    return (f"({a} * (1 - {a2} div 6 * (1 - {a2} div 20 * (1 - {a2} div 42 * (1 - {a2} div 72 * "
            f"(1 - {a2} div 110))))))")


def _cos(degrees):
    a = _radians(degrees)
    a2 = f"({a} * {a})"
    return (f"(1 - {a2} div 2 * (1 - {a2} div 12 * (1 - {a2} div 30 * (1 - {a2} div 56 * "
            f"(1 - {a2} div 90 * (1 - {a2} div 132))))))")


# 1 for the plan's mirror image (representation 2), which turns the other way.
MIRRORED = "number($PlanVsNo = 2)"


def corner_placement(inlet_radius, outlet_radius, lift):
    """The Translate and Rotate that put a bend of the element builders (inlet face in x = 0 at
    the centre-line radius inlet_radius along +y, turning clockwise through A2 onto the
    centre-line radius outlet_radius) with the corner of its centre lines on the origin, its
    inlet coming in along +x on the x axis and its section centred on z = 0 (lift: the
    builder's height of that centre); the mirror image turns it half round the inlet's axis."""
    corner = (f"({outlet_radius} - {inlet_radius} * {_cos('$A2')}) div {_sin('$A2')}")
    height = f"0 - {lift}" if lift != "0" else "0"
    return (f"        <Translate><X>0 - {corner}</X><Y>0 - {inlet_radius}</Y>"
            f"<Z>{height}</Z></Translate>\n"
            f"        <Rotate><X>180 * {MIRRORED}</X><Y>0</Y><Z>0</Z></Rotate>\n")


# Views 5 and 6 are the rise elbows: the plan's bend stood up about leg 1's axis, so that leg 2
# rises (5) or falls (6) by A2 with W1 and W2 the sizes in the bend's plane, about the same
# corner.
RISE = ("        <Rotate><X>90 * number($PlanVsNo = 6) - 90 * number($PlanVsNo = 5)</X><Y>0</Y>"
        "<Z>0</Z></Rotate>\n")

ELBOW_SHAPE = """      <Element type="CurveDuct">
        <InWidth>$W1</InWidth>
        <InHeight>$H1</InHeight>
        <OutWidth>$W2</OutWidth>
        <OutHeight>$H2</OutHeight>
        <Angle>$A2</Angle>
        <DiffHeight>$Z2</DiffHeight>
        <InsideRadius>$R2</InsideRadius>
""" + corner_placement("($R2 + $W1 div 2)", "($R2 + $W2 div 2)", "$H1 div 2") + \
    """{placement}      </Element>
"""

PIPE_ELBOW_SHAPE = """      <Element type="CurveCylinder">
        <Radius>$D1 div 2</Radius>
        <CurveR>$R2 - $D1 div 2</CurveR>
        <Angle>$A2</Angle>
""" + corner_placement("$R2", "$R2", "0") + """{placement}      </Element>
"""

# The branch leaves the run to -y in plan, to +y in the mirror image (half a turn about the
# run's axis, the heights turned with it). The route writes a mirrored fitting's rises Z2 and Z3
# as the fitting drawn so sees them, upside down: the half turn alone puts them right.
BRANCH_SIDE = "        <Rotate><X>180 * " + MIRRORED + "</X><Y>0</Y><Z>0</Z></Rotate>\n"
SIDE_SIGN = "(1 - 2 * " + MIRRORED + ")"

# The hopper's inlet (x = 0, its corner on the origin) centred, turned to run along -y and moved
# onto the run's wall.
TAP_TEE_SHAPE = """      <Element type="Hopper">
        <InWidth>$W4</InWidth>
        <InHeight>$H4</InHeight>
        <OutWidth>$W2</OutWidth>
        <OutHeight>$H2</OutHeight>
        <Length>$L2</Length>
        <YGapOfCenter>0</YGapOfCenter>
        <ZGapOfCenter>0</ZGapOfCenter>
        <Translate><X>0</X><Y>0 - $W4 div 2</Y><Z>0 - $H4 div 2</Z></Translate>
        <Rotate><X>0</X><Y>0</Y><Z>-90</Z></Rotate>
        <Translate><X>0</X><Y>0 - $W1 div 2</Y><Z>0</Z></Translate>
""" + BRANCH_SIDE + """{placement}      </Element>
"""

# The branch piece of the element builders has its inlet (here the branch) on y = 0 and its two
# outlets (here the run's inlet at x = 0 and the run on) on the common centre line R2 and half
# the wider run further on; it is moved so that the branch's centre line crosses the run's at
# the origin, the branch leaving to -y. The run's last length, after the branch's outer
# radius, is a straight box.
FORK_RUN_CENTRE = "($R2 + ($W1 + ($W2 - $W1) * number($W2 &gt; $W1)) div 2)"
FORK_TEE_SHAPE = """      <Element type="TDuct">
        <InWidth>$W3</InWidth>
        <InHeight>$H3</InHeight>
        <OutWidth1>$W2</OutWidth1>
        <OutHeight1>$H2</OutHeight1>
        <OutWidth2>$W1</OutWidth2>
        <OutHeight2>$H1</OutHeight2>
        <Radius1>$R2</Radius1>
        <Radius2>$R2</Radius2>
        <YGapOfCenter>0</YGapOfCenter>
        <ZGapOfCenter1>$Z2 - $Z3</ZGapOfCenter1>
        <ZGapOfCenter2>0 - $Z3</ZGapOfCenter2>
        <Translate><X>0 - ($R2 + $W3 div 2)</X><Y>0 - """ + FORK_RUN_CENTRE + \
    """</Y><Z>$Z3</Z></Translate>
""" + BRANCH_SIDE + """{placement}      </Element>
      <Element type="SquarePillar">
        <Width>$H2</Width>
        <Height>$W2</Height>
        <Length>$L3 - 2 * $R2 - $W3</Length>
        <Translate><X>0 - $H2 div 2</X><Y>0 - $W2 div 2</Y><Z>0</Z></Translate>
        <Rotate><X>0</X><Y>90</Y><Z>0</Z></Rotate>
        <Translate><X>$R2 + $W3 div 2</X><Y>0</Y><Z>$Z2 * """ + SIDE_SIGN + """</Z></Translate>
{placement}      </Element>
"""

ROUND_TEE_SHAPE = """      <Element type="Cylinder">
        <Radius>$D1 div 2</Radius>
        <Length>$D3 + 2 * $L1</Length>
        <Rotate><X>0</X><Y>90</Y><Z>0</Z></Rotate>
        <Translate><X>0 - ($D3 div 2 + $L1)</X><Y>0</Y><Z>0</Z></Translate>
      </Element>
      <Element type="Cylinder">
        <Radius>$D3 div 2</Radius>
        <Length>$D1 div 2 + $L2</Length>
        <Rotate><X>90</X><Y>0</Y><Z>0</Z></Rotate>
""" + BRANCH_SIDE + """      </Element>
"""

# A placed elbow's inlet runs along +x: a quarter turn about x stands the bend's plane up.
TURNED_ABOUT_X = "        <Rotate><X>90</X><Y>0</Y><Z>0</Z></Rotate>\n"


def definition(name, comment, params, shape, turned=""):
    lines = [HEADER, f"<!-- {comment} -->\n", "<Parts>\n", f'  <Part name="{name}">\n',
             "    <Params>\n"]
    lines += [f'      <var name="{key}" default="{value}"/>\n' for key, value in params]
    lines += ["    </Params>\n", "    <Shape>\n", shape.format(placement=turned),
              "    </Shape>\n", "  </Part>\n", "</Parts>\n"]
    return "".join(lines)


# The reducer LJD110: W1 x H1 to W2 x H2 over L2, the outlet's centre moved by S2 across and Z2
# up; the rectangular-to-round transition LJD111: W1 x H1 to the diameter D2 likewise. Both are
# drawn about their middle.
REDUCER_PARAMS = [("W1", 400), ("H1", 300), ("W2", 300), ("H2", 300), ("L2", 450), ("S2", 0),
                  ("Z2", 0), ("AS", 0), ("REVE", 0), ("PlanVsNo", 1)]
TRANSITION_PARAMS = [("W1", 400), ("H1", 300), ("D2", 200), ("L2", 175), ("S2", 0), ("Z2", 0),
                     ("AS", 0), ("PlanVsNo", 1)]

def _choose(condition, then, otherwise):
    """An XPath 1.0 expression of then when condition holds, else of otherwise."""
    return f"(number({condition}) * ({then}) + number(not({condition})) * ({otherwise}))"


# The part record moves a reducer's insertion point up or down when it loads it (its position
# correction of "LJD110" and "LJD111" fittings whose AS is 0, and for "LJD111" the placement's
# own one): the part definitions take that height back so that the inlet's centre stays on the
# route's height. Views 3 and 4 (seen from the side) move it in plan instead and are not drawn
# here. Equal tests are exact, as the record's are.
def _reducer_lift():
    m, q, z = "((($H1 - $H2) * (1 - 2 * number($H2 &gt; $H1))) div 2)", "(($H1 + $H2) div 4)", "$Z2"
    absz = "($Z2 * (1 - 2 * number($Z2 &lt; 0)))"
    mirrored = "$PlanVsNo = 2"
    raised = _choose(mirrored, f"0 - ({q} + {z})", _choose(
        f"{m} = {z}", _choose("$H1 &gt; $H2 and $REVE = 0", f"$H1 div 2 + {z} div 2", q),
        _choose("$H2 &gt; $H1", f"{q} + ({z} - {m}) div 2",
                _choose("$H1 &gt; $H2", f"{q} + ({m} + {z}) div 2", f"{q} + {z} div 2"))))
    lowered = _choose("$H1 &gt; $H2", _choose(f"{m} = {absz}", q, f"{q} - ({absz} - {m}) div 2"),
                      _choose(mirrored, f"0 - ({q} + {z})",
                              _choose(f"{m} = {absz}", f"{q} + {z}",
                                      f"{q} + {z} + ({absz} - {m}) div 2")))
    level = _choose(mirrored, "0 - $H1 div 2", "$H1 div 2")
    shift = _choose("$Z2 = 0", level, _choose("$Z2 &gt; 0", raised, lowered))
    return _choose("$AS = 0", shift, "0")


def _transition_lift():
    n = "(($H1 - $D2) * (1 - 2 * number($D2 &gt; $H1)))"
    absz = "($Z2 * (1 - 2 * number($Z2 &lt; 0)))"
    raised = _choose(f"{n} div 2 = $Z2 or $H1 = $D2 or $H1 div 2 &lt; $Z2", "($H1 + $Z2) div 2",
                     f"$Z2 - {n} + $H1 div 2")
    lowered = _choose(f"{n} div 2 = {absz} or $H1 = $D2", "($H1 + $Z2) div 2",
                      f"$H1 div 2 - ({absz} - {n})")
    record = _choose("$Z2 = 0", "$H1 div 2", _choose("$Z2 &gt; 0", raised, lowered))
    # The placement's correction of an "LJD111" of version 1 or 2 (its AS below 0.001).
    small = "(({v}) * (1 - 2 * number(({v}) &lt; 0)) &lt; 0.01)"
    placement = _choose(f"not({small.format(v='$Z2 - 0')}) and "
                        f"({small.format(v=n)} or {small.format(v=f'{n} div 2 - {absz}')})",
                        "0 - $Z2 div 2",
                        _choose(f"not({small.format(v='$Z2 - 0')}) and $Z2 &gt; 0", f"{n} - $Z2",
                                _choose(f"not({small.format(v='$Z2 - 0')})",
                                        f"0 - ({n} + $Z2)", "0")))
    return _choose("$AS = 0", f"{record} + {placement}", "0")


REDUCER_SHAPE = """      <Element type="Hopper">
        <InWidth>$W1</InWidth>
        <InHeight>$H1</InHeight>
        <OutWidth>$W2</OutWidth>
        <OutHeight>$H2</OutHeight>
        <Length>$L2</Length>
        <YGapOfCenter>$S2 * """ + SIDE_SIGN + """</YGapOfCenter>
        <ZGapOfCenter>$Z2</ZGapOfCenter>
        <Translate><X>0 - $L2 div 2</X><Y>0 - $W1 div 2</Y><Z>0 - $H1 div 2 - """ + \
    _reducer_lift() + """</Z></Translate>
      </Element>
"""

TRANSITION_SHAPE = """      <Element type="SquareToCircle">
        <InWidth>$W1</InWidth>
        <InHeight>$H1</InHeight>
        <OutDiameter>$D2</OutDiameter>
        <Length>$L2</Length>
        <YGapOfCenter>$S2 * """ + SIDE_SIGN + """</YGapOfCenter>
        <ZGapOfCenter>$Z2</ZGapOfCenter>
        <Translate><X>0 - $L2 div 2</X><Y>0</Y><Z>0 - """ + _transition_lift() + """</Z></Translate>
      </Element>
"""


# The transition as the 3D view fits it between its neighbours: no height of its own.
TRANSITION_ENDS_PARAMS = [("W1", 400), ("H1", 300), ("D2", 200), ("L2", 175), ("S2", 0),
                          ("Z2", 0)]
TRANSITION_ENDS_SHAPE = """      <Element type="SquareToCircle">
        <InWidth>$W1</InWidth>
        <InHeight>$H1</InHeight>
        <OutDiameter>$D2</OutDiameter>
        <Length>$L2</Length>
        <YGapOfCenter>$S2</YGapOfCenter>
        <ZGapOfCenter>$Z2</ZGapOfCenter>
        <Translate><X>0 - $L2 div 2</X><Y>0</Y><Z>0</Z></Translate>
      </Element>
"""

# The round reducer LJD410 about its middle: a collar of D1 l1 long, the cone from the larger end
# to the smaller over L2 (equal diameters: a cone of all but no taper), a collar of D2 l2 long.
ROUND_REDUCER_PARAMS = [("D1", 200), ("D2", 150), ("L2", 100), ("l1", 25), ("l2", 25)]
_COLLAR = """      <Element type="Cylinder">
        <Radius>{radius}</Radius>
        <Length>{length}</Length>
        <Rotate><X>0</X><Y>90</Y><Z>0</Z></Rotate>
        <Translate><X>{x}</X><Y>0</Y><Z>0</Z></Translate>
      </Element>
"""
_NARROWING = "number(not($D2 &gt; $D1))"
_LARGER = f"{_choose('$D2 &gt; $D1', '$D2', '$D1')}"
_STEP = ("(($D1 - $D2) * (1 - 2 * number($D2 &gt; $D1)) + 0.001 * number($D1 = $D2))")
_CONE_LENGTH = f"($L2 * {_LARGER} div {_STEP})"
ROUND_REDUCER_SHAPE = (
    _COLLAR.format(radius="$D1 div 2", length="$l1", x="0 - $L2 div 2 - $l1") +
    """      <Element type="Cone">
        <Radius>""" + _LARGER + """ div 2</Radius>
        <Length>""" + _CONE_LENGTH + """</Length>
        <OptionalLength>""" + _CONE_LENGTH + """ - $L2</OptionalLength>
        <Rotate><X>0</X><Y>180 * """ + _NARROWING + """ - 90</Y><Z>0</Z></Rotate>
        <Translate><X>$L2 div 2 - $L2 * """ + _NARROWING + """</X><Y>0</Y><Z>0</Z></Translate>
      </Element>
""" +
    _COLLAR.format(radius="$D2 div 2", length="$l2", x="$L2 div 2"))

# The rack's bend as its plan draws it: the inner radius 300, a straight run of 150 at each end,
# the bend's centre line K = 300 + W1/2 from its centre; the legs' centre lines cross on the
# origin, t K from where each run meets the bend (t = tan TH/2). Every piece stands on z = 0
# across the rack's width.
RACK_BEND_PARAMS = [("W1", 300), ("H1", 100), ("W2", 300), ("H2", 100), ("TH", 90)]
_RACK_K = "(300 + $W1 div 2)"
_RACK_TK = f"({_RACK_K} * {_sin('$TH div 2')} div {_cos('$TH div 2')})"
RACK_RUN = """      <Element type="SquarePillar">
        <Width>$H1</Width>
        <Height>$W1</Height>
        <Length>150</Length>
        <Translate><X>0 - $H1</X><Y>0 - $W1 div 2</Y><Z>0</Z></Translate>
        <Rotate><X>0</X><Y>90</Y><Z>0</Z></Rotate>
{turn}        <Translate><X>{x}</X><Y>{y}</Y><Z>0</Z></Translate>
      </Element>
"""
RACK_BEND_SHAPE = (
    RACK_RUN.format(turn="", x=f"0 - ({_RACK_TK} + 150)", y="0") +
    """      <Element type="CurveSquarePillar">
        <Width>$W1</Width>
        <Height>$H1</Height>
        <CurveR>300</CurveR>
        <Angle>$TH</Angle>
        <Translate><X>0 - """ + _RACK_TK + """</X><Y>0 - """ + _RACK_K + """</Y><Z>0</Z></Translate>
      </Element>
""" +
    RACK_RUN.format(turn="        <Rotate><X>0</X><Y>0</Y><Z>0 - $TH</Z></Rotate>\n",
                    x=f"0 - {_RACK_TK} + {_RACK_K} * {_sin('$TH')}",
                    y=f"0 - {_RACK_K} + {_RACK_K} * {_cos('$TH')}")).replace("{placement}", "")

# Name, comment, parameters, shape and the placement of the variant turned in 3D (None: the
# part has no such variant).
PARTS = [
    ("tugite_ds_08", "The rectangular elbow LJD120: leg 1 W1 x H1 bent through A2 degrees with "
     "the inner radius R2 into leg 2 W2 x H2, raised by Z2.", ELBOW_PARAMS, ELBOW_SHAPE,
     TURNED_ABOUT_X),
    ("tugite_dr_04", "The rectangular tap tee LJD141: a collar W4 x H4 on the side of the run "
     "W1 x H1 narrowing over L2 to the branch W2 x H2.", TAP_TEE_PARAMS, TAP_TEE_SHAPE,
     TURNED_ABOUT_X),
    ("tugite_dr_05", "The rectangular fork tee LJD140: the run W1 x H1 to W2 x H2 over L3 with the "
     "branch W3 x H3 bent off it with the inner radius R2, raised by Z2 and Z3.", FORK_TEE_PARAMS,
     FORK_TEE_SHAPE, TURNED_ABOUT_X),
    ("duct_reducer", "The rectangular reducer LJD110: W1 x H1 to W2 x H2 over L2, the outlet "
     "moved by S2 across and Z2 up.", REDUCER_PARAMS, REDUCER_SHAPE, None),
    ("square_to_round", "The rectangular-to-round transition LJD111: W1 x H1 to the diameter D2 "
     "over L2, the outlet moved by S2 across and Z2 up.", TRANSITION_PARAMS, TRANSITION_SHAPE,
     None),
    ("pipe_tee", "The round tee LJD440 of a round duct: the run D1 with the branch D3 leaving its "
     "middle.", ROUND_TEE_PARAMS, ROUND_TEE_SHAPE, None),
    ("pipe_elbow", "The round elbow LJD420 of a pipe or round duct: the diameter D1 bent through "
     "A2 degrees on the bend radius R2.", PIPE_ELBOW_PARAMS, PIPE_ELBOW_SHAPE, None),
    ("duct_transition", "The rectangular-to-round transition LJD111 between its neighbours: "
     "W1 x H1 centred on the origin to the diameter D2 over L2, moved by S2 across and Z2 up.",
     TRANSITION_ENDS_PARAMS, TRANSITION_ENDS_SHAPE, None),
    ("round_reducer", "The concentric round reducer LJD410: the diameter D1 to D2 over L2 between "
     "collars l1 and l2 long.", ROUND_REDUCER_PARAMS, ROUND_REDUCER_SHAPE, None),
    ("rack_bend", "A cable-rack bend: the section W1 x H1 bent through TH degrees on the inner "
     "radius 300 between two straight runs of 150, about the crossing of its legs.",
     RACK_BEND_PARAMS, RACK_BEND_SHAPE, None),
]


CYLINDER_SHAPE = """      <Element type="Cylinder">
        <Radius>$W1 div 2</Radius>
        <Length>$L1</Length>
        <Rotate><X>0</X><Y>90</Y><Z>0</Z></Rotate>
      </Element>
"""

# The pillar stands on its corner along z: centred on its axis, then laid along x, its first
# side (H1) up.
# The straight pipe is named both by the round-part rules (the straight-piece conversion writes
# W1 and L1) and by the SGP rows of the pipe folder (D and L): the one not given reads 0.
PIPE_SHAPE = """      <Element type="Cylinder">
        <Radius>($W1 + $D) div 2</Radius>
        <Length>$L1 + $L</Length>
        <Rotate><X>0</X><Y>90</Y><Z>0</Z></Rotate>
      </Element>
"""

BOX_SHAPE = """      <Element type="SquarePillar">
        <Width>$H1</Width>
        <Height>$W1</Height>
        <Length>$L1</Length>
        <Translate><X>0 - $H1 div 2</X><Y>0 - $W1 div 2</Y><Z>0</Z></Translate>
        <Rotate><X>0</X><Y>90</Y><Z>0</Z></Rotate>
      </Element>
"""

# The rack along x, its width W across, its height H up from the route's height.
RACK_SHAPE = """      <Element type="SquarePillar">
        <Width>$H</Width>
        <Height>$W</Height>
        <Length>$L</Length>
        <Translate><X>0 - $H</X><Y>0 - $W div 2</Y><Z>0</Z></Translate>
        <Rotate><X>0</X><Y>90</Y><Z>0</Z></Rotate>
      </Element>
"""

STRAIGHTS = [
    ("直管/chokkan_01", "A straight pipe: a cylinder of the diameter W1 (or D) and the length L1 "
     "(or L) along x.", [("W1", 60.5), ("L1", 1000), ("D", 0), ("L", 0)], PIPE_SHAPE),
    ("直管/maru_01", "A straight round duct: a cylinder of the diameter W1 and the length L1 along "
     "x.", [("W1", 200), ("L1", 1000)], CYLINDER_SHAPE),
    ("角/kaku_01", "A straight rectangular duct W1 x H1 of the length L1 along x.",
     [("W1", 400), ("H1", 300), ("L1", 1000)], BOX_SHAPE),
    ("rack_straight", "A straight cable rack W x H of the length L along x, standing on z = 0.",
     [("W", 300), ("H", 100), ("L", 1000)], RACK_SHAPE),
]


# The placement a part's own definition ends with (its variant turned in 3D has its own).
OWN_PLACEMENTS = {"tugite_ds_08": RISE}


def main(root: Path) -> int:
    folder = root / "data" / "Parts" / "KX3D" / "parts"
    for name, comment, params, shape in STRAIGHTS:
        out = folder / f"{name}.kxx"
        out.parent.mkdir(parents=True, exist_ok=True)
        out.write_text(definition(Path(name).name, comment, params, shape), encoding="utf-8")
        print(f"make_kx3d_fitting_parts: wrote {out}")
    for name, comment, params, shape, turned_placement in PARTS:
        for turned in (False, True) if turned_placement else (False,):
            part = name + ("_sp" if turned else "")
            text = comment + (" Turned a quarter about the inlet's axis, for a fitting turned"
                              " in 3D." if turned else "")
            out = folder / f"{part}.kxx"
            own = OWN_PLACEMENTS.get(name, "")
            out.write_text(definition(part, text, params, shape,
                                      turned_placement if turned else own), encoding="utf-8")
            print(f"make_kx3d_fitting_parts: wrote {out}")
    return 0


if __name__ == "__main__":
    sys.exit(main(Path(sys.argv[1]) if len(sys.argv) > 1 else Path(".")))
