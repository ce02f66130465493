// The connected-part searches over the route run drawing (data/route_run.dxf, drawn at 1:50 by
// BuildRouteRun below) read back: symbols on pieces by scale and mode, the route group kept for a
// piece met in two groups, the equipment links of the edit model and the 3D route blocks' height.
// Run the program with KX_ROUTE_RUN_DXF set to a path to write the drawing there again.
#include "tarvo/routeedit/edit/connected_parts.h"

#include "tarvo/common/plugin_settings.h"
#include "tarvo/common/records/frame_records.h"
#include "tarvo/common/routines/named_blocks.h"
#include "tarvo/app/tests/route_drawing_fixture.h"
#include "tarvo/routeedit/edit/height_pick.h"
#include "tarvo/duct/core/part_queries.h"
#include "tarvo/routeedit/edit/route_edit_model.h"

#include "hostutil/xdata_core.h"
#include "kxcomn/data/part_blocks.h"

#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/layer_record.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/dxf/dxf_file.h"
#include "host/ui/input_events.h"
#include "host/ui/input_queue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>

namespace tarvo::testing {
namespace {

// Ids in the drawing that BuildRouteRun creates, keyed by the names the tests use. They don't
// belong to the drawing read back from the file, so the tests never pass them to a search
// directly. Part() and Group() go through the handle, which a DXF file keeps, to get the matching
// id there.
struct RouteRun {
    std::map<std::wstring, host::ObjectId> parts;
    std::map<std::wstring, host::ObjectId> groups;
};

host::ObjectId AppendToSpace(host::Database& db, std::unique_ptr<host::Entity> entity)
{
    auto space = host::OpenForWrite<host::BlockRecord>(db.ModelSpaceId());
    return space->AppendEntity(std::move(entity)).value();
}

// An ASSERT in a helper leaves only the helper, so BuildRouteRun would carry on after a failed
// record. SetUp wraps the whole build in ASSERT_NO_FATAL_FAILURE, which is what stops the test
// then.
void GiveRecord(host::ObjectId id, const wchar_t* app, const host::StringList& strings)
{
    ASSERT_EQ(hostutil::WriteXDataStrings(id, app, strings), hostutil::XDataWrite::Written);
}

// A reference to a block "_KX_3D<handle>" holding one line, without records of its own.
host::ObjectId View3dBlock(host::Database& db, const std::wstring& handle, host::Point3d at)
{
    // Declared outside both scopes because the id links three steps. The table is closed before
    // the definition is opened for writing, and the definition before a reference to it is placed.
    host::ObjectId block;
    {
        auto table = host::OpenForWrite<host::BlockTable>(db.BlockTableId());
        block = *table->Add(std::make_unique<host::BlockRecord>(L"_KX_3D" + handle));
    }
    {
        auto definition = host::OpenForWrite<host::BlockRecord>(block);
        (void)definition->AppendEntity(
            std::make_unique<host::Line>(host::Point3d{0, 0, 0}, host::Point3d{100, 0, 0}));
    }
    return AppendToSpace(db, std::make_unique<host::BlockReference>(at, block));
}

// Rows 2000 apart: the run (row 0: a piece, a 90-degree elbow symbol at its end, a second piece
// and a tee symbol half-way along the first), tees off piece ends (row 1: 0.3 past one piece's
// end, 19 past another's), a spacing mark 0.4 beside a piece of width 1 (row 2), equipment with a
// piece that two route groups hold (row 3), a piece on the locked layer "LOCKED" (row 4), and two
// 3D route blocks (row 5: one naming the run's first piece, one a handle that no longer exists).
// The frame says 1:50.
void BuildRouteRun(kxcomn_test::RouteDrawingBuilder& b, RouteRun& s)
{
    host::Database& db = b.Db();
    const auto frameBlock = AddBlockTo(db, L"KX_WAKU");
    ASSERT_TRUE(frameBlock);
    const host::ObjectId frame = AppendToSpace(
        db, std::make_unique<host::BlockReference>(host::Point3d{-5000, -5000, 0}, *frameBlock));
    // The first string is the scale. SetUp reads it back through GetDrawingFrameScale and expects
    // 50, so a change here must be matched there.
    GiveRecord(frame, L"KX_WAKU", {L"50", L"A1"});

    // S401 holds the height, which the pick test reads back as 2800. S120 holds the width, which
    // GetRouteWidth returns.
    const std::vector<std::pair<std::wstring, std::wstring>> level{{L"S401", L"2800"},
                                                                   {L"S120", L"200"}};
    s.parts[L"run1"] = b.Piece(L"RT-1", {0, 0, 0}, {1000, 0, 0}, 2, level);
    // Both connection marks of the elbow lie on the same point, the end of run1 and start of run2.
    // Distance therefore can't tell its two points apart, which matters where
    // EditRecordsLinkToTheEquipment expects ownPoint 1.
    s.parts[L"elbow"] =
        b.PartAt(L"RB90L-1", {1000, 0, 0}, {{1000, 0, 0}, {1000, 0, 0}}, 2, level);
    s.parts[L"run2"] = b.Piece(L"RT-2", {1000, 0, 0}, {1000, 1000, 0}, 2, level);
    s.parts[L"tee"] =
        b.PartAt(L"RBTH-1", {500, 0, 0}, {{500, 0, 0}, {500, 0, 0}, {500, 0, 0}}, 2, level);
    s.parts[L"branch"] = b.Piece(L"RT-3", {500, 0, 0}, {500, -1000, 0}, 2, level);
    s.groups[L"run"] = b.Group(
        L"*", {s.parts[L"run1"], s.parts[L"elbow"], s.parts[L"run2"], s.parts[L"tee"],
               s.parts[L"branch"]});

    s.parts[L"short"] = b.Piece(L"RT-4", {0, 2000, 0}, {1000, 2000, 0}, 2, level);
    s.parts[L"tee0.3"] =
        b.PartAt(L"RBTH-2", {1000.3, 2000, 0}, {{1000.3, 2000, 0}, {1000.3, 2000, 0}}, 2, level);
    s.parts[L"long"] = b.Piece(L"RT-5", {3000, 2000, 0}, {4000, 2000, 0}, 2, level);
    s.parts[L"tee19"] =
        b.PartAt(L"RBTH-3", {4019, 2000, 0}, {{4019, 2000, 0}, {4019, 2000, 0}}, 2, level);

    // Width 1 puts the edge 0.5 from the axis at y 4000, so the mark at y 4000.4 still lies within
    // the drawn width.
    s.parts[L"narrow"] =
        b.Piece(L"RT-6", {0, 4000, 0}, {1000, 4000, 0}, 2, {{L"S401", L"2800"}, {L"S120", L"1"}});
    s.parts[L"spacing"] = b.PartAt(L"KK-SP", {500, 4000.4, 0}, {{500, 4000.4, 0}}, 0,
                                   {{L"SNAM", L"間隔"}});

    // One connection mark only: the search refuses such a part as its starting point, while
    // ResolveConnectedRouteGroups accepts it.
    s.parts[L"equipment"] = b.PartAt(L"KK-AC", {0, 6000, 0}, {{0, 6000, 0}}, 0);
    s.parts[L"shared"] = b.Piece(L"RT-7", {0, 6000, 0}, {1000, 6000, 0}, 2, level);
    s.parts[L"onward"] = b.Piece(L"RT-8", {1000, 6000, 0}, {2000, 6000, 0}, 2, level);
    // The shared piece goes into both groups on purpose. The group test expects it to stay in this
    // one and to leave the other.
    s.groups[L"at equipment"] = b.Group(L"*", {s.parts[L"equipment"], s.parts[L"shared"]});
    s.groups[L"onward"] = b.Group(L"*", {s.parts[L"shared"], s.parts[L"onward"]});

    // Unlike the PartAt calls, the marks here are counted from zero and the row's y of 8000 comes
    // in through the insertion point alone.
    s.parts[L"locked"] = b.Place({.name = L"RT-9",
                                  .connectMarks = {{0, 0, 0}, {1000, 0, 0}},
                                  .at = {0, 8000, 0},
                                  .linkKind = 2,
                                  .layer = L"LOCKED"});
    {
        // Locked only after the part has been placed on it. FindOrAddLayer returns the existing
        // layer, or adds it if there is none.
        auto layer = host::OpenForWrite<host::LayerRecord>(*host::FindOrAddLayer(db, L"LOCKED"));
        ASSERT_EQ(layer->SetLocked(true), host::Status::Ok);
    }

    // The block name is made from the handle of run1, so that piece must exist before this line.
    s.parts[L"view of run1"] =
        View3dBlock(db, s.parts[L"run1"].GetHandle().ToText(), {0, 10000, 0});
    s.parts[L"stale view"] = View3dBlock(db, L"FFFFF0", {1000, 10000, 0});
}

class ConnectedPartsTest : public RouteDrawingTest {
protected:
    // The tests run on the stored file, not on the drawing just built, and the two are matched by
    // handle alone. Adding, removing or reordering objects in BuildRouteRun can shift the handles,
    // so the file must then be written again or names may lead to other parts.
    void SetUp() override
    {
        RouteDrawingTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(BuildRouteRun(*builder, built));
        // Writing comes before reading, so a run with the variable set to the stored file's path
        // refreshes it and tests the new contents at once.
        if (const char* out = std::getenv("KX_ROUTE_RUN_DXF"))
            ASSERT_TRUE(host::dxf::Write(Db(), out));
        read.emplace(host::dxf::Read(fs::path(KX_SOURCE_ROOT) / "tarvo" / "routeedit" /
                                     "tests" / "data" / "route_run.dxf"));
        ASSERT_TRUE(*read) << host::ToUtf8(read->error().message);
        EXPECT_TRUE((*read)->warnings.empty())
            << host::ToUtf8(host::dxf::ReadWarningsLine((*read)->warnings));
        // A borrowed pointer into the read result, valid until TearDown resets it.
        saved = &(*read)->db;
        // GetDrawingFrameScale takes no database argument, so the drawing read back has to be the
        // working one before the call.
        host::SetWorkingDatabase(saved);
        double scale = 0.0;
        ASSERT_EQ(GetDrawingFrameScale(&scale, nullptr, nullptr), 0);
        ASSERT_EQ(scale, 50.0);
        // The scale is shared state that the searches use for their reach. Tests that need 1:1 set
        // it themselves after this.
        KxComn_SetScale(scale);
    }
    // The order matters: the working database is switched back to the document's drawing before
    // read.reset() destroys the one it pointed to. The scale and the input queue outlive the
    // fixture, so both are cleared for the next test.
    void TearDown() override
    {
        KxComn_SetScale(1.0);
        host::InputQueue::Get().Clear();
        host::SetWorkingDatabase(&Db());
        saved = nullptr;
        read.reset();
        RouteDrawingTest::TearDown();
    }

