// The hidden-line members of a route piece exploded for TRIM and EXTEND: the two lines through
// the connection points are joined into one closed outline only when met in the right order.
#include "tarvo/app/piece_hide_lines.h"

#include "kxcomn/data/layer_names.h"

#include "host/db/entities/line.h"
#include "host/db/entities/polyline.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace tarvo::testing {
namespace {

using Members = std::vector<std::unique_ptr<host::Entity>>;

const host::Point3d kC1{0, 0, 0};
const host::Point3d kC2{1000, 0, 0};

std::unique_ptr<host::Entity> LineOn(const std::wstring& layer, host::Point3d a, host::Point3d b)
{
    auto line = std::make_unique<host::Line>(a, b);
    // A fatal ASSERT cannot stand in a function that returns a value, so a failed SetLayer is
    // recorded and the test goes on with the line as it is.
    EXPECT_TRUE(host::Succeeded(line->SetLayer(layer)));
    return line;
}

std::vector<host::Point3d> Vertices(const host::Polyline& outline)
{
    std::vector<host::Point3d> out;
    // No vertex count bounds this loop; it ends at the first index for which PointAt gives
    // nothing, so an outline without vertices gives an empty list.
    for (int i = 0;; ++i) {
        const auto p = outline.PointAt(i);
        if (!p)
            break;
        out.push_back(*p);
    }
    return out;
}

TEST(PieceHideLines, LinesThroughBothConnectionPointsBecomeOneOutline)
{
    struct Case {
        const char* name;
        host::Point3d c1a, c1b, c2a, c2b;
    };
    // Whatever way the two lines are drawn, the outline runs the same way round.
    const Case cases[] = {
        {"both upwards", {0, -50, 0}, {0, 50, 0}, {1000, -50, 0}, {1000, 50, 0}},
        {"both downwards", {0, 50, 0}, {0, -50, 0}, {1000, 50, 0}, {1000, -50, 0}},
        {"mixed", {0, -50, 0}, {0, 50, 0}, {1000, 50, 0}, {1000, -50, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Members members;
        members.push_back(LineOn(KXCENTERLINE_LAYER, kC1, kC2));
        members.push_back(LineOn(KXHIDE_LAYER, c.c1a, c.c1b));
        members.push_back(LineOn(L"PIPE", {0, 50, 0}, {1000, 50, 0}));
        // The line through c2 goes in last because the members are walked from the back, and it
        // has to be met before the line through c1.
        members.push_back(LineOn(KXHIDE_LAYER, c.c2a, c.c2b));
        EXPECT_TRUE(CombinePieceHideLines(members, kC1, kC2));
        // Four members go in, two hide lines leave and one outline is added at the end: 4 - 2 + 1
        // = 3. The count is an ASSERT because the lines below index the vector.
        ASSERT_EQ(members.size(), 3u);
        EXPECT_EQ(members[0]->Layer(), KXCENTERLINE_LAYER);
        EXPECT_EQ(members[1]->Layer(), L"PIPE");
        const auto* outline = dynamic_cast<const host::Polyline*>(members[2].get());
        ASSERT_NE(outline, nullptr);
        EXPECT_EQ(outline->Layer(), KXHIDE_LAYER);
        EXPECT_TRUE(outline->IsClosed());
        EXPECT_EQ(outline->ColorIndex(), 256);
        // In "mixed" the c2 line runs down from (1000,50) and the c1 line up from (0,-50), yet the
        // outline must still start at (0,50) and cross the top first.
        const std::vector<host::Point3d> expected{
            {0, 50, 0}, {1000, 50, 0}, {1000, -50, 0}, {0, -50, 0}};
        const std::vector<host::Point3d> got = Vertices(*outline);
        ASSERT_EQ(got.size(), expected.size());
        for (std::size_t i = 0; i < got.size(); ++i)
            EXPECT_LT(got[i].DistanceTo(expected[i]), 1e-9) << i;
    }
}

TEST(PieceHideLines, OtherwiseTheMembersStayAsTheyAre)
{
    struct Case {
        const char* name;
        bool centreLine;
        std::vector<int> order;  // 0 hide line through c1, 1 through c2, 2 hide polyline
    };
    // Read each order from its end: {1, 0} meets c1's line first, and {0, 1, 2} meets the polyline
    // first, although the two lines before it stand in the order that joins.
    const Case cases[] = {
        {"line through c1 met first", true, {1, 0}},
        {"a hide polyline met first ends the walk", false, {0, 1, 2}},
        {"only the line through c2", false, {1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Members members;
        if (c.centreLine)
            members.push_back(LineOn(KXCENTERLINE_LAYER, kC1, kC2));
        for (const int kind : c.order) {
            if (kind == 0) {
                members.push_back(LineOn(KXHIDE_LAYER, {0, -50, 0}, {0, 50, 0}));
            } else if (kind == 1) {
                members.push_back(LineOn(KXHIDE_LAYER, {1000, -50, 0}, {1000, 50, 0}));
            } else {
                auto outline = std::make_unique<host::Polyline>();
                ASSERT_TRUE(host::Succeeded(outline->AddVertexAt(0, {0, 0})));
                ASSERT_TRUE(host::Succeeded(outline->AddVertexAt(1, {10, 0})));
                ASSERT_TRUE(host::Succeeded(outline->SetLayer(KXHIDE_LAYER)));
                members.push_back(std::move(outline));
            }
        }
        const std::size_t before = members.size();
        // The result follows the centre line, not the joining: the first case expects true
        // although nothing is joined, so a caller cannot read true as "an outline was made".
        EXPECT_EQ(CombinePieceHideLines(members, kC1, kC2), c.centreLine);
        ASSERT_EQ(members.size(), before);
        // An unchanged count could hide a swap, so the last member is checked as well: a polyline
        // is expected there just where the order ends in 2.
        EXPECT_EQ(dynamic_cast<const host::Polyline*>(members.back().get()) != nullptr,
                  c.order.back() == 2);
    }
}

}  // namespace
}  // namespace tarvo::testing
