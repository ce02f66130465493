// The refit of a piece drawn from a material drawing: its stretch list (T_ATT), built once and
// read back, the far half moved by the change of length, crossing lines and polylines stretched,
// the centre line laid along the route, hatches following their boundaries, length points and
// notes, and the direction baked into the block.
#include "tarvo/pipe/common/piece_refit.h"

#include "tarvo/common/annotation_settings.h"
#include "tarvo/app/tests/route_drawing_fixture.h"

#include "hostutil/xdata_core.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/part_blocks.h"

#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/circle.h"
#include "host/db/entities/hatch.h"
#include "host/db/entities/line.h"
#include "host/db/entities/point_entity.h"
#include "host/db/entities/polyline.h"
#include "host/db/entities/text.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <numbers>

namespace tarvo::testing {
namespace {

using host::Point3d;

// What the sample piece holds, by id.
struct MarkPiece {
    // The reference stands in model space; all the other ids except block are entities inside the
    // definition.
    host::ObjectId reference, block;
    // The names tell where an entity was drawn at first. Building the stretch list swaps the two
    // connection points, so afterwards nearPoint is the one at the far end and moves with it.
    host::ObjectId farPoint, nearPoint, top, bottom, centre, bow, farCircle, nearCircle, outline,
        hatch;
};

// Sample builds a piece holding one entity for each way of moving, Refit runs the update on it
// along a new route, and the small readers fetch the entities again by id. What they return is in
// block coordinates, so the tests also check the reference's position and rotation where these
// matter.
class PieceRefitTest : public RouteDrawingTest {
protected:
    void SetUp() override
    {
        // Needed first: it prepares the drawing and the system folder that the lines below rely
        // on.
        RouteDrawingTest::SetUp();
        UseSettingsText("");
        std::filesystem::copy(std::filesystem::path(KX_SOURCE_ROOT) / "data" / "System" / "材質",
                              SystemDir() / "材質");
        KxComn_SetScale(1.0);
    }

    // The block takes ownership of the entity, so the layer is set before the move. A failed
    // append is reported and gives a null id.
    template <class T>
    host::ObjectId Add(host::BlockRecord& block, std::unique_ptr<T> entity,
                       const std::wstring& layer = L"0")
    {
        (void)entity->SetLayer(layer);
        auto id = block.AppendEntity(std::move(entity));
        EXPECT_TRUE(id);
        return id ? *id : host::ObjectId{};
    }

    // Bulges are either empty, for straight segments only, or one for each point, since they are
    // read by the same index.
    static std::unique_ptr<host::Polyline> Path(const std::vector<host::Point2d>& points,
                                                const std::vector<double>& bulges, bool closed)
    {
        auto path = std::make_unique<host::Polyline>();
        for (std::size_t i = 0; i < points.size(); ++i)
            EXPECT_EQ(path->AddVertexAt(static_cast<int>(i), points[i],
                                        bulges.empty() ? 0.0 : bulges[i]),
                      host::Status::Ok);
        EXPECT_EQ(path->SetClosed(closed), host::Status::Ok);
        return path;
    }

