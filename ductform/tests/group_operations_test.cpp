// The construction kernel's outlines and group operations.
#include "ductform/kernel/group_operations.h"

#include "ductform/geom/kernel.h"
#include "ductform/kernel/construction_items.h"
#include "ductform/model/groups.h"
#include "ductform/model/library_state.h"
#include "ductform/tests/test_outlines.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

namespace dt = ductform::test;
using ductform::kKindArc;
using ductform::kKindCircle;
using ductform::kKindEllipse;
using ductform::kKindLine;
using ductform::kKindPoint;

// The third value is z, set to 0 here, so the outlines below are built in the plane.
KXEntity PointAt(double x, double y)
{
    return dt::Item(kKindPoint, {x, y, 0});
}

// Starts from the group's head rather than from the node passed in, so a handle to a later node
// still yields the whole list. A null group gives an empty vector, which turns a failed
// construction into a failed size check. The pointers are borrowed and end with KXFreeGroupAll.
std::vector<const KXGroup*> Nodes(const KXGroup* group)
{
    std::vector<const KXGroup*> nodes;
    for (const KXGroup* node = group ? group->head : nullptr; node; node = node->next)
        nodes.push_back(node);
    return nodes;
}

TEST(GroupOperations, OutlineOfASquareNamesItsFourSides)
{
    KXEntity p[4] = {PointAt(0, 0), PointAt(10, 0), PointAt(10, 10), PointAt(0, 10)};
    // The first point is passed again to close the square: five points give four sides. The null
    // pointer ends the variable argument list.
    KXGroup* outline = KXMakeOutline(L"N1", &p[0], &p[1], &p[2], &p[3], &p[0], nullptr);
    const auto nodes = Nodes(outline);
    ASSERT_EQ(nodes.size(), 4u);
    const wchar_t* names[] = {L"N1A", L"N1B", L"N1C", L"N1D"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(std::wstring(nodes[i]->name), names[i]);
        EXPECT_EQ(nodes[i]->item->kind, kKindLine);
        EXPECT_EQ(nodes[i]->item->value[0], p[i].value[0]);
        // A line holds its start in values 0 to 2 and its end in 3 to 5, so value 4 is the end's
        // y. The remainder wraps the last side: i = 3 must end at p[0], y = 0.
        EXPECT_EQ(nodes[i]->item->value[4], p[(i + 1) % 4].value[1]);
    }
    KXFreeGroupAll(&outline);
}

TEST(GroupOperations, OutlineOfOneCircleIsAnUnnamedCopy)
{
    // A value within the snapping band stays: the lone item is copied unchanged.
    KXEntity circle = dt::Item(kKindCircle, {1e-6, 2, 0, 3});
    KXGroup* outline = KXMakeOutline(L"N1", &circle, nullptr);
    const auto nodes = Nodes(outline);
    ASSERT_EQ(nodes.size(), 1u);
    EXPECT_EQ(nodes[0]->item->kind, kKindCircle);
    EXPECT_EQ(nodes[0]->item->value[0], 1e-6);
    EXPECT_EQ(nodes[0]->item->value[3], 3);
    // The name N1 is dropped for a lone item; the side letters belong to outlines that are joined
    // from several items.
    EXPECT_EQ(std::wstring(nodes[0]->name), L"");
    KXFreeGroupAll(&outline);
}

TEST(GroupOperations, AMarkedPointEndsARunAndLosesItsMark)
{
    KXEntity p[4] = {PointAt(0, 0), PointAt(10, 0), PointAt(20, 0), PointAt(30, 5)};
    // The mark breaks the run after p[1]: the sides 0 to 10 and 20 to 30 are drawn, and the piece
    // from 10 to 20 between them is left out.
    KXMarkEntity(&p[1]);
    KXGroup* outline = KXMakeOutline(nullptr, &p[0], &p[1], &p[2], &p[3], nullptr);
    const auto nodes = Nodes(outline);
    ASSERT_EQ(nodes.size(), 2u);
    EXPECT_EQ(nodes[0]->item->value[3], 10);
    EXPECT_EQ(nodes[1]->item->value[0], 20);
    EXPECT_EQ(std::wstring(nodes[1]->name), L"");
    // The mark is cleared on the caller's own point, so it has to be set again before the point
    // can end a run in another outline.
    EXPECT_EQ(p[1].mark, 0);
    KXFreeGroupAll(&outline);
}

