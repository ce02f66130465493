// The hide marks and the hidden-line outline inside route piece blocks: hatch centres, the marks a
// shortened piece leaves beyond its ends, the side a mark lies on, and the outline's width.
#include "tarvo/routeedit/edit/rebuild/hide_mark_reads.h"

#include "tarvo/app/tests/hide_fixture.h"
#include "tarvo/routeedit/edit/rebuild/piece_snapshot.h"

#include "host/db/entities/arc.h"
#include "host/db/entities/circle.h"
#include "host/db/entities/hatch.h"

#include <gtest/gtest.h>

#include <numbers>

namespace tarvo::testing {
namespace {

constexpr double kPi = std::numbers::pi;

class HideMarkReadsTest : public HideDrawingTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(HideDrawingTest::SetUp());
        ASSERT_TRUE(host::FindOrAddLayer(Db(), L"_KX_HIDEMARK"));
    }
    // Appends entity to the part's block, its coordinates already in block terms.
    host::ObjectId AddMember(host::ObjectId part, std::unique_ptr<host::Entity> entity,
                             const wchar_t* layer)
    {
        (void)entity->SetLayer(layer);
        host::ObjectId block;
        {
            auto reference = host::OpenForRead<host::BlockReference>(part);
            block = reference->BlockRecordId();
        }
        auto record = host::OpenForWrite<host::BlockRecord>(block);
        return *record->AppendEntity(std::move(entity));
    }
    static std::unique_ptr<host::Hatch> SquareHatch(double x, double y, double half)
    {
        auto hatch = std::make_unique<host::Hatch>();
        EXPECT_EQ(hatch->SetPattern(host::HatchPatternType::Predefined, L"SOLID"), host::Status::Ok);
        EXPECT_EQ(hatch->AppendLoop(host::hatch_loop::kPolyline | host::hatch_loop::kExternal,
                                    {{x - half, y - half}, {x + half, y - half},
                                     {x + half, y + half}, {x - half, y + half}},
                                    {}),
                  host::Status::Ok);
        return hatch;
    }
    static std::unique_ptr<host::Hatch> CircleHatch(double x, double y, double radius)
    {
        auto hatch = std::make_unique<host::Hatch>();
        EXPECT_EQ(hatch->SetPattern(host::HatchPatternType::Predefined, L"SOLID"), host::Status::Ok);
        host::HatchEdge edge;
        edge.kind = host::HatchEdge::Kind::Arc;
        edge.center = {x, y};
        edge.radius = radius;
        edge.startAngleRad = 0.0;
        edge.endAngleRad = 2 * kPi;
        EXPECT_EQ(hatch->AppendLoop(host::hatch_loop::kExternal, {edge}), host::Status::Ok);
        return hatch;
    }
    bool Alive(host::ObjectId id) { return static_cast<bool>(host::OpenForRead<host::Entity>(id)); }
};

TEST_F(HideMarkReadsTest, AHatchCentreComesFromItsStraightEdgesOnly)
{
    host::Point3d centre(7, 7, 7);
    std::vector<host::Point3d> points{{1, 1, 1}};
    const auto square = SquareHatch(20, 40, 10);
    EXPECT_EQ(GetHatchBoundaryCentre(square.get(), centre, points), 8);
    EXPECT_NEAR(centre.x, 20, 1e-9);
    EXPECT_NEAR(centre.y, 40, 1e-9);
    // The last edge comes first: from the top left corner back to the first one.
    EXPECT_NEAR(points.front().x, 10, 1e-9);
    EXPECT_NEAR(points.front().y, 50, 1e-9);

    const auto round = CircleHatch(20, 40, 10);
    EXPECT_EQ(GetHatchBoundaryCentre(round.get(), centre, points), 0);
    EXPECT_EQ(centre.x, 0.0);
    EXPECT_EQ(centre.y, 0.0);
    EXPECT_TRUE(points.empty());

    const host::Line notHatch({0, 0, 0}, {10, 0, 0});
    EXPECT_EQ(GetHatchBoundaryCentre(&notHatch, centre, points), 0);
    EXPECT_EQ(GetHatchBoundaryCentre(nullptr, centre, points), 0);
}