    // A name not in the map throws from at(), which shows a typing error in a test. A handle not
    // found in the file gives a null id instead.
    host::ObjectId Part(const wchar_t* name)
    {
        const auto id = saved->IdFromHandle(built.parts.at(name).GetHandle());
        return id ? *id : host::ObjectId();
    }
    host::ObjectId Group(const wchar_t* name)
    {
        const auto id = saved->IdFromHandle(built.groups.at(name).GetHandle());
        return id ? *id : host::ObjectId();
    }
    host::ObjectIdList All()
    {
        // The list follows the map, so it is sorted by name and not by order of creation. It
        // includes the locked piece, the equipment and the 3D view blocks, so each search also has
        // to pass over parts that don't belong in its result.
        host::ObjectIdList all;
        for (const auto& [name, id] : built.parts)
            all.push_back(Part(name.c_str()));
        return all;
    }
    // Runs the search over all parts and checks its return value and count on the way. The list
    // starts with a part in it and the count at -1, so a search that left either one unwritten
    // would be noticed.
    host::ObjectIdList Collect(int addNearEnds, const wchar_t* part, int mode = 0)
    {
        host::ObjectIdList out{Part(L"locked")};  // emptied by the search
        int count = -1;
        EXPECT_EQ(CollectConnectedParts(addNearEnds, All(), Part(part), out, &count, mode), 0);
        EXPECT_EQ(count, static_cast<int>(out.size()));
        return out;
    }
    bool Holds(const host::ObjectIdList& list, const wchar_t* name)
    {
        return std::find(list.begin(), list.end(), Part(name)) != list.end();
    }

