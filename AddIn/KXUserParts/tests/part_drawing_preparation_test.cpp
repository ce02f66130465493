// The preparation of a working drawing: the frame and the block references erased, maker layers
// moved to code layers, the origin mark made sure of, and the connection crosses on "5" turned
// into points on "11".
#include "AddIn/KXUserParts/prep/part_drawing_preparation.h"

#include "AddIn/KXUserParts/prep/code_layers.h"
#include "AddIn/KXUserParts/tests/up_drawing.h"
#include "AddIn/KXUserParts/tests/up_fixture.h"

#include <cmath>
#include <numbers>

namespace kxup_test {
namespace {

using host::Point3d;

class PreparationTest : public UpFixture {
protected:
    // The points on "11" of model space, in walk order.
    static std::vector<Point3d> ConnectionPoints()
    {
        host::ObjectIdList all;
        (void)kxup::CollectModelSpaceEntities(all);
        std::vector<Point3d> points;
        for (const host::ObjectId id : all) {
            Point3d at;
            if (kxup::IsPointOnLayer(id, kxup::kConnectionLayer) == 0 &&
                kxup::GetMarkPosition(id, at) == 0)
                points.push_back(at);
        }
        return points;
    }
    static Point3d Polar(Point3d from, double angleDeg, double length)
    {
        const double rad = angleDeg * std::numbers::pi / 180.0;
        return {from.x + length * std::cos(rad), from.y + length * std::sin(rad), 0.0};
    }
};

TEST_F(PreparationTest, TheFrameAndEveryBlockReferenceLeaveTheDrawingAndTheList)
{
    const host::ObjectId line = AddLine({0, 0, 0}, {10, 0, 0}, L"OUTLINE");
    (void)AddBlockReference(L"KX_WAKU", {0, 0, 0});
    (void)AddBlockReference(L"VALVE", {5, 5, 0});
    kxup::PrepareWorkingDrawing(false);
    EXPECT_EQ(kxup::DrawingEntityList(), host::ObjectIdList{line});
    host::ObjectIdList all;
    EXPECT_EQ(kxup::CollectModelSpaceEntities(all), 1);
    auto kept = host::OpenForRead<host::Line>(line);
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->Layer(), L"1") << "OUTLINE goes to the simplified figure";
}

TEST_F(PreparationTest, MakerLayersGoToTheirCodeLayersWhateverTheirCase)
{
    struct Row {
        const wchar_t* maker;
        const wchar_t* code;
    } rows[] = {{L"outline", L"1"},      {L"Detail", L"2"},       {L"BASIS", L"3"},
                {L"size", L"4"},         {L"NOTE", L"5"},         {L"arrange", L"6"},
                {L"FIX", L"7"},          {L"ServiceSpace", L"8"}, {L"ETC", L"9"},
                {L"symbol line", L"10"}, {L"MINE", L"MINE"}};
    std::vector<host::ObjectId> ids;
    for (const Row& row : rows)
        ids.push_back(AddLine({0, 0, 0}, {1, 1, 0}, row.maker));
    kxup::PrepareWorkingDrawing(false);
    for (std::size_t i = 0; i < ids.size(); ++i) {
        SCOPED_TRACE(host::ToUtf8(rows[i].maker));
        auto line = host::OpenForRead<host::Line>(ids[i]);
        ASSERT_TRUE(line);
        EXPECT_EQ(line->Layer(), rows[i].code);
    }
}

TEST_F(PreparationTest, AMakerDrawingWithoutAnOriginMarkGetsAPointOnSixAtTheOrigin)
{
    (void)AddLine({0, 0, 0}, {10, 0, 0}, L"1");
    kxup::PrepareWorkingDrawing(true);
    int marks = 0;
    for (const host::ObjectId id : kxup::DrawingEntityList()) {
        Point3d at{1, 1, 1};
        if (kxup::GetMarkPosition(id, at, kxup::kOriginLayer) == 0) {
            ++marks;
            EXPECT_EQ(PointText(at), "(0,0,0)");
        }
    }
    EXPECT_EQ(marks, 1);

    // A circle on "6" is a mark: nothing is added.
    host::ObjectIdList list{AddCircle({3, 4, 0}, 2.0, L"6")};
    kxup::EnsureOriginMark(list);
    EXPECT_EQ(list.size(), 1u);
}

TEST_F(PreparationTest, CrossesOnTheNoteLayerBecomeConnectionPoints)
{
    struct Case {
        const char* says;
        std::vector<std::pair<Point3d, Point3d>> lines;  // all on "5"
        std::vector<Point3d> points;
    };
    const Case cases[] = {
        {"two horizontals over one vertical: two points",
         {{{0, 10, 0}, {20, 10, 0}}, {{20, 30, 0}, {0, 30, 0}}, {{5, 0, 0}, {5, 40, 0}}},
         {{5, 10, 0}, {5, 30, 0}}},
        {"one horizontal over two verticals: one point, at the vertical met first",
         {{{0, 10, 0}, {20, 10, 0}}, {{15, 0, 0}, {15, 20, 0}}, {{5, 20, 0}, {5, 0, 0}}},
         {{15, 10, 0}}},
        {"lines that do not reach each other: none",
         {{{0, 10, 0}, {4, 10, 0}}, {{5, 0, 0}, {5, 20, 0}}},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.says);
        host::ObjectIdList list;
        for (const auto& [from, to] : c.lines)
            list.push_back(AddLine(from, to, L"5"));
        (void)AddLine({-10, 10, 0}, {30, 10, 0}, L"1");  // on another layer: ignored
        list.push_back(AddLine({5, -10, 0}, {5, 50, 0}, L"1"));
        EXPECT_EQ(kxup::FindConnectionCrosses(list), 0);
        EXPECT_EQ(PointTexts(ConnectionPoints()), PointTexts(c.points));
        EXPECT_EQ(list.size(), c.lines.size() + 1 + c.points.size()) << "the points are listed";
        host::ObjectIdList all;
        (void)kxup::CollectModelSpaceEntities(all);
        for (const host::ObjectId id : all)
            if (auto e = host::OpenForWrite<host::Entity>(id))
                (void)e->Erase();
    }
}

TEST_F(PreparationTest, ALineWithinHalfADegreeOfTheAxisCounts)
{
    const Point3d base{0, 0, 0};
    for (const auto& [angleDeg, crosses] : {std::pair{89.6, true}, std::pair{89.4, false}}) {
        SCOPED_TRACE(angleDeg);
        host::ObjectIdList list{AddLine({-10, 5, 0}, {10, 5, 0}, L"5"),
                                AddLine(base, Polar(base, angleDeg, 20.0), L"5")};
        (void)kxup::FindConnectionCrosses(list);
        EXPECT_EQ(ConnectionPoints().size(), crosses ? 1u : 0u);
        host::ObjectIdList all;
        (void)kxup::CollectModelSpaceEntities(all);
        for (const host::ObjectId id : all)
            if (auto e = host::OpenForWrite<host::Entity>(id))
                (void)e->Erase();
    }
}

TEST_F(PreparationTest, MarkPositionsAndKindTests)
{
    const host::ObjectId point = AddPoint({1, 2, 3}, L"6");
    const host::ObjectId circle = AddCircle({4, 5, 0}, 1.0, L"6");
    const host::ObjectId line = AddLine({0, 0, 0}, {1, 0, 0}, L"6");
    const host::ObjectId reference = AddBlockReference(L"B", {0, 0, 0});
    Point3d at;
    EXPECT_EQ(kxup::GetMarkPosition(point, at, L"6"), 0);
    EXPECT_EQ(PointText(at), "(1,2,3)");
    EXPECT_EQ(kxup::GetMarkPosition(circle, at), 0);
    EXPECT_EQ(PointText(at), "(4,5,0)");
    EXPECT_EQ(kxup::GetMarkPosition(point, at, L"11"), -1) << "another layer";
    EXPECT_EQ(kxup::GetMarkPosition(line, at), -1);
    EXPECT_EQ(PointText(at), "(0,0,0)");
    EXPECT_EQ(kxup::IsPointOnLayer(point, L"6"), 0);
    EXPECT_EQ(kxup::IsPointOnLayer(circle, L"6"), -1);
    EXPECT_EQ(kxup::IsCircleOnLayer(circle, L"6"), 0);
    EXPECT_EQ(kxup::IsBlockReference(reference), 0);
    EXPECT_EQ(kxup::IsBlockReference(line), -1);
    EXPECT_EQ(kxup::IsBlockReference(host::ObjectId()), -1);
}

}  // namespace
}  // namespace kxup_test
