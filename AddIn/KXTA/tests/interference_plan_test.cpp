// The sample plan of the route - route and route - equipment checks (data/Drawings/
// interference.dxf) opened with the real Tarvo.arx loaded: the main plug-in's pair check on
// its pieces, and the route - equipment check with heights from the floor and a part's sizes.
#include "AddIn/KXTA/checks/route_equipment_check.h"
#include "AddIn/KXTA/checks/route_pair_tests.h"
#include "AddIn/KXTA/checks/route_route_check.h"
#include "AddIn/KXTA/members/route_collections.h"
#include "AddIn/KXTA/records/main_plugin_queries.h"
#include "AddIn/KXTA/records/route_geometry.h"
#include "AddIn/KXTA/records/route_piece.h"
#include "AddIn/KXTA/tests/ta_main_plugin_fixture.h"
#include "AddIn/KXTA/util/sleeve_drawing.h"

#include "hostutil/xdata_core.h"

#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"
#include "host/ui/input_queue.h"

#include "host/db/database.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Opens a copy of the sample plan in the case's own folder, with the data folders the checks use
// beside it, so that marks and attribute changes never reach the source data.
class KxtaInterferencePlanTest : public kxta_test::TaMainPlugInFixture {
protected:
    void SetUp() override
    {
        // The base set-up comes first, because the copies below go into the folders it provides.
        TaMainPlugInFixture::SetUp();
        const kxta_test::fs::path drawings =
            kxta_test::fs::path(KX_SOURCE_ROOT) / "data" / "Drawings";
        for (const char* name : {"interference.dxf", "interference_routes.dxf"})
            kxta_test::fs::copy_file(drawings / name, Folder() / name);
        const kxta_test::fs::path system = kxta_test::fs::path(KX_SOURCE_ROOT) / "data" / "System";
        kxta_test::fs::copy(system / host::ToPath(L"干渉チェック"), TaFolder(),
                            kxta_test::fs::copy_options::recursive);
        kxta_test::fs::copy(system / host::ToPath(L"材質"), SystemFolder() / host::ToPath(L"材質"),
                            kxta_test::fs::copy_options::recursive);
        auto doc = host::DocumentManager::Get().Open(Folder() / "interference.dxf");
        ASSERT_TRUE(doc);
        m_plan = *doc;
    }
    void TearDown() override
    {
        // The plan is null when the set-up stopped before opening it. It is closed before the base
        // class takes its own environment down.
        if (m_plan != nullptr)
            (void)host::DocumentManager::Get().Close(*m_plan, true);
        TaMainPlugInFixture::TearDown();
    }
    // Gathers the marks of the pair check in either form, block reference or circle. Both calls
    // add to the same list. The rectangles of the equipment check are left out; Rectangles()
    // collects those.
    host::ObjectIdList Marks()
    {
        host::ObjectIdList marks;
        (void)kxta::CollectByClassAndLayer(L"_KX_INTERFERENCE", L"AcDbBlockReference", marks);
        (void)kxta::CollectByClassAndLayer(L"_KX_INTERFERENCE", L"AcDbCircle", marks);
        return marks;
    }
    host::Document* m_plan = nullptr;
};

// The sample plan's pieces by their part names.
host::ObjectId PieceNamed(host::Database& db, const wchar_t* name)
{
    host::ObjectIdList ids;
    // The collection can also return pieces that live in side drawings. Only ids of db itself are
    // accepted below, so the returned id does not depend on this local object.
    kxta::SideDrawings sides;
    (void)kxta::CollectRoutePieces(db, ids, sides);
    for (const host::ObjectId id : ids) {
        if (id.GetDatabase() != &db)
            continue;
        auto reference = host::OpenForRead<host::BlockReference>(id);
        if (!reference)
            continue;
        auto block = host::OpenForRead<host::BlockRecord>(reference->BlockRecordId());
        // The part name is stored on the block definition, not on the reference, and must be the
        // only string there. The first match wins; without one the result is a null id, which the
        // first case asserts against.
        if (block && hostutil::XDataStrings(*block, L"KX_ELEMENT").value_or(host::StringList{}) ==
                         host::StringList{name})
            return id;
    }
    return {};
}

