// Girders and beam lines from the drawing and its references: a girder's edges from the first
// straight segment of its outline, the widened outline a point is found in, beam lines of
// referenced drawings moved by the insertion points only, and no girder objects without the
// custom-object module.
#include "AddIn/KXTA/app/strings.h"
#include "AddIn/KXTA/geom/plan_geometry.h"
#include "AddIn/KXTA/members/girders.h"

#include "kxcomn/data/tests/route_drawing_builder.h"

#include "host/base/paths.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/attribute.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/dxf/dxf_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <numbers>

namespace {

using host::ObjectId;
using host::Point3d;

// Girder geometry is checked first on outlines built in memory, where a centre line and a width
// give two edges and those give the widened outline. The fixture tests after that work on whole
// drawings: helpers build databases, referenced drawings are written as DXF files, and the
// collectors walk from the plan into them. Innermost drawings have to be written first, because
// the outer ones name them by path. The final test runs the girder search with no girder objects
// to find.
TEST(KxtaGirderGeometry, EdgesFromTheFirstStraightSegment)
{
    // An arc first (bulge 0.4), then the straight segment along x.
    const kxta::GirderOutline outline{{{-500, 0, 0}, {0, 0, 0}, {6000, 0, 0}, {6000, 300, 0}},
                                      {0.4, 0.0, 0.0, 0.0}};
    kxta::BeamInfo girder;
    // A bulge belongs to the segment that starts at its vertex, so 0.4 rules out (-500,0)-(0,0)
    // and the edges start at x = 0. Half the width of 300 lies to each side: y = 150 for edge 1,
    // on the left of the direction, and y = -150 for edge 2.
    ASSERT_TRUE(kxta::SetGirderEdges(outline, host::Matrix3d::Identity(), 300, girder));
    EXPECT_NEAR(girder.edge1Start.x, 0, 1e-9);
    EXPECT_NEAR(girder.edge1Start.y, 150, 1e-9);
    EXPECT_NEAR(girder.edge1End.x, 6000, 1e-9);
    EXPECT_NEAR(girder.edge2End.y, -150, 1e-9);
    const kxta::GirderOutline arcs{{{0, 0, 0}, {100, 0, 0}, {200, 0, 0}}, {1.0, -0.5}};
    // Both segments are curved, so there is no direction to lay the edges along and the call
    // reports failure.
    EXPECT_FALSE(kxta::SetGirderEdges(arcs, host::Matrix3d::Identity(), 300, girder));

    // A referenced drawing's girder is moved by its transform.
    const host::Matrix3d moved = host::Matrix3d::Translation({1000, 2000, 0});
    // The same girder is filled again; its edges are replaced, not added to: 150 + 2000 gives y =
    // 2150.
    ASSERT_TRUE(kxta::SetGirderEdges(outline, moved, 300, girder));
    EXPECT_NEAR(girder.edge1Start.x, 1000, 1e-9);
    EXPECT_NEAR(girder.edge1Start.y, 2150, 1e-9);
}

TEST(KxtaGirderGeometry, TheOutlineIsWidenedAtTheSidesOnly)
{
    const kxta::GirderOutline outline{{{0, 0, 0}, {6000, 0, 0}}, {0.0, 0.0}};
    kxta::BeamInfo girder;
    ASSERT_TRUE(kxta::SetGirderEdges(outline, host::Matrix3d::Identity(), 300, girder));
    // The edges are at y = 150 and y = -150. Points at 190 are inside and points at 210 outside,
    // so the margin at the sides is between 40 and 60, while 40 past either end is already
    // outside.
    const auto widened = kxta::WidenedGirderOutline(girder);
    struct Case {
        const char* what;
        Point3d point;
        bool inside;
    };
    const Case cases[] = {
        {"on the centre line", {3000, 0, 0}, true},
        {"40 outside a side", {3000, 190, 0}, true},
        {"40 outside the other side", {3000, -190, 0}, true},
        {"60 outside a side", {3000, 210, 0}, false},
        {"40 beyond the end", {6040, 0, 0}, false},
        {"40 before the start", {-40, 0, 0}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The test relies on -1 alone meaning outside; any other result counts as inside.
        EXPECT_EQ(kxta::PointInPolygon(widened, c.point) != -1, c.inside);
    }
}

class KxtaBeamLinesFromReferencesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A folder named after the running test keeps the fixed file names of different tests
        // apart.
        m_folder = std::filesystem::path(KX_TEST_OUTPUT_DIR) / "girders" /
                   ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::filesystem::create_directories(m_folder);
    }
    static ObjectId AddBlock(host::Database& db, const std::wstring& name,
                             const std::wstring& xref = {})
    {
        auto table = host::OpenForWrite<host::BlockTable>(db.BlockTableId());
        auto record = std::make_unique<host::BlockRecord>(name);
        // Without a path the record stays an ordinary block, as the girder symbol needs.
        if (!xref.empty()) {
            (void)record->SetPathName(xref);
            (void)record->SetBlockFlags(4);
        }
        auto id = table->Add(std::move(record));
        EXPECT_TRUE(id);
        return *id;
    }
    static ObjectId Append(host::Database& db, std::unique_ptr<host::Entity> entity)
    {
        auto space = host::OpenForWrite<host::BlockRecord>(db.ModelSpaceId());
        auto id = space->AppendEntity(std::move(entity));
        EXPECT_TRUE(id);
        return *id;
    }
    // The layer matters more than the geometry here, since the collector sorts lines into its
    // lists by layer.
    static void Line(host::Database& db, Point3d a, Point3d b, const wchar_t* layer)
    {
        auto line = std::make_unique<host::Line>(a, b);
        (void)line->SetLayer(layer);
        (void)Append(db, std::move(line));
    }
    static ObjectId Insert(host::Database& db, ObjectId block, Point3d at, double rotation)
    {
        auto reference = std::make_unique<host::BlockReference>(at, block);
        (void)reference->SetRotationRad(rotation);
        return Append(db, std::move(reference));
    }
    // Builds the symbol whose attributes give the beam's level: with level 0, size 300x700 and
    // floor height 4000 the underside is 0 + 4000 - 700 = 3300.
    static void Symbol(host::Database& db, Point3d at)
    {
        const ObjectId id = Insert(db, AddBlock(db, L"B_SYMBOL1"), at, 0);
        // The insert is already in the database and is reopened by id to receive its attributes.
        auto reference = host::OpenForWrite<host::BlockReference>(id);
        for (const auto& [tag, text] : {std::pair{L"B_LEVEL2", L"%%P0"},
                                        std::pair{L"B_SIZE2", L"300x700"},
                                        std::pair{L"FLOORHEIGHT", L"4000"}}) {
            auto attribute = std::make_unique<host::Attribute>();
            (void)attribute->SetTag(tag);
            (void)attribute->SetTextString(text);
            EXPECT_TRUE(reference->AppendAttribute(std::move(attribute)));
        }
    }
    std::filesystem::path m_folder;
};

