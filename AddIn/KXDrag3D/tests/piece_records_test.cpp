// The 3D placement records on real entities: the height attributes of a sloped segment after a
// 3D change, and the records a step writes onto the drag's pieces from the rise state and the
// owning palette.
#include "AddIn/KXDrag3D/companion/companion.h"
#include "AddIn/KXDrag3D/companion/piece_records.h"

#include "hostutil/drag/drag.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/route/part_lookups.h"
#include "kxcomn/data/tests/route_drawing_builder.h"

#include "host/db/entities/block_reference.h"
#include "host/db/open.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using host::Point3d;
using kxdrag3d::RecordOf;

// Checks the 3D records and height attributes that are written on entities of a drawing built by
// the test. RisingSegment places a part with the records of a slope, and
// CorrectSlopesAfter3dChange works out S401 and S402 from them. The step tests build a CKxDrag3D
// over a palette of their own, let it read that palette, set the rise state and run
// WriteStepRecords on the drag's pieces. Records are string lists kept under an application name,
// and giving an empty list puts a piece in the state of having no such record.
void Give(host::ObjectId id, const wchar_t* app, const host::StringList& record)
{
    ASSERT_EQ(hostutil::WriteXDataStrings(id, app, record), hostutil::XDataWrite::Written);
}

std::wstring Attribute(host::ObjectId id, const wchar_t* name)
{
    CAttributeData attributes;
    return attributes.GetValueAttID(id, name);
}

// A rising segment of plan length 10 from height 2 to 4 as the 3D view leaves it: its S401 and
// S402 still the flat ones.
host::ObjectId RisingSegment(kxcomn_test::RouteDrawingBuilder& b, const wchar_t* name)
{
    // The rotation record below holds the angle, the axis (0, 1, 0) and the base (0, 0, 2), whose
    // z is the start height. The Z direction (-0.2, 0, 1) is square to the run (1, 0, 0.2), which
    // is a gradient of 0.2 over the plan length of 10.
    kxcomn_test::PartSpec spec;
    spec.name = name;
    spec.lengthMarks = {Point3d(0, 0, 0), Point3d(10, 0, 0)};
    spec.connectMarks = spec.lengthMarks;
    spec.linkKind = 1;
    spec.attributes = {{L"S401", L"2.5"}, {L"S402", L"0.1"}, {L"S304", L"10"}};
    const host::ObjectId id = b.Place(spec);
    Give(id, L"KX_SLOPE3D", {L"0.5"});
    Give(id, L"KX_ROTATE3D", {L"0.2", L"0", L"1", L"0", L"0", L"0", L"2"});
    Give(id, L"KX_ZDIR3D", {L"-0.2", L"0", L"1"});
    return id;
}

TEST(PieceRecords, SlopedSegmentsGetTheirHeightsFromTheir3dDirection)
{
    kxcomn_test::RouteDrawingBuilder b;
    const host::ObjectId segment = RisingSegment(b, L"RT-001");
    const host::ObjectId flat = RisingSegment(b, L"RT-002");
    Give(flat, L"KX_SLOPE3D", {});  // no slope record: left alone
    const host::ObjectId fitting = RisingSegment(b, L"RBL-001");  // not a route segment
    // The last two handles lead to no piece, and "zz" is not even hexadecimal. They must be passed
    // over without stopping the run or adding to the count.
    const host::StringList handles = {KXComn_GetHandleName(segment),
                                      KXComn_GetHandleName(flat),
                                      KXComn_GetHandleName(fitting), L"FFFFFF", L"zz"};

    EXPECT_EQ(kxdrag3d::CorrectSlopesAfter3dChange(handles, L""), 1);
    // Start height 2 plus half the length times the gradient, 2 + 5 * 0.2 = 3, because S401 is the
    // height at the middle of the segment.
    EXPECT_EQ(Attribute(segment, L"S401"), L"3");
    EXPECT_EQ(Attribute(segment, L"S402"), L"0.2");
    for (host::ObjectId untouched : {flat, fitting}) {
        EXPECT_EQ(Attribute(untouched, L"S401"), L"2.5");
        EXPECT_EQ(Attribute(untouched, L"S402"), L"0.1");
    }
}