TEST_F(HideMarkReadsTest, OnlyHatchMarksWithACentreAreFoundAndTheListGrows)
{
    // The piece's block is based at its first end; its reference stands at (1000, 500).
    HidePartSpec spec;
    spec.at = {1000, 500, 0};
    spec.lines = {{{1000, 500, 0}, {2000, 500, 0}}};
    spec.connects = {{1000, 500, 0}, {2000, 500, 0}};
    spec.attributes = {{L"S401", L"2500"}};
    const host::ObjectId piece = Part(spec);
    (void)AddMember(piece, SquareHatch(300, 0, 10), L"_KX_HIDEMARK");
    (void)AddMember(piece, CircleHatch(600, 0, 10), L"_KX_HIDEMARK");
    (void)AddMember(piece, SquareHatch(800, 0, 10), L"PIPE");  // not a mark
    std::vector<host::Point3d> centres;
    EXPECT_EQ(GetHideMarkCentres(piece, centres), 1);
    ASSERT_EQ(centres.size(), 1u);
    EXPECT_NEAR(centres[0].x, 1300, 1e-9);
    EXPECT_NEAR(centres[0].y, 500, 1e-9);
    EXPECT_EQ(GetHideMarkCentres(piece, centres), 2);
    EXPECT_EQ(GetHideMarkCentres(host::ObjectId(), centres), 0);
}

TEST_F(HideMarkReadsTest, MarksWhollyBeyondAShortenedPieceAreErased)
{
    // Shortened from 1000 to 600: the marks drawn for its old length stay in the block.
    const host::ObjectId piece = Piece({0, 0, 0}, {600, 0, 0}, L"2500");
    struct Mark {
        const char* says;
        host::ObjectId id;
        bool stays;
    };
    const Mark marks[] = {
        {"a line mark whose middle is at 300",
         AddMember(piece, std::make_unique<host::Line>(host::Point3d(280, -20, 0),
                                                       host::Point3d(320, 20, 0)),
                   L"_KX_HIDEMARK"),
         true},
        {"a line mark whose middle is 0.5 past the end",
         AddMember(piece, std::make_unique<host::Line>(host::Point3d(600.5, -20, 0),
                                                       host::Point3d(600.5, 20, 0)),
                   L"_KX_HIDEMARK"),
         true},
        {"a line mark 200 past the end, though its start reaches into the piece",
         AddMember(piece, std::make_unique<host::Line>(host::Point3d(500, -20, 0),
                                                       host::Point3d(1100, 20, 0)),
                   L"_KX_HIDEMARK"),
         false},
        {"a point mark at 2 past the end",
         AddMember(piece, std::make_unique<host::PointEntity>(host::Point3d(602, 0, 0)),
                   L"_KX_HIDEMARK"),
         false},
        {"a circle mark at 900",
         AddMember(piece,
                   std::make_unique<host::Circle>(host::Point3d(900, 0, 0),
                                                  host::Vector3d(0, 0, 1), 10),
                   L"_KX_HIDEMARK"),
         false},
        {"an arc about 700 whose start reaches back to 590",
         AddMember(piece,
                   std::make_unique<host::Arc>(host::Point3d(700, 0, 0), host::Vector3d(0, 0, 1),
                                               110, kPi, 1.5 * kPi),
                   L"_KX_HIDEMARK"),
         true},
        {"a hatch mark centred at 100", AddMember(piece, SquareHatch(100, 0, 10), L"_KX_HIDEMARK"),
         true},
        {"a hatch mark with a circle boundary has no centre",
         AddMember(piece, CircleHatch(100, 0, 10), L"_KX_HIDEMARK"), false},
        {"a body line beyond the end is no mark",
         AddMember(piece, std::make_unique<host::Line>(host::Point3d(800, 0, 0),
                                                       host::Point3d(900, 0, 0)),
                   L"PIPE"),
         true},
    };
    EraseStrayHideMarks(piece);
    for (const Mark& m : marks) {
        SCOPED_TRACE(m.says);
        EXPECT_EQ(Alive(m.id), m.stays);
    }
}

TEST_F(HideMarkReadsTest, NoMarkIsErasedOnAPartThatIsNoRoutePiece)
{
    const host::ObjectId equipment = Equipment();
    const host::ObjectId far = AddMember(
        equipment, std::make_unique<host::PointEntity>(host::Point3d(5000, 0, 0)), L"_KX_HIDEMARK");
    EraseStrayHideMarks(equipment);
    EXPECT_TRUE(Alive(far));
}

