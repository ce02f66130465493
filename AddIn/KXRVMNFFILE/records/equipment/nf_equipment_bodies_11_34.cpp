// Body builders of kinds 11 to 34 and their extras. The mirrored kinds (12, 14, 22's pair
// partners, 32, 34) come from their base rows through MirrorPrimitives, not from formulas of
// their own.
#include "AddIn/KXRVMNFFILE/records/equipment/nf_equipment_bodies.h"

#include "AddIn/KXRVMNFFILE/records/equipment/nf_body_shapes.h"
#include "AddIn/KXRVMNFFILE/records/equipment/nf_steel_members.h"
#include "AddIn/KXRVMNFFILE/services/nf_geometry.h"
#include "AddIn/KXRVMNFFILE/services/nf_text.h"

#include <cmath>

namespace {

using namespace kxrvmnf::body;

const V kX(1, 0, 0), kMinusX(-1, 0, 0), kY(0, 1, 0), kMinusY(0, -1, 0), kZ(0, 0, 1),
    kMinusZ(0, 0, -1);

// The shorthands of kinds 11 to 22, from PM01 to PM11 in centimetres.
struct UnitShorthand {
    explicit UnitShorthand(const kxrvmnf::NfBodyInput& in)
    {
        // Slot 0 of the array stays unused so that pm[n] is PMn. The copy has to come first, as
        // the values below are derived from it.
        for (std::size_t n = 1; n <= 11; ++n)
            pm[n] = in.Pm(n);
        // t is the top of the lower casing and the height the coil rows start from.
        t = pm[3] - pm[5];
        s = pm[9] - pm[8];
        // Since t = PM03 - PM05, PM03 - u equals t + PM10. Kinds 13 and 22 therefore have their
        // axis at the same height as kinds 11 and 21, though they measure down from PM03. With
        // PM03 = 200, PM05 = 80 and PM10 = 30 in centimetres, both ways give 150.
        u = pm[5] - pm[10];
        y0 = pm[2] / 2 - pm[9];
        y1 = pm[9] - pm[2] / 2;
        // x1 and x2 are the two ends of the coil in x and xm its middle. x1 must be set before the
        // other two.
        x1 = pm[4] - pm[1] / 2;
        x2 = x1 + pm[7];
        xm = x1 + pm[7] / 2;
        // This centres a box of width PM04 - 5 so that its left side is flush with the casing at
        // -PM01 / 2. With PM01 = 100 and PM04 = 60 in centimetres it spans -50 to 5, which leaves
        // 5 cm up to x1 = 10.
        xa = pm[4] / 2 - pm[1] / 2 - 2.5;
        // v is the distance from -PM01 / 2 to the inner end of the coil in the pair rows, (PM07 -
        // PM04) / 2. With 100, 60 and 20 for PM01, PM04 and PM07, v is 30 and the inner end lies
        // at -20.
        v = (pm[1] - pm[4] + pm[7]) / 2;
    }
    double pm[12] = {};
    double t, s, u, y0, y1, x1, x2, xm, xa, v;
};

// Rows 1 to 3 of kinds 11 to 14.
NfShapeList UnitCasingRows(const UnitShorthand& k)
{
    const double* pm = k.pm;
    // The third row is a collar 2 cm high around the foot of the upper box. It is 2 cm larger in
    // both section sizes and has the same centre, so it stands out by 1 cm on each side.
    return {
        Box({0, 0, 0}, {0, 0, k.t}, kMinusY, kX, pm[2], pm[1]),
        Box({k.xa, 0, k.t}, {k.xa, 0, pm[3]}, kMinusY, kX, pm[2], pm[4] - 5),
        Box({k.xa, 0, k.t + 2}, {k.xa, 0, k.t}, kY, kX, pm[2] + 2, pm[4] - 3),
    };
}

// Row 15 of kinds 11 to 14.
NfShapePrimitive UnitPanelRow(const UnitShorthand& k)
{
    const double* pm = k.pm;
    // The panel is 2 cm thick and sits on the -y face. It is centred between z = 12.5 and t and
    // takes two thirds of that height: with t = 162.5 the centre is 87.5 and the height 100, so it
    // reaches from 37.5 to 137.5.
    return Box({0, -pm[2] / 2 - 2, k.t / 2 + 6.25}, {0, -pm[2] / 2, k.t / 2 + 6.25}, kMinusX, kZ,
               2.0 / 3.0 * pm[1], 2.0 / 3.0 * (k.t - 12.5));
}

// Rows 4 to 14 of kind 11.
NfShapeList Kind11CoilRows(const UnitShorthand& k)
{
    const double* pm = k.pm;
    const double t = k.t, s = k.s, y0 = k.y0, x1 = k.x1, x2 = k.x2, xm = k.xm;
    // top is the height of the axis that the cylinder and the three arcs are placed around.
    const double top = t + pm[10];
    const double outletY = pm[2] / 2 - pm[6] / 2 - pm[8];
    // The housing is a stepped spiral of three arcs with sizes 1.7 s, 1.5 s and 1.3 s. Their
    // centres are shifted so that neighbours meet: half of the first reaches down to top - 0.85 s,
    // and so does the second from its centre at top - 0.1 s. The shares of s belong together, and
    // changing one opens a gap to the next arc or box. MakeKind12 addresses these rows by number,
    // so their order is fixed.
    return {
        Box({pm[4] / 2, y0, t}, {pm[4] / 2, y0, top - 0.8 * s}, kMinusY, kX, 2 * pm[11],
            pm[1] - pm[4]),
        Box({(pm[4] + pm[7]) / 2, y0, top - pm[11] / 2}, {(pm[4] + pm[7]) / 2, y0, top - 0.8 * s},
            kY, kX, 0.8 * pm[11], pm[1] - pm[4] - pm[7]),
        Cyl({pm[1] / 2, y0, top}, {x2, y0, top}, pm[11]),
        CylFaces({x2, y0 + 0.15 * s, top}, {x1, y0 + 0.15 * s, top}, 1.7 * s, kZ, kMinusY),
        Box({xm, y0, top - 0.425 * s}, {xm, y0 + 0.15 * s, top - 0.425 * s}, kMinusX, kZ, pm[7],
            0.85 * s),
        CylFaces({x2, y0, top - 0.1 * s}, {x1, y0, top - 0.1 * s}, 1.5 * s, kY, kZ),
        Box({xm, y0 - 0.75 * s, top - 0.05 * s}, {xm, y0, top - 0.05 * s}, kMinusX, kZ, pm[7],
            0.1 * s),
        CylFaces({x2, y0 - 0.1 * s, top}, {x1, y0 - 0.1 * s, top}, 1.3 * s, kY, kMinusZ),
        Box({xm, y0 - 0.1 * s, top + 0.325 * s}, {xm, pm[2] / 2 - pm[6] - pm[8], top + 0.325 * s},
            kMinusX, kZ, pm[7], 0.65 * s),
        Box({xm, outletY, pm[3]}, {xm, outletY, top}, kY, kX, pm[6], pm[7]),
        Box({xm, outletY, pm[3]}, {xm, outletY, pm[3] - 2}, kY, kX, pm[6] + 2, pm[7] + 2),
    };
}

// Rows 4 to 14 of kind 13.
NfShapeList Kind13CoilRows(const UnitShorthand& k)
{
    const double* pm = k.pm;
    const double t = k.t, u = k.u, y1 = k.y1, x1 = k.x1, x2 = k.x2, xm = k.xm, h = pm[3];
    // This is the same stepped spiral as in kind 11, scaled by u and turned so that the outlet
    // leaves through the -y face. The first arc touches h, since its centre lies 0.85 u below it.
    // The first and second arcs both reach y1 + 0.85 u, and the second and third both reach down
    // to h - 1.75 u.
    return {
        Box({pm[4] / 2, y1, t}, {pm[4] / 2, y1, h - 1.7 * u}, kMinusY, kX, 2 * pm[11],
            pm[1] - pm[4]),
        Box({(pm[4] + pm[7]) / 2, y1, h - 1.7 * u}, {(pm[4] + pm[7]) / 2, y1, h - u - pm[11] / 2},
            kMinusY, kX, 0.8 * pm[11], pm[1] - pm[4] - pm[7]),
        Cyl({pm[1] / 2, y1, h - u}, {x2, y1, h - u}, pm[11]),
        CylFaces({x2, y1, h - 0.85 * u}, {x1, y1, h - 0.85 * u}, 1.7 * u, kMinusY, kMinusZ),
        Box({xm, y1, h - 0.925 * u}, {xm, y1 + 0.85 * u, h - 0.925 * u}, kMinusX, kZ, pm[7],
            0.15 * u),
        CylFaces({x2, y1 + 0.1 * u, h - u}, {x1, y1 + 0.1 * u, h - u}, 1.5 * u, kZ, kMinusY),
        Box({xm, y1, h - 1.375 * u}, {xm, y1 + 0.1 * u, h - 1.375 * u}, kMinusX, kZ, pm[7],
            0.75 * u),
        CylFaces({x2, y1, h - 1.1 * u}, {x1, y1, h - 1.1 * u}, 1.3 * u, kY, kZ),
        Box({xm, y1 - 0.325 * u, h - pm[6]}, {xm, y1 - 0.325 * u, h - 1.1 * u}, kMinusX, kY,
            pm[7], 0.65 * u),
        Box({xm, -pm[2] / 2, h - pm[6] / 2}, {xm, y1, h - pm[6] / 2}, kMinusX, kZ, pm[7], pm[6]),
        Box({xm, -pm[2] / 2, h - pm[6] / 2}, {xm, 1 - pm[2] / 2, h - pm[6] / 2}, kMinusX, kZ,
            pm[7] + 2, pm[6] + 2),
    };
}

// Kind 11's rows mirrored in y, with the changes of kind 12: rows 8, 10, 12 and 15 face +x, and
// the thin box of row 14 is 1 cm deep.
void MakeKind12(NfShapeList& rows, const UnitShorthand& k)
{
    // The overrides below have to follow the mirroring so that they are the final values. The list
    // must already hold all 15 rows, the panel included, because row 15 is addressed too.
    kxrvmnf::MirrorPrimitives(rows, kxrvmnf::MirrorAxis::Y, true);
    // Row numbers count from 1, hence row - 1. These four are the boxes of kind 11 that run along
    // y and have -x as their first direction.
    for (std::size_t row : {8u, 10u, 12u, 15u})
        rows[row - 1].firstDirection = kX;
    rows[13].end.z = k.pm[3] - 1;
}

// The first rows of the twelve pairs of kind 21 (rows 4, 6, ..., 26).
NfShapeList Kind21PairRows(const UnitShorthand& k)
{
    const double* pm = k.pm;
    const double t = k.t, s = k.s, y0 = k.y0, v = k.v;
    const double top = t + pm[10];
    // wide and inner are the two ends in x of the coil centred at -PM04 / 2, with PM07 between
    // them. With PM04 = 60 and PM07 = 20 in centimetres they are -40 and -20.
    const double wide = -(pm[4] + pm[7]) / 2, inner = (pm[7] - pm[4]) / 2;
    const double outletY = pm[2] / 2 - pm[6] / 2 - pm[8];
    // Entry i becomes rows 4 + 2i and 5 + 2i of the body, so an entry inserted in the middle would
    // renumber the rows after it.
    return {
        Box({v / 2 - pm[1] / 2, y0, t}, {v / 2 - pm[1] / 2, y0, top - 0.8 * s}, kMinusX, kMinusY,
            2 * pm[11], v),
        Box({(v - pm[7]) / 2 - pm[1] / 2, y0, top - pm[11] / 2},
            {(v - pm[7]) / 2 - pm[1] / 2, y0, top - 0.8 * s}, kX, kMinusY, 0.8 * pm[11], v - pm[7]),
        Cyl({-pm[1] / 2, y0, top}, {wide, y0, top}, pm[11]),
        Cyl({inner + 5, y0, top}, {inner, y0, top}, pm[11]),
        CylFaces({wide, y0 + 0.15 * s, top}, {inner, y0 + 0.15 * s, top}, 1.7 * s, kZ, kX),
        Box({-pm[4] / 2, y0, top - 0.425 * s}, {-pm[4] / 2, y0 + 0.15 * s, top - 0.425 * s},
            kMinusY, kZ, pm[7], 0.85 * s),
        CylFaces({wide, y0, top - 0.1 * s}, {inner, y0, top - 0.1 * s}, 1.5 * s, kMinusX, kZ),
        Box({-pm[4] / 2, y0 - 0.75 * s, top - 0.05 * s}, {-pm[4] / 2, y0, top - 0.05 * s}, kMinusY,
            kZ, pm[7], 0.1 * s),
        CylFaces({wide, y0 - 0.1 * s, top}, {inner, y0 - 0.1 * s, top}, 1.3 * s, kMinusX, kMinusZ),
        Box({-pm[4] / 2, y0 - 0.1 * s, top + 0.325 * s},
            {-pm[4] / 2, pm[2] / 2 - pm[6] - pm[8], top + 0.325 * s}, kMinusY, kZ, pm[7], 0.65 * s),
        Box({pm[4] / 2, outletY, pm[3]}, {pm[4] / 2, outletY, top}, kX, kMinusY, pm[6], pm[7]),
        Box({-pm[4] / 2, outletY, pm[3]}, {-pm[4] / 2, outletY, pm[3] - 1}, kX, kMinusY,
            pm[6] + 2, pm[7] + 2),
    };
}

// The first rows of the twelve pairs of kind 22.
NfShapeList Kind22PairRows(const UnitShorthand& k)
{
    const double* pm = k.pm;
    const double t = k.t, u = k.u, y1 = k.y1, v = k.v, h = pm[3];
    const double wide = -(pm[4] + pm[7]) / 2, inner = (pm[7] - pm[4]) / 2;
    // The order has to match the loop in BuildKind21To22Body, which treats the eighth entry of
    // this list specially.
    return {
        Box({v / 2 - pm[1] / 2, y1, t}, {v / 2 - pm[1] / 2, y1, h - 1.7 * u}, kX, kY, 2 * pm[11], v),
        Box({(v - pm[7]) / 2 - pm[1] / 2, y1, h - 1.7 * u},
            {(v - pm[7]) / 2 - pm[1] / 2, y1, h - u - pm[11] / 2}, kX, kY, 0.8 * pm[11], v - pm[7]),
        Cyl({-pm[1] / 2, y1, h - u}, {wide, y1, h - u}, pm[11]),
        Cyl({(pm[4] - pm[7]) / 2 - 5, y1, h - u}, {(pm[4] - pm[7]) / 2, y1, h - u}, pm[11]),
        CylFaces({wide, y1, h - 0.85 * u}, {inner, y1, h - 0.85 * u}, 1.7 * u, kX, kMinusZ),
        Box({-pm[4] / 2, y1, h - 0.925 * u}, {-pm[4] / 2, y1 + 0.85 * u, h - 0.925 * u}, kMinusY,
            kZ, pm[7], 0.15 * u),
        CylFaces({wide, y1 + 0.1 * u, h - u}, {inner, y1 + 0.1 * u, h - u}, 1.5 * u, kZ, kX),
        Box({-pm[4] / 2, y1, h - 1.375 * u}, {-pm[4] / 2, y1 - 0.1 * u, h - 1.375 * u}, kMinusY,
            kZ, pm[7], 0.75 * u),
        CylFaces({wide, y1, h - 1.1 * u}, {inner, y1, h - 1.1 * u}, 1.3 * u, kMinusX, kZ),
        Box({-pm[4] / 2, y1 - 0.325 * u, h - pm[6]}, {-pm[4] / 2, y1 - 0.325 * u, h - 1.1 * u},
            kMinusY, kMinusX, pm[7], 0.65 * u),
        Box({-pm[4] / 2, -pm[2] / 2, h - pm[6] / 2}, {-pm[4] / 2, y1, h - pm[6] / 2}, kMinusY, kZ,
            pm[7], pm[6]),
        Box({-pm[4] / 2, -pm[2] / 2, h - pm[6] / 2}, {-pm[4] / 2, 1 - pm[2] / 2, h - pm[6] / 2},
            kMinusY, kZ, pm[7] + 2, pm[6] + 2),
    };
}

// The fan-end shorthands of kinds 31 to 34, from PM01 to PM16 in centimetres.
struct FanEndShorthand {
    explicit FanEndShorthand(const kxrvmnf::NfBodyInput& in)
    {
        // As in UnitShorthand, slot 0 is unused and the copy precedes the derived values.
        for (std::size_t n = 1; n <= 16; ++n)
            pm[n] = in.Pm(n);
        // q is chosen so that the upper left arc ends at -PM02, flush with the box below it. With
        // PM02 = 70, PM05 = 10 and PM06 = 40 in centimetres, q is 40 and the arc adds 30, which
        // gives 70.
        q = pm[2] + pm[5] - pm[6];
        // g places the right end of the lower arc, g + PM07, one third of the way from PM07 to the
        // outer edge of the outlet. With that edge at 90 and PM07 = 60, g is 10 and the arc ends
        // at 70.
        g = (pm[1] + pm[12] / 2 - pm[7]) / 3;
        h = pm[13] / 2;
        // z1 is the underside of the outlet cylinder and 15 the top of the base. The slab under
        // the cylinder takes a tenth of the height between them, with z16 as its middle and z17 as
        // its underside. With z1 = 65 the slab is 5 high, its middle is at 62.5 and its underside
        // at 60.
        z1 = pm[7] - pm[14] / 2;
        z16 = z1 - (z1 - 15) / 20;
        z17 = z1 - (z1 - 15) / 10;
    }
    double pm[17] = {};
    double q, g, h, z1, z16, z17;
};

// Rows 1 to 12 of kinds 31 to 34.
NfShapeList FanEndCasingRows(const FanEndShorthand& k)
{
    const double* pm = k.pm;
    const double q = k.q, g = k.g, h = k.h;
    const double band = pm[6] - pm[5];
    const double right = pm[1] - pm[12] / 2;
    // The top centimetre is left to the flange plate of row 9, which runs from here to PM06 + PM07
    // and is 10 cm larger than the opening in both directions.
    const double top = pm[6] + pm[7] - 1;
    // The last three rows stack up to the base: plates at 0 to 1 and 14 to 15, and between them a
    // body 13 high and 10 narrower. That total of 15 is the height the shorthands and
    // FanEndReducer count on.
    return {
        Box({-q / 2, -h, pm[7] + band / 2}, {-q / 2, h, pm[7] + band / 2}, kMinusX, kZ, q, band),
        CylFacesAtEnd({-q, -h, pm[7]}, {-q, h, pm[7]}, 2 * band, kMinusZ, kX),
        Box({-pm[2] / 2, -h, (pm[2] + pm[7]) / 2}, {-pm[2] / 2, h, (pm[2] + pm[7]) / 2}, kMinusX,
            kZ, pm[2], pm[7] - pm[2]),
        CylFacesAtEnd({0, -h, pm[2]}, {0, h, pm[2]}, 2 * pm[2], kZ, kX),
        Box({g / 2, -h, pm[7] / 2}, {g / 2, h, pm[7] / 2}, kMinusX, kZ, g, pm[7]),
        CylFacesAtEnd({g, -h, pm[7]}, {g, h, pm[7]}, 2 * pm[7], kZ, kMinusX),
        Red({{pm[1] + pm[12] / 2, -h, top}, {g + pm[7], -h, pm[7]}, {right, -h, pm[7]},
             {right, -h, top}, {pm[1] + pm[12] / 2, h, top}, {g + pm[7], h, pm[7]},
             {right, h, pm[7]}, {right, h, top}}),
        Box({right / 2, -h, pm[7] + band / 2}, {right / 2, h, pm[7] + band / 2}, kMinusX, kZ,
            right, band),
        Box({pm[1], 0, pm[6] + pm[7]}, {pm[1], 0, top}, kMinusX, kY, pm[12] + 10, pm[13] + 10),
        Box({0, -pm[10], 14.5}, {0, pm[11], 14.5}, kMinusX, kZ, pm[3] + pm[4], 1),
        Box({0, -pm[10], 7.5}, {0, pm[11], 7.5}, kMinusX, kZ, pm[3] + pm[4] - 10, 13),
        Box({0, -pm[10], 0.5}, {0, pm[11], 0.5}, kMinusX, kZ, pm[3] + pm[4], 1),
    };
}

// The reducer from the fan outlet down to the base, its far side at y = far.
NfShapePrimitive FanEndReducer(const FanEndShorthand& k, double far)
{
    const double* pm = k.pm;
    const double h = k.h, z17 = k.z17;
    // The first four corners are the upper end and the last four the lower end, both in the same
    // order around, so that corner n lies over corner n + 4. far has to equal the far end of the
    // slab that rests on the reducer, or the two would not line up.
    return Red({{-pm[14] / 2, h, z17}, {-pm[14] / 2, far, z17}, {pm[14] / 2, far, z17},
                {pm[14] / 2, h, z17}, {5 - pm[3], h, 15}, {5 - pm[3], pm[11], 15},
                {pm[4] - 5, pm[11], 15}, {pm[4] - 5, h, 15}});
}

// Rows 13 to 19 of kinds 31 and 32.
NfShapeList Kind31OutletRows(const FanEndShorthand& k)
{
    const double* pm = k.pm;
    const double h = k.h;
    // The main cylinder starts 5 cm away from the casing, and the thinner one of size 10 bridges
    // that gap. The last two rows lie on the opposite side, where the final centimetre is a flange
    // 10 cm larger than the cylinder.
    return {
        Cyl({0, h + 5, pm[7]}, {0, pm[9], pm[7]}, pm[14]),
        Cyl({0, h, pm[7]}, {0, h + 5, pm[7]}, 10),
        Box({0, (pm[9] + h) / 2, pm[7]}, {0, (pm[9] + h) / 2, pm[7] - pm[14] / 2}, kMinusX, kY,
            0.8 * pm[14], (pm[9] - h) / 3),
        Box({0, h, k.z16}, {0, 0.9 * pm[9], k.z16}, kMinusX, kZ, pm[14], (k.z1 - 15) / 10),
        FanEndReducer(k, 0.9 * pm[9]),
        Cyl({0, 1 - pm[8], pm[7]}, {0, -h, pm[7]}, pm[15]),
        Cyl({0, -pm[8], pm[7]}, {0, 1 - pm[8], pm[7]}, pm[15] + 10),
    };
}

// Rows 13 to 30 of kinds 33 and 34.
NfShapeList Kind33OutletRows(const FanEndShorthand& k)
{
    const double* pm = k.pm;
    // L is the stretch between the casing and PM16. z2 is the middle of boxes d / 2 high, which
    // therefore reach from the axis height down to the underside of the main cylinder.
    const double h = k.h, L = pm[16] - h, z2 = pm[7] - pm[14] / 4, d = pm[14];
    // Positions are given as shares of L, so the chain stretches with PM16. With h = 20 and PM16 =
    // 120, at(0.28) is 48.
    auto at = [h, L](double share) { return h + share * L; };
    auto cyl = [&](double from, double to, double size) {
        return Cyl({0, at(from), pm[7]}, {0, at(to), pm[7]}, size);
    };
    auto box = [&](double from, double to, double size1) {
        return Box({0, at(from), z2}, {0, at(to), z2}, kMinusX, kZ, size1, d / 2);
    };
    // The cyl and box calls come in pairs with the same shares and must be changed together, as
    // the box fills the space below its cylinder. The longer box from 0.28 to 0.63 overlaps the
    // neighbouring pairs by 0.01 of L at both ends; with d = 60 it lies between 20 and 30 below
    // the axis.
    return {
        Cyl({0, pm[16], pm[7]}, {0, pm[9], pm[7]}, d),
        Cyl({0, h, pm[7]}, {0, pm[16], pm[7]}, d / 4),
        cyl(0.04, 0.11, d / 3),
        box(0.04, 0.11, d / 3),
        cyl(0.15, 0.28, d / 2),
        box(0.15, 0.28, d / 2),
        cyl(0.29, 0.62, d / 3),
        box(0.29, 0.62, d / 3),
        Box({0, at(0.28), pm[7] - 5.0 / 12.0 * d}, {0, at(0.63), pm[7] - 5.0 / 12.0 * d}, kMinusX,
            kZ, 2.0 / 3.0 * d, d / 6),
        cyl(0.63, 0.73, d / 2),
        box(0.63, 0.73, d / 2),
        cyl(0.8, 0.96, 2.0 / 3.0 * d),
        box(0.8, 0.96, 2.0 / 3.0 * d),
        Box({0, pm[16] + 0.2 * (pm[11] - pm[16]), z2}, {0, pm[16] + 0.8 * (pm[11] - pm[16]), z2},
            kMinusX, kZ, 0.8 * d, d / 2),
        Box({0, h, k.z16}, {0, pm[11], k.z16}, kMinusX, kZ, d, (k.z1 - 15) / 10),
        FanEndReducer(k, pm[11]),
        Cyl({0, 1 - pm[8], pm[7]}, {0, -h, pm[7]}, pm[15]),
        Cyl({0, -pm[8], pm[7]}, {0, 1 - pm[8], pm[7]}, pm[15] + 10),
    };
}

void Append(NfShapeList& to, NfShapeList rows)
{
    // rows is a separate list taken by value, so the iterators stay valid while the target grows.
    to.insert(to.end(), rows.begin(), rows.end());
}

}  // namespace