TEST(GroupOperations, ArcSenseGivesTheSweepAndIsClearedAfterwards)
{
    const double r = 10;
    // The ends lie ten degrees either side of the zero direction, so the counterclockwise arc
    // crosses 360. A plain difference of the angles, 10 - 350, would give -340 for both senses;
    // counterclockwise has to come out as 20.
    const double c = std::cos(10 * M_PI / 180) * r;
    const double s = std::sin(10 * M_PI / 180) * r;
    struct {
        const wchar_t* sense;
        double sweep;
    } cases[] = {{L"(CCW)", 20}, {L"(CW)", -340}};
    for (const auto& k : cases) {
        SCOPED_TRACE(testing::Message() << k.sweep);
        KXEntity from = PointAt(c, -s);  // 350 degrees
        KXEntity to = PointAt(c, s);     // 10 degrees
        KXEntity circle = dt::Item(kKindCircle, {0, 0, 0, r});
        KXSetArcOptions(&circle, k.sense);
        KXGroup* outline = KXMakeOutline(nullptr, &from, &circle, &to, nullptr);
        const auto nodes = Nodes(outline);
        ASSERT_EQ(nodes.size(), 1u);
        EXPECT_EQ(nodes[0]->item->kind, kKindArc);
        // In an arc, value 4 is the start angle and value 5 the signed sweep, not the end angle.
        // Both senses start at 350; only the sweep tells them apart.
        EXPECT_NEAR(nodes[0]->item->value[4], 350, 1e-9);
        EXPECT_NEAR(nodes[0]->item->value[5], k.sweep, 1e-9);
        EXPECT_EQ(circle.options, 0);
        KXFreeGroupAll(&outline);
    }
    // Without a sense the walk ends at once.
    KXEntity from = PointAt(c, -s);
    KXEntity to = PointAt(c, s);
    KXEntity circle = dt::Item(kKindCircle, {0, 0, 0, r});
    // A fresh circle is used because it carries no options. The result is null, so there is no
    // group to free.
    EXPECT_EQ(KXMakeOutline(L"N", &from, &circle, &to, nullptr), nullptr);
}

TEST(GroupOperations, OutlineAlongConstructionLinesTakesTheirCrossings)
{
    KXEntity* l[4] = {KXMakeLine(KXMakeYCoord(0), nullptr, nullptr),
                      KXMakeLine(KXMakeXCoord(10), nullptr, nullptr),
                      KXMakeLine(KXMakeYCoord(10), nullptr, nullptr),
                      KXMakeLine(KXMakeXCoord(0), nullptr, nullptr)};
    // Each corner is the crossing of two neighbouring lines, so the first two lines are repeated
    // to close the shape: six lines give five crossings, (10,0), (10,10), (0,10), (0,0) and (10,0)
    // again, and these give four sides.
    KXGroup* outline = KXMakeOutline(L"S", l[0], l[1], l[2], l[3], l[0], l[1], nullptr);
    const auto nodes = Nodes(outline);
    ASSERT_EQ(nodes.size(), 4u);
    // The first side lies on the second line, from its crossing with the first to the third.
    EXPECT_NEAR(nodes[0]->item->value[0], 10, 1e-9);
    EXPECT_NEAR(nodes[0]->item->value[1], 0, 1e-9);
    EXPECT_NEAR(nodes[0]->item->value[4], 10, 1e-9);
    EXPECT_EQ(std::wstring(nodes[3]->name), L"SD");
    KXFreeGroupAll(&outline);
    // The outline did not take over the construction lines; they are released one by one. The loop
    // variable is a reference because KXFreeEntity takes the address of the pointer.
    for (KXEntity*& line : l)
        KXFreeEntity(&line);
}