TEST_F(HideMarkReadsTest, MarksAtAPlaceAlongThePieceAreErasedThere)
{
    const host::ObjectId piece = Piece({0, 0, 0}, {1000, 0, 0}, L"2500");
    const host::ObjectId near = AddMember(
        piece, std::make_unique<host::PointEntity>(host::Point3d(595, 40, 0)), L"_KX_HIDEMARK");
    const host::ObjectId far = AddMember(
        piece, std::make_unique<host::PointEntity>(host::Point3d(580, 40, 0)), L"_KX_HIDEMARK");
    // A wide hatch whose centre lies far from 200 but whose edges span it.
    const host::ObjectId spanning = AddMember(piece, SquareHatch(260, 0, 100), L"_KX_HIDEMARK");
    EraseHideMarksAtPoints({{600, -30, 0}, {200, 0, 0}}, piece, 10);
    EXPECT_FALSE(Alive(near));
    EXPECT_TRUE(Alive(far));
    EXPECT_FALSE(Alive(spanning));
}

TEST_F(HideMarkReadsTest, TheSideOfAHatchMarkIsReadNearAPoint)
{
    const host::ObjectId piece = Piece({0, 0, 0}, {1000, 0, 0}, L"2500");
    (void)AddMember(piece, SquareHatch(300, 20, 5), L"_KX_HIDEMARK");
    (void)AddMember(piece, SquareHatch(700, -20, 5), L"_KX_HIDEMARK");
    const int above = GetHideMarkSideNear(piece, {302, 0, 0});
    const int below = GetHideMarkSideNear(piece, {698, 0, 0});
    EXPECT_TRUE(above == 1 || above == 2) << above;
    EXPECT_TRUE(below == 1 || below == 2) << below;
    EXPECT_NE(above, below);
    EXPECT_EQ(GetHideMarkSideNear(piece, {310, 0, 0}), 0);  // 10 from the mark's foot
}

