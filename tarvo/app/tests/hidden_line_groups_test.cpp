// Hidden-line members as a group of lines: the points each kind gives, in list order, the
// entities on other layers left out, too few points, and a placed part's hidden outline.
#include "tarvo/app/shared/hidden_line_groups.h"

#include "ductform/model/entity_model.h"
#include "kxcomn/data/layer_names.h"
#include "route_drawing_fixture.h"

#include "host/db/block_record.h"
#include "host/db/entities/arc.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/entities/polyline.h"
#include "host/db/open.h"

#include <cmath>
#include <functional>
#include <memory>
#include <numbers>

namespace tarvo::testing {
namespace {

using Entities = std::vector<std::unique_ptr<host::Entity>>;
using Segment = std::pair<host::Point2d, host::Point2d>;

// KXFreeGroupAll wants the pointer's address, so that of the local copy is passed. The list is
// freed from its head, so a test holds one Group, not one per node.
struct GroupFree {
    void operator()(KXGroup* group) const { KXFreeGroupAll(&group); }
};
using Group = std::unique_ptr<KXGroup, GroupFree>;

// Takes the entity over and gives it back. EXPECT is used because ASSERT does not compile in a
// function that returns a value.
std::unique_ptr<host::Entity> On(std::unique_ptr<host::Entity> entity, const std::wstring& layer)
{
    EXPECT_EQ(entity->SetLayer(layer), host::Status::Ok);
    return entity;
}

std::unique_ptr<host::Entity> Line(host::Point3d a, host::Point3d b, const std::wstring& layer)
{
    return On(std::make_unique<host::Line>(a, b), layer);
}

// A closed lightweight polyline: its vertices count, not its closing segment.
std::unique_ptr<host::Entity> Polyline(std::vector<host::Point2d> vertices)
{
    auto polyline = std::make_unique<host::Polyline>();
    for (const host::Point2d& v : vertices)
        EXPECT_EQ(polyline->AddVertexAt(polyline->NumVerts(), v), host::Status::Ok);
    EXPECT_EQ(polyline->SetClosed(true), host::Status::Ok);
    return On(std::move(polyline), KXHIDE_LAYER);
}

// Radius 10 about the origin, counter-clockwise from start to end, with the angles given in
// degrees.
std::unique_ptr<host::Entity> Arc(double startDeg, double endDeg)
{
    constexpr double kRad = std::numbers::pi / 180.0;
    return On(std::make_unique<host::Arc>(host::Point3d{0, 0, 0}, host::Vector3d{0, 0, 1}, 10.0,
                                          startDeg * kRad, endDeg * kRad),
              KXHIDE_LAYER);
}

std::vector<Segment> Segments(const KXGroup* group)
{
    std::vector<Segment> segments;
    for (const KXGroup* node = group; node != nullptr; node = node->next) {
        EXPECT_EQ(node->item->kind, ductform::kKindLine);
        // Six numbers per line: x, y, z of the start, then of the end. Both z must be exactly 0,
        // so the height of 5 in the first case below has to be dropped.
        const double* v = node->item->value;
        EXPECT_EQ(v[2], 0.0);
        EXPECT_EQ(v[5], 0.0);
        segments.push_back({{v[0], v[1]}, {v[3], v[4]}});
    }
    return segments;
}

void ExpectSegments(const KXGroup* group, const std::vector<Segment>& expected)
{
    const std::vector<Segment> found = Segments(group);
    // Stops before the loop could index past the shorter list. ASSERT leaves this helper, not the
    // calling test.
    ASSERT_EQ(found.size(), expected.size());
    for (std::size_t i = 0; i < found.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(found[i].first.DistanceTo(expected[i].first), 0.0, 1e-9);
        EXPECT_NEAR(found[i].second.DistanceTo(expected[i].second), 0.0, 1e-9);
    }
}

TEST(HideLinesToGroup, JoinsThePointsOfTheHiddenMembersInListOrder)
{
    // The middle of the arc from 0 to 90 degrees lies at 45 degrees, about 7.07 in x and y.
    const double d = 10.0 / std::sqrt(2.0);
    struct Case {
        const char* name;
        // A function, because a vector of unique_ptr cannot be filled from a braced list; the
        // entities are made when the case runs.
        std::function<Entities()> entities;
        std::vector<Segment> segments;  // empty: no group
    };
    // The points are strung into one chain, so n points give n - 1 lines. The quarter arc's
    // middle, start and end give (7.07, 7.07) to (10, 0), then (10, 0) to (0, 10).
    const Case cases[] = {
        {"a line gives its start and end; other layers are left out",
         [] {
             Entities e;
             e.push_back(Line({0, 0, 5}, {10, 0, 5}, KXHIDE_LAYER));
             e.push_back(Line({50, 50, 0}, {60, 50, 0}, L"0"));
             return e;
         },
         {{{0, 0}, {10, 0}}}},
        {"a polyline gives its vertices, without a closing segment",
         [] {
             Entities e;
             e.push_back(Polyline({{0, 0}, {10, 0}, {10, 5}}));
             return e;
         },
         {{{0, 0}, {10, 0}}, {{10, 0}, {10, 5}}}},
        {"an arc gives its middle, its start and its end",
         [] {
             Entities e;
             e.push_back(Arc(0, 90));
             return e;
         },
         {{{d, d}, {10, 0}}, {{10, 0}, {0, 10}}}},
        {"an arc over 0 degrees has its middle there",
         [] {
             Entities e;
             // The sweep runs through 0, so the middle is (10, 0). The plain mean of the angles,
             // (270 + 90) / 2 = 180, would put it at (-10, 0).
             e.push_back(Arc(270, 90));
             return e;
         },
         {{{10, 0}, {0, -10}}, {{0, -10}, {0, 10}}}},
        {"the pieces follow each other in list order, the layer caseless",
         [] {
             Entities e;
             e.push_back(Line({20, 0, 0}, {30, 0, 0}, L"_kx_hide"));
             // The line before ends at (30, 0) and this starts at (30, 5), so a joining segment
             // appears between them: four points, three lines.
             e.push_back(Polyline({{30, 5}, {20, 5}}));
             return e;
         },
         {{{20, 0}, {30, 0}}, {{30, 0}, {30, 5}}, {{30, 5}, {20, 5}}}},
        {"one point is too few",
         [] {
             Entities e;
             e.push_back(Polyline({{3, 3}}));
             // On another layer, so its two points must not make up for the missing second one.
             e.push_back(Line({0, 0, 0}, {1, 0, 0}, KXCONECT_LAYER));
             return e;
         },
         {}},
        {"nothing on the hidden-line layer", [] { return Entities{}; }, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Group group(KxceComn_HideLinesToGroup(c.entities()));
        if (c.segments.empty())
            EXPECT_EQ(group, nullptr);
        else
            ExpectSegments(group.get(), c.segments);
    }
}

using HideLinesOfBlockTest = RouteDrawingTest;

TEST_F(HideLinesOfBlockTest, TheHiddenOutlineOfAPlacedPartInDrawingCoordinates)
{
    kxcomn_test::PartSpec spec;
    spec.name = L"KK-H";
    spec.hiddenOutline = {{0, 0}, {20, 0}, {20, 10}};
    spec.codeLayerLines = {{L"0", {5, 5, 0}}};
    // Moves the outline into the drawing: (20, 10) in the block becomes (120, 60). The line on
    // layer 0 must not show up in the group.
    spec.at = {100, 50, 0};
    const host::ObjectId part = builder->Place(spec);
    // Counted before the call, in a lambda so that its read handles go out of scope before the
    // part is opened again.
    const std::size_t members = [&] {
        auto reference = host::OpenForRead<host::BlockReference>(part);
        return host::OpenForRead<host::BlockRecord>(reference->BlockRecordId())->EntityIds().size();
    }();

    const Group group(KxceComn_HideLinesOfBlock(part));
    ExpectSegments(group.get(), {{{100, 50}, {120, 50}}, {{120, 50}, {120, 60}}});
    // The exploded pieces were only read: the part and its definition stay as they were.
    auto reference = host::OpenForRead<host::BlockReference>(part);
    ASSERT_TRUE(reference);
    EXPECT_EQ(host::OpenForRead<host::BlockRecord>(reference->BlockRecordId())->EntityIds().size(),
              members);
    reference.Close();

    // Being on the hidden-line layer is not enough: a plain line is no placed part and gives no
    // group, and neither does a null id.
    auto space = host::OpenForWrite<host::BlockRecord>(Db().ModelSpaceId());
    const host::ObjectId line = *space->AppendEntity(Line({0, 0, 0}, {5, 0, 0}, KXHIDE_LAYER));
    space.Close();
    EXPECT_EQ(KxceComn_HideLinesOfBlock(line), nullptr);
    EXPECT_EQ(KxceComn_HideLinesOfBlock(host::ObjectId{}), nullptr);
}

}  // namespace
}  // namespace tarvo::testing
