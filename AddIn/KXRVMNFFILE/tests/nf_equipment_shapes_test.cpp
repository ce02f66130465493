// The body shapes of the NF equipment kinds in the equipment's own frame: bags, coils, the
// cylinder of kind 44, steel members and box directions, and every mirrored kind compared with
// the primitives of its base kind.
#include "AddIn/KXRVMNFFILE/records/equipment/nf_equipment_bodies.h"
#include "AddIn/KXRVMNFFILE/records/equipment/nf_equipment_records.h"
#include "AddIn/KXRVMNFFILE/records/equipment/nf_steel_members.h"

#include "host/base/text.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using kxrvmnf::NfBodyInput;

// Feeds parameter lists straight to the body builders, with no drawing or dialog, and checks the
// primitives they return. Input() packs kind, view and PM values; the PM values are millimetres,
// while the primitives are in centimetres, so PM03 = 1800 shows up as 180. Mirrored kinds are not
// checked against written-out coordinates: ExpectMirrored() builds the expected row from the base
// kind's row, and a short list of exceptions names the rows that depart from it. Box directions
// and steel members are tested on their own at the end.
const std::vector<double> kShapeUnitPm = {2000, 1000, 1800, 600, 300, 400, 500, 200, 400, 100, 150, 50};
// PM01 to PM16 of the fan kinds; PM05 and PM06 differ here (300 and 500), which the test of equal
// bands relies on.
const std::vector<double> kShapeFanPm = {1500, 400, 600, 700, 300, 500, 900, 800,
                                    1200, 500, 900, 300, 400, 350, 250, 1000};

// PM values count from 1 and the vector from 0, so PM06 is pm[5].
NfBodyInput Input(int kind, const std::vector<double>& pm, int view = 1)
{
    NfBodyInput in;
    in.kind = kind;
    in.view = view;
    in.pm = pm;
    return in;
}

// The tolerance of 1e-9 cm takes up the rounding left by sines and cosines, so a turned point can
// be compared with whole numbers.
void ExpectPoint(const host::Point3d& actual, const host::Point3d& expected)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-9);
    EXPECT_NEAR(actual.y, expected.y, 1e-9);
    EXPECT_NEAR(actual.z, expected.z, 1e-9);
}

void ExpectVector(const host::Vector3d& actual, const host::Vector3d& expected)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-9);
    EXPECT_NEAR(actual.y, expected.y, 1e-9);
    EXPECT_NEAR(actual.z, expected.z, 1e-9);
}

// Where a mirrored kind may differ from its base kind's mirror image, by row (from 1).
struct MirrorException {
    // Rows count from 1 here and in the trace text, while the lists are indexed from 0.
    std::size_t row;
    host::Vector3d firstDirection;       // the mirrored kind's own first direction
    // When this is set, only the end height departs from the mirror image and the first direction
    // is compared with the base kind's.
    std::optional<double> endZ;          // its own end height
};

// Compares a mirrored kind with its base: the same shapes, sizes and section directions, every
// point's coordinate on the axis negated, the end-face vectors' too when faceVectors is set.
void ExpectMirrored(const NfShapeList& base, const NfShapeList& mirrored, bool alongX,
                    bool faceVectors, const std::vector<MirrorException>& exceptions = {})
{
    // Rows are compared in pairs, so the sizes have to agree first. The ASSERT leaves only this
    // helper, and the calling test runs on.
    ASSERT_EQ(base.size(), mirrored.size());
    // The point is taken by value, so the base list stays as it was. With alongX, (3, 4, 5)
    // becomes (-3, 4, 5), otherwise (3, -4, 5).
    auto flip = [alongX](host::Point3d p) {
        (alongX ? p.x : p.y) = -(alongX ? p.x : p.y);
        return p;
    };
    // Kinds differ in how they treat end-face vectors: some turn them with the mirroring, others
    // keep the base kind's, hence the switch.
    auto flipVector = [alongX, faceVectors](host::Vector3d v) {
        if (faceVectors)
            (alongX ? v.x : v.y) = -(alongX ? v.x : v.y);
        return v;
    };
    for (std::size_t n = 0; n < base.size(); ++n) {
        SCOPED_TRACE("row " + std::to_string(n + 1));
        const NfShapePrimitive& b = base[n];
        const NfShapePrimitive& m = mirrored[n];
        const MirrorException* exception = nullptr;
        for (const MirrorException& e : exceptions)
            if (e.row == n + 1)
                exception = &e;
        EXPECT_EQ(m.shape, b.shape);
        ExpectPoint(m.start, flip(b.start));
        // The mirrored end point is built first and only its height replaced, so x and y are still
        // held to the mirror image.
        host::Point3d end = flip(b.end);
        if (exception != nullptr && exception->endZ)
            end.z = *exception->endZ;
        ExpectPoint(m.end, end);
        if (exception != nullptr && !exception->endZ)
            ExpectVector(m.firstDirection, exception->firstDirection);
        else
            ExpectVector(m.firstDirection, b.firstDirection);
        // Section directions are expected unchanged, not negated.
        ExpectVector(m.secondDirection, b.secondDirection);
        EXPECT_DOUBLE_EQ(m.size1, b.size1);
        EXPECT_DOUBLE_EQ(m.size2, b.size2);
        EXPECT_DOUBLE_EQ(m.size3, b.size3);
        EXPECT_EQ(m.endA, b.endA);
        EXPECT_EQ(m.endB, b.endB);
        // End-face data is compared only where the base row has that end; the flags themselves
        // were found equal before.
        if (b.endA) {
            ExpectPoint(m.endAPoint, flip(b.endAPoint));
            ExpectVector(m.endAVector, flipVector(b.endAVector));
        }
        if (b.endB) {
            ExpectPoint(m.endBPoint, flip(b.endBPoint));
            ExpectVector(m.endBVector, flipVector(b.endBVector));
        }
        ASSERT_EQ(m.points.size(), b.points.size());
        for (std::size_t p = 0; p < b.points.size(); ++p)
            ExpectPoint(m.points[p], flip(b.points[p]));
    }
}