TEST_F(HideMarkReadsTest, AnOutline200WideMeasures200AsAPolylineAndAsFourLines)
{
    struct Case {
        const char* says;
        host::Point3d a, b;
        host::Vector3d across;  // half the outline's width, across the piece
    };
    const Case cases[] = {
        {"along x", {0, 0, 0}, {1000, 0, 0}, {0, 100, 0}},
        {"along y, placed away from the origin", {3000, 2000, 0}, {3000, 2800, 0}, {100, 0, 0}},
        {"at 45 degrees", {0, 0, 0}, {600, 600, 0}, {-70.710678118654755, 70.710678118654755, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.says);
        const host::Vector3d toBlock = host::Point3d(0, 0, 0) - c.a;
        const host::Point3d corners[] = {c.a - c.across + toBlock, c.b - c.across + toBlock,
                                         c.b + c.across + toBlock, c.a + c.across + toBlock};

        const host::ObjectId asPolyline = Piece(c.a, c.b, L"2500");
        auto outline = std::make_unique<host::Polyline>();
        for (int i = 0; i < 4; ++i)
            (void)outline->AddVertexAt(i, {corners[i].x, corners[i].y});
        (void)outline->SetClosed(true);
        (void)AddMember(asPolyline, std::move(outline), L"_KX_HIDE");
        EXPECT_NEAR(GetHideOutlineWidth(asPolyline), 200, 1e-6);

        const host::ObjectId asLines = Piece(c.a, c.b, L"2500");
        for (int i = 0; i < 4; ++i)
            (void)AddMember(asLines, std::make_unique<host::Line>(corners[i], corners[(i + 1) % 4]),
                            L"_KX_HIDE");
        const int parallelOnly = 1, every = 0;
        EXPECT_NEAR(GetHideOutlineHeight(asLines), 200, 1e-6);
        EXPECT_NEAR(GetHideOutlineHeight(asLines, &parallelOnly), 200, 1e-6);
        EXPECT_NEAR(GetHideOutlineHeight(asLines, &every), 200, 1e-6);
        // Four lines are no polyline: the width has nothing to measure.
        EXPECT_EQ(GetHideOutlineWidth(asLines), 0.0);
    }
}

TEST_F(HideMarkReadsTest, ALineAcrossTheOutlineCountsUnlessOnlyParallelLinesAreAsked)
{
    const host::ObjectId piece = Piece({0, 0, 0}, {1000, 0, 0}, L"2500");
    for (const auto& [a, b] : {std::pair{host::Point3d(0, -100, 0), host::Point3d(1000, -100, 0)},
                               std::pair{host::Point3d(0, 100, 0), host::Point3d(1000, 100, 0)},
                               std::pair{host::Point3d(500, -150, 0), host::Point3d(520, 150, 0)}})
        (void)AddMember(piece, std::make_unique<host::Line>(a, b), L"_KX_HIDE");
    const int parallelOnly = 1;
    EXPECT_NEAR(GetHideOutlineHeight(piece), 300, 1e-6);
    EXPECT_NEAR(GetHideOutlineHeight(piece, &parallelOnly), 200, 1e-6);
    EXPECT_EQ(GetHideOutlineHeight(Piece({0, 0, 0}, {1000, 0, 0}, L"2500")), 0.0);
    EXPECT_EQ(GetHideOutlineHeight(host::ObjectId()), 0.0);
    EXPECT_EQ(GetHideOutlineWidth(host::ObjectId()), 0.0);
}

TEST_F(HideMarkReadsTest, EachMarkGivesItsReferencePointsAndHatchesTheirCentresApart)
{
    HidePartSpec spec;
    spec.at = {100, 50, 0};
    spec.lines = {{{100, 50, 0}, {1100, 50, 0}}};
    spec.connects = {{100, 50, 0}, {1100, 50, 0}};
    spec.attributes = {{L"S401", L"2500"}};
    const host::ObjectId piece = Part(spec);
    // Block coordinates: the reference stands at (100, 50).
    (void)AddMember(piece, std::make_unique<host::PointEntity>(host::Point3d(10, 0, 0)),
                    L"_KX_HIDEMARK");
    (void)AddMember(piece, std::make_unique<host::Line>(host::Point3d(200, -40, 0),
                                                        host::Point3d(220, 40, 0)),
                    L"_KX_HIDEMARK");
    (void)AddMember(piece, std::make_unique<host::Arc>(host::Point3d(500, 0, 0),
                                                       host::Vector3d(0, 0, 1), 30, 0, kPi),
                    L"_KX_HIDEMARK");
    (void)AddMember(piece, SquareHatch(700, 20, 5), L"_KX_HIDEMARK");
    (void)AddMember(piece, std::make_unique<host::PointEntity>(host::Point3d(900, 0, 0)),
                    L"PIPE");  // no mark
    std::vector<host::Point3d> points{{1, 2, 3}}, centres;
    EXPECT_EQ(GetHideMarkPoints(piece, points, false, &centres), 4);
    ASSERT_EQ(points.size(), 4u);
    const double expected[][2] = {{110, 50}, {310, 50}, {630, 50}, {570, 50}};
    for (std::size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(points[i].x, expected[i][0], 1e-6);
        EXPECT_NEAR(points[i].y, expected[i][1], 1e-6);
    }
    ASSERT_EQ(centres.size(), 1u);
    EXPECT_NEAR(centres[0].x, 800, 1e-9);
    EXPECT_NEAR(centres[0].y, 70, 1e-9);
    EXPECT_EQ(GetHideMarkPoints(piece, points, true, nullptr), 4);
    EXPECT_NEAR(points[1].x, 210, 1e-6);
    EXPECT_EQ(GetHideMarkPoints(host::ObjectId(), points, false, nullptr), 0);
    EXPECT_TRUE(points.empty());
}

TEST(HideMarkPointSets, PointsTurnAboutTheOriginAndGiveTheirBounds)
{
    std::vector<host::Point3d> points{{100, 0, 5}, {0, 100, 5}};
    RotatePointsAboutOrigin(points, kPi / 2);
    EXPECT_NEAR(points[0].x, 0, 1e-9);
    EXPECT_NEAR(points[0].y, -100, 1e-9);
    EXPECT_NEAR(points[1].x, 100, 1e-9);
    EXPECT_NEAR(points[1].y, 0, 1e-9);
    EXPECT_EQ(points[0].z, 0.0);
    host::Point3d lower, upper;
    GetPointsBounds({{3, -1, 2}, {-4, 5, 0}, {1, 1, 9}}, lower, upper);
    EXPECT_EQ(lower.x, -4.0);
    EXPECT_EQ(lower.y, -1.0);
    EXPECT_EQ(lower.z, 0.0);
    EXPECT_EQ(upper.x, 3.0);
    EXPECT_EQ(upper.y, 5.0);
    EXPECT_EQ(upper.z, 9.0);
}

}  // namespace
}  // namespace tarvo::testing
