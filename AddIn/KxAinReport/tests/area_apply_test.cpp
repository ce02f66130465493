// The area information setting's parts called directly: the crossings of a route line with an
// outline and the spans cut there, the order of areas by KUIO, the area attribute writer, and the
// route cutter on a piece in a drawing, beside a stand-in Tarvo.arx that gives its line kind.
#include "AddIn/KxAinReport/area/area_apply.h"
#include "AddIn/KxAinReport/area/area_attribute_writer.h"
#include "AddIn/KxAinReport/area/route_crossings.h"
#include "AddIn/KxAinReport/area/route_cutter.h"

#include "ductform/model/entity_model.h"
#include "host/base/modules.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/entities/point_entity.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/editor/tests/document_fixture.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/part_blocks.h"

#include <gtest/gtest.h>

#include <cmath>

namespace kxreport {
namespace {

// Four corners without a repeated first one, so the left side at x -3000 exists only as the edge
// from the last point back to the first. The cases that expect a crossing at -3000 fail if that
// closing edge is not taken.
const std::vector<host::Point3d> kSquare = {
    {-3000, -1000, 0}, {1000, -1000, 0}, {1000, 1000, 0}, {-3000, 1000, 0}};

TEST(OutlineCrossings, SortedFromTheStartWithEndsAndVerticesCountedOnce)
{
    // Crossings are ordered along the line from a, so swapping a and b gives 1000 before -3000. A
    // crossing next to either end of the line is dropped: the line ending at 1000.4 passes the
    // right side by 0.4 and reports only -3000, and the one starting at -3000.3 reports only 1000.
    // A piece that merely touches the outline is therefore not split into a sliver.
    struct Case {
        const char* name;
        host::Point3d a, b;
        std::vector<double> xs;  // the crossings' x, in order (all at y 0 unless noted)
    } cases[] = {
        {"straight through", {-5000, 0, 0}, {3000, 0, 0}, {-3000, 1000}},
        {"the other way", {3000, 0, 0}, {-5000, 0, 0}, {1000, -3000}},
        {"ends on the outline", {-5000, 0, 0}, {1000.4, 0, 0}, {-3000}},
        {"starts on it", {-3000.3, 0, 0}, {3000, 0, 0}, {1000}},
        {"wholly inside", {-2000, 0, 0}, {0, 0, 0}, {}},
        {"wholly outside", {2000, 0, 0}, {5000, 0, 0}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto crossings = OutlineCrossings(c.a, c.b, kSquare);
        // A fatal check, because the loop below indexes c.xs by the number of crossings returned.
        ASSERT_EQ(crossings.size(), c.xs.size());
        for (std::size_t i = 0; i < crossings.size(); ++i) {
            EXPECT_NEAR(crossings[i].x, c.xs[i], 1e-6);
            EXPECT_NEAR(crossings[i].y, 0.0, 1e-6);
        }
    }
    // Through two opposite corners: each corner is met by two edges and counts once.
    const auto diagonal = OutlineCrossings({-5000, -2000, 0}, {3000, 2000, 0}, kSquare);
    // The line rises 1 for every 2 in x: at x -3000 it is at y -1000 and at x 1000 at y 1000, both
    // corners of the square. Without merging equal points the result would hold four entries.
    ASSERT_EQ(diagonal.size(), 2u);
    EXPECT_NEAR(diagonal[0].x, -3000, 1e-6);
    EXPECT_NEAR(diagonal[1].x, 1000, 1e-6);
}

bool Same(const host::Point3d& p, const host::Point3d& q)
{
    // Compares by distance with a tiny tolerance, since computed points need not match to the last
    // bit.
    return p.DistanceTo(q) < 1e-9;
}

TEST(PieceSpans, FirstFromTheStartLengthPointMiddleBetweenCrossingsLastToTheEndLengthPoint)
{
    // l1 and l2 lie 10 inside the ends a and b, so the checks can tell the span's line ends from
    // its length ends.
    const host::Point3d a(-5000, 0, 0), b(3000, 0, 0), l1(-4990, 0, 0), l2(2990, 0, 0);
    const auto spans = PieceSpans(a, b, l1, l2, {{-3000, 0, 0}, {1000, 0, 0}});
    // Two crossings cut the piece into three spans. The outer spans carry both kinds of end: the
    // first has lineStart at -5000 but start at -4990, the last has lineEnd at 3000 but end at
    // 2990. At a crossing both kinds fall on the same point.
    ASSERT_EQ(spans.size(), 3u);
    EXPECT_TRUE(Same(spans[0].lineStart, a));
    EXPECT_TRUE(Same(spans[0].start, l1));
    EXPECT_TRUE(Same(spans[0].end, host::Point3d(-3000, 0, 0)));
    EXPECT_TRUE(Same(spans[1].lineStart, host::Point3d(-3000, 0, 0)));
    EXPECT_TRUE(Same(spans[1].end, host::Point3d(1000, 0, 0)));
    EXPECT_TRUE(Same(spans[2].lineEnd, b));
    EXPECT_TRUE(Same(spans[2].end, l2));
    // Without a crossing the result is empty, not one span over the whole piece, so an empty list
    // means there is nothing to cut.
    EXPECT_TRUE(PieceSpans(a, b, l1, l2, {}).empty());
}

TEST(OrderAreasByKuio, LargestFirstAndEqualOnesKeepTheirOrder)
{
    std::vector<RankedArea> areas;
    // Slots 1 to 5 get these values in turn. The two 3s are slots 2 and 4, the 2 is slot 3 and the
    // 1s are slots 1 and 5, which gives 2, 4, 3, 1, 5. An unstable sort could swap 2 with 4 or 1
    // with 5.
    const int kuio[] = {1, 3, 2, 3, 1};
    for (std::uint32_t i = 0; i < 5; ++i)
        areas.push_back({host::ObjectId::Make(1, i + 1), kuio[i]});
    OrderAreasByKuio(areas);
    std::vector<std::uint32_t> slots;
    for (const RankedArea& area : areas)
        slots.push_back(area.area.Slot());
    EXPECT_EQ(slots, (std::vector<std::uint32_t>{2, 4, 3, 1, 5}));
}

class RouteCutTest : public host::testing::DocumentFixture {
protected:
    void SetUp() override
    {
        DocumentFixture::SetUp();
        auto stub = host::LoadModule(KX_MAIN_STUB_PATH);
        ASSERT_TRUE(stub);
        m_stub = *stub;
        m_outlineGroup = OutlineGroup(kSquare);
    }
    void TearDown() override
    {
        // Released in the reverse order of SetUp: the group first, then the module if a test has
        // not unloaded it already, and the document last.
        KXFreeGroup(&m_outlineGroup);
        if (m_stub)
            (void)host::UnloadModule(m_stub);
        DocumentFixture::TearDown();
    }
    // A duct piece as the suite draws one: a block with its route line and the connection and
    // length points at both ends, named RT-DUCT, referenced at (-5000,0) with KX_LINK and KX_ATTR.
    host::ObjectId AddDuct(const std::vector<std::wstring>& attributes)
    {
        // Each object opened below lives in its own scope, so it is closed again before the next
        // step opens it by id, as the xdata writes do with the block and the reference.
        host::Database* db = host::WorkingDatabase();
        host::ObjectId block;
        {
            auto blocks = db->OpenForWrite<host::BlockTable>(db->BlockTableId());
            // The counter gives every definition its own name (DUCT1, DUCT2), as a test may add
            // more than one duct to the same drawing.
            block = *blocks->Add(
                std::make_unique<host::BlockRecord>(L"DUCT" + std::to_wstring(++m_ducts)));
        }
        {
            auto definition = host::OpenForWrite<host::BlockRecord>(block);
            auto line = std::make_unique<host::Line>(host::Point3d(0, 0, 0), host::Point3d(8000, 0, 0));
            (void)line->SetLayer(L"DUCT");
            (void)definition->AppendEntity(std::move(line));
            // Connection and length points coincide at 0 and 8000, so no allowance is lost at the
            // ends and the lengths of the cut pieces add up to the full 8000.
            for (const wchar_t* layer : {L"_KX_CONNECT", L"_KX_LENGTH"})
                for (double x : {0.0, 8000.0}) {
                    auto point = std::make_unique<host::PointEntity>(host::Point3d(x, 0, 0));
                    (void)point->SetLayer(layer);
                    (void)definition->AppendEntity(std::move(point));
                }
        }
        // The element name sits on the block definition, while KX_LINK and KX_ATTR further down
        // sit on the reference. A cut therefore has to carry over records from two places.
        EXPECT_EQ(hostutil::WriteXDataStrings(block, L"KX_ELEMENT", {L"RT-DUCT"}),
                  hostutil::XDataWrite::Written);
        host::ObjectId piece;
        {
            auto space = host::OpenForWrite<host::BlockRecord>(db->ModelSpaceId());
            auto reference = std::make_unique<host::BlockReference>(host::Point3d(-5000, 0, 0), block);
            (void)reference->SetLayer(L"DUCT");
            piece = *space->AppendEntity(std::move(reference));
        }
        EXPECT_EQ(hostutil::WriteXDataStrings(piece, L"KX_LINK", {L"2|D|0|", L"link"}),
                  hostutil::XDataWrite::Written);
        EXPECT_EQ(hostutil::WriteXDataStrings(piece, L"KX_ATTR", attributes),
                  hostutil::XDataWrite::Written);
        return piece;
    }
    // Collects only block references, in the order of the model space. The tests use it both to
    // count pieces and to take them by position.
    static host::ObjectIdList ModelSpaceReferences()
    {
        host::ObjectIdList ids;
        host::Database* db = host::WorkingDatabase();
        for (host::ObjectId id : host::OpenForRead<host::BlockRecord>(db->ModelSpaceId())->EntityIds())
            if (host::OpenForRead<host::BlockReference>(id))
                ids.push_back(id);
        return ids;
    }
    static std::wstring Value(host::ObjectId part, const wchar_t* id)
    {
        // A new reader object for each call, so nothing read from one part can show up as the
        // value of another.
        CAttributeData attributes;
        return attributes.GetValueAttID(part, id);
    }
    // KUKU is present but empty, so a cut has an item to fill. S304 holds the run's length of
    // 8000.
    const std::vector<std::wstring> kDuctAttributes = {L"3|RT-DUCT|1|", L"KUKU||1|0|99|1|",
                                                       L"S304|8000|1|0|99|1|"};
    const AreaAttribute kOffice{L"KUKU", L"事務室", {}};
    int m_ducts = 0;
    host::ModuleHandle m_stub;
    KXGroup* m_outlineGroup = nullptr;
};

// Without the main plug-in's rebuilds (this Tarvo.arx has none) every piece keeps the copied
// drawing; where the pieces lie is the hostcad tests' part.
TEST_F(RouteCutTest, ARunThroughTheAreaBecomesThreePiecesTheMiddleOneWithTheAttribute)
{
    const host::ObjectId duct = AddDuct(kDuctAttributes);
    ASSERT_EQ(CutRoutePiece(duct, kSquare, kOffice, m_outlineGroup), RouteCut::Cut);
    EXPECT_TRUE(duct.IsErased());
    const host::ObjectIdList pieces = ModelSpaceReferences();
    ASSERT_EQ(pieces.size(), 3u);
    // -5000 to -3000 is 2000, -3000 to 1000 is 4000 and 1000 to 3000 is 2000. The new values carry
    // six decimals, whereas an untouched piece keeps its text "8000".
    const wchar_t* lengths[] = {L"2000.000000", L"4000.000000", L"2000.000000"};
    const wchar_t* areas[] = {L"", L"事務室", L""};
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        // Relies on the pieces being added to the drawing in span order, from the start of the
        // line to its end.
        EXPECT_EQ(Value(pieces[i], L"S304"), lengths[i]);
        EXPECT_EQ(Value(pieces[i], L"KUKU"), areas[i]);
        EXPECT_TRUE(hostutil::HasXData(pieces[i], L"KX_LINK"));
        wchar_t name[512] = {};
        ASSERT_EQ(KxComn_GetIDByBlockName(pieces[i], name), 0);
        EXPECT_EQ(std::wstring(name), L"RT-DUCT") << "the element name goes with the copy";
    }
}

TEST_F(RouteCutTest, APieceThatCannotBeMadeKeepsTheOriginalAndTakesThePiecesMadeAway)
{
    const host::ObjectId duct = AddDuct(kDuctAttributes);
    int inserts = 0;
    // Lets the first piece be made for real and returns a null id for the second, so the failure
    // comes when there is already something to take back.
    const PieceInsert failSecond = [&](host::ObjectId piece, const std::wstring& block) {
        return ++inserts == 2 ? host::ObjectId() : InsertPieceLikeOriginal(piece, block);
    };
    ASSERT_EQ(CutRoutePiece(duct, kSquare, kOffice, m_outlineGroup, failSecond), RouteCut::Kept);
    // The third span is not tried once the second has failed.
    EXPECT_EQ(inserts, 2);
    EXPECT_FALSE(duct.IsErased());
    // The piece that was inserted before the failure is gone again, and the original is the one
    // reference left.
    EXPECT_EQ(ModelSpaceReferences(), (host::ObjectIdList{duct}));
    EXPECT_EQ(Value(duct, L"S304"), L"8000");
    host::Database* db = host::WorkingDatabase();
    for (const wchar_t* copy : {L"RT-1", L"RT0001"})
        EXPECT_FALSE(host::OpenForRead<host::BlockTable>(db->BlockTableId())->GetId(copy))
            << "no copied definition stays";
}

TEST_F(RouteCutTest, NoCrossingOrNoLineKindLeavesThePieceAlone)
{
    const host::ObjectId duct = AddDuct(kDuctAttributes);
    const std::vector<host::Point3d> away = {{0, 5000, 0}, {100, 5000, 0}, {100, 5100, 0}};
    EXPECT_EQ(CutRoutePiece(duct, away, kOffice, m_outlineGroup), RouteCut::Unchanged);
    (void)host::UnloadModule(m_stub);
    // Cleared so that TearDown does not unload the same module a second time.
    m_stub = {};
    EXPECT_EQ(CutRoutePiece(duct, kSquare, kOffice, m_outlineGroup), RouteCut::Unchanged)
        << "without KXAddinIsRootSD";
    EXPECT_EQ(ModelSpaceReferences(), (host::ObjectIdList{duct}));
}

TEST_F(RouteCutTest, TheAttributeWriterSetsTheItemAndLeavesARecordWithoutItAsItWas)
{
    const host::ObjectId with = AddDuct(kDuctAttributes);
    // The result 0 covers both an item that was set and a record that has no such item; -1 comes
    // back when the part has no KX_ATTR record, as the last check shows. A caller can't take 0 as
    // proof that a value was written.
    EXPECT_EQ(WriteAreaAttribute(with, L"KUKU", L"会議室"), 0);
    EXPECT_EQ(Value(with, L"KUKU"), L"会議室");
    EXPECT_EQ(Value(with, L"S304"), L"8000");

    const std::vector<std::wstring> without = {L"2|RT-DUCT|1|", L"S304|8000|1|0|99|1|"};
    const host::ObjectId other = AddDuct(without);
    EXPECT_EQ(WriteAreaAttribute(other, L"KUKU", L"会議室"), 0);
    // Compares the whole list of strings, so an appended KUKU item or a changed header would be
    // noticed too.
    EXPECT_EQ(hostutil::XDataStrings(other, L"KX_ATTR"), std::optional<host::StringList>(without));
    EXPECT_EQ(hostutil::RemoveXData(other, L"KX_ATTR"), hostutil::XDataWrite::Written);
    EXPECT_EQ(WriteAreaAttribute(other, L"KUKU", L"会議室"), -1);
}

}  // namespace
}  // namespace kxreport
