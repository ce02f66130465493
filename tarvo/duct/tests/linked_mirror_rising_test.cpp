// The plan counterparts of a section route whose last piece rises or slopes: the plan fitting at
// the bend, the plan piece before it rebuilt to the fitting, and the stand symbol or the sloped
// plan piece of the last piece.
#include "linked_mirror_fixture.h"
#include "tarvo/common/change_queue_3d.h"
#include "tarvo/duct/linked/linked_carry_state.h"
#include "tarvo/duct/linked/linked_records.h"
#include "tarvo/duct/linked/linked_seams.h"
#include "tarvo/duct/linked/route_carry.h"
#include "tarvo/duct/linked/section_mirror_common.h"
#include "tarvo/duct/linked/section_mirror_pieces.h"
#include "tarvo/duct/linked/section_mirror_rising.h"
#include "tarvo/duct/state/duct_engine_state.h"

#include "host/base/numbers.h"
#include "host/editor/view.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tarvo::testing {
namespace {

TEST(SlopeItem, ReplacesTheSlopeOrAppendsIt)
{
    host::StringList attrs{L"S401|2500|2|1|99|1|", L"S402|0|6|1|99|1|", L"S304|10|2|1|99|1|"};
    duct::SetSlopeItem(attrs, 0.5);
    EXPECT_EQ(attrs, (host::StringList{L"S401|2500|2|1|99|1|", L"S402|0.5|6|1|99|1|",
                                       L"S304|10|2|1|99|1|"}));
    host::StringList without{L"S401|2500|2|1|99|1|"};
    duct::SetSlopeItem(without, 1.0 / 3.0);
    ASSERT_EQ(without.size(), 2u);
    EXPECT_EQ(without[1], L"S402|0.333333333333333|6|1|99|1|");
}

// A 45-degree plan symbol: the view block routine names it as the 45-degree family does and
// gives it a 45-degree slope item.
int g_fortyFiveBlocks = 0;
bool FortyFiveViewBlock(duct::ViewBlockRequest& request)
{
    request.blockName = L"RB45L-P" + std::to_wstring(++g_fortyFiveBlocks);
    request.ductPara.push_back(L"A2:45");
    return MarkedViewBlock(request);
}

bool FailingViewBlock(duct::ViewBlockRequest&)
{
    return false;
}

// A level section piece T along x from 0 to 1000 at 2500, the bend M at its end and the last
// piece L from the bend to the picked point; T's plan counterpart a plan piece along the side.
class SectionMirrorRisingTest : public SectionMirrorTest {
protected:
    struct Drawn {
        host::ObjectIdList route;
        host::ObjectId planPiece;
    };
    Drawn Draw(const std::wstring& bendName, const Point3d& picked, const Point3d& planFrom,
               const Point3d& planTo, bool linked = true)
    {
        const BuildLocks locks(*this);
        Drawn d;
        d.route.push_back(SectionPiece(L"RT-S01", {0, 2500, 0}, {1000, 2500, 0}));
        d.route.push_back(SectionSymbol(bendName, {1000, 2500, 0}));
        d.route.push_back(SectionPiece(L"RT-S02", {1000, 2500, 0}, picked));
        d.planPiece = duct->DuctPiece(L"RT-P01", planFrom, planTo, 400, 300, 2500);
        group = duct->Group(L"RTGR00001", {d.planPiece});
        if (linked)
            PointTo(d.route[0], d.planPiece);
        drag.point = picked;
        return d;
    }
    void MirrorPieces(const host::ObjectIdList& route, const std::wstring& side,
                      const duct::MirrorStart* start = nullptr)
    {
        RunIn(*section, [&] {
            DuctCore_MirrorSectionPieces(&drag, route, *plan, side, &view, {}, &out, start);
        });
    }
    host::ObjectId MadeNamed(const wchar_t* prefix) const
    {
        for (host::ObjectId id : out)
            if (duct::PartNameOf(id).starts_with(prefix))
                return id;
        return {};
    }
    host::ViewParams view;
};

TEST_F(SectionMirrorRisingTest, AVerticalLastPieceBecomesAStandAtTheMovedEnd)
{
    // The plan piece ends short of the bend's plan position: its end is moved there, the plan
    // fitting sits there, the piece is rebuilt to it, and the stand symbol starts at the bottom
    // of the duct at the bend (2500 - 300 / 2) and reaches the picked height (3500 - 2350).
    struct Case {
        const wchar_t* side;
        Point3d planFrom, planTo;
        duct::MirrorStart start;
        Point3d standAt;
    };
    const Case cases[] = {
        {L"A", {0, 500, 0}, {800, 500, 0}, {}, {1000, 500, 0}},
        {L"B", {500, 0, 0}, {500, 800, 0}, {}, {500, 1000, 0}},
        {L"A", {0, 500, 0}, {800, 500, 0}, {5, {4000, 4000, 0}, 0}, {4000, 4000, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.side) + " start kind " + std::to_string(c.start.kind));
        out.clear();
        const Drawn d = Draw(L"RBL-S01", {1000, 3500, 0}, c.planFrom, c.planTo);
        duct::LinkedCarry().rememberedHeight = L"2500";
        duct::LinkedCarry().rememberedLength = L"1200";
        MirrorPieces(d.route, c.side, &c.start);
        EXPECT_TRUE(duct::LinkedCarry().rememberedHeight.empty()) << "a rise forgets the texts";
        EXPECT_TRUE(duct::LinkedCarry().rememberedLength.empty());
        const host::ObjectId stand = MadeNamed(L"RBS");
        ASSERT_FALSE(stand.IsNull());
        EXPECT_EQ(out.back(), stand) << "the stand is the newest plan object";
        EXPECT_TRUE(NearPoint(InsertionOf(stand), c.standAt));
        EXPECT_DOUBLE_EQ(host::WtoF(Attr(stand, L"S401")), 2350.0);
        EXPECT_DOUBLE_EQ(host::WtoF(Attr(stand, L"S304")), 1150.0);
        EXPECT_EQ(Record(d.route[2], L"KX_PLANE"), (host::StringList{HandleOf(stand), c.side}));
        EXPECT_EQ(Record(stand, L"KX_PLANE"), host::StringList{HandleOf(d.route[2])});

        const host::ObjectId fitting = out.front();
        EXPECT_TRUE(NearPoint(InsertionOf(fitting), c.standAt));
        EXPECT_EQ(Attr(fitting, L"S401"), L"2350");
        EXPECT_EQ(Record(d.route[1], L"KX_PLANE")[0], HandleOf(fitting));
        for (host::ObjectId id : out)
            EXPECT_TRUE(InDuctGroup(id)) << host::ToUtf8(duct::PartNameOf(id));

        if (c.start.kind == 0) {
            // The plan piece before the bend now reaches the fitting.
            const host::StringList link = Record(d.route[0], L"KX_PLANE");
            ASSERT_FALSE(link.empty());
            const auto handle = host::Handle::FromText(link[0]);
            ASSERT_TRUE(handle.has_value());
            const auto rebuilt = plan->GetDatabase().IdFromHandle(*handle);
            ASSERT_TRUE(rebuilt.HasValue()) << "the link resolves in the plan";
            const std::vector<Point3d> ends = duct::LengthPointsOf(*rebuilt);
            ASSERT_EQ(ends.size(), 2u);
            EXPECT_TRUE(NearPoint(ends[0], c.standAt) || NearPoint(ends[1], c.standAt));
        }
        EXPECT_NEAR(view.center.x, c.standAt.x, 1e-6) << "the plan view shows the new end";
        EXPECT_NEAR(view.center.y, c.standAt.y, 1e-6);
        EXPECT_EQ(duct::LinkedCarry().lastLinkedObject, stand);
        EXPECT_EQ(Queue3D().gbl3DSuspend, 0);
    }
}

TEST_F(SectionMirrorRisingTest, AFortyFiveBendWithAnOffsetGivesASlopedPlanPiece)
{
    duct::SetViewBlockRoutine(FortyFiveViewBlock);
    struct Case {
        const char* name;
        Point3d picked;
        const wchar_t* made;
    };
    const Case cases[] = {
        {"offset 500: a sloped piece", {1500, 3000, 0}, L"RT"},
        {"offset 0.1 counts as none: a stand", {1000.1, 3000, 0}, L"RBS"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        out.clear();
        const Drawn d = Draw(L"RB45L-S01", c.picked, {0, 500, 0}, {1000, 500, 0});
        MirrorPieces(d.route, L"A");
        ASSERT_FALSE(out.empty());
        const host::ObjectId made = out.back();
        EXPECT_TRUE(duct::PartNameOf(made).starts_with(c.made));
        EXPECT_EQ(Record(d.route[2], L"KX_PLANE")[0], HandleOf(made));
        if (std::wstring(c.made) != L"RT")
            continue;
        // Half the rise above the bottom of the duct at the bend; slope rise / run.
        EXPECT_EQ(Attr(made, L"S401"), L"2600");
        const host::StringList attrs = Record(made, L"KX_ATTR");
        EXPECT_NE(std::find(attrs.begin(), attrs.end(), L"S402|1|6|1|99|1|"), attrs.end());
        const std::vector<Point3d> ends = duct::LengthPointsOf(made);
        ASSERT_EQ(ends.size(), 2u);
        EXPECT_TRUE(NearPoint(ends[0], {1500, 500, 0}) || NearPoint(ends[1], {1500, 500, 0}));
        EXPECT_EQ(Attr(made, L"S304"), L"500");
    }
}

TEST_F(SectionMirrorRisingTest, AMissingCounterpartOrFittingEndsThePathAndRestoresTheFrame)
{
    struct Case {
        const char* name;
        bool unlinked;
        bool failingBlock;
    };
    const Case cases[] = {
        {"the piece before the bend has no plan counterpart", true, false},
        {"the plan fitting cannot be made", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        out.clear();
        duct::SetViewBlockRoutine(c.failingBlock ? FailingViewBlock : MarkedViewBlock);
        const Drawn d =
            Draw(L"RBL-S01", {1000, 3500, 0}, {0, 500, 0}, {800, 500, 0}, !c.unlinked);
        const std::size_t planBefore = ModelSpaceOf(*plan).size();
        const host::StringList lastLink = Record(d.route[2], L"KX_PLANE");
        KxceComn_Suspend3D(1, false);
        MirrorPieces(d.route, L"A");
        EXPECT_EQ(Queue3D().gbl3DSuspend, 1) << "suspended before, suspended after";
        KxceComn_Suspend3D(0, false);
        EXPECT_EQ(ModelSpaceOf(*plan).size(), planBefore);
        EXPECT_TRUE(out.empty());
        EXPECT_EQ(Record(d.route[2], L"KX_PLANE"), lastLink);
        std::vector<Point3d> ends;
        {
            const BuildLocks locks(*this);
            ends = duct::LengthPointsOf(d.planPiece);
        }
        ASSERT_EQ(ends.size(), 2u) << "the plan piece is kept as it was";
        EXPECT_TRUE(NearPoint(ends[1], {800, 500, 0}) || NearPoint(ends[0], {800, 500, 0}));
    }
}

TEST_F(SectionMirrorRisingTest, AStandThatCannotBeMadeTakesThePlanFittingBack)
{
    // The plan fitting is made, then its stand fails: the fitting goes again with its block, and
    // the plan and the section links are as they were.
    duct::SetViewBlockRoutine(NamedViewBlock);
    duct::SetStandInsertRoutine(FailingStandInsert);
    LastViewBlockName().clear();
    const Drawn d = Draw(L"RBL-S01", {1000, 3500, 0}, {0, 500, 0}, {800, 500, 0});
    const std::size_t planBefore = ModelSpaceOf(*plan).size();
    const host::StringList firstLink = Record(d.route[0], L"KX_PLANE");
    KxceComn_Suspend3D(1, false);
    MirrorPieces(d.route, L"A");
    EXPECT_EQ(Queue3D().gbl3DSuspend, 1);
    KxceComn_Suspend3D(0, false);
    ASSERT_FALSE(LastViewBlockName().empty()) << "the plan fitting was made first";
    EXPECT_FALSE(HasBlock(*plan, LastViewBlockName()));
    EXPECT_EQ(ModelSpaceOf(*plan).size(), planBefore);
    EXPECT_TRUE(out.empty());
    EXPECT_TRUE(Record(d.route[1], L"KX_PLANE").empty());
    EXPECT_TRUE(Record(d.route[2], L"KX_PLANE").empty());
    EXPECT_EQ(Record(d.route[0], L"KX_PLANE"), firstLink);
}

}  // namespace
}  // namespace tarvo::testing

namespace tarvo::testing {
namespace {

// The carry-over after a section route's commit tells the mirroring where the route began: a
// route begun on a plan stand symbol puts the new stand where that symbol stood; a free start
// puts it at the bend's plan point.
TEST_F(SectionMirrorRisingTest, TheCarryOverPassesThePlanObjectTheRouteBeganOn)
{
    struct Case {
        const char* name;
        bool fromStand;
        Point3d standAt;
    };
    const Case cases[] = {
        {"begun on a plan stand", true, {4000, 4000, 0}},
        {"begun freely", false, {1000, 500, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Drawn d = Draw(L"RBL-S01", {1000, 3500, 0}, {0, 500, 0}, {800, 500, 0});
        std::wstring handle;
        if (c.fromStand) {
            const BuildLocks locks(*this);
            handle = HandleOf(duct->Fitting(L"RBS-P05", {4000, 4000, 0}, {{4000, 4000, 0}},
                                            {L"角立ﾀﾞｸﾄ", L"VsNo:2", L"材質:0"}, 400, 300, 2500));
        }
        RunIn(*section, [&] {
            DuctCore_SyncLinkedDrawing(d.route, &Palette(), c.fromStand ? &handle : nullptr, 0,
                                       nullptr);
        });
        const host::StringList link = Record(d.route[2], L"KX_PLANE");
        ASSERT_FALSE(link.empty());
        const auto standHandle = host::Handle::FromText(link[0]);
        ASSERT_TRUE(standHandle.has_value());
        const auto stand = plan->GetDatabase().IdFromHandle(*standHandle);
        ASSERT_TRUE(stand.HasValue());
        EXPECT_TRUE(duct::PartNameOf(*stand).starts_with(L"RBS"));
        EXPECT_TRUE(NearPoint(InsertionOf(*stand), c.standAt));
    }
}

}  // namespace
}  // namespace tarvo::testing
