// Lines cut at an outline: pieces outside kept on the chosen layer, ByBlock; other entities and
// lines wholly inside dropped.
#include "tarvo/duct/symbols/line_list_clipping.h"

#include "group_list_builder.h"
#include "tarvo/app/tests/new_drawing_fixture.h"

#include "host/base/text.h"
#include "host/db/color.h"
#include "host/db/entities/circle.h"
#include "host/db/entities/line.h"
#include "host/db/entity.h"
#include "host/geom/point_vector.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace tarvo::testing {
namespace {

using host::Point3d;
using Entities = std::vector<std::unique_ptr<host::Entity>>;

// Clips lists of lines against a square outline from -50 to 50 and checks the pieces, their layer
// and their ByBlock properties. Each test fills an entity list, passes it with the head of the
// square's chain and reads the same list back, since the clipping rewrites it in place and returns
// its new length. A last test covers the helper that turns points into such a chain of shapes.
class LineListClipping : public NewDrawingTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(NewDrawingTest::SetUp());
        m_square.Line(-50, -50, 50, -50);
        m_square.Line(50, -50, 50, 50);
        m_square.Line(50, 50, -50, 50);
        m_square.Line(-50, 50, -50, -50);
    }

    static void AddLine(Entities& list, double x1, double y1, double x2, double y2)
    {
        list.push_back(std::make_unique<host::Line>(Point3d(x1, y1, 0), Point3d(x2, y2, 0)));
    }

    // The list's lines as (x1, y1, x2, y2) with the smaller x first.
    static std::vector<std::array<double, 4>> Lines(const Entities& list)
    {
        std::vector<std::array<double, 4>> lines;
        for (const auto& e : list) {
            const auto* line = dynamic_cast<const host::Line*>(e.get());
            EXPECT_NE(line, nullptr);
            if (line == nullptr)
                continue;
            Point3d a = line->Start(), b = line->End();
            // The clipping may return a piece in either direction; ordering by x makes the
            // comparison independent of it. Ends with equal x keep their order.
            if (b.x < a.x)
                std::swap(a, b);
            lines.push_back({a.x, a.y, b.x, b.y});
        }
        return lines;
    }

    GroupList m_square;
};

TEST_F(LineListClipping, AnEmptyListGivesZero)
{
    Entities list;
    EXPECT_EQ(DuctCore_ClipLinesByOutline(0, nullptr, m_square.Head(), list), 0);
    EXPECT_TRUE(list.empty());
}

TEST_F(LineListClipping, WithoutAnOutlineTheListStaysAsItIs)
{
    Entities list;
    list.push_back(std::make_unique<host::Circle>(Point3d(), host::Vector3d(0, 0, 1), 5.0));
    AddLine(list, 0, 0, 10, 0);
    const host::Entity* first = list[0].get();
    // A null outline means no clipping at all, so even the circle stays, and the pointer check
    // shows that the entity was not replaced by a copy.
    EXPECT_EQ(DuctCore_ClipLinesByOutline(0, nullptr, nullptr, list), 2);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].get(), first);
}

TEST_F(LineListClipping, TheCircleGoesAndALineAcrossTheOutlineBecomesTwoPieces)
{
    Entities list;
    list.push_back(std::make_unique<host::Circle>(Point3d(), host::Vector3d(0, 0, 1), 5.0));
    AddLine(list, -100, 0, 100, 0);
    EXPECT_EQ(DuctCore_ClipLinesByOutline(1, L"CUT", m_square.Head(), list), 2);
    const auto lines = Lines(list);
    ASSERT_EQ(lines.size(), 2u);
    // The line from -100 to 100 meets the square at x = -50 and x = 50; the 100 units between them
    // are dropped and the left piece comes first.
    const std::array<double, 4> left{-100, 0, -50, 0}, right{50, 0, 100, 0};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(lines[0][i], left[i], 1e-6);
        EXPECT_NEAR(lines[1][i], right[i], 1e-6);
    }
    for (const auto& piece : list) {
        EXPECT_EQ(piece->Layer(), L"CUT");
        EXPECT_EQ(piece->GetLineWeight(), host::LineWeight::ByBlock);
        EXPECT_TRUE(piece->GetColor().IsByBlock());
        EXPECT_TRUE(host::EqualCaseless(piece->Linetype(), L"ByBlock"));
    }
}

TEST_F(LineListClipping, ALineWhollyInsideIsRemovedAndOneOutsideKept)
{
    Entities list;
    AddLine(list, -10, 10, 10, 10);
    AddLine(list, -100, 80, 100, 80);
    // With 0 as the first argument the layer name is not used, while 1 in the test above puts the
    // pieces on the named layer. The line at y = 80 never meets the square and keeps its full
    // length.
    EXPECT_EQ(DuctCore_ClipLinesByOutline(0, L"ignored", m_square.Head(), list), 1);
    const auto lines = Lines(list);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NEAR(lines[0][0], -100, 1e-6);
    EXPECT_NEAR(lines[0][2], 100, 1e-6);
    EXPECT_NEAR(lines[0][1], 80, 1e-6);
    EXPECT_EQ(list[0]->Layer(), L"0");  // the current layer
}

TEST_F(LineListClipping, PointsBecomeOneLinePerNeighbourPair)
{
    KXGroup* group = DuctCore_PointsToShapeGroup(
        {host::Point2d(0, 0), host::Point2d(10, 0), host::Point2d(10, 5)});
    ASSERT_NE(group, nullptr);
    int count = 0;
    for (const KXGroup* n = group; n != nullptr; n = n->next, ++count)
        EXPECT_EQ(n->item->kind, ductform::kKindLine);
    // Three points give two lines: the chain is open, with no line from the last point back to the
    // first.
    EXPECT_EQ(count, 2);
    // Values 3 and 4 hold a line's end point, here (10, 5).
    EXPECT_EQ(group->next->item->value[3], 10);
    EXPECT_EQ(group->next->item->value[4], 5);
    // The caller owns the chain and frees it whole; a single point makes no pair and gives null,
    // with nothing to free.
    KXFreeGroupAll(&group);
    EXPECT_EQ(DuctCore_PointsToShapeGroup({host::Point2d(1, 1)}), nullptr);
}

}  // namespace
}  // namespace tarvo::testing
