// The 3D placement records: every form the route engines and the 3D route editor write reads
// back; short records and records with text that is not a number read as absent; the two
// records the 3D view writes have their exact text form.
#include "AddIn/kx3dview/records/placement_records.h"

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "hostutil/xdata_core.h"

#include <gtest/gtest.h>

#include <numbers>

namespace kx3d {
namespace {

using host::StringList;

// Checks the conversion of placement records, which are lists of strings, into typed values and
// back into text. The tests feed hand-written lists to the readers and compare the result exactly
// or to floating-point rounding; a record a reader can't use must give an empty optional, not a
// partly filled value. Connect3dRecord and Nf3dCoordRecord go the other way, so their output is
// compared as text. The last test stores records in the extended data of a block reference and
// passes what comes back to a reader, joining storage and parsing in one path. Apart from that
// test, no document or database is opened.
constexpr double kPi = std::numbers::pi;

// Exactly the coordinates given (records are read to the last digit).
testing::AssertionResult SameXyz(const host::Point3d& a, const host::Point3d& b)
{
    // Plain equality without a tolerance, so a reader that rounds a coordinate fails here. A
    // negative zero still equals zero, and a NaN in either point counts as a difference.
    if (a.x == b.x && a.y == b.y && a.z == b.z)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << a.x << "," << a.y << "," << a.z << " is not " << b.x
                                       << "," << b.y << "," << b.z;
}
testing::AssertionResult SameXyz(const host::Vector3d& a, const host::Vector3d& b)
{
    // Goes through the point overload so that vectors get the same exact comparison and the same
    // failure text.
    return SameXyz(host::Point3d(a.x, a.y, a.z), host::Point3d(b.x, b.y, b.z));
}
testing::AssertionResult SameXyz(const std::optional<host::Vector3d>& a, const host::Vector3d& b)
{
    // An absent value is reported as a failure before the optional is dereferenced, so callers can
    // pass a reader's result directly.
    if (!a)
        return testing::AssertionFailure() << "absent";
    return SameXyz(*a, b);
}

// Runs ReadRotation3d over records laid out as angle, axis x, y, z, then base x, y, z. Versions 0
// and 3 take the base from the record, while 5 and 6 take the origin given by the caller. With
// fourteen elements, version 5 reads the first rotation and version 6 the second, unless the first
// angle is "0".
TEST(PlacementRecords, RotationTable)
{
    // Differs from the base points in the records, so a result shows whether its base came from
    // the record or from this argument.
    const host::Point3d origin(1000, 2000, 300);
    struct Case {
        const char* what;
        StringList record;
        int version;
        // Empty when the record must read as absent; base and axis are then not compared.
        std::optional<double> angle;
        host::Point3d base;
        host::Vector3d axis;
    } const cases[] = {
        {"one rotation as written", {L"0.5", L"0", L"0", L"1", L"10", L"20", L"30"}, 0, 0.5,
         {10, 20, 30}, {0, 0, 1}},
        {"the height rewritten with six decimals",
         {L"0.5", L"1", L"0", L"0", L"10.000000", L"20.000000", L"2500.000000"}, 3, 0.5,
         {10, 20, 2500}, {1, 0, 0}},
        {"a whole-number height text", {L"0.25", L"0", L"1", L"0", L"1", L"2", L"2500"}, 0,
         0.25, {1, 2, 2500}, {0, 1, 0}},
        {"version 5 with two rotations: the first, about the part's own origin",
         {L"0.5", L"0", L"0", L"1", L"10", L"20", L"30", L"1.5", L"1", L"0", L"0", L"7", L"8",
          L"9"},
         5, 0.5, origin, {0, 0, 1}},
        {"version 6 with two rotations: the second",
         {L"0.5", L"0", L"0", L"1", L"10", L"20", L"30", L"1.5", L"1", L"0", L"0", L"7", L"8",
          L"9"},
         6, 1.5, origin, {1, 0, 0}},
        {"version 6 whose first angle is \"0\": the first",
         {L"0", L"0", L"0", L"1", L"10", L"20", L"30", L"1.5", L"1", L"0", L"0", L"7", L"8",
          L"9"},
         6, 0.0, origin, {0, 0, 1}},
        {"version 6 with one rotation", {L"0.5", L"0", L"0", L"1", L"10", L"20", L"30"}, 6,
         0.5, origin, {0, 0, 1}},
        {"the eight-element form with the slope flag",
         {L"0.1", L"0", L"-1", L"0", L"5", L"6", L"7", L"1"}, 0, 0.1, {5, 6, 7}, {0, -1, 0}},
        {"empty", {}, 0, std::nullopt, {}, {}},
        {"short: six elements", {L"0.5", L"0", L"0", L"1", L"10", L"20"}, 0, std::nullopt, {},
         {}},
        {"not a number", {L"0.5", L"0", L"zero", L"1", L"10", L"20", L"30"}, 0, std::nullopt,
         {}, {}},
        {"an empty element reads 0", {L"0.5", L"", L"0", L"1", L"10", L"20", L"30"}, 0, 0.5,
         {10, 20, 30}, {0, 0, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto rotation = ReadRotation3d(c.record, c.version, origin);
        // Must stop the test on a mismatch: the lines below dereference both optionals, which is
        // valid only when both hold a value.
        ASSERT_EQ(rotation.has_value(), c.angle.has_value());
        if (!rotation)
            continue;
        EXPECT_DOUBLE_EQ(rotation->angle, *c.angle);
        EXPECT_TRUE(SameXyz(rotation->base, c.base));
        EXPECT_TRUE(SameXyz(rotation->axis, c.axis));
    }
}

// EffectiveRotationRecord picks one of the two records as a unit and doesn't merge elements. The
// two lists here differ in angle, axis and base, so a mixture would show up in the angle or the
// base.
TEST(PlacementRecords, ANonEmptySeikikoRecordReplacesTheRotationWhole)
{
    const StringList own = {L"0.5", L"0", L"0", L"1", L"10", L"20", L"30"};
    // The first form, written from a duct without KX_ROTATE3D: slope angle, the duct's
    // clockwise-turned plan direction, its first length point and its centre height.
    const StringList seikiko = {L"0.0099996666866652", L"0.707106781186548",
                                L"-0.707106781186548", L"0", L"100", L"200", L"2750"};
    // Version 0 makes the reader use the base in the record, so the empty origin passed here has
    // no effect. The expected angle is the arctangent of a slope of 0.01, not the 0.5 of the
    // part's own record.
    const auto rotation = ReadRotation3d(EffectiveRotationRecord(own, seikiko), 0, {});
    ASSERT_TRUE(rotation);
    EXPECT_DOUBLE_EQ(rotation->angle, 0.0099996666866652);
    EXPECT_TRUE(SameXyz(rotation->base, host::Point3d(100, 200, 2750)));
    // Comparing addresses shows that an empty second record yields a reference to the first
    // argument itself, not a copy. A caller must therefore keep the chosen list alive while it
    // uses the result.
    EXPECT_EQ(&EffectiveRotationRecord(own, {}), &own);
    // The flag is the eighth element, so a seven-element record has none. Absent is distinct from
    // a flag of 0, which the longer form below returns as a value.
    EXPECT_FALSE(SeikikoSlopeFlag(seikiko));
    // The second form: the duct's seven elements and the slope flag.
    StringList second = own;
    second.push_back(L"0");
    EXPECT_EQ(SeikikoSlopeFlag(second), std::optional<int>(0));
    second.back() = L"1";
    EXPECT_EQ(SeikikoSlopeFlag(second), std::optional<int>(1));
    // Text that is not a number makes the flag absent instead of 0.
    second.back() = L"yes";
    EXPECT_FALSE(SeikikoSlopeFlag(second));
}

// The values follow prefixes such as "ADJ:" and "ROT:". The rotation is stored in degrees and
// returned in radians, so "ROT:90" gives pi/2, whereas the bend angle keeps its number, so "A2:45"
// gives 45. The last three elements have no counterpart in the expected values, yet a record of
// six elements is refused.
TEST(PlacementRecords, PlanConnectDuctTable)
{
    struct Case {
        const char* what;
        StringList record;
        // Holds the handle, adjustment, bend angle and rotation in that order; empty means the
        // record must be refused.
        std::optional<PlanConnectDuct> expected;
    } const cases[] = {
        {"as written", {L"2A3", L"ADJ:150", L"A2:45", L"ROT:90", L"PSID:1", L"SIDE:-1", L"LRA:0"},
         PlanConnectDuct{L"2A3", 150, 45, kPi / 2}},
        {"ADJ: with nothing behind it", {L"2A3", L"ADJ:", L"A2:0", L"ROT:0", L"PSID:0",
                                         L"SIDE:1", L"LRA:90"},
         PlanConnectDuct{L"2A3", 0, 0, 0}},
        {"negative and fractional", {L"FF", L"ADJ:-12.5", L"A2:30.25", L"ROT:-180", L"PSID:2",
                                     L"SIDE:0", L"LRA:270"},
         PlanConnectDuct{L"FF", -12.5, 30.25, -kPi}},
        {"six elements", {L"2A3", L"ADJ:150", L"A2:45", L"ROT:90", L"PSID:1", L"SIDE:-1"},
         std::nullopt},
        {"a rotation that is not a number",
         {L"2A3", L"ADJ:150", L"A2:45", L"ROT:ninety", L"PSID:1", L"SIDE:-1", L"LRA:0"},
         std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto read = ReadPlanConnectDuct(c.record);
        // Guards the dereferences below, since a wrongly accepted record would otherwise be
        // compared with an empty expectation.
        ASSERT_EQ(read.has_value(), c.expected.has_value());
        if (!read)
            continue;
        EXPECT_EQ(read->ductHandle, c.expected->ductHandle);
        EXPECT_DOUBLE_EQ(read->adjustment, c.expected->adjustment);
        EXPECT_DOUBLE_EQ(read->bendAngle, c.expected->bendAngle);
        EXPECT_DOUBLE_EQ(read->rotation, c.expected->rotation);
    }
}

// The plan angle is the direction from the first point to the second, using x and y alone. Two
// points, or six elements, give no angle; six points, or eighteen elements, do.
TEST(PlacementRecords, ConnectPointsOfARoundPieceGiveNoPlanAngleAndARectangularOnesDo)
{
    const StringList round = Connect3dRecord({{0, 0, 2500}, {1000, 1000, 2500}});
    // Heights get six fixed decimals while x and y are written without trailing zeros, so a
    // whole-number height reads "2500.000000" and a plan coordinate "1000".
    EXPECT_EQ(round, (StringList{L"0", L"0", L"2500.000000", L"1000", L"1000", L"2500.000000"}));
    EXPECT_FALSE(ReadConnect3dPlanAngle(round));

    // The long fractions exercise both text forms: y is rounded to 15 significant digits, giving
    // 1234.56789012346, and the height to six decimals, giving 2500.123457.
    const StringList rectangular = Connect3dRecord(
        {{0, 0, 2500}, {0, 1234.5678901234567, 2500.1234567}, {0, 0, 2700}, {0, 1234.5, 2700},
         {200, 0, 2500}, {200, 1234.5, 2500}});
    // Stops the test before elements are indexed if the record has the wrong length.
    ASSERT_EQ(rectangular.size(), 18u);
    EXPECT_EQ(rectangular[4], L"1234.56789012346");
    EXPECT_EQ(rectangular[5], L"2500.123457");
    const auto angle = ReadConnect3dPlanAngle(rectangular);
    ASSERT_TRUE(angle);
    // The first two points share x = 0 and y grows from 0 to about 1234.57, so the direction is 90
    // degrees.
    EXPECT_DOUBLE_EQ(*angle, kPi / 2);

    // The route engines stretch with 15 significant digits: read as written.
    StringList stretched = rectangular;
    // Elements 3 and 4 are x and y of the second point. Moving it to equal negative coordinates,
    // with the first point at 0,0, turns the direction to -135 degrees and so checks that the
    // quadrant is kept.
    stretched[3] = L"-707.106781186548";
    stretched[4] = L"-707.106781186548";
    EXPECT_DOUBLE_EQ(*ReadConnect3dPlanAngle(stretched), -3 * kPi / 4);
    StringList meeting = rectangular;
    // The second point now has the same x and y as the first, which leaves no direction. Their
    // heights still differ, so this also shows that height plays no part.
    meeting[4] = L"0";
    EXPECT_FALSE(ReadConnect3dPlanAngle(meeting));
    StringList garbled = rectangular;
    // One unreadable element is enough to make the angle absent.
    garbled[0] = L"x";
    EXPECT_FALSE(ReadConnect3dPlanAngle(garbled));
}

// Covers the smaller readers at their shortest accepted length: three elements for a direction or
// an offset, and one for a centre height or a plan rotation.
TEST(PlacementRecords, ShortAndNonNumericRecordsOfEveryKindReadAsAbsent)
{
    // The first three elements are the direction and the four behind them don't affect it. The
    // vector is returned as written, without being scaled to length one: 0, -0.1, 0.99 is slightly
    // shorter than that.
    EXPECT_TRUE(SameXyz(ReadZDir3d({L"0", L"-0.1", L"0.99", L"0", L"0", L"0", L"2500.000000"}), host::Vector3d(0, -0.1, 0.99)));
    EXPECT_TRUE(SameXyz(ReadZDir3d({L"0", L"0", L"1"}), host::Vector3d(0, 0, 1)));
    EXPECT_FALSE(ReadZDir3d({L"0", L"1"}));
    EXPECT_FALSE(ReadZDir3d({L"0", L"1", L"up"}));

    EXPECT_TRUE(SameXyz(ReadOffset3d({L"10", L"-20", L"30.5"}), host::Vector3d(10, -20, 30.5)));
    EXPECT_FALSE(ReadOffset3d({L"10", L"-20"}));
    EXPECT_FALSE(ReadOffset3d({L"10", L"-20", L"?"}));

    EXPECT_EQ(ReadCenter3dHeight({L"400"}), std::optional<double>(400));
    EXPECT_FALSE(ReadCenter3dHeight({}));
    EXPECT_FALSE(ReadCenter3dHeight({L"H1"}));

    // The first element is the angle, returned with the sign and size it was written with; the
    // second doesn't change it.
    EXPECT_EQ(ReadRotate2d({L"-0.785398163397448", L"1"}),
              std::optional<double>(-0.785398163397448));
    EXPECT_FALSE(ReadRotate2d({}));
    EXPECT_FALSE(ReadRotate2d({L"a"}));
}

// Elements fill the matrix row by row, so element i, counted from 0, lands in row i / 4 and column
// i % 4. The value 7 is element 6 and therefore entry (1, 2).
TEST(PlacementRecords, AnExtraTransformFillsTheIdentityRowByRow)
{
    StringList full;
    for (int i = 0; i < 16; ++i)
        full.push_back(std::to_wstring(i + 1));
    const auto matrix = ReadSp3dMatrix(full);
    ASSERT_TRUE(matrix);
    EXPECT_EQ((*matrix)(0, 0), 1);
    EXPECT_EQ((*matrix)(1, 2), 7);
    EXPECT_EQ((*matrix)(3, 3), 16);

    // A short record keeps the identity's entries it lacks.
    const auto shortOne = ReadSp3dMatrix({L"2", L"0", L"0", L"100", L"0", L"2"});
    ASSERT_TRUE(shortOne);
    EXPECT_EQ((*shortOne)(0, 3), 100);
    EXPECT_EQ((*shortOne)(1, 1), 2);
    EXPECT_EQ((*shortOne)(2, 2), 1);
    EXPECT_EQ((*shortOne)(3, 3), 1);
    EXPECT_EQ((*shortOne)(1, 2), 0);
    // An empty record is absent, not an identity matrix, so a caller can tell "no extra transform"
    // from one that changes nothing.
    EXPECT_FALSE(ReadSp3dMatrix({}));
    // A bad element refuses the whole matrix, although a merely missing one is filled in.
    EXPECT_FALSE(ReadSp3dMatrix({L"1", L"zero"}));
}

// The handle comes first, then x, y, z of five points, which makes 16 elements; point k, counted
// from 0, starts at element 1 + 3k. Magnitudes below 0.01 become "0": -0.0099 does, while 0.01 and
// -0.02 are kept.
TEST(PlacementRecords, NfCoordinatesWriteSmallValuesAsZeroAndKeepTheOthers)
{
    const StringList record = Nf3dCoordRecord(
        L"2A3", {{{0.004, -0.02, 2500}, {-0.0099, 0.01, 1e-3}, {1234.56789012345678, 0, -3},
                  {0, 0, 0}, {1, 2, 3}}});
    ASSERT_EQ(record.size(), 16u);
    EXPECT_EQ(record[0], L"2A3");
    EXPECT_EQ(record[1], L"0");
    EXPECT_EQ(record[2], L"-0.02");
    // Heights have no fixed decimals in this record, unlike those from Connect3dRecord.
    EXPECT_EQ(record[3], L"2500");
    EXPECT_EQ(record[4], L"0");
    EXPECT_EQ(record[5], L"0.01");
    EXPECT_EQ(record[6], L"0");
    EXPECT_EQ(record[7], L"1234.56789012346");
    EXPECT_EQ(record[9], L"-3");
    EXPECT_EQ(record[15], L"3");
}

// The records on a plan part read back through the part's extended data as the engines wrote
// them; a part without a record reads an empty one.
TEST(PlacementRecords, RecordsOnAPlanPartReadBackThroughItsExtendedData)
{
    host::DocumentManager::Get().CloseAll();
    auto doc = host::DocumentManager::Get().New();
    ASSERT_TRUE(doc);
    const host::DocumentLock lock(**doc);
    host::Database& db = (*doc)->GetDatabase();
    // Declared outside the block because the id is needed after the handle to model space has gone
    // out of scope.
    host::ObjectId part;
    {
        auto space = db.OpenForWrite<host::BlockRecord>(db.ModelSpaceId());
        part = *space->AppendEntity(std::make_unique<host::BlockReference>());
    }
    // The trailing zeros matter: the comparison below is on strings, so a store that converted the
    // numbers and formatted them again would fail.
    const StringList rotate = {L"0.5", L"0", L"0", L"1", L"10.000000", L"20.000000",
                               L"2500.000000"};
    const StringList planConnect = {L"2A3", L"ADJ:", L"A2:45", L"ROT:90",
                                    L"PSID:0", L"SIDE:1", L"LRA:0"};
    // Three records go onto the same part under different application names before the first is
    // read, so a write that replaced another application's data would be noticed.
    ASSERT_EQ(hostutil::WriteXDataStrings(part, kRotate3dApp, rotate),
              hostutil::XDataWrite::Written);
    ASSERT_EQ(hostutil::WriteXDataStrings(part, kPlanConnectDuctApp, planConnect),
              hostutil::XDataWrite::Written);
    ASSERT_EQ(hostutil::WriteXDataStrings(part, kSlope3dApp, {L"0.01", L"1"}),
              hostutil::XDataWrite::Written);
    EXPECT_EQ(ReadPlacementRecord(part, kRotate3dApp), rotate);
    EXPECT_EQ(ReadPlacementRecord(part, kPlanConnectDuctApp), planConnect);
    EXPECT_EQ(ReadPlacementRecord(part, kSlope3dApp).size(), 2u);
    // Nothing was written under this name, and the result is an empty list, which the readers
    // treat as absent.
    EXPECT_TRUE(ReadPlacementRecord(part, kRotate3dSeikikoApp).empty());
    const auto connect = ReadPlanConnectDuct(ReadPlacementRecord(part, kPlanConnectDuctApp));
    ASSERT_TRUE(connect);
    EXPECT_DOUBLE_EQ(connect->adjustment, 0.0);
    EXPECT_DOUBLE_EQ(connect->rotation, kPi / 2);
    // A null id also gives an empty record, so callers needn't test the id first.
    EXPECT_TRUE(ReadPlacementRecord(host::ObjectId{}, kRotate3dApp).empty());
    host::DocumentManager::Get().CloseAll();
}

}  // namespace
}  // namespace kx3d