TEST(NfEquipmentShapes, Kind12IsKind11MirroredInYBarItsFacingRowsAndThinBox)
{
    const NfShapeList kind11 = kxrvmnf::BuildKind11To14Body(Input(11, kShapeUnitPm));
    const NfShapeList kind12 = kxrvmnf::BuildKind11To14Body(Input(12, kShapeUnitPm));
    ASSERT_EQ(kind11.size(), 15u);
    const host::Vector3d plusX(1, 0, 0);
    // Kind 11 is mirrored in y with its end-face vectors. Rows 8, 10, 12 and 15 face +x in kind
    // 12, and row 14 ends at 179 where kind 11 ends at 178.
    ExpectMirrored(kind11, kind12, false, true,
                   {{8, plusX, {}}, {10, plusX, {}}, {12, plusX, {}}, {15, plusX, {}},
                    {14, {0, 1, 0}, 180.0 - 1.0}});
    EXPECT_NEAR(kind11[13].end.z, 180.0 - 2.0, 1e-9);  // 2 cm below PM03 in kind 11
}

TEST(NfEquipmentShapes, Kind14IsKind13MirroredInX)
{
    const NfShapeList kind13 = kxrvmnf::BuildKind11To14Body(Input(13, kShapeUnitPm));
    const NfShapeList kind14 = kxrvmnf::BuildKind11To14Body(Input(14, kShapeUnitPm));
    ASSERT_EQ(kind13.size(), 15u);
    // The last argument is false: kind 14 keeps the end-face vectors of kind 13 while the points
    // change sides.
    ExpectMirrored(kind13, kind14, true, false);
    // Rows 1 to 3 and 15 are kind 11's.
    const NfShapeList kind11 = kxrvmnf::BuildKind11To14Body(Input(11, kShapeUnitPm));
    for (std::size_t row : {0u, 1u, 2u, 14u})
        ExpectPoint(kind13[row].end, kind11[row].end);
}

TEST(NfEquipmentShapes, Kinds21And22AreBuiltInMirroredPairs)
{
    for (int kind : {21, 22}) {
        SCOPED_TRACE(kind);
        const NfShapeList body = kxrvmnf::BuildKind21To22Body(Input(kind, kShapeUnitPm));
        ASSERT_EQ(body.size(), 28u);
        // Rows 1 to 3 and row 28 stand alone. The 24 rows between them form 12 pairs, row 4 with 5
        // up to row 26 with 27, each partner being the mirror image of the row before it.
        for (std::size_t first = 3; first < 27; first += 2) {
            const NfShapeList one{body[first]};
            const NfShapeList partner{body[first + 1]};
            // Each pair is compared as two lists of one row, so the exception is given for row 1,
            // although it concerns row 19 of the body.
            if (kind == 22 && first == 17)  // rows 18 and 19
                ExpectMirrored(one, partner, true, false, {{1, {0, 1, 0}, {}}});
            else
                ExpectMirrored(one, partner, true, false);
        }
    }
    const NfShapeList kind21 = kxrvmnf::BuildKind21To22Body(Input(21, kShapeUnitPm));
    const NfShapeList kind22 = kxrvmnf::BuildKind21To22Body(Input(22, kShapeUnitPm));
    // The unpaired rows are common to both kinds.
    for (std::size_t row : {0u, 1u, 2u, 27u}) {
        ExpectPoint(kind22[row].start, kind21[row].start);
        ExpectPoint(kind22[row].end, kind21[row].end);
    }
}