TEST(GroupOperations, MirrorTurnAndMoveWorkInPlace)
{
    KXEntity arc = dt::Item(kKindArc, {5, 0, 0, 2, 0, 90});
    KXGroup* group = KXNewGroup(&arc);
    const KXEntity yAxis = dt::LineItem(0, 0, 0, 10);
    // Mirroring on the y axis maps an angle a to 180 - a. The arc from 0 to 90 therefore covers
    // 180 to 90, and it is stored with its ends exchanged, start 90 and sweep 90, so the sweep
    // stays positive.
    EXPECT_EQ(KXMirrorGroup(group, &yAxis), group);
    EXPECT_NEAR(group->item->value[0], -5, 1e-9);
    EXPECT_NEAR(group->item->value[4], 90, 1e-9);
    EXPECT_NEAR(group->item->value[5], 90, 1e-9);

    const KXEntity origin = PointAt(0, 0);
    // The leading count multiplies the step: 2 times 90 is a half turn, which takes the centre
    // from (-5, 0) to (5, 0) and the start angle from 90 to 270.
    KXRotateGroup(2, group, &origin, 90);
    EXPECT_NEAR(group->item->value[0], 5, 1e-9);
    EXPECT_NEAR(group->item->value[1], 0, 1e-9);
    EXPECT_NEAR(group->item->value[4], 270, 1e-9);
    // Three steps of (1, -2) add (3, -6) to the centre (5, 0).
    KXMoveGroup(3, group, 1, -2);
    EXPECT_NEAR(group->item->value[0], 8, 1e-9);
    EXPECT_NEAR(group->item->value[1], -6, 1e-9);
    EXPECT_EQ(KXMoveGroup(1, nullptr, 1, 1), nullptr);
    KXFreeGroupAll(&group);
}

// A group mirrored at once puts every point where mirroring it alone puts it, bit for bit, on a
// slanted, an axis-parallel and a degenerate axis.
TEST(GroupOperations, MirrorOfAGroupEqualsMirrorOfEachPoint)
{
    const KXEntity items[] = {
        PointAt(3.25, -1.5),
        dt::Item(kKindCircle, {-7.125, 4.5, 0, 2}),
        dt::LineItem(1.1, 2.2, -30.7, 14.9),
        dt::Item(kKindArc, {12.5, 0.3, 0, 4, 10, 80}),
        dt::Item(kKindEllipse, {-2, 9, 0, 6, 3, 30, 20, 200}),
    };
    struct Case {
        const char* what;
        KXEntity axis;
    };
    const Case cases[] = {
        {"slanted", dt::LineItem(0.3, -0.7, 11.9, 5.3)},
        {"along y", dt::LineItem(2, 0, 2, 10)},
        {"degenerate", dt::LineItem(4, 4, 4, 4)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        KXGroup* group = nullptr;
        for (const KXEntity& item : items)
            group = KXGrpAppendEntity(group, &item);
        ASSERT_NE(group, nullptr);
        EXPECT_EQ(KXMirrorGroup(group, &c.axis), group);
        kxcomn::esg::Line axis{{c.axis.value[0], c.axis.value[1]},
                               {c.axis.value[3], c.axis.value[4]}};
        // Input and output are the same point, so this also relies on Esg_mirror working in place.
        const auto alone = [&](double x, double y) {
            kxcomn::esg::Point p{x, y};
            Esg_mirror(&axis, 1, &p, &p);
            return p;
        };
        const std::vector<const KXGroup*> nodes = Nodes(group);
        ASSERT_EQ(nodes.size(), std::size(items));
        for (std::size_t i = 0; i < nodes.size(); ++i) {
            const double* before = items[i].value;
            const double* after = nodes[i]->item->value;
            const kxcomn::esg::Point first = alone(before[0], before[1]);
            // The comparison is exact on purpose: a tolerance would hide a group calculation that
            // rounds differently from the single one.
            EXPECT_EQ(after[0], first.x) << i;
            EXPECT_EQ(after[1], first.y) << i;
            // Only a line has a second point in values 3 and 4. For the other kinds these places
            // hold radii or angles, which must not be compared as a mirrored point.
            if (items[i].kind == kKindLine) {
                const kxcomn::esg::Point second = alone(before[3], before[4]);
                EXPECT_EQ(after[3], second.x);
                EXPECT_EQ(after[4], second.y);
            }
        }
        KXFreeGroupAll(&group);
    }
}

TEST(GroupOperations, EllipseGroupTakesTheLargerAxisAsMajor)
{
    const KXEntity p = PointAt(1, 2);
    // The sizes are full axes and are stored halved, 50 and 100. The second is larger, so it
    // becomes the major half axis in value 3, and the rotation gains a quarter turn to match: 30 +
    // 90 = 120.
    KXGroup* group = KXNewEllipseGroup(&p, 100, 200, 30, 0, 360);
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->item->kind, kKindEllipse);
    EXPECT_EQ(group->item->value[3], 100);
    EXPECT_EQ(group->item->value[4], 50);
    EXPECT_EQ(group->item->value[5], 120);
    KXFreeGroupAll(&group);
    EXPECT_EQ(KXNewEllipseGroup(nullptr, 1, 2, 0, 0, 360), nullptr);
}

