// Sections per room: the pending rooms made into sections once, reuse of a section of the same
// shape, measures, rooms of a turned reference, arcs, room usages and a building usage the bar
// does not know.
#include "room_fixture.h"

#include "AddIn/KXGenTaniDlg/records/section_records.h"
#include "AddIn/KXGenTaniDlg/rooms/room_gathering.h"
#include "AddIn/KXGenTaniDlg/sections/room_sections.h"

#include "kxcomn/data/layer_names.h"

#include "host/db/entities/hatch.h"
#include "host/ui/status_progress.h"

#include <algorithm>
#include <numbers>

namespace {

using namespace gentani_test;

// Each test works in two steps: the pending lists of gentani::PendingRooms() are filled, then
// CreatePendingSections works through them. Results are read back from the drawing through
// Sections() and Record(), and from the bar, whose fields keep the values of the last room
// handled.
class RoomSections : public RoomDrawingTest {
protected:
    // Gathers the rooms (which takes the module's handle) and leaves them pending.
    void PendRooms(const std::wstring& usage = L"会議室", const std::wstring& building = L"事務所")
    {
        host::ObjectIdList ids;
        host::StringList names;
        gentani::CollectRooms(ids, names);
        // A reference to the module's own lists, so what is written here is what
        // CreatePendingSections reads later.
        gentani::PendingSections& pending = gentani::PendingRooms();
        pending.roomIds = ids;
        pending.roomNames = names;
        // The ids, names and usages run in parallel by index, so the usages are sized from the
        // gathered ids and this has to follow CollectRooms.
        pending.roomUsages.assign(ids.size(), usage);
        pending.buildingUsage = building;
    }
    static host::ObjectIdList Sections()
    {
        host::ObjectIdList ids;
        gentani::CollectAutoSections(ids);
        return ids;
    }
    static host::StringList Record(host::ObjectId id)
    {
        return DrawingTest::Read(id, gentani::kUnitRateApp);
    }
    static bool HasLine(const host::StringList& record, const std::wstring& line)
    {
        // Whole lines are compared, so 室名:A would not match a record holding 室名:A2.
        return std::find(record.begin(), record.end(), line) != record.end();
    }
};

TEST_F(RoomSections, ARoomOfFiveByThreeMetresGivesItsMeasuresAndRecord)
{
    const host::ObjectId room = AddRoom(L"事務室", Rectangle({1000, 2000}, 5000, 3000), L"2750.5");
    PendRooms();
    gentani::CreatePendingSections(false);
    const host::ObjectIdList sections = Sections();
    ASSERT_EQ(sections.size(), 1u);
    const host::StringList autoCreate = Read(sections[0], gentani::kAutoCreateApp);
    // The angle in degrees, the handle of the room the section came from, and the height text
    // exactly as the room carried it.
    EXPECT_EQ(autoCreate, (host::StringList{L"0.0", room.GetHandle().ToText(), L"2750.5"}));
    // Lengths in the drawing are millimetres and the bar shows metres with one decimal: 5000 gives
    // 5.0, 3000 gives 3.0, and their product 15.0.
    EXPECT_EQ(gentani::GentaniBar().m_section.width, L"5.0");
    EXPECT_EQ(gentani::GentaniBar().m_section.depth, L"3.0");
    EXPECT_EQ(gentani::GentaniBar().m_section.area, L"15.0");
    const host::StringList record = Record(sections[0]);
    // The record keeps the room usage as 部屋名称 and the room's name as 室名.
    EXPECT_TRUE(HasLine(record, L"用途:事務所")) << host::ToUtf8(host::Join(record, L";"));
    EXPECT_TRUE(HasLine(record, L"部屋名称:会議室"));
    EXPECT_TRUE(HasLine(record, L"室名:事務室"));
    EXPECT_TRUE(HasLine(record, L"面積:15.0"));
    auto ref = host::OpenForRead<host::BlockReference>(sections[0]);
    ExpectNear(ref->Position(), {1000, 2000});
    EXPECT_EQ(ref->Layer(), KXLIGHTING_LAYER);
    // Outline, then its hatch.
    const host::ObjectIdList members =
        host::OpenForRead<host::BlockRecord>(ref->BlockRecordId())->EntityIds();
    // The order of the members matters to the index accesses below. Blocks made by
    // CreateSectionBlock hold them the other way round, hatch first.
    ASSERT_EQ(members.size(), 2u);
    EXPECT_TRUE(host::OpenForRead<host::Polyline>(members[0]));
    auto hatch = host::OpenForRead<host::Hatch>(members[1]);
    ASSERT_TRUE(hatch);
    EXPECT_EQ(hatch->PatternName(), L"ANSI31");
    EXPECT_DOUBLE_EQ(hatch->PatternScale(), 100);
    // The lists are emptied; the building usage stays.
    EXPECT_TRUE(gentani::PendingRooms().roomIds.empty());
    EXPECT_TRUE(gentani::PendingRooms().roomNames.empty());
    EXPECT_EQ(gentani::PendingRooms().buildingUsage, L"事務所");
    EXPECT_FALSE(host::StatusProgress().IsShown());
}

TEST_F(RoomSections, RunningThePendingRoomsTwiceMakesNoSecondBlock)
{
    AddRoom(L"事務室", Rectangle({0, 0}, 5000, 3000));
    // The widths differ, 5000 against 4000, so each room can match just its own section in the
    // second run. Two equal rooms would compete for one section, which the next test covers.
    AddRoom(L"会議室", Rectangle({6000, 0}, 4000, 3000));
    PendRooms(L"事務室");
    gentani::CreatePendingSections(false);
    const host::ObjectIdList first = Sections();
    ASSERT_EQ(first.size(), 2u);
    // The first run emptied the lists, so the rooms have to be gathered again before a second run
    // has anything to do.
    PendRooms(L"会議室");
    gentani::CreatePendingSections(false);
    // Comparing the ids, not just their number, shows that the very same references were kept
    // rather than erased and made anew.
    EXPECT_EQ(Sections(), first);
    // Each record was written again with the second run's usage.
    for (const host::ObjectId id : first)
        EXPECT_TRUE(HasLine(Record(id), L"部屋名称:会議室"));
}

TEST_F(RoomSections, OfTwoIdenticalRoomsTheFirstReusesTheSectionTheSecondGetsItsOwn)
{
    AddRoom(L"A", Rectangle({0, 0}, 3000, 3000));
    PendRooms(L"事務室");
    gentani::CreatePendingSections(false);
    const host::ObjectIdList before = Sections();
    ASSERT_EQ(before.size(), 1u);
    AddRoom(L"B", Rectangle({10000, 0}, 3000, 3000));
    PendRooms(L"会議室");
    // New names tell the two outcomes apart: A2 must land in the old section's record and B in the
    // new one. A section once reused is no longer offered, so B, though of the same shape, finds
    // none left.
    gentani::PendingRooms().roomNames = {L"A2", L"B"};
    gentani::CreatePendingSections(false);
    const host::ObjectIdList after = Sections();
    ASSERT_EQ(after.size(), 2u);
    EXPECT_EQ(after[0], before[0]);
    EXPECT_TRUE(HasLine(Record(after[0]), L"室名:A2"));
    EXPECT_TRUE(HasLine(Record(after[1]), L"室名:B"));
    ExpectNear(host::OpenForRead<host::BlockReference>(after[1])->Position(), {10000, 0});
}

TEST_F(RoomSections, AnOutlineStartingElsewhereOrRunningTheOtherWayIsAnotherShape)
{
    auto outline = Outline({{0, 0}, {3000, 0}, {3000, 2000}, {0, 2000}});
    host::ObjectIdList existing;
    // The outline is moved into the call and is gone afterwards, which is why every comparison
    // below builds a fresh one.
    const host::ObjectId made = gentani::CreateSectionFromRoom(existing, {}, std::move(outline), {},
                                                               std::nullopt, std::nullopt);
    ASSERT_FALSE(made.IsNull());
    const host::ObjectIdList sections{made};
    // Shapes are compared relative to their first vertex, so a shift by (500, 500) does not
    // matter. The second vertex lies 3000.05 from the first instead of 3000, and that difference
    // of 0.05 is still accepted.
    EXPECT_EQ(gentani::FindSectionWithOutline(
                  sections, *Outline({{500, 500}, {3500.05, 500}, {3500, 2500}, {500, 2500}})),
              0);
    // The same four corners, but the first step is now (0, 2000) instead of (3000, 0), and
    // vertices are compared index by index.
    EXPECT_EQ(gentani::FindSectionWithOutline(
                  sections, *Outline({{3000, 0}, {3000, 2000}, {0, 2000}, {0, 0}})),
              -1);
    EXPECT_EQ(gentani::FindSectionWithOutline(
                  sections, *Outline({{0, 0}, {0, 2000}, {3000, 2000}, {3000, 0}})),
              -1);
    // One corner is off by 0.5, which is too much, so the tolerance lies somewhere between 0.05
    // and 0.5.
    EXPECT_EQ(gentani::FindSectionWithOutline(
                  sections, *Outline({{0, 0}, {3000, 0}, {3000, 2000.5}, {0, 2000}})),
              -1);
    // No record of its own and no texts: the bar's room name stays.
    gentani::GentaniBar().m_roomName = L"keep";
    host::ObjectIdList again = sections;
    EXPECT_EQ(gentani::CreateSectionFromRoom(again, {}, Outline({{0, 0}, {3000, 0}, {3000, 2000}, {0, 2000}}),
                                             {}, std::nullopt, std::nullopt),
              made);
    // The reused section was taken out of the candidate list, which keeps a later room of the same
    // run from claiming it too.
    EXPECT_TRUE(again.empty());
    EXPECT_EQ(gentani::GentaniBar().m_roomName, L"keep");
}

TEST_F(RoomSections, ARoomOfATurnedReferenceLiesWhereTheReferenceShowsIt)
{
    // A quarter turn maps a point (x, y) of the reference to (20000 - y, x). A room 4000 wide and
    // 3000 deep there shows as 3000 wide and 4000 deep here, hence the swapped measures at the
    // end.
    AttachRoomXref({20000, 0}, std::numbers::pi / 2);
    PendRooms();
    // Only the stand-in room of the reference (the imported outline is no room object).
    gentani::CreatePendingSections(false);
    const host::ObjectIdList sections = Sections();
    ASSERT_EQ(sections.size(), 1u);
    const host::StringList autoCreate = Read(sections[0], gentani::kAutoCreateApp);
    ASSERT_EQ(autoCreate.size(), 3u);
    EXPECT_EQ(autoCreate[0], L"90.0");
    EXPECT_EQ(autoCreate[2], L"2400");
    // (0, 0) of the reference's drawing shows at (20000, 0); the room spans x 17000..20000.
    ExpectNear(host::OpenForRead<host::BlockReference>(sections[0])->Position(), {20000, 0}, 1e-6);
    EXPECT_EQ(gentani::GentaniBar().m_section.width, L"3.0");
    EXPECT_EQ(gentani::GentaniBar().m_section.depth, L"4.0");
}

TEST_F(RoomSections, AnArcOutlineKeepsItsArcsAndItsHatchFollowsTheChords)
{
    auto outline = Outline({{0, 0}, {4000, 0}, {4000, 2000}, {0, 2000}});
    // The bulge belongs to the segment starting at vertex 1, the right side from (4000, 0) to
    // (4000, 2000). By the usual convention 0.5 on a chord of 2000 gives an arc 500 high.
    ASSERT_EQ(outline->SetBulgeAt(1, 0.5), host::Status::Ok);
    host::ObjectIdList existing;
    const host::ObjectId made = gentani::CreateSectionFromRoom(existing, {}, std::move(outline), {},
                                                               std::nullopt, std::nullopt);
    auto ref = host::OpenForRead<host::BlockReference>(made);
    ASSERT_TRUE(ref);
    const host::ObjectIdList members =
        host::OpenForRead<host::BlockRecord>(ref->BlockRecordId())->EntityIds();
    ASSERT_EQ(members.size(), 2u);
    EXPECT_DOUBLE_EQ(host::OpenForRead<host::Polyline>(members[0])->BulgeAt(1).value(), 0.5);
    const auto loop = host::OpenForRead<host::Hatch>(members[1])->LoopAt(0);
    ASSERT_TRUE(loop);
    // Four corners plus the first one repeated to close the loop. An arc split into pieces would
    // have added more points.
    ASSERT_EQ(loop->vertices.size(), 5u);
    for (const double bulge : loop->bulges)
        EXPECT_EQ(bulge, 0.0);
}

TEST_F(RoomSections, AnUnknownRoomUsageKeepsTheBarsUsageButSetsTheName)
{
    AddRoom(L"倉庫", Rectangle({0, 0}, 2000, 2000));
    PendRooms(L"ない用途");
    gentani::CreatePendingSections(false);
    EXPECT_EQ(gentani::GentaniBar().m_buildingUse, L"事務所");
    EXPECT_EQ(gentani::GentaniBar().m_roomUse, L"事務室");  // the building usage's first
    EXPECT_EQ(gentani::GentaniBar().m_roomName, L"倉庫");
    // A usage differing in case only is taken as the list spells it.
    PendRooms(L"会議室");
    gentani::CreatePendingSections(false);
    EXPECT_EQ(gentani::GentaniBar().m_roomUse, L"会議室");
}

TEST_F(RoomSections, ABuildingUsageTheBarLacksDoesNothingAndKeepsTheLists)
{
    AddRoom(L"倉庫", Rectangle({0, 0}, 2000, 2000));
    PendRooms(L"事務室", L"病院");
    // The building usage is looked up before any room is taken, so the call returns with the
    // drawing unchanged and the pending rooms still waiting.
    gentani::CreatePendingSections(false);
    EXPECT_TRUE(Sections().empty());
    EXPECT_EQ(gentani::PendingRooms().roomIds.size(), 1u);
    EXPECT_EQ(gentani::PendingRooms().roomNames, host::StringList{L"倉庫"});
}

TEST_F(RoomSections, WithoutTheStandInEveryRoomIsSkipped)
{
    const host::ObjectId room = AddRoom(L"倉庫", Rectangle({0, 0}, 2000, 2000));
    UnloadStandIn();
    gentani::PendingSections& pending = gentani::PendingRooms();
    // Filled by position: ids, usages, names, building usage. A change in the order of the
    // struct's members would mix up the texts here without a compile error.
    pending = {{room}, {L"事務室"}, {L"倉庫"}, L"事務所"};
    gentani::CreatePendingSections(false);
    EXPECT_TRUE(Sections().empty());
    // A skipped room still leaves the list, unlike the rooms of an unknown building usage, which
    // stay pending.
    EXPECT_TRUE(pending.roomIds.empty());
}

}  // namespace