TEST(NfEquipmentShapes, Kinds32And34AreTheirBaseKindsMirroredInX)
{
    for (int base : {31, 33}) {
        SCOPED_TRACE(base);
        NfShapeList body, mirrored;
        ASSERT_EQ(kxrvmnf::BuildKind31To34Body(Input(base, kShapeFanPm), body), 0);
        ASSERT_EQ(kxrvmnf::BuildKind31To34Body(Input(base + 1, kShapeFanPm), mirrored), 0);
        EXPECT_EQ(body.size(), base == 31 ? 19u : 30u);
        ExpectMirrored(body, mirrored, true, true);
        // Rows 2 and 6 are also checked against fixed values, because a comparison with the base
        // kind alone would pass if both had the same wrong direction.
        ExpectVector(mirrored[1].endBVector, {-1, 0, 0});
        ExpectVector(mirrored[5].endBVector, {1, 0, 0});
    }
    NfShapeList none;
    // An unknown kind gives -1 and leaves the list empty.
    EXPECT_EQ(kxrvmnf::BuildKind31To34Body(Input(35, kShapeFanPm), none), -1);
    EXPECT_TRUE(none.empty());
}

TEST(NfEquipmentShapes, FanEndReducersAndEqualBands)
{
    NfShapeList kind33;
    ASSERT_EQ(kxrvmnf::BuildKind31To34Body(Input(33, kShapeFanPm), kind33), 0);
    // Only rows 7 and 28 count as reducers.
    for (std::size_t row = 0; row < kind33.size(); ++row)
        EXPECT_EQ(kxrvmnf::IsReducer(kind33[row]), row == 6 || row == 27) << row + 1;
    std::vector<double> equal = kShapeFanPm;
    // With both bands 300 wide their difference is 0. The rows stay in the list as boxes with a
    // zero size, so the numbering of the rows after them does not move.
    equal[5] = equal[4];  // PM06 = PM05
    NfShapeList kind31;
    ASSERT_EQ(kxrvmnf::BuildKind31To34Body(Input(31, equal), kind31), 0);
    EXPECT_DOUBLE_EQ(kind31[0].size2, 0.0);
    EXPECT_DOUBLE_EQ(kind31[1].size3, 0.0);
    EXPECT_EQ(kind31[0].shape, L"BOX");
}

TEST(NfEquipmentShapes, Kind44InViewFourRunsDown)
{
    const NfShapeList body = kxrvmnf::BuildCylinderBody(Input(44, {500, 300}, 4));
    ASSERT_EQ(body.size(), 1u);
    // The length of 500 runs down from the origin to -50, and the diameter of 300 becomes 30.
    ExpectPoint(body[0].end, {0, 0, -50});
    EXPECT_DOUBLE_EQ(body[0].size3, 30.0);
    EXPECT_TRUE(kxrvmnf::BuildCylinderBody(Input(43, {500, 300}, 4)).empty());
}

TEST(NfEquipmentShapes, BagBanks)
{
    const NfShapeList four = kxrvmnf::BuildBagFilterBody(Input(45, {2, 2, 400, 600, 400}));
    ASSERT_EQ(four.size(), 4u);
    // Neighbouring bags have their centres 41 cm apart, 40 for the bag and 1 between them, so two
    // in a row lie at -20.5 and +20.5.
    const double step = 0.5 * (40.0 + 1.0);
    // The order goes round the bank as seen in x and z: upper left, upper right, lower right,
    // lower left.
    ExpectPoint(four[0].start, {-step, 0, step});
    ExpectPoint(four[1].start, {step, 0, step});
    ExpectPoint(four[2].start, {step, 0, -step});
    ExpectPoint(four[3].start, {-step, 0, -step});
    ExpectPoint(four[0].end, {-step, 60, step});
    // A bank of 1 x 2 has no body, and neither has a list that stops before PM05.
    EXPECT_TRUE(kxrvmnf::BuildBagFilterBody(Input(45, {1, 2, 400, 600, 400})).empty());
    EXPECT_TRUE(kxrvmnf::BuildBagFilterBody(Input(45, {2, 2, 400, 600})).empty());
    EXPECT_EQ(kxrvmnf::BuildBagFilterBody(Input(45, {3, 3, 400, 600, 400})).size(), 9u);
}

