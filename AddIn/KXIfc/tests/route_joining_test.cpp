// The joining of rebuilt parts into routes through the real main plug-in: meeting tolerance,
// straight pieces fitted to a fitting, risers merged and cut, slopes from the neighbours'
// heights, equipment and other route kinds kept apart, break marks and the common library's
// option text.
#include "AddIn/KXIfc/rebuild/route_joining.h"

#include "AddIn/KXIfc/tests/pipe_rebuild_fixture.h"

#include "AddIn/KXIfc/rebuild/duct_fitting_rebuild.h"
#include "AddIn/KXIfc/rebuild/main_plugin_bindings.h"
#include "AddIn/KXIfc/rebuild/part_kind.h"
#include "AddIn/KXIfc/rebuild/pipe_bindings.h"
#include "AddIn/KXIfc/rebuild/record_entries.h"
#include "kxcomn/data/attribute_data.h"
#include "AddIn/KXIfc/rebuild/straight_piece_fitting.h"
#include "AddIn/KXIfc/routines/entity_groups.h"
#include "AddIn/KXIfc/values/piece_data.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/route/connect_points.h"
#include "kxcomn/data/route/part_groups.h"

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/polyline.h"
#include "host/db/open.h"

#include <gtest/gtest.h>

namespace {

using host::Point3d;
using ifc_pipe_fixture::IfcPipeRebuild;
using JoinPoints = std::vector<Point3d>;
namespace fs = std::filesystem;

const wchar_t kSteelPipe[] = L"C:\\kx\\Parts\\経路\\配管\\給水\\鋼管\\鋼管.csv";

// Each caller with a vertical duct passes the lower end as a, which is why S401 can be compared
// with a's height.
host::ObjectId RoundDuct(const Point3d& a, const Point3d& b)
{
    return kxifc::RebuildRoundDuctPiece(0, 1, L"", a, b, {200.0}, a, L"1");
}

// Only a's height goes into the height text; a different height at b would not show in it.
host::ObjectId SteelPipe(const Point3d& a, const Point3d& b)
{
    return kxifc::MakePipePiece(kSteelPipe, a, b, L"50", kxifc::GNumberText(a.z), L"SGP");
}

// Parts without a group both give a null id, which must not count as being together.
bool SameGroup(host::ObjectId a, host::ObjectId b)
{
    const host::ObjectId group = kxifc::FindOwningGroup(a);
    return !group.IsNull() && group == kxifc::FindOwningGroup(b);
}

// Counts closed polylines of colour index 1, red, in the whole model space. Marks from earlier
// runs are counted too, so a caller has to compare the number before and after its own run.
int RedMarksInDrawing()
{
    int marks = 0;
    auto space = host::OpenForRead<host::BlockRecord>(host::WorkingDatabase()->ModelSpaceId());
    for (const host::ObjectId id : space->EntityIds())
        if (auto line = host::OpenForRead<host::Polyline>(id); line && line->ColorIndex() == 1 &&
                                                                line->Closed())
            ++marks;
    return marks;
}

TEST(IfcPartKinds, TheAddInsCopyFollowsThePipeEnginesTable)
{
    // The engine's table (tarvo/pipe/engine/part_kinds.h), case by case.
    struct Case {
        const wchar_t* name;
        int kind;
    };
    // The leading letters decide and the rest of the name is ignored. The longer prefixes go
    // before the shorter: RBSL is 5 and RBST 6, while RBSX falls back to RBS and gives 7. RB with
    // a digit other than 4 is shown by RB9, kind 11. Unknown letters, a bare RB, small letters and
    // an empty name give -1.
    for (const Case& c : {Case{L"KK-0001", 0}, Case{L"RT-0001", 1}, Case{L"RBL-000", 2},
                          Case{L"RBT-000", 3}, Case{L"RBC-000", 4}, Case{L"RBSL-00", 5},
                          Case{L"RBST-00", 6}, Case{L"RBS-000", 7}, Case{L"RBSX", 7},
                          Case{L"RBR-000", 8}, Case{L"RBE-000", 9}, Case{L"RB4-000", 10},
                          Case{L"RB9-000", 11}, Case{L"RBH-000", 12}, Case{L"RBX-000", -1},
                          Case{L"RB", -1}, Case{L"rt-0001", -1}, Case{L"", -1}})
        EXPECT_EQ(kxifc::PipePartKindOfName(c.name), c.kind) << host::ToUtf8(c.name);
}

TEST_F(IfcPipeRebuild, RebuiltPartsAreJoinedIntoRoutes)
{
    // Two straight ducts whose imported ends lie 2 apart meet; 3 apart they do not.
    {
        // The pairs lie 5000 apart in Y, so a part can meet its own partner and nothing of the
        // other pair.
        host::ObjectIdList ids{RoundDuct({0, 0, 3000}, {2000, 0, 3000}),
                               RoundDuct({2002, 0, 3000}, {4000, 0, 3000}),
                               RoundDuct({0, 5000, 3000}, {2000, 5000, 3000}),
                               RoundDuct({2003, 5000, 3000}, {4000, 5000, 3000})};
        // The joining looks for meetings in these points, one list for each id and in the same
        // order as the ids.
        std::vector<JoinPoints> points{{{0, 0, 3000}, {2000, 0, 3000}},
                                   {{2002, 0, 3000}, {4000, 0, 3000}},
                                   {{0, 5000, 3000}, {2000, 5000, 3000}},
                                   {{2003, 5000, 3000}, {4000, 5000, 3000}}};
        kxifc::JoinRebuiltParts(points, ids, nullptr);
        EXPECT_TRUE(SameGroup(ids[0], ids[1])) << "2 apart";
        EXPECT_FALSE(SameGroup(ids[2], ids[3])) << "3 apart";
        // A part that meets nothing still gets a group. The two parts above are thus apart because
        // their groups differ, not because one has none.
        EXPECT_FALSE(kxifc::FindOwningGroup(ids[3]).IsNull()) << "alone, in a group of its own";
    }
    // Ends that meet across the origin and across cells of the search by points, the parts in
    // no order of place: 2.4 apart they meet, 2.6 apart they do not.
    {
        // The partners are 0 with 2 and 1 with 3. The first pair ends at 1.2 and -1.2, a gap of
        // 2.4 with the origin between; the second ends at 0 and -2.6. Together they hold the
        // tolerance between 2.4 and 2.6.
        host::ObjectIdList ids{RoundDuct({1.2, 9000, 3000}, {2000, 9000, 3000}),
                               RoundDuct({0, 12000, 3000}, {2000, 12000, 3000}),
                               RoundDuct({-2000, 9000, 3000}, {-1.2, 9000, 3000}),
                               RoundDuct({-2000, 12000, 3000}, {-2.6, 12000, 3000})};
        std::vector<JoinPoints> points{{{1.2, 9000, 3000}, {2000, 9000, 3000}},
                                       {{0, 12000, 3000}, {2000, 12000, 3000}},
                                       {{-2000, 9000, 3000}, {-1.2, 9000, 3000}},
                                       {{-2000, 12000, 3000}, {-2.6, 12000, 3000}}};
        kxifc::JoinRebuiltParts(points, ids, nullptr);
        EXPECT_TRUE(SameGroup(ids[0], ids[2])) << "2.4 apart across the origin";
        EXPECT_FALSE(SameGroup(ids[1], ids[3])) << "2.6 apart";
    }
    // Two round risers 0-3000 and 3000-5000 become one from 0, 5000 high.
    {
        host::ObjectIdList ids{RoundDuct({1000, 1000, 0}, {1000, 1000, 3000}),
                               RoundDuct({1000, 1000, 3000}, {1000, 1000, 5000})};
        // Kind 7 is the vertical piece. If the duct were not taken as one, the merging below would
        // not be what is tested.
        ASSERT_EQ(kxifc::PieceKind(ids[0]), 7);
        std::vector<JoinPoints> points{{{1000, 1000, 0}, {1000, 1000, 3000}},
                                   {{1000, 1000, 3000}, {1000, 1000, 5000}}};
        // The merging sets the entry in ids to null, so the id is kept here to look at the entity
        // afterwards.
        const host::ObjectId second = ids[1];
        kxifc::JoinRebuiltParts(points, ids, nullptr);
        EXPECT_TRUE(ids[1].IsNull()) << "merged";
        // An erased object cannot be opened for reading, and the open then gives an empty pointer.
        EXPECT_TRUE(!host::OpenForRead<host::DbObject>(second))
            << "erased";
        // The lower riser is the one that stays: it keeps its start at 0 and takes over the
        // other's height, 3000 + 2000 = 5000.
        EXPECT_EQ(kxifc::AttrText(ids[0], L"S401"), L"0");
        EXPECT_EQ(kxifc::AttrText(ids[0], L"S304"), L"5000");
    }
    // A round riser 0-3000 met at 1000 by a straight duct is cut there: 1000 up to 3000.
    {
        host::ObjectIdList ids{RoundDuct({1000, 3000, 0}, {1000, 3000, 3000}),
                               RoundDuct({1000, 3000, 1000}, {3000, 3000, 1000})};
        // The riser carries a third point at 1000 for the duct that meets it between its ends; the
        // duct's own first point is the same place.
        std::vector<JoinPoints> points{{{1000, 3000, 0}, {1000, 3000, 3000}, {1000, 3000, 1000}},
                                   {{1000, 3000, 1000}, {3000, 3000, 1000}}};
        kxifc::JoinRebuiltParts(points, ids, nullptr);
        EXPECT_EQ(kxifc::AttrText(ids[0], L"S401"), L"1000");
        // What remains reaches from 1000 to the old top, so the rise is 3000 - 1000 = 2000.
        EXPECT_EQ(kxifc::AttrText(ids[0], L"S304"), L"2000");
        EXPECT_TRUE(SameGroup(ids[0], ids[1]));
    }
    // Equipment is never grouped with a route; a pipe never joins a duct.
    {
        const fs::path units = fs::u8path("Parts/機器/空調機器");
        // With the recursive option fs::copy makes the last folder of the target but not the ones
        // above it, so the parent folder has to be there already.
        fs::copy(fs::path(KX_SOURCE_ROOT) / "data" / units, m_folder / "drive-c" / "kx" / units,
                 fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        const host::ObjectId equipment = kxifc::MakeEquipmentPart(
            L"C:\\kx\\Parts\\機器\\空調機器\\AC-A.csv", L"01", {0, 8000, 3000}, 0, {});
        ASSERT_FALSE(equipment.IsNull());
        // The duct's start lies exactly on the equipment and its end exactly on the pipe's start.
        // Distance would allow both meetings, so what keeps the parts separate is their kind.
        host::ObjectIdList ids{RoundDuct({0, 8000, 3000}, {2000, 8000, 3000}),
                               SteelPipe({2000, 8000, 3000}, {4000, 8000, 3000}), equipment};
        std::vector<JoinPoints> points{{{0, 8000, 3000}, {2000, 8000, 3000}},
                                       {{2000, 8000, 3000}, {4000, 8000, 3000}},
                                       {{0, 8000, 3000}}};
        kxifc::JoinRebuiltParts(points, ids, nullptr);
        EXPECT_FALSE(SameGroup(ids[0], ids[1])) << "a pipe and a duct";
        // Kind 1 is the straight piece, the RT names of the table tested above: the pipe is still
        // an ordinary straight pipe after the refused meeting.
        EXPECT_EQ(kxifc::PipePartKind(ids[1]), 1);
        EXPECT_FALSE(SameGroup(ids[0], ids[2])) << "equipment";
        EXPECT_FALSE(kxifc::FindOwningGroup(ids[2]).IsNull()) << "in a group of its own";
    }
}

TEST_F(IfcPipeRebuild, StraightPipeMeetingAFittingAtOneEndIsFittedToIt)
{
    // The pipe is drawn 1900 long, its imported end says 1999 and the elbow is inserted at 2000.
    // With three different numbers the length found afterwards tells which one was used.
    const host::ObjectId pipe = SteelPipe({0, 0, 2800}, {1900, 0, 2800});
    const host::ObjectId elbow =
        kxifc::MakePipePart(L"冷媒管\\L.csv", L"01", L"15.88x15.88", {2000, 0, 2800}, 0.0);
    ASSERT_FALSE(pipe.IsNull());
    ASSERT_FALSE(elbow.IsNull());
    host::ObjectIdList ids{pipe, elbow};
    // The imported ends 1999 and 2000 are 1 apart, inside the meeting tolerance, although the
    // drawn pipe stops 100 short of the elbow.
    std::vector<JoinPoints> points{{{0, 0, 2800}, {1999, 0, 2800}},
                               {{2000, 0, 2800}, {2000, 500, 2800}}};
    kxifc::JoinRebuiltParts(points, ids, nullptr);
    EXPECT_TRUE(SameGroup(pipe, elbow));
    // The length runs from the far end to the fitting's insertion point.
    EXPECT_EQ(kxifc::AttrText(pipe, L"S304"), L"2000");
    std::vector<Point3d> ends, fittingEnds;
    host::ObjectId id = pipe, fitting = elbow;
    (void)KxComn_GetConnectPoint(id, ends, KXCONECT_LAYER.c_str(), nullptr);
    (void)KxComn_GetConnectPoint(fitting, fittingEnds, KXCONECT_LAYER.c_str(), nullptr);
    ASSERT_EQ(ends.size(), 2u);
    // Every end is compared with every port of the fitting, because nothing here fixes the order
    // in which the connection points are returned. One pair closer than 1e-6 is enough.
    bool onFitting = false;
    for (const Point3d& p : ends)
        for (const Point3d& q : fittingEnds)
            onFitting = onFitting || p.DistanceTo(q) < 1e-6;
    EXPECT_TRUE(onFitting) << "an end on the fitting's connection point";
}

TEST_F(IfcPipeRebuild, SlopedPipeTakesItsSlopeFromBothNeighbours)
{
    // The pipe runs from x 0 to 1000. The part at its start stands at 2000 and the part at its far
    // end at 1990, so the pipe has to fall along its own direction.
    const host::ObjectId pipe = SteelPipe({0, 0, 2000}, {1000, 0, 2000});
    const host::ObjectId low =
        kxifc::MakePipePart(L"冷媒管\\L.csv", L"01", L"15.88x15.88", {1000, 0, 1990}, 0.0);
    const host::ObjectId high =
        kxifc::MakePipePart(L"冷媒管\\L.csv", L"01", L"15.88x15.88", {0, 0, 2000}, 0.0);
    ASSERT_FALSE(pipe.IsNull() || low.IsNull() || high.IsNull());
    // A sloped piece carries its slope; the sample pipe table has none.
    ASSERT_TRUE(kxifc::AppendRecordEntry(pipe, kxcomn::kAttributeApp, L"S402|0.001|0|0|12|1|"));
    // Calls the slope step directly, without the joining. The lower neighbour is listed first
    // although it sits at the far end, so the sign has to come from where the neighbours lie:
    // (1990 - 2000) / 1000 = -0.01.
    kxifc::RecomputeSlope(pipe, {low, high});
    EXPECT_EQ(kxifc::AttrText(pipe, L"S304"), L"1000");
    EXPECT_EQ(kxifc::AttrText(pipe, L"S402"), L"-0.01");
    // S401 of a sloped piece is the height at its middle: (2000 + 1990) / 2 = 1995.
    EXPECT_EQ(kxifc::AttrText(pipe, L"S401"), L"1995");
}

TEST_F(IfcPipeRebuild, BreakMarksAndTheOptionTextAfterEveryRun)
{
    // The setting has to be written before the joining runs below, which is where the marks are
    // expected.
    ASSERT_TRUE(host::WriteProfileString(m_folder / "Windows" / "QZMEAEEEE2017.ini", L"ｵﾌﾟｼｮﾝ",
                                         L"IFCCONNECT", L"BREAK"));
    // The option text is a global that outlives the call. A recognisable value put in beforehand
    // shows whether it is there again after the joining.
    sTarvoOptions = L"kept";
    // Two fittings whose imported points meet while their blocks lie far apart.
    const host::ObjectId a =
        kxifc::MakePipePart(L"冷媒管\\L.csv", L"01", L"15.88x15.88", {0, 0, 2800}, 0.0);
    const host::ObjectId b =
        kxifc::MakePipePart(L"冷媒管\\L.csv", L"01", L"15.88x15.88", {5000, 0, 2800}, 0.0);
    ASSERT_FALSE(a.IsNull() || b.IsNull());
    host::ObjectIdList ids{a, b};
    // The imported points are 1 apart and meet, but the blocks stand at 0 and 5000. This
    // contradiction is what the break mark reports.
    std::vector<JoinPoints> points{{{2500, 0, 2800}}, {{2501, 0, 2800}}};
    const int before = RedMarksInDrawing();
    kxifc::JoinRebuiltParts(points, ids, nullptr);
    // At least one more is asked for, not exactly one, so the check does not depend on how many
    // rectangles are drawn.
    EXPECT_GE(RedMarksInDrawing(), before + 1) << "a red rectangle around both";
    EXPECT_EQ(sTarvoOptions, L"kept");

    // Without the main plug-in every step does nothing; the text still comes back.
    ASSERT_EQ(host::UnloadPlugIn(L"Tarvo.arx"), host::Status::Ok);
    host::ObjectIdList none;
    std::vector<JoinPoints> nothing;
    // Empty lists are a valid input: the call must return without touching the option text.
    kxifc::JoinRebuiltParts(nothing, none, nullptr);
    // The same parts once more, now with something to join, so the path without the plug-in is
    // also taken with lists that are not empty.
    kxifc::JoinRebuiltParts(points, ids, nullptr);
    EXPECT_EQ(sTarvoOptions, L"kept");
    // Emptied so that the text does not leak into tests that run later in the same process.
    sTarvoOptions.clear();
}

}  // namespace