    RouteRun built;
    // Two layers: the optional is empty until SetUp reads the file, and the result inside may hold
    // an error instead of a drawing. That is why SetUp tests *read before it uses (*read)->db.
    std::optional<host::Result<host::dxf::ReadOutcome>> read;
    host::Database* saved = nullptr;
};

// The reach does not grow in plain proportion to the scale. The tee found at 1:50 is 19 away,
// which is 0.38 at 1:1, yet a tee only 0.3 away is missed at 1:1.
TEST_F(ConnectedPartsTest, TeesByTheSearchRadiusOfTheDrawingScale)
{
    KxComn_SetScale(1.0);
    EXPECT_FALSE(Holds(Collect(1, L"short"), L"tee0.3")) << "0.3 past the end at 1:1";
    KxComn_SetScale(50.0);
    EXPECT_TRUE(Holds(Collect(1, L"long"), L"tee19")) << "19 past the end at 1:50";
    EXPECT_FALSE(Holds(Collect(0, L"long"), L"tee19")) << "near an end only with the flag";
    // A tee on the axis is found either way; the elbow symbol only in the widened search.
    EXPECT_EQ(Collect(0, L"run1"), host::ObjectIdList{Part(L"tee")});
    const host::ObjectIdList widened = Collect(1, L"run1", 1);
    EXPECT_TRUE(Holds(widened, L"tee"));
    EXPECT_TRUE(Holds(widened, L"elbow"));
    // From the tee's side: the pieces it sits on.
    const host::ObjectIdList underTee = Collect(0, L"tee");
    EXPECT_TRUE(Holds(underTee, L"run1"));
    EXPECT_FALSE(Holds(underTee, L"elbow"));
}

TEST_F(ConnectedPartsTest, ASpacingMarkBesideANarrowPieceOnlyInTheWidenedSearch)
{
    KxComn_SetScale(1.0);
    // These two lines check the set-up, so that a failure further down points to the search and
    // not to the mark's kind or the piece's width.
    EXPECT_EQ(GetNotePartKind(Part(L"spacing")), 1);
    EXPECT_EQ(GetRouteWidth(Part(L"narrow")), 1.0);
    EXPECT_FALSE(Holds(Collect(0, L"narrow"), L"spacing"));
    EXPECT_TRUE(Holds(Collect(0, L"narrow", 1), L"spacing"));
}

TEST_F(ConnectedPartsTest, APartWithOneConnectionPointHasNoConnectedParts)
{
    // Starts filled so that the refusal can be seen to empty the list as well as return -1 and set
    // the count to 0.
    host::ObjectIdList out{Part(L"run1")};
    int count = -1;
    EXPECT_EQ(CollectConnectedParts(1, All(), Part(L"equipment"), out, &count), -1);
    EXPECT_TRUE(out.empty());
    EXPECT_EQ(count, 0);
}

TEST_F(ConnectedPartsTest, APieceInTwoGroupsCountsOnceAndStaysAtTheEquipment)
{
    host::ObjectId group;
    // The call changes the drawing: the shared piece is taken out of the group that does not hold
    // the equipment. That group is passed first, so the result does not come from the order of the
    // list.
    EXPECT_EQ(ResolveConnectedRouteGroups(Part(L"equipment"),
                                          {Group(L"onward"), Group(L"at equipment")}, group),
              1);
    EXPECT_EQ(group, Group(L"at equipment"));
    host::ObjectIdList members;
    ASSERT_EQ(GetGroupMemberIds(Group(L"onward"), members), 0);
    EXPECT_EQ(members, host::ObjectIdList{Part(L"onward")}) << "the shared piece left it";
    // The run's elbow joins two pieces: no one group to edit.
    host::ObjectId untouched = Group(L"onward");
    // Two pieces meet at the elbow, so the answer is 2 and the group argument keeps the value it
    // was given. A caller must look at the count before using the group.
    EXPECT_EQ(ResolveConnectedRouteGroups(Part(L"elbow"), {Group(L"run")}, untouched), 2);
    EXPECT_EQ(untouched, Group(L"onward")) << "written only for exactly one piece";
}

TEST_F(ConnectedPartsTest, EditRecordsLinkToTheEquipment)
{
    routeedit::RouteEditModel model;
    for (const wchar_t* name : {L"elbow", L"tee"}) {
        model.parts.push_back(std::make_unique<routeedit::RouteEditPart>());
        model.parts.back()->part = Part(name);
    }
    // An empty record among the parts, which the linking has to step over.
    model.parts.push_back(nullptr);
    // Equipment whose second connection point lies 0.05 from the elbow's insertion point.
    kxcomn_test::RouteDrawingBuilder savedBuilder(*saved);
    const host::ObjectId equipment =
        savedBuilder.PartAt(L"KK-P", {1000, 0, 0}, {{900, 0, 0}, {1000.05, 0, 0}}, 0);
    LinkPartsAtEquipmentPoints(equipment, model);
    EXPECT_EQ(model.parts[0]->equipment, equipment);
    // Point 0 of the equipment is 100 from the elbow and point 1 only 0.05, so index 1 is
    // recorded. The tee at x 500 is 400 from the nearest point and gets no link.
    EXPECT_EQ(model.parts[0]->equipmentPoint, 1);
    EXPECT_EQ(model.parts[0]->ownPoint, 1);
    EXPECT_TRUE(model.parts[1]->equipment.IsNull()) << "the tee lies away from it";

    // All three pieces start with the equipment already set, so the test can tell a link that was
    // cleared from one that was never made.
    for (unsigned i = 0; i < 3; ++i) {
        model.pieces.push_back(std::make_unique<routeedit::RouteEditPiece>());
        model.pieces.back()->startPart = routeedit::kNoRecordIndex;
        model.pieces.back()->endPart = routeedit::kNoRecordIndex;
        model.pieces.back()->equipment = equipment;
    }
    // Part index 0 is the elbow in model.parts. Piece 1 ends there, so its endPartPoint 2 becomes
    // the equipment point and equipmentEnd is 1 for the end side. Piece 2 starts at the same part
    // but comes later and is cleared, as is piece 0, which names no part.
    model.pieces[1]->endPart = 0;
    model.pieces[1]->endPartPoint = 2;
    model.pieces[2]->startPart = 0;
    LinkConnectionEntryToEquipment(0, equipment, model);
    EXPECT_TRUE(model.pieces[0]->equipment.IsNull());
    EXPECT_EQ(model.pieces[1]->equipment, equipment);
    EXPECT_EQ(model.pieces[1]->equipmentPoint, 2u);
    EXPECT_EQ(model.pieces[1]->equipmentEnd, 1u);
    EXPECT_TRUE(model.pieces[2]->equipment.IsNull()) << "only the first record is linked";
}

TEST_F(ConnectedPartsTest, ViewBlocksAnswerTheHeightOfThePlanPartTheyStillName)
{
    // Settings() is shared between tests, so the list is put back at the end. Only EXPECT checks
    // are used in between, as an ASSERT would leave before that line.
    const std::wstring savedProxyList = Settings().customObjectFile;
    Settings().customObjectFile.clear();
    // The picks land in the document's drawing, which holds the same handles.
    double height = -1;
    host::ObjectId picked;
    // The pick has to be in the queue before PickRouteHeight asks for it.
    host::InputQueue::Get().Push(host::PickByHandle{{Part(L"view of run1").GetHandle().ToText()}});
    EXPECT_TRUE(PickRouteHeight(height, &picked));
    EXPECT_EQ(height, 2800);
    // The pick is answered from the document's drawing and Part() from the one read back, so ids
    // can't be compared, only handles.
    EXPECT_EQ(picked.GetHandle(), Part(L"run1").GetHandle());
    host::InputQueue::Get().Push(host::PickByHandle{{Part(L"stale view").GetHandle().ToText()}});
    EXPECT_TRUE(PickRouteHeight(height, &picked));
    // A name that leads to no part is not a failed pick: the call still returns true and answers
    // with the block itself. The height held 2800 from the first pick, so 0 shows that it was
    // written again.
    EXPECT_EQ(height, 0) << "the block itself has no level";
    EXPECT_EQ(picked.GetHandle(), Part(L"stale view").GetHandle());
    Settings().customObjectFile = savedProxyList;
}

}  // namespace
}  // namespace tarvo::testing
