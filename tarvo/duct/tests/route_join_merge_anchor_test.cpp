// The merge after a join to a straight piece off the route's line: which piece is merged (the
// scan for the joint kinds that end at riser symbols), where it is merged to, and a merge that
// finds nothing to rebuild leaving the route as it was.
#include "route_preview_fixture.h"

#include "tarvo/common/plugin_settings.h"
#include "tarvo/common/change_queue_3d.h"
#include "tarvo/duct/route/route_continue_steps.h"
#include "tarvo/duct/route/route_join_merge.h"
#include "tarvo/duct/route/route_start.h"
#include "tarvo/duct/state/duct_engine_state.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace tarvo::testing {
namespace {

class RouteJoinMergeAnchorTest : public RoutePreviewTest {
protected:
    // A part of the kind its name gives, with connection points at the ports.
    host::ObjectId Part(const std::wstring& name, host::Point3d at,
                        const std::vector<host::Point3d>& ports)
    {
        return duct->Fitting(name, at, ports, {L"複線PG:LJD120"}, 400, 300, 2500);
    }
    host::ObjectId Piece(const std::wstring& name, host::Point3d a, host::Point3d b)
    {
        return duct->DuctPiece(name, a, b, 400, 300, 2500);
    }
};

TEST_F(RouteJoinMergeAnchorTest, TheAnchorIsFoundByTheJointsKind)
{
    // Parts by letter: s straight pieces, e an elbow, h reducers, r "RBSL", t "RBST".
    std::map<char, std::vector<host::ObjectId>> made;
    auto make = [&](char letter) {
        const int n = static_cast<int>(made[letter].size());
        const std::wstring tail = std::to_wstring(n);
        const host::Point3d at{1000.0 * n, 5000.0 + 500.0 * letter, 0};
        host::ObjectId id;
        switch (letter) {
        case 's': id = Piece(L"RT-A" + tail, at, {at.x + 400, at.y, 0}); break;
        case 'e': id = Part(L"RBL-A" + tail, at, {at, {at.x, at.y + 200, 0}}); break;
        case 'h': id = Part(L"RBH-A" + tail, at, {at, {at.x + 400, at.y, 0}}); break;
        case 'r': id = Part(L"RBSL-A" + tail, at, {at}); break;
        default: id = Part(L"RBST-A" + tail, at, {at}); break;
        }
        made[letter].push_back(id);
        return id;
    };
    // One set of parts serves every list: "s1" is the second straight piece and so on.
    for (const char letter : std::string("sssseehhhrrrt"))
        (void)make(letter);
    auto id = [&](const std::string& name) {
        return name.empty() ? host::ObjectId() : made[name[0]][std::stoul(name.substr(1))];
    };
    const host::ObjectId before = id("s3");
    struct Case {
        const char* name;
        std::vector<std::string> list;  // start to end
        std::string made;  // the piece the joint's commit made (not listed before it), if any
        int kind;
        std::string anchor, reducer, riser;
    };
    const Case cases[] = {
        // From the end: s1 (made by the commit: passed over), r1 (first riser), h1, e0, r0, s0
        // (the anchor): two straight pieces, two risers and an elbow stop the scan before h0.
        {"kind 4: the joined piece is passed over, the scan stops",
         {"h0", "s0", "r0", "e0", "h1", "r1", "s1"}, "s1", 4, "s0", "h1", "r1"},
        {"kind 4: the first listed straight piece", {"h0", "s0", "r0", "e0", "h1", "r1", "s1"},
         "", 4, "s1", "h1", "r1"},
        {"kind 4: the last reducer met is noted", {"h0", "s0", "r0", "h1", "r1", "s1"}, "s1", 4,
         "s0", "h0", "r1"},
        {"kind 4, four parts", {"s0", "e0", "r0", "s1"}, "s1", 4, "s0", "", "r0"},
        {"kind 4, no listed straight piece: none", {"e0", "r0", "h0", "s1"}, "s1", 4, "", "h0",
         "r0"},
        // An "RBST" stands for the elbow; an elbow does not count.
        {"kind 23, four parts", {"h0", "t0", "s0", "s1"}, "s1", 23, "s0", "h0", ""},
        {"kind 23, more than four parts: the piece before the join",
         {"s0", "e0", "r0", "r1", "s1"}, "s1", 23, "s3", "", ""},
        {"another kind: the piece before the join", {"s0", "e0", "r0", "s1"}, "s1", 19, "s3", "",
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        host::ObjectIdList pieces, listed;
        for (const std::string& name : c.list) {
            pieces.push_back(id(name));
            if (name != c.made)
                listed.push_back(id(name));
        }
        const duct::MergeAnchor found = duct::FindMergeAnchor(pieces, c.kind, before, listed);
        EXPECT_EQ(found.anchor, id(c.anchor));
        EXPECT_EQ(found.reducer, id(c.reducer));
        EXPECT_EQ(found.riser, id(c.riser));
    }
}

TEST_F(RouteJoinMergeAnchorTest, TheMergePointIsTakenFromThePartThatEndsTheRun)
{
    const host::ObjectId anchor = Piece(L"RT-M1", {0, -6000, 0}, {5000, -6000, 0});
    const host::ObjectId reducer = Part(L"RBH-M1", {1200, -6000, 0}, {{1000, -6000, 0},
                                                                       {1400, -6000, 0}});
    const host::ObjectId riser = Part(L"RBSL-M1", {2000, -6000, 0}, {{2000, -6000, 0}});
    const host::ObjectId bend = Part(L"RBL-M1", {3000, -5800, 0}, {{3000, -6000, 0},
                                                                    {3000, -5600, 0}});
    // In line with the anchor (6000, -6000); off the line but nearer its start (5100, -5700).
    const host::ObjectId joint = Part(L"RBL-M2", {5600, -6000, 0}, {{6000, -6000, 0},
                                                                     {5100, -5700, 0}});
    const host::Point3d a{0, -6000, 0};
    struct Case {
        const char* name;
        int kind;
        duct::MergeAnchor noted;
        host::ObjectIdList pieces;
        bool found;
        host::Point3d point;
    };
    const Case cases[] = {
        {"kind 4: the reducer's end nearer the anchor", 4, {anchor, reducer, riser},
         {anchor, reducer, riser, bend}, true, {1000, -6000, 0}},
        {"kind 4 without a reducer: the riser's", 4, {anchor, {}, riser}, {anchor, riser, bend},
         true, {2000, -6000, 0}},
        {"kind 4 with neither: none", 4, {anchor, {}, {}}, {anchor, bend}, false, {}},
        {"kind 1: the last part's end nearer the anchor", 1, {anchor, {}, {}}, {anchor, bend},
         true, {3000, -6000, 0}},
        {"kind 5 likewise", 5, {anchor, {}, {}}, {anchor, bend}, true, {3000, -6000, 0}},
        {"other kinds: the last part's end in line with the anchor", 19, {anchor, {}, {}},
         {anchor, joint}, true, {6000, -6000, 0}},
        {"an empty list: none", 19, {anchor, {}, {}}, {}, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        host::Point3d point{-1, -1, -1};
        const bool found = duct::FindMergePoint(c.noted, c.pieces, c.kind, a, point);
        EXPECT_EQ(found, c.found);
        if (c.found) {
            EXPECT_TRUE(point.IsEqualTo(c.point)) << point.x << "," << point.y;
        }
    }
}

TEST_F(RouteJoinMergeAnchorTest, AMergeWithNothingToRebuildLeavesTheRouteAsItWas)
{
    const host::ObjectId segment = Piece(L"RT-N1", {0, -8000, 0}, {2000, -8000, 0});
    const host::ObjectId bend = Part(L"RBL-N1", {2000, -8000, 0}, {{2000, -8000, 0},
                                                                    {2200, -7800, 0}});
    const host::ObjectId riser = Part(L"RBSL-N1", {2200, -7800, 0}, {{2200, -7800, 0}});
    // Drawn from the bend back: its first end is where the bend already is.
    const host::ObjectId turned = Piece(L"RT-N2", {2000, -8000, 0}, {0, -8000, 0});
    struct Case {
        const char* name;
        host::ObjectIdList pieces;
        host::ObjectIdList listed;  // the list as the joint's commit found it
        int kind;
        host::ObjectId before;
    };
    const Case cases[] = {
        // The only straight piece of a kind 4 list is the one the commit made beyond the joint.
        {"no anchor", {segment, bend, riser}, {bend, riser}, 4, segment},
        {"the anchor is no straight piece", {segment, bend}, {segment, bend}, 19, bend},
        // The last part meets the anchor at its first end: nothing to merge.
        {"the merge point is the anchor's first end", {turned, bend}, {turned, bend}, 1, turned},
    };
    duct::ContinueCall call;
    call.drag = &drag->Data();
    call.dragObject = drag.get();
    call.palette = &Palette();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        host::ObjectIdList pieces = c.pieces;
        call.pieces = &pieces;
        duct::JoinMergeInput input;
        input.before = c.before;
        input.previewKind = c.kind;
        input.listed = c.listed;
        const host::ObjectIdList listed = pieces;
        EXPECT_TRUE(duct::MergeJoinedRoute(call, input).IsNull());
        EXPECT_EQ(pieces, listed);
        for (const host::ObjectId piece : pieces) {
            EXPECT_FALSE(piece.IsErased());
        }
    }
}

TEST_F(RouteJoinMergeAnchorTest, ARoundRunMergedIntoARectangularPieceKeepsTheHiddenLineSettings)
{
    struct Case {
        const char* name;
        bool lastRound;
        bool groupTaken;
    };
    const Case cases[] = {
        {"round into rectangular: the piece's route group goes with the route", true, true},
        {"rectangular into rectangular", false, false},
    };
    int row = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const double y = -9000.0 - 3000.0 * row;
        const std::wstring n = std::to_wstring(row++);
        const host::ObjectId segment = Piece(L"RT-H" + n, {0, y, 0}, {2300, y, 0});
        const host::ObjectId bend =
            Part(L"RBL-H" + n, {2400, y, 0}, {{2200, y, 0}, {2400, y + 200, 0}});
        const host::ObjectId joined = Piece(L"RT-J" + n, {2400, y + 200, 0}, {2400, y + 2000, 0});
        const host::ObjectId group = duct->Group(L"*", {joined, bend});
        duct::DuctEngine().route.JoinedObject = joined;
        duct::DuctEngine().route.JoinedPiece = joined;
        Palette().m_routeGroupIds.clear();
        Settings().autoHide = true;
        Settings().hideWidth1 = 7.0;

        host::ObjectIdList pieces{segment, joined, bend};
        duct::ContinueCall call;
        call.drag = &drag->Data();
        call.dragObject = drag.get();
        call.palette = &Palette();
        call.pieces = &pieces;
        duct::JoinMergeInput input;
        input.before = segment;
        input.previewKind = 19;
        input.lastRound = c.lastRound;
        input.listed = pieces;
        const host::ObjectId merged = duct::MergeJoinedRoute(call, input);
        ASSERT_FALSE(merged.IsNull());
        // The merged run ends at the bend's port in line with it, in the segment's place.
        EXPECT_EQ(pieces, (host::ObjectIdList{merged, joined, bend}));
        EXPECT_TRUE(segment.IsErased());
        const std::vector<host::Point3d> ends = duct::PartPointsOn(merged);
        ASSERT_EQ(ends.size(), 2u);
        EXPECT_TRUE(ends[1].IsEqualTo({2200, y, 0})) << ends[1].x << "," << ends[1].y;
        const bool taken = std::find(Palette().m_routeGroupIds.begin(),
                                     Palette().m_routeGroupIds.end(),
                                     group) != Palette().m_routeGroupIds.end();
        EXPECT_EQ(taken, c.groupTaken);
        EXPECT_TRUE(Settings().autoHide);
        EXPECT_EQ(Settings().hideWidth1, 7.0);
        EXPECT_FALSE(duct::DuctEngine().savedAutoHide.saved);
    }
    duct::DuctEngine().route.JoinedObject = host::ObjectId::kNull;
    duct::DuctEngine().route.JoinedPiece = host::ObjectId::kNull;
}

}  // namespace
}  // namespace tarvo::testing