TEST(PieceRecords, ASlopedPipeSegmentWithoutAGradientGetsOne)
{
    kxcomn_test::RouteDrawingBuilder b;
    const host::ObjectId segment = RisingSegment(b, L"RT-003");
    // A pipe piece as the pipe palette commits it: a height and a length, no gradient yet.
    const host::StringList before = {L"11|鋼管|1.00|", L"S401|2|0|0|5|1|", L"S304|10|0|0|7|1|"};
    // Replaces the whole attribute record, so the S402 that RisingSegment supplied is gone and the
    // correction has to add one.
    Give(segment, L"KX_ATTR", before);

    EXPECT_EQ(kxdrag3d::CorrectSlopesAfter3dChange({KXComn_GetHandleName(segment)}, L""), 1);
    EXPECT_EQ(Attribute(segment, L"S401"), L"3");
    EXPECT_EQ(Attribute(segment, L"S402"), L"0.2");
    const host::StringList after = RecordOf(segment, L"KX_ATTR");
    // The new gradient goes to the end, so the existing entries keep their order and positions.
    ASSERT_EQ(after.size(), before.size() + 1);
    EXPECT_EQ(after[1], L"S401|3|0|0|5|1|");  // the height keeps its other fields
    EXPECT_EQ(after[2], before[2]);
    EXPECT_EQ(after.back(), L"S402|0.2|6|1|99|1|");
}

// A companion following a duct drag whose palette is given by the test.
class StepRecordsTest : public ::testing::Test {
protected:
    std::unique_ptr<kxdrag3d::CKxDrag3D> Companion(const wchar_t* option,
                                                   kxdrag3d::PaletteRefs palette)
    {
        // These sources replace the running command and the palette window, so the companion takes
        // itself to be following a duct drag. The palette is captured by value: changes a test
        // makes to its own copy after this call are not seen.
        kxdrag3d::CompanionSources sources;
        sources.runningCommand = [] { return std::wstring(L"KX_MAKE_DUCT"); };
        sources.readPalette = [palette](const host::Window*) { return palette; };
        return std::make_unique<kxdrag3d::CKxDrag3D>(sources,
                                                      kxdrag3d::ParseRoute3dOption(option));
    }
    // A drag piece referencing the block of a placed part.
    host::Entity* PieceLike(host::ObjectId placed)
    {
        auto reference = host::OpenForRead<host::BlockReference>(placed);
        // The new reference is not appended to the drawing, so it belongs to the caller, who has
        // to delete it.
        return new host::BlockReference(Point3d(0, 0, 0), reference->BlockRecordId());
    }

    kxcomn_test::RouteDrawingBuilder b;
};