TEST(NfEquipmentShapes, CoilPipesSeenFromBelowChangeSign)
{
    const std::vector<double> coil = {800, 300, 600, 150, 100, 120, 200, 200, 250,
                                      250, 100, 500, 150, 450, 25,  32,  25,  32};
    const NfShapeList top = kxrvmnf::BuildCoilBody(Input(46, coil, 1));
    const NfShapeList below = kxrvmnf::BuildCoilBody(Input(46, coil, 2));
    ASSERT_EQ(top.size(), 9u);
    // The loop starts at the second row; the first row is checked by its section direction after
    // it.
    for (std::size_t n = 1; n < 9; ++n) {
        SCOPED_TRACE(n);
        ExpectPoint(below[n].start, {-top[n].start.x, -top[n].start.y, -top[n].start.z});
        ExpectPoint(below[n].end, {-top[n].end.x, -top[n].end.y, -top[n].end.z});
    }
    ExpectVector(below[0].secondDirection, {0, -1, 0});
}

TEST(NfEquipmentShapes, BoxDirections)
{
    struct Case { const char* what; double angle; host::Point3d to; host::Vector3d first, second; };
    // Unrolled, the first direction is the vertical crossed with the axis: z x x gives +y, z x y
    // gives -x. The roll then turns both directions about the axis, so at 90 degrees +y becomes +z
    // and +z becomes -y.
    const Case cases[] = {
        {"rolled 90 about a level x axis", 90, {10, 0, 0}, {0, 0, 1}, {0, -1, 0}},
        {"unrolled along x", 0, {10, 0, 0}, {0, 1, 0}, {0, 0, 1}},
        {"unrolled along y", 0, {0, 10, 0}, {-1, 0, 0}, {0, 0, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        NfShapePrimitive box;
        kxrvmnf::BoxDirections(box, {}, c.to, c.angle);
        ExpectVector(box.firstDirection, c.first);
        ExpectVector(box.secondDirection, c.second);
    }
    NfShapePrimitive vertical;
    // The odd value marks the direction, so that any write to it would show.
    vertical.firstDirection = {7, 7, 7};
    kxrvmnf::BoxDirections(vertical, {}, {0, 0, 10}, 30);
    ExpectVector(vertical.firstDirection, {7, 7, 7});  // no horizontal part: left as it was
}

TEST(NfEquipmentShapes, SteelMembers)
{
    auto text = [](const wchar_t* code, const wchar_t* mode, const wchar_t* roll) {
        host::StringList fields;
        // Every field first holds its own index, so a value read from the wrong place can be
        // recognised.
        for (int n = 0; n < 32; ++n)
            fields.push_back(std::to_wstring(n));
        fields[5] = code;
        fields[6] = L"L-50x50\u00d76";
        fields[7] = L"(0,0,0)";
        fields[8] = L"(1000,0,0)";
        fields[26] = mode;
        fields[28] = roll;
        std::wstring joined;
        for (const std::wstring& f : fields)
            joined += f + L"|";
        return joined;
    };
    const kxrvmnf::NfSteelMember angle = kxrvmnf::ReadSteelMember(text(L"AN", L"2", L"300"), 90, {100, 200, 30});
    EXPECT_EQ(angle.fields[28], L"30");
    EXPECT_EQ(angle.primitive.memberCode, L"AN");
    // The small x and the multiplication sign both become an asterisk.
    EXPECT_EQ(angle.primitive.sectionText, L"L-50*50*6");
    ExpectPoint(angle.primitive.start, {100, 200, 30});
    ExpectPoint(angle.primitive.end, {100, 300, 30});  // turned by 90 degrees
    // The roll of 300 comes out as 120 for H without rotation, against 30 for AN in a block turned
    // by 90.
    EXPECT_EQ(kxrvmnf::ReadSteelMember(text(L"H", L"2", L"300"), 0, {}).fields[28], L"120");

    // This text ends at field 27, one short of the roll in field 28. Nothing is taken from it, not
    // even the code and points it does hold: both ends fall on the insertion point.
    const kxrvmnf::NfSteelMember shortText =
        kxrvmnf::ReadSteelMember(L"0|1|2|3|4|AN|L|(0,0,0)|(10,0,0)|9|10|11|12|13|14|15|16|17|18|19|20|21|22|23|24|25|26|27", 0, {5, 6, 7});
    EXPECT_EQ(shortText.primitive.memberCode, L"");
    EXPECT_EQ(shortText.primitive.sectionText, L"");
    ExpectPoint(shortText.primitive.start, {5, 6, 7});
    ExpectPoint(shortText.primitive.end, {5, 6, 7});
    EXPECT_EQ(shortText.primitive.shape, L"STDS");
}

}  // namespace