namespace kxrvmnf {

NfShapeList BuildKind11To14Body(const NfBodyInput& in)
{
    if (in.kind < 11 || in.kind > 14)
        return {};
    const UnitShorthand k(in);
    NfShapeList body = UnitCasingRows(k);
    Append(body, in.kind <= 12 ? Kind11CoilRows(k) : Kind13CoilRows(k));
    // The panel goes in after the eleven coil rows to become row 15, and before MakeKind12, which
    // changes it.
    body.push_back(UnitPanelRow(k));
    if (in.kind == 12)
        MakeKind12(body, k);
    else if (in.kind == 14)
        MirrorPrimitives(body, MirrorAxis::X, false);
    return body;
}

NfShapeList BuildKind21To22Body(const NfBodyInput& in)
{
    if (in.kind != 21 && in.kind != 22)
        return {};
    const UnitShorthand k(in);
    const double* pm = k.pm;
    const double t = k.t;
    NfShapeList body{
        Box({0, 0, 0}, {0, 0, t}, kX, kY, pm[2], pm[1]),
        Box({0, 0, t}, {0, 0, pm[3]}, kX, kY, pm[2], pm[4] - pm[7] - 10),
        Box({0, 0, t + 2}, {0, 0, t}, kMinusX, kY, pm[2] + 2, pm[4] - pm[7] - 8),
    };
    const NfShapeList firsts = in.kind == 21 ? Kind21PairRows(k) : Kind22PairRows(k);
    // With three casing rows before the loop, twelve pairs and the panel after it, the body has 28
    // rows. A row is followed directly by its partner.
    for (std::size_t pair = 0; pair < firsts.size(); ++pair) {
        // The partner is a mirrored copy, so a change to a formula in the pair lists reaches both
        // sides.
        NfShapePrimitive partner = firsts[pair];
        MirrorPrimitive(partner, MirrorAxis::X, false);
        // Kind 22's rows 18 and 19: the partner box faces the other way across the coil.
        if (in.kind == 22 && pair == 7)
            partner.firstDirection = kY;
        body.push_back(firsts[pair]);
        body.push_back(partner);
    }
    body.push_back(Box({0, -pm[2] / 2 - 2, t / 2 + 6.25}, {0, -pm[2] / 2, t / 2 + 6.25}, kMinusY,
                       kZ, 2.0 / 3.0 * pm[1], 2.0 / 3.0 * (t - 12.5)));
    return body;
}

int BuildKind31To34Body(const NfBodyInput& in, NfShapeList& body)
{
    if (in.kind < 31 || in.kind > 34)
        return -1;
    const FanEndShorthand k(in);
    // The rows are built in a list of their own because the mirroring changes whole lists; applied
    // to body, it would also turn over what the caller had already collected there.
    NfShapeList rows = FanEndCasingRows(k);
    Append(rows, in.kind <= 32 ? Kind31OutletRows(k) : Kind33OutletRows(k));
    if (in.kind == 32 || in.kind == 34)
        MirrorPrimitives(rows, MirrorAxis::X, true);
    Append(body, std::move(rows));
    return 0;
}

NfShapeList BuildKind21To22Extras(const NfBodyInput& in)
{
    if (in.kind != 21 && in.kind != 22)
        return {};
    // This is t + PM10, the height of the coil axis in the body of the same kinds.
    const double e = in.Pm(3) - in.Pm(5) + in.Pm(10);
    const double x0 = in.kind == 21 ? in.Pm(9) - in.Pm(2) / 2 : in.Pm(2) / 2 - in.Pm(9);
    // sigma turns the arm to the side x0 lies on when PM09 is less than half of PM02. With PM02 =
    // 1000, PM09 = 300, TB03 = 500 and an angle of 0, kind 21 goes from -20 to -70 and kind 22
    // from 20 to 70.
    const double sigma = in.kind == 21 ? -1.0 : 1.0;
    const double reach = in.Tb(3), depth = in.Tb(9);
    NfShapeList extras;
    // Two arms, one to each side (y = TB05 and y = -TB06), each ending in a box.
    const struct { double y, angleDeg, rollDeg, boxSign; } arms[2] = {
        {in.Tb(5), in.RawTb(1), in.RawTb(10), 1.0},
        {-in.Tb(6), in.RawTb(2), in.RawTb(11), -1.0},
    };
    for (const auto& arm : arms) {
        const double a = NfRec_DegToRad(arm.angleDeg);
        const P tip(x0 + sigma * std::cos(a) * reach, arm.y, e + std::sin(a) * reach);
        extras.push_back(Cyl({x0, arm.y, e}, tip, in.Tb(4)));
        // The box is centred on the tip and runs along y. boxSign reverses the axis of the second
        // arm, and BoxDirections derives its frame from that axis.
        const P from(tip.x, arm.y + arm.boxSign * depth / 2, tip.z);
        const P to(tip.x, arm.y - arm.boxSign * depth / 2, tip.z);
        // The directions are left empty here because they depend on the roll; BoxDirections fills
        // them in.
        NfShapePrimitive box = Box(from, to, {}, {}, in.Tb(7), in.Tb(8));
        BoxDirections(box, from, to, arm.rollDeg);
        extras.push_back(box);
    }
    return extras;
}

NfShapeList BuildKind31To34Extras(const NfBodyInput& in)
{
    if (in.kind < 31 || in.kind > 34)
        return {};
    // Apart from the range check the kind plays no part, so the four kinds get the same two shapes
    // from the same values. At an angle of 90 the tip stands straight above the start, at x = 0.
    const double a = NfRec_DegToRad(in.RawTb(1));
    const double height = in.Pm(7), y = in.Tb(4);
    const P tip(std::cos(a) * in.Tb(2), y, height + std::sin(a) * in.Tb(2));
    const P from(tip.x, y - in.Tb(7) / 2, tip.z), to(tip.x, y + in.Tb(7) / 2, tip.z);
    NfShapePrimitive box = Box(from, to, {}, {}, in.Tb(5), in.Tb(6));
    // The roll is passed with its sign changed, so a TB08 of -90 is what reaches the upright case
    // in BoxDirections.
    BoxDirections(box, from, to, -in.RawTb(8));
    return {Cyl({0, y, height}, tip, in.Tb(3)), box};
}

void BoxDirections(NfShapePrimitive& box, const host::Point3d& p1, const host::Point3d& p2,
                   double angleDeg)
{
    host::Vector3d axis;
    (void)NfGeo_UnitVector(p1, p2, axis);
    // The window of 0.1 absorbs rounding in a stored angle of 90.
    if (angleDeg >= 89.9 && angleDeg <= 90.1) {
        box.firstDirection = kZ;
        // The plane through the origin, the axis and the up direction has a horizontal normal at
        // right angles to the axis. For an axis along +y that plane is x = 0, so the normal lies
        // along x.
        double nx = 0.0, ny = 0.0, nz = 0.0, d = 0.0;
        (void)NfGeo_PlaneThrough(host::Point3d::kOrigin, host::Point3d(axis.x, axis.y, axis.z),
                                 host::Point3d(0, 0, 1), nx, ny, nz, d);
        box.secondDirection = {nx, ny, nz};
        return;
    }
    host::Vector3d first, second;
    // When no frame can be formed the box keeps the directions it came with.
    if (RollFrameFallback(axis, angleDeg, first, second)) {
        box.firstDirection = first;
        box.secondDirection = second;
    }
}

}  // namespace kxrvmnf