// The pairs that must leave no mark run first, so that an empty mark list stays a valid check
// until the crossing pair is reached.
TEST_F(KxtaInterferencePlanTest, ThePairCheckMarksOnceAndOnlyPipeAndDuctPairs)
{
    host::Database& db = m_plan->GetDatabase();
    const host::ObjectId big = PieceNamed(db, L"RT-P01");
    const host::ObjectId clear = PieceNamed(db, L"RT-P02");
    const host::ObjectId hit = PieceNamed(db, L"RT-P03");
    const host::ObjectId collinear = PieceNamed(db, L"RT-P04");
    const host::ObjectId box = PieceNamed(db, L"KK-BOX");
    for (const host::ObjectId id : {big, clear, hit, collinear, box})
        ASSERT_FALSE(id.IsNull());

    // The result is 1 for refused and clear pairs as well as for crossing ones, so it says nothing
    // about a collision. Only the marks in the drawing do.
    EXPECT_EQ(kxta::InterfereRoutePair(big, clear), 1);
    EXPECT_TRUE(Marks().empty()) << "the pipe at 2700 clears the big pipe";
    EXPECT_EQ(kxta::InterfereRoutePair(big, collinear), 1);
    EXPECT_EQ(kxta::InterfereRoutePair(big, box), 1);
    EXPECT_EQ(kxta::InterfereRoutePair(big, host::ObjectId{}), 1);
    EXPECT_TRUE(Marks().empty()) << "collinear, a part, an object that cannot be opened";

    // The wiring crosses the big pipe at its height: as pieces the two collide, but the pair
    // check takes pipes and ducts only.
    const host::ObjectId wiring = PieceNamed(db, L"RT-W01");
    // Both pieces are gathered and their geometry derived before the direct test. Its result of 1
    // shows that the shapes do collide, so the missing mark below comes from the kind of route and
    // not from its position.
    kxta::RoutePieceInfo a, b;
    ASSERT_TRUE(kxta::GatherRoutePiece(big, a) && kxta::GatherRoutePiece(wiring, b));
    (void)kxta::DeriveRouteGeometry(a);
    (void)kxta::DeriveRouteGeometry(b);
    std::vector<host::Point3d> points;
    EXPECT_EQ(kxta::CheckPiecePair(a, b, points), 1);
    EXPECT_EQ(kxta::InterfereRoutePair(big, wiring), 1);
    EXPECT_TRUE(Marks().empty()) << "a wiring route is refused";

    EXPECT_EQ(kxta::InterfereRoutePair(big, hit), 1);
    ASSERT_EQ(Marks().size(), 1u);
    // Swapping the pair gives the same crossing point, (3000, 1000), where the mark of the call
    // before already stands.
    EXPECT_EQ(kxta::InterfereRoutePair(hit, big), 1);
    const host::ObjectIdList marks = Marks();
    ASSERT_EQ(marks.size(), 1u) << "a mark within 0.5 is not drawn again";
    auto mark = host::OpenForRead<host::BlockReference>(marks.front());
    ASSERT_TRUE(mark);
    EXPECT_NEAR(mark->Position().x, 3000, 1e-6);
    EXPECT_NEAR(mark->Position().y, 1000, 1e-6);
}

// Replaces the value of the attribute row of the piece (an empty value removes the row).
void SetAttribute(host::Document& doc, host::ObjectId id, const std::wstring& key,
                  const std::wstring& value)
{
    // Rows have the form key|value|further fields. The key is matched together with its bar, so
    // S40 would not touch a row of S401. A replaced row keeps its place but gets fixed further
    // fields: S401 with -300 becomes S401|-300|1|0|99|1|. A key that has no row is not added.
    host::StringList rows = hostutil::XDataStrings(id, L"KX_ATTR").value_or(host::StringList{});
    host::StringList kept;
    for (const std::wstring& row : rows) {
        if (row.rfind(key + L"|", 0) != 0)
            kept.push_back(row);
        else if (!value.empty())
            kept.push_back(key + L"|" + value + L"|1|0|99|1|");
    }
    // The document is locked for the write, since the test changes it from outside any command.
    host::DocumentLock lock(doc);
    ASSERT_EQ(hostutil::WriteXDataStrings(id, L"KX_ATTR", kept), hostutil::XDataWrite::Written);
}

host::ObjectIdList Rectangles()
{
    host::ObjectIdList ids;
    (void)kxta::CollectByClassAndLayer(L"_KX_INTERFERENCE", L"AcDbPolyline", ids);
    return ids;
}

bool RunEquipmentCheckOnEverything()
{
    // The check reads its selection from this queue, so the answer must be waiting before the
    // call. Clearing first keeps leftover input from answering the prompt instead.
    host::InputQueue::Get().Clear();
    host::InputQueue::Get().Push(host::EnterKey{});  // nothing selected: the whole drawing
    return kxta::CheckRouteEquipment();
}

TEST_F(KxtaInterferencePlanTest, ABelowZeroInstallationHeightCountsFromTheFloor)
{
    host::Database& db = m_plan->GetDatabase();
    const host::ObjectId big = PieceNamed(db, L"RT-P01");
    const host::ObjectId box = PieceNamed(db, L"KK-BOX");
    ASSERT_TRUE(RunEquipmentCheckOnEverything());
    EXPECT_EQ(Rectangles().size(), 2u) << "the big pipe through the box: two rectangles";

    // The pipe at -300 on the floor of 4000 runs at 3700, through a box now hung at 3900
    // (band 3560 .. 3940 for the pipe 80 high).
    SetAttribute(*m_plan, big, L"S401", L"-300");
    // Both heights are changed before the check runs again, as the pipe at 3700 meets the box only
    // once that hangs at 3900.
    SetAttribute(*m_plan, box, L"S401", L"3900");
    ASSERT_TRUE(RunEquipmentCheckOnEverything());
    EXPECT_EQ(Rectangles().size(), 2u) << "the rectangles of the first run are replaced";
    // Lowering the box by 1100 moves the band to 2460 .. 2840, which leaves the pipe at 3700
    // outside. The empty result also shows that a run without hits still erases the earlier
    // rectangles.
    SetAttribute(*m_plan, box, L"S401", L"2800");
    ASSERT_TRUE(RunEquipmentCheckOnEverything());
    EXPECT_TRUE(Rectangles().empty()) << "3700 is above the box at 2800";
}

TEST_F(KxtaInterferencePlanTest, APartWithoutItsHeightIsNoEquipment)
{
    host::Database& db = m_plan->GetDatabase();
    // The empty value removes the row. With the row present the same plan gives two rectangles, so
    // finding none here is due to the missing height alone.
    SetAttribute(*m_plan, PieceNamed(db, L"KK-BOX"), L"SSH0", L"");
    ASSERT_TRUE(RunEquipmentCheckOnEverything());
    EXPECT_TRUE(Rectangles().empty());
    host::InputQueue::Get().Clear();
    // Escape makes the check return false, whereas Enter on an empty selection means the whole
    // drawing and returns true.
    host::InputQueue::Get().Push(host::EscapeKey{});
    EXPECT_FALSE(kxta::CheckRouteEquipment()) << "a cancelled selection";
}

}  // namespace