TEST(GroupOperations, ChainsWithinTheToleranceOnly)
{
    // A far line between the two that meet 3 apart.
    dt::List group{dt::LineItem(0, 0, 100, 0), dt::LineItem(500, 500, 600, 500),
                   dt::LineItem(103, 0, 200, 0)};
    // The far line is left out of the chain. The gap is bridged but not closed, as the second line
    // still starts at 103, and the handle returned is the last node of the chain, not its head.
    KXGroup* chained = KXChainGroup(group.group());
    auto nodes = Nodes(chained);
    ASSERT_EQ(nodes.size(), 2u);
    EXPECT_EQ(chained, nodes.back());
    EXPECT_EQ(nodes[1]->item->value[0], 103);
    KXFreeGroupAll(&chained);

    // The gap of 3 now exceeds the tolerance, so no chain forms: all three lines come back and the
    // handle is the first node. The source list is used a second time here, after the first result
    // was freed, so a result must not share its nodes.
    ductform::State().chainTolerance = 1.0;
    chained = KXChainGroup(group.group());
    nodes = Nodes(chained);
    ASSERT_EQ(nodes.size(), 3u);
    EXPECT_EQ(chained, nodes.front());
    KXFreeGroupAll(&chained);
}

TEST(GroupOperations, HatchTurnAndMoveKeepNamesAndRoles)
{
    KXEntity p[4] = {PointAt(0, 0), PointAt(10, 0), PointAt(10, 10), PointAt(0, 10)};
    KXGroup* boundary = KXMakeOutline(L"B", &p[0], &p[1], &p[2], &p[3], &p[0], nullptr);
    KXEntity hole = dt::Item(kKindCircle, {5, 5, 0, 1});
    KXGroup* island = KXNewGroup(&hole);
    KXGroup* hatch = KXMakeHatch(2, 3.0, 45.0, 4.0, 135.0, boundary, island, nullptr);
    const KXEntity origin = PointAt(0, 0);
    KXRotateGroup(1, hatch, &origin, 30);
    KXMoveGroup(1, hatch, 5, 5);
    const auto nodes = Nodes(hatch);
    ASSERT_EQ(nodes.size(), 5u);
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        // The boundary's four sides come first and the island's circle last. Both lose their own
        // names to ha and ho, and the hatch data hangs on the boundary nodes alone.
        const bool outer = i < 4;
        EXPECT_EQ(std::wstring(nodes[i]->name), outer ? L"ha" : L"ho");
        EXPECT_EQ(nodes[i]->hatchRole, outer ? 1 : 2);
        EXPECT_EQ(nodes[i]->hatch != nullptr, outer);
        if (outer) {
            EXPECT_EQ(nodes[i]->hatch->familyCount, 2);
            // The stored angle stays 135 after the group was turned by 30; it does not become 165.
            EXPECT_EQ(nodes[i]->hatch->angle2Deg, 135.0);
        }
    }
    // The hatch has nodes of its own, so boundary and island are freed separately.
    KXFreeGroupAll(&hatch);
    KXFreeGroupAll(&boundary);
    KXFreeGroupAll(&island);
}

TEST(GroupOperations, LongNamesAreCut)
{
    KXEntity p[2] = {PointAt(0, 0), PointAt(10, 0)};
    const std::wstring name(40, L'N');
    KXGroup* outline = KXMakeOutline(name.c_str(), &p[0], &p[1], nullptr);
    ASSERT_NE(outline, nullptr);
    // The name is cut to 28 characters before the side letter is added, so the letter survives and
    // the sides of a long-named outline can still be told apart.
    EXPECT_EQ(std::wstring(outline->name), std::wstring(28, L'N') + L"A");
    KXFreeGroupAll(&outline);
}

}  // namespace