    // A 100-long piece 60 wide with its far connection point stored first: outlines (the lower
    // one drawn from the far end), the centre line, an arc-bulged polyline reaching over the
    // middle with both vertices in the near half, a circle in each half and a solid hatch over
    // a rectangle in the far half.
    MarkPiece Sample(const std::wstring& name = L"RTM0001")
    {
        MarkPiece piece;
        {
            // A block name may be used once in a drawing, so a test with two samples has to pass a
            // name for the second.
            auto table = host::OpenForWrite<host::BlockTable>(Db().BlockTableId());
            piece.block = *table->Add(std::make_unique<host::BlockRecord>(name));
        }
        {
            auto block = host::OpenForWrite<host::BlockRecord>(piece.block);
            // Stored before the near point on purpose: the refit wants the first stored point at
            // the origin, so this order makes it swap the two.
            piece.farPoint = Add(*block, std::make_unique<host::PointEntity>(Point3d(100, 0, 0)),
                                 KXCONECT_LAYER);
            piece.nearPoint = Add(*block, std::make_unique<host::PointEntity>(Point3d(0, 0, 0)),
                                  KXCONECT_LAYER);
            piece.top = Add(*block, std::make_unique<host::Line>(Point3d(0, 30, 0), Point3d(100, 30, 0)));
            // Runs against the direction of the top line, so its start lies in the far half until
            // the list is built.
            piece.bottom =
                Add(*block, std::make_unique<host::Line>(Point3d(100, -30, 0), Point3d(0, -30, 0)));
            piece.centre = Add(*block, std::make_unique<host::Line>(Point3d(0, 0, 0), Point3d(100, 0, 0)),
                               KXCENTERLINE_LAYER);
            // A bulge of 1 is a half circle. From (45, 0) to (45, 20) it has a radius of 10 and
            // swings out to x = 55, past the middle at 50, although both vertices are at 45.
            piece.bow = Add(*block, Path({{45, 0}, {45, 20}}, {1.0, 0.0}, false));
            piece.farCircle = Add(
                *block, std::make_unique<host::Circle>(Point3d(75, 0, 0), host::Vector3d::kZAxis, 5));
            piece.nearCircle = Add(
                *block, std::make_unique<host::Circle>(Point3d(20, 0, 0), host::Vector3d::kZAxis, 3));
            piece.outline = Add(*block, Path({{60, -20}, {90, -20}, {90, 20}, {60, 20}}, {}, true));
            piece.hatch = Add(*block, std::make_unique<host::Hatch>());
        }
        {
            // The loop refers to the outline by id, so outline and hatch both have to be in the
            // block before the two can be tied together.
            auto hatch = host::OpenForWrite<host::Hatch>(piece.hatch);
            EXPECT_EQ(hatch->SetAssociative(true), host::Status::Ok);
            EXPECT_EQ(hatch->AppendLoop(host::hatch_loop::kExternal, host::ObjectIdList{piece.outline}),
                      host::Status::Ok);
        }
        auto space = host::OpenForWrite<host::BlockRecord>(Db().ModelSpaceId());
        piece.reference =
            *space->AppendEntity(std::make_unique<host::BlockReference>(Point3d(0, 0, 0), piece.block));
        return piece;
    }

    // The route holds four points: the two ends the connection points go to, then the two ends of
    // the centre line. The reference is open for writing only during the call, so a test can open
    // it again straight after.
    static int Refit(host::ObjectId reference, std::vector<Point3d> points,
                     const wchar_t* size = nullptr, const wchar_t* height = nullptr,
                     const wchar_t* material = nullptr)
    {
        auto open = host::OpenForWrite<host::BlockReference>(reference);
        EXPECT_TRUE(open);
        return PipeComn_UpdateSizeHeightNotes(std::move(points), *open, 0, size, height, material,
                                              -1, nullptr);
    }

    static host::StringList StretchList(host::ObjectId reference)
    {
        // The result of the read is dropped on purpose: a reference without T_ATT simply gives an
        // empty list, which one test checks for.
        host::StringList list;
        (void)hostutil::ReadXDataStrings(reference, L"T_ATT", list);
        return list;
    }

    // The list names entities by the decimal form of their id, so expected elements are put
    // together the same way.
    static std::wstring Id(host::ObjectId id) { return std::to_wstring(static_cast<long long>(id.Bits())); }

    static Point3d PointOf(host::ObjectId id) { return host::OpenForRead<host::PointEntity>(id)->Position(); }
    static Point3d StartOf(host::ObjectId id) { return host::OpenForRead<host::Line>(id)->Start(); }
    static Point3d EndOf(host::ObjectId id) { return host::OpenForRead<host::Line>(id)->End(); }
    static Point3d CentreOf(host::ObjectId id) { return host::OpenForRead<host::Circle>(id)->Center(); }