TEST_F(StepRecordsTest, ARiseWritesItsTurnDirectionAndSlopeOntoEveryPiece)
{
    const host::ObjectId newest = RisingSegment(b, L"RT-010");
    const host::ObjectId fitting = RisingSegment(b, L"RBL-010");
    kxdrag3d::PaletteRefs palette;
    palette.bound = true;
    palette.parts = {newest};
    palette.shape = L"角ダクト";
    palette.size = L"300";
    // With both records emptied, a slope found on this segment after the step can only have come
    // from the step.
    Give(newest, L"KX_SLOPE3D", {});
    Give(newest, L"KX_ROTATE3D", {});

    // The two passes differ only in the option ",UP&UP", which adds the KX_SP3D matrix; every
    // other record must come out the same.
    for (const bool upUp : {false, true}) {
        SCOPED_TRACE(upUp ? ",UP&UP" : "without ,UP&UP");
        auto companion = Companion(upUp ? L"ON,UCS,UP&UP" : L"ON,UCS", palette);
        // Has to run before the step: the newest segment, the shape and the size checked below
        // come from the palette read here.
        companion->ReadOwnerPalette();
        CDrag drag;
        dragdata data;
        data.drag = &drag;
        // One route segment and one fitting, since the step writes different records on the two
        // kinds.
        data.entities = {PieceLike(newest), PieceLike(fitting)};
        data.entityEnabled = {1, 1};
        data.entityTexts = {L"", L""};
        kxdrag3d::RiseState& rise = companion->Rise();
        rise = {};
        rise.active = true;
        rise.angle = 0.5;
        rise.axis = host::Vector3d(0, 1, 0);
        rise.zDirection = host::Vector3d(0, 0, 1);
        rise.base = Point3d(1, 2, 3);
        rise.slope = 0.25;

        kxdrag3d::WriteStepRecords(*companion, data);

        // One rotation group is seven texts: the angle 0.5, the axis (0, 1, 0) and the base (1, 2,
        // 3).
        const host::StringList current = {L"0.5", L"0", L"1", L"0", L"1", L"2", L"3"};
        host::StringList record;
        ASSERT_TRUE(hostutil::ReadXDataStrings(*data.entities[0], L"KX_ROTATE3D", record));
        EXPECT_EQ(record, current) << "a segment carries the current turn only";
        ASSERT_TRUE(hostutil::ReadXDataStrings(*data.entities[1], L"KX_ROTATE3D", record));
        // Two groups of seven. The newest segment has no rotation record to carry on, so a zero
        // turn fills the first group.
        EXPECT_EQ(record.size(), 14u) << "the previous (a zero turn at the rise base) first";
        ASSERT_TRUE(hostutil::ReadXDataStrings(*data.entities[0], L"KX_ZDIR3D", record));
        EXPECT_EQ(record, (host::StringList{L"0", L"0", L"1"}));
        ASSERT_TRUE(hostutil::ReadXDataStrings(*data.entities[0], L"KX_SLOPE3D", record));
        EXPECT_EQ(record, host::StringList{L"0.25"});
        EXPECT_FALSE(hostutil::ReadXDataStrings(*data.entities[1], L"KX_SLOPE3D", record))
            << "only segments carry the slope";
        ASSERT_TRUE(hostutil::ReadXDataStrings(*data.entities[1], L"KX_CENTER3D", record));
        EXPECT_EQ(record, host::StringList{L"300"}) << "the palette's size for a square duct";
        // This reads the placed segment in the drawing, not the drag piece that references the
        // same block.
        EXPECT_EQ(RecordOf(newest, L"KX_SLOPE3D"), host::StringList{L"0.25"})
            << "the newest segment marked sloped";
        const bool hasMatrix = hostutil::ReadXDataStrings(*data.entities[0], L"KX_SP3D", record);
        EXPECT_EQ(hasMatrix, upUp);
        // The sixteen texts are the four rows of a 4 by 4 matrix.
        if (upUp)
            EXPECT_EQ(record.size(), 16u);
        EXPECT_EQ(rise.slope, 0.0) << "the slope is spent by the step";
        EXPECT_TRUE(rise.active) << "an axis keeps the rise";
        // The step marked the placed segment itself, so the mark is emptied again for the second
        // pass to start from the same state.
        Give(newest, L"KX_SLOPE3D", {});
        for (host::Entity* piece : data.entities)
            delete piece;
    }
}

TEST_F(StepRecordsTest, WithoutARiseATurnedSegmentIsMarkedFlatAndAZeroAxisEndsTheRise)
{
    const host::ObjectId newest = RisingSegment(b, L"RT-020");
    // Only the slope is emptied. The rotation record from RisingSegment stays, and that is what
    // makes this a turned segment.
    Give(newest, L"KX_SLOPE3D", {});
    kxdrag3d::PaletteRefs palette;
    palette.bound = true;
    palette.parts = {newest};
    auto companion = Companion(L"ON", palette);
    companion->ReadOwnerPalette();
    CDrag drag;
    // Sets the rise flag on the drag itself, while the companion's rise state stays at its
    // defaults with a zero axis.
    drag.Set3DMode(2);
    dragdata data;
    data.drag = &drag;
    companion->Rise() = {};

    kxdrag3d::WriteStepRecords(*companion, data);  // the drag's flag 2 still asks for a rise
    EXPECT_EQ(drag.Get3DMode() & 2, 0) << "a zero rise axis clears the rise flag";
    EXPECT_TRUE(RecordOf(newest, L"KX_SLOPE3D").empty());

    // The same call now takes the other path, because the first one cleared the flag. The segment
    // has a turn but no slope record, so it gets the slope "1".
    kxdrag3d::WriteStepRecords(*companion, data);
    EXPECT_EQ(RecordOf(newest, L"KX_SLOPE3D"), host::StringList{L"1"});
}

}  // namespace