TEST_F(KxtaBeamLinesFromReferencesTest, LinesMovedByTheInsertionPointsOnly)
{
    // The structural drawing: one line of each beam layer, a girder symbol and one line of
    // another layer; it refers in turn to a drawing with one more beam line.
    {
        // Written before the structural drawing, which refers to this file by its full path.
        kxcomn_test::RouteDrawingBuilder inner;
        Line(inner.Db(), {0, 0, 0}, {100, 0, 0}, kxta::kBeamLineLayer);
        ASSERT_TRUE(host::dxf::Write(inner.Db(), m_folder / "inner.dxf"));
    }
    {
        kxcomn_test::RouteDrawingBuilder structure;
        Line(structure.Db(), {0, 0, 0}, {5000, 0, 0}, kxta::kBeamLineLayer);
        Line(structure.Db(), {0, 300, 0}, {5000, 300, 0}, L"A21");
        // A line on a layer the collector does not gather; it must turn up in neither list.
        Line(structure.Db(), {0, 900, 0}, {5000, 900, 0}, L"0");
        Symbol(structure.Db(), {2500, 150, 0});
        (void)Insert(structure.Db(),
                     AddBlock(structure.Db(), L"INNER", host::PathToText(m_folder / "inner.dxf")),
                     {10, 20, 0}, 0);
        ASSERT_TRUE(host::dxf::Write(structure.Db(), m_folder / "structure.dxf"));
    }
    kxcomn_test::RouteDrawingBuilder plan;
    Line(plan.Db(), {0, 0, 0}, {0, 100, 0}, kxta::kBeamLineLayer);
    // Turned by a quarter: the turn is not applied to the lines.
    (void)Insert(plan.Db(),
                 AddBlock(plan.Db(), L"STRUCTURE", host::PathToText(m_folder / "structure.dxf")),
                 {1000, 2000, 0}, std::numbers::pi / 2);
    kxta::BeamLineLists lists;
    ASSERT_TRUE(kxta::KxTa_CollectBeamLines(plan.Db(), {0, 0, 0}, lists));
    // One line each from the plan, the structural drawing and the nested one, in that order; the
    // plan's own come first.
    ASSERT_EQ(lists.b32.size(), 3u);
    EXPECT_DOUBLE_EQ(lists.b32[0].end.y, 100) << "the plan's own line";
    EXPECT_DOUBLE_EQ(lists.b32[1].start.x, 1000);
    EXPECT_DOUBLE_EQ(lists.b32[1].start.y, 2000);
    // The end (5000,0) is only moved by (1000,2000), to (6000,2000). Had the quarter turn been
    // applied it would be at (1000,7000).
    EXPECT_DOUBLE_EQ(lists.b32[1].end.x, 6000);
    EXPECT_DOUBLE_EQ(lists.b32[1].end.y, 2000);
    // Collected lines start out unmarked.
    EXPECT_EQ(lists.b32[1].used, 0);
    // Insertion points add up along the chain: 0 + 10 + 1000 = 1010 in x and 0 + 20 + 2000 = 2020
    // in y.
    EXPECT_DOUBLE_EQ(lists.b32[2].start.x, 1010) << "nested: the insertion points added";
    EXPECT_DOUBLE_EQ(lists.b32[2].start.y, 2020);
    ASSERT_EQ(lists.a21.size(), 1u);
    EXPECT_DOUBLE_EQ(lists.a21[0].start.y, 2300);
    ASSERT_EQ(lists.symbols.size(), 1u);
    // Symbols are moved like the lines, 2500 + 1000 = 3500, but the level comes from the
    // attributes and is not shifted.
    EXPECT_DOUBLE_EQ(lists.symbols[0].position.x, 3500);
    EXPECT_DOUBLE_EQ(lists.symbols[0].bottomLevel, 3300);
}