    // Compares x and y only. A failure is reported at these lines, not at the caller's.
    static void ExpectAt(const Point3d& p, double x, double y)
    {
        EXPECT_NEAR(p.x, x, 1e-6);
        EXPECT_NEAR(p.y, y, 1e-6);
    }
};

TEST_F(PieceRefitTest, TheStretchListNamesTheFarPointThenHowEachEntityMoves)
{
    const MarkPiece piece = Sample();
    host::StringList list;
    {
        // Builds the list directly, without a refit, so the changes seen below come from the build
        // alone. The scope closes the reference before its data is read back.
        auto open = host::OpenForWrite<host::BlockReference>(piece.reference);
        ASSERT_EQ(PipeComn_BuildStretchList(*open, list), 0);
    }
    ASSERT_FALSE(list.empty());
    // The first element is a bare id with no bar and no kind. The points have changed places, so
    // it is the second stored one.
    EXPECT_EQ(list[0], Id(piece.nearPoint)) << "the point now at the far end";
    ExpectAt(PointOf(piece.farPoint), 0, 0);
    ExpectAt(PointOf(piece.nearPoint), 100, 0);
    // Compares whole elements, so a bar at the end counts: the reversed bottom line has one and
    // the top line has none.
    const auto has = [&](const std::wstring& element) {
        return std::find(list.begin(), list.end(), element) != list.end();
    };
    EXPECT_TRUE(has(Id(piece.top) + L"|1|2"));
    EXPECT_TRUE(has(Id(piece.bottom) + L"|1|2|")) << "reversed so that its end is in the far half";
    ExpectAt(StartOf(piece.bottom), 0, -30);
    // The kinds seen here are 1 for a line whose second point moves, 2 for a crossing polyline, 3
    // for an entity moved as a whole and 4 for the centre line.
    EXPECT_TRUE(has(Id(piece.centre) + L"|4|"));
    EXPECT_TRUE(has(Id(piece.bow) + L"|2")) << "crossing, no vertex in the far half";
    EXPECT_TRUE(has(Id(piece.farCircle) + L"|3|"));
    EXPECT_TRUE(has(Id(piece.outline) + L"|3|"));
    for (const std::wstring& element : list) {
        // The bar in the prefix keeps an id such as 12 from matching an element of the id 123.
        EXPECT_FALSE(element.starts_with(Id(piece.hatch) + L"|")) << "hatches move with their boundary";
        EXPECT_FALSE(element.starts_with(Id(piece.nearCircle) + L"|"));
    }
    EXPECT_EQ(StretchList(piece.reference), list) << "written as the reference's T_ATT";
}

TEST_F(PieceRefitTest, StretchingMovesTheFarHalfAndLaysTheCentreLineAlongTheRoute)
{
    const MarkPiece piece = Sample();
    // The length grows from 100 to 200, so everything in the far half moves by 100: the circle
    // from 75 to 175, the hatch from 60..90 to 160..190. The centre line doesn't move by this
    // amount; it takes the third and fourth points, -10 and 210.
    ASSERT_EQ(Refit(piece.reference, {{0, 0, 0}, {200, 0, 0}, {-10, 0, 0}, {210, 0, 0}}), 0);
    ExpectAt(PointOf(piece.nearPoint), 200, 0);
    ExpectAt(EndOf(piece.top), 200, 30);
    ExpectAt(StartOf(piece.top), 0, 30);
    ExpectAt(EndOf(piece.bottom), 200, -30);
    ExpectAt(CentreOf(piece.farCircle), 175, 0);
    ExpectAt(CentreOf(piece.nearCircle), 20, 0);
    ExpectAt(StartOf(piece.centre), -10, 0);
    ExpectAt(EndOf(piece.centre), 210, 0);
    auto hatch = host::OpenForRead<host::Hatch>(piece.hatch);
    ASSERT_TRUE(hatch);
    EXPECT_NEAR(hatch->GeomExtents()->Min().x, 160.0, 1e-6) << "the solid follows its boundary";
    EXPECT_NEAR(hatch->GeomExtents()->Max().x, 190.0, 1e-6);
    // The refit also leaves points on the length layer, at the ends of the centre line rather than
    // at the connection points.
    std::vector<Point3d> lengthPoints;
    auto block = host::OpenForRead<host::BlockRecord>(piece.block);
    for (host::ObjectId id : block->EntityIds())
        if (auto point = host::OpenForRead<host::PointEntity>(id); point && point->Layer() == KXLENGTH_LAYER)
            lengthPoints.push_back(point->Position());
    ASSERT_EQ(lengthPoints.size(), 2u);
    ExpectAt(lengthPoints[0], -10, 0);
    ExpectAt(lengthPoints[1], 210, 0);
    auto reference = host::OpenForRead<host::BlockReference>(piece.reference);
    EXPECT_NEAR(reference->RotationRad(), 0.0, 1e-12) << "along 0 degrees nothing is baked";
}

TEST_F(PieceRefitTest, AShorterLengthMovesTheFarHalfTowardsTheStart)
{
    const MarkPiece piece = Sample();
    // The change is -40, so the far circle goes from 75 to 35. Which half an entity belongs to is
    // settled by the old middle at 50, so the near circle stays at 20.
    ASSERT_EQ(Refit(piece.reference, {{0, 0, 0}, {60, 0, 0}, {0, 0, 0}, {60, 0, 0}}), 0);
    ExpectAt(CentreOf(piece.farCircle), 35, 0);
    ExpectAt(CentreOf(piece.nearCircle), 20, 0);
    ExpectAt(EndOf(piece.top), 60, 30);
    ExpectAt(StartOf(piece.centre), 0, 0);
}

TEST_F(PieceRefitTest, TheSecondRefitReadsTheListBack)
{
    const MarkPiece piece = Sample();
    ASSERT_EQ(Refit(piece.reference, {{0, 0, 0}, {200, 0, 0}, {0, 0, 0}, {200, 0, 0}}), 0);
    // Kept to show that the second refit leaves the list as it was. Rebuilding it would add the
    // circle drawn below.
    const host::StringList first = StretchList(piece.reference);
    // An entity added to the far half afterwards is not in the list read back, so it stays.
    host::ObjectId late;
    {
        auto block = host::OpenForWrite<host::BlockRecord>(piece.block);
        // At 180 of 200 it lies well inside the far half, so a freshly built list would move it.
        late = Add(*block, std::make_unique<host::Circle>(Point3d(180, 0, 0), host::Vector3d::kZAxis, 2));
    }
    // From 200 to 150 is a change of -50, measured from the present length: the far circle goes
    // from 175 to 125.
    ASSERT_EQ(Refit(piece.reference, {{0, 0, 0}, {150, 0, 0}, {0, 0, 0}, {150, 0, 0}}), 0);
    EXPECT_EQ(StretchList(piece.reference), first);
    ExpectAt(CentreOf(late), 180, 0);
    ExpectAt(CentreOf(piece.farCircle), 125, 0);
}

TEST_F(PieceRefitTest, AListOfAnotherDefinitionIsNotReadBack)
{
    const MarkPiece first = Sample();
    ASSERT_EQ(Refit(first.reference, {{0, 0, 0}, {200, 0, 0}, {0, 0, 0}, {200, 0, 0}}), 0);
    const MarkPiece second = Sample(L"RTM0003");
    {
        auto reference = host::OpenForWrite<host::BlockReference>(first.reference);
        // The reference keeps its T_ATT while its definition changes, so the list now names
        // entities of the first block. Following it would move those and leave the second block as
        // it is.
        ASSERT_EQ(reference->SetBlockRecordId(second.block), host::Status::Ok);
    }
    ASSERT_EQ(Refit(first.reference, {{0, 0, 0}, {300, 0, 0}, {0, 0, 0}, {300, 0, 0}}), 0);
    ExpectAt(PointOf(second.nearPoint), 300, 0);
    // The new block is still 100 long, so the change is 200 and the circle goes from 75 to 275.
    ExpectAt(CentreOf(second.farCircle), 275, 0);
    EXPECT_EQ(StretchList(first.reference)[0], Id(second.nearPoint));
}

TEST_F(PieceRefitTest, ABlockWithoutAPointAtTheOriginIsLeftUntouched)
{
    host::ObjectId block, a, b, reference;
    {
        auto table = host::OpenForWrite<host::BlockTable>(Db().BlockTableId());
        block = *table->Add(std::make_unique<host::BlockRecord>(L"RTM0002"));
    }
    {
        auto record = host::OpenForWrite<host::BlockRecord>(block);
        // With points at 10 and 100 neither end is at the origin, so there is no start to measure
        // the stretch from.
        a = Add(*record, std::make_unique<host::PointEntity>(Point3d(10, 0, 0)), KXCONECT_LAYER);
        b = Add(*record, std::make_unique<host::PointEntity>(Point3d(100, 0, 0)), KXCONECT_LAYER);
    }
    {
        auto space = host::OpenForWrite<host::BlockRecord>(Db().ModelSpaceId());
        // Placed at (5, 5), away from the route's start, so that moving the reference before
        // giving up would show below.
        reference = *space->AppendEntity(std::make_unique<host::BlockReference>(Point3d(5, 5, 0), block));
    }
    EXPECT_EQ(Refit(reference, {{0, 0, 0}, {200, 0, 0}, {0, 0, 0}, {200, 0, 0}}), -1);
    ExpectAt(PointOf(a), 10, 0);
    ExpectAt(PointOf(b), 100, 0);
    EXPECT_TRUE(StretchList(reference).empty());
    ExpectAt(host::OpenForRead<host::BlockReference>(reference)->Position(), 5, 5);
}

TEST_F(PieceRefitTest, AnUpwardPieceIsBakedIntoItsBlockAtRotationZero)
{
    const MarkPiece piece = Sample();
    // The piece is stretched along x and then turned by 90 degrees, which takes (x, y) to (-y, x).
    // The circle at (175, 0) ends at (0, 175) and the top line's end at (200, 30) ends at (-30,
    // 200).
    ASSERT_EQ(Refit(piece.reference, {{0, 0, 0}, {0, 200, 0}, {0, 0, 0}, {0, 200, 0}}), 0);
    auto reference = host::OpenForRead<host::BlockReference>(piece.reference);
    EXPECT_NEAR(reference->RotationRad(), 0.0, 1e-12);
    ExpectAt(reference->Position(), 0, 0);
    ExpectAt(PointOf(piece.nearPoint), 0, 200);  // ids kept through the hand-over
    ExpectAt(CentreOf(piece.farCircle), 0, 175);
    ExpectAt(EndOf(piece.top), -30, 200);
}

TEST_F(PieceRefitTest, APieceRunningRightToLeftKeepsItsNotesUprightAboveIt)
{
    const MarkPiece piece = Sample();
    // The route runs at 180 degrees from x = 1000. The half turn goes into the block, so the far
    // point is at -1000 there while the reference stays unturned.
    ASSERT_EQ(Refit(piece.reference, {{1000, 0, 0}, {0, 0, 0}, {1000, 0, 0}, {0, 0, 0}}, L"50",
                    L"1000", L"SGP"),
              0);
    auto reference = host::OpenForRead<host::BlockReference>(piece.reference);
    EXPECT_NEAR(reference->RotationRad(), 0.0, 1e-12);
    ExpectAt(reference->Position(), 1000, 0);
    ExpectAt(PointOf(piece.nearPoint), -1000, 0);
    std::vector<std::pair<std::wstring, Point3d>> notes;
    auto block = host::OpenForRead<host::BlockRecord>(piece.block);
    for (host::ObjectId id : block->EntityIds())
        if (auto text = host::OpenForRead<host::Text>(id)) {
            // The remainder brings a full turn back to 0, so a rotation stored as 2 pi passes too,
            // while an upside-down text at pi fails.
            EXPECT_NEAR(std::remainder(text->RotationRad(), 2 * std::numbers::pi), 0.0, 1e-9)
                << host::ToUtf8(text->TextString());
            // A left-aligned text is placed by its position, the other modes by their alignment
            // point, so the anchor to compare depends on the mode.
            const Point3d at = text->HorizontalMode() == host::TextHorzMode::Left
                                   ? text->Position()
                                   : text->AlignmentPoint();
            notes.emplace_back(text->TextString(), at);
        }
    ASSERT_EQ(notes.size(), 2u);
    // Sorted out by text, since the order in the block is not fixed by the test.
    const auto& size = notes[0].first == L"50A" ? notes[0] : notes[1];
    const auto& height = notes[0].first == L"50A" ? notes[1] : notes[0];
    EXPECT_EQ(height.first, L"FL+1000");
    // The piece is 60 wide, so its upper edge is at y = 30 even after the half turn, and the notes
    // have to clear that edge and not just the centre line.
    EXPECT_GT(size.second.y, 30.0) << "on the upper side of the piece";
    EXPECT_LT(size.second.x, height.second.x) << "read from left to right";
    EXPECT_NEAR(size.second.x, -500.0, 30.0);
}

}  // namespace
}  // namespace tarvo::testing
