// Route dimensions after a route edit: a stretched far end moves one extension line and the
// dimension line, a shortened start the other line only, a whole move both; a dimension between
// parts moves only when all of them moved; a rebuilt piece takes over the dimension's record;
// and the set points survive a DXF round trip.
#include "tarvo/routeedit/edit/dimension_follow.h"

#include "hostutil/xdata_core.h"
#include "kxcomn/data/layer_names.h"
#include "tarvo/app/tests/route_drawing_fixture.h"
#include "tarvo/routeedit/edit/route_edit_model.h"

#include "host/db/block_record.h"
#include "host/db/entities/dimension_kinds.h"
#include "host/db/entities/line.h"
#include "host/db/open.h"
#include "host/dxf/dxf_file.h"
#include "host/geom/matrix.h"

#include <gtest/gtest.h>

namespace tarvo::testing {
namespace {

using host::Point3d;
using routeedit::RouteEditModel;

::testing::AssertionResult AtPoint(const Point3d& actual, const Point3d& expected)
{
    if (actual.DistanceTo(expected) < 1e-6)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") is not (" << expected.x
           << ", " << expected.y << ", " << expected.z << ")";
}

class DimensionFollowTest : public RouteDrawingTest {
protected:
    // A rotated dimension along X with its block built and KX_DIMENSION naming the parts.
    host::ObjectId Dimension(Point3d x1, Point3d x2, Point3d line,
                             const host::ObjectIdList& measured)
    {
        auto space = host::OpenForWrite<host::BlockRecord>(Db().ModelSpaceId());
        const host::ObjectId id =
            space->AppendEntity(std::make_unique<host::RotatedDimension>(0.0, x1, x2, line))
                .value();
        space.Close();
        {
            auto dimension = host::OpenForWrite<host::RotatedDimension>(id);
            EXPECT_EQ(dimension->RecomputeBlock(), host::Status::Ok);
        }
        host::StringList handles;
        for (const host::ObjectId part : measured)
            handles.push_back(part.GetHandle().ToText());
        EXPECT_EQ(hostutil::WriteXDataStrings(id, L"KX_DIMENSION", handles),
                  hostutil::XDataWrite::Written);
        return id;
    }
    static void Transform(host::ObjectId id, const host::Matrix3d& m)
    {
        auto entity = host::OpenForWrite<host::Entity>(id);
        ASSERT_TRUE(entity);
        ASSERT_EQ(entity->TransformBy(m), host::Status::Ok);
    }
    static void AddPiece(RouteEditModel& model, host::ObjectId piece, Point3d a, Point3d b)
    {
        auto record = std::make_unique<routeedit::RouteEditPiece>();
        record->piece = piece;
        record->ends = {a, b};
        model.pieces.push_back(std::move(record));
    }
    static void AddPart(RouteEditModel& model, host::ObjectId part, std::vector<Point3d> before,
                        std::vector<Point3d> after)
    {
        auto record = std::make_unique<routeedit::RouteEditPart>();
        record->part = part;
        record->initialPoints = std::move(before);
        record->movedPoints = std::move(after);
        model.parts.push_back(std::move(record));
    }
    struct Points {
        Point3d x1, x2, line;
    };
    Points Read(host::ObjectId id)
    {
        auto dimension = host::OpenForRead<host::RotatedDimension>(id);
        EXPECT_TRUE(dimension);
        if (!dimension)
            return {};
        return {dimension->XLine1Point(), dimension->XLine2Point(), dimension->DimLinePoint()};
    }
};

// A 1000 piece from the origin along X, its length dimension 300 below it, and the piece then
// stretched, shortened or moved in place.
TEST_F(DimensionFollowTest, ExtensionLinesFollowTheMovedEnds)
{
    struct Case {
        const char* name;
        host::Matrix3d edit;
        bool linesReversed;  // X1 on the far end, X2 on the start
        Points expected;
    };
    const Case cases[] = {
        {"far end dragged 500",
         host::Matrix3d::Scaling(1.5, {0, 0, 0}),
         false,
         {{0, 0, 0}, {1500, 0, 0}, {1000, -300, 0}}},
        {"far end dragged 500, lines reversed",
         host::Matrix3d::Scaling(1.5, {0, 0, 0}),
         true,
         {{1500, 0, 0}, {0, 0, 0}, {500, -300, 0}}},
        {"start shortened 200",
         host::Matrix3d::Scaling(0.8, {1000, 0, 0}),
         false,
         {{200, 0, 0}, {1000, 0, 0}, {500, -300, 0}}},
        {"whole move up 400",
         host::Matrix3d::Translation({0, 400, 0}),
         false,
         {{0, 400, 0}, {1000, 400, 0}, {500, 100, 0}}},
        {"whole move, lines reversed",
         host::Matrix3d::Translation({0, 400, 0}),
         true,
         {{1000, 400, 0}, {0, 400, 0}, {500, 100, 0}}},
        {"nothing moved",
         host::Matrix3d::Identity(),
         false,
         {{0, 0, 0}, {1000, 0, 0}, {500, -300, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const host::ObjectId piece = builder->Piece(L"RT-001", {0, 0, 0}, {1000, 0, 0}, 2);
        const Point3d x1 = c.linesReversed ? Point3d{1000, 0, 0} : Point3d{0, 0, 0};
        const Point3d x2 = c.linesReversed ? Point3d{0, 0, 0} : Point3d{1000, 0, 0};
        const host::ObjectId dimension = Dimension(x1, x2, {500, -300, 0}, {piece});
        Transform(piece, c.edit);
        RouteEditModel model;
        AddPiece(model, piece, {0, 0, 0}, {1000, 0, 0});
        EXPECT_EQ(routeedit::FollowRouteDimension(dimension, {0, 0, 0}, {1000, 0, 0}, model), 0);
        const Points now = Read(dimension);
        EXPECT_TRUE(AtPoint(now.x1, c.expected.x1));
        EXPECT_TRUE(AtPoint(now.x2, c.expected.x2));
        EXPECT_TRUE(AtPoint(now.line, c.expected.line));
        auto read = host::OpenForRead<host::RotatedDimension>(dimension);
        EXPECT_NEAR(read->Measurement(), std::abs(c.expected.x2.x - c.expected.x1.x), 1e-6);
    }
}

TEST_F(DimensionFollowTest, RebuiltPieceTakesOverTheDimension)
{
    const host::ObjectId old = builder->Piece(L"RT-001", {0, 0, 0}, {1000, 0, 0}, 2);
    const host::ObjectId dimension = Dimension({0, 0, 0}, {1000, 0, 0}, {500, -300, 0}, {old});
    // The edit erased the piece and drew its rebuilt block 500 longer; an unrelated piece that
    // runs across comes first in the model and is passed over.
    const host::ObjectId across = builder->Piece(L"RT-001", {0, 0, 0}, {0, 800, 0}, 2);
    const host::ObjectId rebuilt = builder->Piece(L"RT-001", {0, 0, 0}, {1500, 0, 0}, 2);
    {
        auto piece = host::OpenForWrite<host::Entity>(old);
        ASSERT_EQ(piece->Erase(), host::Status::Ok);
    }
    RouteEditModel model;
    AddPiece(model, across, {0, 0, 0}, {0, 800, 0});
    AddPiece(model, rebuilt, {0, 0, 0}, {1000, 0, 0});
    ASSERT_EQ(routeedit::FollowRouteDimension(dimension, {0, 0, 0}, {1000, 0, 0}, model), 0);

    EXPECT_EQ(hostutil::XDataStrings(dimension, L"KX_DIMENSION"),
              host::StringList{rebuilt.GetHandle().ToText()});
    const Points now = Read(dimension);
    EXPECT_TRUE(AtPoint(now.x1, {0, 0, 0}));
    EXPECT_TRUE(AtPoint(now.x2, {1500, 0, 0}));
    EXPECT_TRUE(AtPoint(now.line, {1000, -300, 0}));
}

TEST_F(DimensionFollowTest, ErasedPieceWithoutMatchLeavesTheDimension)
{
    const host::ObjectId old = builder->Piece(L"RT-001", {0, 0, 0}, {1000, 0, 0}, 2);
    const host::ObjectId dimension = Dimension({0, 0, 0}, {1000, 0, 0}, {500, -300, 0}, {old});
    const host::ObjectId elsewhere = builder->Piece(L"RT-001", {0, 500, 0}, {0, 900, 0}, 2);
    {
        auto piece = host::OpenForWrite<host::Entity>(old);
        ASSERT_EQ(piece->Erase(), host::Status::Ok);
    }
    RouteEditModel model;
    AddPiece(model, elsewhere, {0, 500, 0}, {0, 900, 0});
    ASSERT_EQ(routeedit::FollowRouteDimension(dimension, {0, 0, 0}, {1000, 0, 0}, model), 0);
    EXPECT_EQ(hostutil::XDataStrings(dimension, L"KX_DIMENSION"),
              host::StringList{old.GetHandle().ToText()});
    const Points now = Read(dimension);
    EXPECT_TRUE(AtPoint(now.x1, {0, 0, 0}));
    EXPECT_TRUE(AtPoint(now.x2, {1000, 0, 0}));
    EXPECT_TRUE(AtPoint(now.line, {500, -300, 0}));
}

TEST_F(DimensionFollowTest, DimensionBetweenPartsMovesOnlyWhenEveryPartMoved)
{
    const host::ObjectId first = builder->PartAt(L"RBL-001", {0, 0, 0}, {{0, 0, 0}}, 2);
    const host::ObjectId second = builder->PartAt(L"RBL-001", {1000, 0, 0}, {{1000, 0, 0}}, 2);
    struct Case {
        const char* name;
        Point3d secondAfter;
        bool firstMoved;
        Point3d expectedX1;
    };
    const Case cases[] = {
        {"only the second moved", {1000, 250, 0}, false, {0, 0, 0}},
        {"both moved, by the last", {1000, 250, 0}, true, {0, 250, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const host::ObjectId dimension =
            Dimension({0, 0, 0}, {1000, 0, 0}, {500, -300, 0}, {first, second});
        RouteEditModel model;
        AddPart(model, first, {{0, 0, 0}}, {c.firstMoved ? Point3d{0, 90, 0} : Point3d{0, 0, 0}});
        AddPart(model, second, {{1000, 0, 0}}, {c.secondAfter});
        ASSERT_EQ(routeedit::FollowRouteDimension(dimension, {0, 0, 0}, {1000, 0, 0}, model), 0);
        const Points now = Read(dimension);
        EXPECT_TRUE(AtPoint(now.x1, c.expectedX1));
        EXPECT_TRUE(AtPoint(now.x2, Point3d{1000, 0, 0} + (c.expectedX1 - Point3d{0, 0, 0})));
    }
}

TEST_F(DimensionFollowTest, RefusesWhatIsNoRotatedDimensionAndSkipsUnknownParts)
{
    auto space = host::OpenForWrite<host::BlockRecord>(Db().ModelSpaceId());
    const host::ObjectId line =
        space->AppendEntity(std::make_unique<host::Line>(Point3d{0, 0, 0}, Point3d{1, 0, 0}))
            .value();
    space.Close();
    RouteEditModel model;
    EXPECT_EQ(routeedit::FollowRouteDimension(line, {0, 0, 0}, {1000, 0, 0}, model), -1);
    EXPECT_EQ(routeedit::FollowRouteDimension({}, {0, 0, 0}, {1000, 0, 0}, model), -1);

    // A handle naming nothing, and a dimension without the record: both stay as they are.
    const host::ObjectId unnamed = Dimension({0, 0, 0}, {1000, 0, 0}, {500, -300, 0}, {});
    const host::ObjectId dangling = Dimension({0, 0, 0}, {1000, 0, 0}, {500, -300, 0}, {});
    ASSERT_EQ(hostutil::WriteXDataStrings(dangling, L"KX_DIMENSION", {L"FFFFF0"}),
              hostutil::XDataWrite::Written);
    for (const host::ObjectId dimension : {unnamed, dangling}) {
        EXPECT_EQ(routeedit::FollowRouteDimension(dimension, {0, 0, 0}, {1000, 0, 0}, model), 0);
        const Points now = Read(dimension);
        EXPECT_TRUE(AtPoint(now.x1, {0, 0, 0}));
        EXPECT_TRUE(AtPoint(now.x2, {1000, 0, 0}));
        EXPECT_TRUE(AtPoint(now.line, {500, -300, 0}));
    }
}

TEST_F(DimensionFollowTest, PartMoveOffsetFromPiecesAndParts)
{
    const host::ObjectId piece = builder->Piece(L"RT-001", {0, 0, 0}, {1000, 0, 0}, 2);
    const host::ObjectId part = builder->PartAt(L"RBL-001", {0, 0, 0}, {{0, 0, 0}, {50, 0, 0}}, 2);
    const host::ObjectId odd = builder->PartAt(L"RBL-001", {0, 0, 0}, {{0, 0, 0}}, 2);
    RouteEditModel model;
    AddPiece(model, piece, {0, 0, 0}, {1000, 0, 0});
    AddPart(model, part, {{0, 0, 0}, {50, 0, 0}}, {{0, 0, 0}, {50, 70, 0}});
    AddPart(model, odd, {{0, 0, 0}}, {{5, 0, 0}, {6, 0, 0}});

    host::Matrix3d offset;
    EXPECT_FALSE(routeedit::GetPartMoveOffset(piece, model, &offset));
    Transform(piece, host::Matrix3d::Translation({30, 40, 0}));
    ASSERT_TRUE(routeedit::GetPartMoveOffset(piece, model, &offset));
    EXPECT_TRUE(AtPoint(offset * Point3d{0, 0, 0}, {30, 40, 0}));
    ASSERT_TRUE(routeedit::GetPartMoveOffset(part, model, &offset));
    EXPECT_TRUE(AtPoint(offset * Point3d{0, 0, 0}, {0, 70, 0}));
    EXPECT_TRUE(routeedit::GetPartMoveOffset(part, model, nullptr));
    EXPECT_FALSE(routeedit::GetPartMoveOffset(odd, model, &offset));  // lists of unequal length
    const host::ObjectId outside = builder->Piece(L"RT-001", {0, 0, 0}, {10, 0, 0}, 2);
    EXPECT_FALSE(routeedit::GetPartMoveOffset(outside, model, &offset));

    host::ObjectIdList ids{outside};
    routeedit::CopySegmentIds(model, ids);
    EXPECT_EQ(ids, host::ObjectIdList{piece});
}

TEST_F(DimensionFollowTest, SquareDuctIsMeasuredBetweenItsConnectionPoints)
{
    kxcomn_test::PartSpec spec;
    spec.name = L"RT-001";
    spec.connectMarks = {{0, 0, 0}, {1200, 0, 0}};
    spec.lengthMarks = {{100, 0, 0}, {1100, 0, 0}};
    spec.linkKind = 2;
    spec.attributes = {{L"S016", L"KAKU"}};
    const host::ObjectId square = builder->Place(spec);
    spec.attributes = {{L"S016", L"MARU"}};
    const host::ObjectId round = builder->Place(spec);
    spec.lengthMarks = {{100, 0, 0}};
    const host::ObjectId oneMark = builder->Place(spec);

    std::vector<Point3d> points;
    routeedit::GetDimensionPoints(square, points);
    ASSERT_EQ(points.size(), 2u);
    EXPECT_TRUE(AtPoint(points[1], {1200, 0, 0}));
    routeedit::GetDimensionPoints(round, points);
    ASSERT_EQ(points.size(), 2u);
    EXPECT_TRUE(AtPoint(points[1], {1100, 0, 0}));
    routeedit::GetDimensionPoints(oneMark, points);
    ASSERT_EQ(points.size(), 2u);
    EXPECT_TRUE(AtPoint(points[0], {0, 0, 0}));
}

// The points the follow-up sets, with the block built again, are what a saved drawing holds.
TEST_F(DimensionFollowTest, FollowedPointsSurviveADxfRoundTrip)
{
    const host::ObjectId piece = builder->Piece(L"RT-001", {0, 0, 0}, {1000, 0, 0}, 2);
    const host::ObjectId dimension = Dimension({0, 0, 0}, {1000, 0, 0}, {500, -300, 0}, {piece});
    Transform(piece, host::Matrix3d::Scaling(1.5, {0, 0, 0}));
    RouteEditModel model;
    AddPiece(model, piece, {0, 0, 0}, {1000, 0, 0});
    ASSERT_EQ(routeedit::FollowRouteDimension(dimension, {0, 0, 0}, {1000, 0, 0}, model), 0);

    auto text = host::dxf::WriteText(Db());
    ASSERT_TRUE(text);
    auto read = host::dxf::ReadText(*text, L"followed.dxf");
    ASSERT_TRUE(read);
    const auto copyId = read->db.IdFromHandle(dimension.GetHandle());
    ASSERT_TRUE(copyId);
    auto copy = read->db.OpenForRead<host::RotatedDimension>(*copyId);
    ASSERT_TRUE(copy);
    EXPECT_TRUE(AtPoint(copy->XLine1Point(), {0, 0, 0}));
    EXPECT_TRUE(AtPoint(copy->XLine2Point(), {1500, 0, 0}));
    EXPECT_TRUE(AtPoint(copy->DimLinePoint(), {1000, -300, 0}));
    EXPECT_NEAR(copy->Measurement(), 1500.0, 1e-6);
    EXPECT_EQ(hostutil::XDataStrings(*copy, L"KX_DIMENSION"),
              host::StringList{piece.GetHandle().ToText()});
    // The block written is the rebuilt one: its lines reach the moved extension line.
    auto block = read->db.OpenForRead<host::BlockRecord>(copy->DimBlockId());
    ASSERT_TRUE(block);
    bool reaches = false;
    for (const host::ObjectId member : block->EntityIds())
        if (auto line = read->db.OpenForRead<host::Line>(member))
            reaches = reaches || std::abs(line->StartPoint().value().x - 1500.0) < 1e-6 ||
                      std::abs(line->EndPoint().value().x - 1500.0) < 1e-6;
    EXPECT_TRUE(reaches);
}

}  // namespace
}  // namespace tarvo::testing