TEST_F(KxtaBeamLinesFromReferencesTest, WithoutTheCustomObjectModuleNoGirders)
{
    kxcomn_test::RouteDrawingBuilder plan;
    Line(plan.Db(), {0, 0, 0}, {5000, 0, 0}, kxta::kBeamLineLayer);
    (void)plan.Piece(L"RT-1", {0, 0, 0}, {1000, 0, 0}, 1);
    // Starts with one entry so that the check below can tell a cleared list from an untouched one.
    std::vector<kxta::BeamInfo> girders{kxta::BeamInfo{}};
    kxta::SideDatabases sides;
    // Finding nothing is still success: true means that the search ran, and the empty list carries
    // the answer.
    EXPECT_TRUE(kxta::KxTa_CollectGirders(plan.Db(), host::Matrix3d::Identity(), false, girders,
                                          sides));
    EXPECT_TRUE(girders.empty()) << "emptied, none found";
    kxta::BeamInfo girder;
    // The point lies on the beam line drawn above, yet the result is 0, because a plain line on
    // the beam layer is not a girder object.
    EXPECT_EQ(kxta::KxTa_FindGirderAt(plan.Db(), {100, 0, 0}, host::Matrix3d::Identity(), false,
                                      girder, sides),
              0);
    EXPECT_FALSE(kxta::KxTa_HasGirders());
}

}  // namespace
