// The duct and the flexible-duct mirroring of a section route into the plan share the mechanism;
// where they differ, the difference is a row of a table run against both: a vertical piece after
// a 45-degree bend with a small offset, a hopper over a plan stand, and the hopper met again when
// a route is replayed (duct) or its remainder re-committed (flexible duct).
#include "linked_mirror_fixture.h"
#include "tarvo/flexduct/kduct/kduct_state.h"
#include "tarvo/flexduct/kduct/kduct_view.h"
#include "tarvo/duct/linked/linked_carry_state.h"
#include "tarvo/duct/linked/linked_records.h"
#include "tarvo/flexduct/linked/section_mirror_flex.h"
#include "tarvo/duct/linked/section_mirror_pieces.h"

#include "host/base/numbers.h"
#include "host/base/text.h"
#include "host/editor/view.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace tarvo::testing {
namespace {

enum class Engine { Duct, Flex };

std::string EngineName(Engine engine)
{
    return engine == Engine::Duct ? "duct" : "flexible duct";
}

int g_enginesFortyFive = 0;
bool EnginesFortyFiveBlock(duct::ViewBlockRequest& request)
{
    request.blockName = L"RB45L-E" + std::to_wstring(++g_enginesFortyFive);
    request.ductPara.push_back(L"A2:45");
    return MarkedViewBlock(request);
}

int g_enginesHopper = 0;
bool EnginesHopperBlock(duct::ViewBlockRequest& request)
{
    // The only plan symbol of the case is the hopper's.
    request.blockName = L"RBHP-E" + std::to_wstring(++g_enginesHopper);
    return MarkedViewBlock(request);
}

class SectionMirrorEnginesTest : public SectionMirrorTest {
protected:
    void TearDown() override
    {
        duct::LinkedCarry().sectionReconstruction = false;
        duct::flex::KDuctEngine().reCommit = 0;
        SectionMirrorTest::TearDown();
    }
    void MirrorWith(Engine engine, const host::ObjectIdList& route)
    {
        out.clear();
        RunIn(*section, [&] {
            if (engine == Engine::Duct)
                DuctCore_MirrorSectionPieces(&drag, route, *plan, L"A", &view, {}, &out);
            else
                KDuctCore_MirrorSectionRouteToPlan(&drag, route, *plan, L"A", &palette, 0, {},
                                                   &view, {}, 0, &out);
        });
    }
    // The route replayed (duct) or its remainder re-committed (flexible duct).
    void MirrorAgainWith(Engine engine, const host::ObjectIdList& route)
    {
        if (engine == Engine::Duct) {
            const duct::SectionReconstructionScope replay;
            MirrorWith(engine, route);
        } else {
            duct::flex::KDuctEngine().reCommit = 1;
            MirrorWith(engine, route);
            duct::flex::KDuctEngine().reCommit = 0;
        }
    }
    host::ObjectId PlanObjectOf(host::ObjectId sectionObject)
    {
        const host::StringList link = Record(sectionObject, L"KX_PLANE");
        if (link.empty())
            return {};
        const auto handle = host::Handle::FromText(link[0]);
        if (!handle)
            return {};
        return plan->GetDatabase().IdFromHandle(*handle).ValueOr(host::ObjectId());
    }
    host::ObjectId PlanStand(const Point3d& at, int bottom, const wchar_t* rise)
    {
        const host::ObjectId stand = duct->Fitting(
            L"RBS-P01", at, {at}, {L"角立ﾀﾞｸﾄ", L"VsNo:2", L"材質:0"}, 400, 300, bottom);
        host::StringList attrs = Record(stand, L"KX_ATTR");
        duct::SetOrAppendAttr(attrs, L"S304", rise, L"%s|%s|2|1|99|1|");
        EXPECT_EQ(hostutil::WriteXDataStrings(stand, L"KX_ATTR", attrs),
                  hostutil::XDataWrite::Written);
        return stand;
    }
    static double SlopeOf(host::ObjectId id)
    {
        for (const std::wstring& row : Record(id, L"KX_ATTR"))
            if (row.starts_with(L"S402|"))
                return host::WtoF(row.substr(5, row.find(L'|', 5) - 5));
        return -1.0;
    }
    bool Collected(host::ObjectId id) const
    {
        return std::find(out.begin(), out.end(), id) != out.end();
    }
    CKDuctView palette;
    host::ViewParams view;
};

TEST_F(SectionMirrorEnginesTest, AFortyFiveBendInclinesThePlanPieceFromAnOffsetOfTwoTenths)
{
    // A level run at 2500 to a 45-degree bend at x 1000 and a piece up to 3000, picked 0.1 or
    // 0.3 to the side. From 0.2 on the offset counts: an inclined plan piece with the slope
    // rise / offset (the duct form keeps 15 digits, the flexible form 4); below it a riser.
    duct::SetViewBlockRoutine(EnginesFortyFiveBlock);
    struct Case {
        Engine engine;
        double offset;
        const wchar_t* made;
        double slope;  // S402 of an inclined piece
        const wchar_t* riserS304;
    };
    const Case cases[] = {
        {Engine::Duct, 0.1, L"RBS", 0, L"650"},
        {Engine::Duct, 0.3, L"RT", 500.0 / 0.3, nullptr},
        {Engine::Flex, 0.1, L"RBS", 0, L"500"},
        {Engine::Flex, 0.3, L"RT", 1667, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(EngineName(c.engine) + " offset " + std::to_string(c.offset));
        const Point3d picked{1000 + c.offset, 3000, 0};
        host::ObjectIdList route;
        {
            const BuildLocks locks(*this);
            route.push_back(SectionPiece(L"RT-S01", {0, 2500, 0}, {1000, 2500, 0}));
            route.push_back(SectionSymbol(L"RB45L-S01", {1000, 2500, 0}));
            route.push_back(SectionPiece(L"RT-S02", {1000, 2500, 0}, picked));
            const host::ObjectId planPiece =
                duct->DuctPiece(L"RT-P01", {0, 500, 0}, {1000, 500, 0}, 400, 300, 2500);
            group = duct->Group(L"RTGR00001", {planPiece});
            PointTo(route[0], planPiece);
        }
        drag.point = picked;
        MirrorWith(c.engine, route);
        ASSERT_FALSE(out.empty());
        const host::ObjectId made = out.back();
        EXPECT_TRUE(duct::PartNameOf(made).starts_with(c.made))
            << host::ToUtf8(duct::PartNameOf(made));
        EXPECT_EQ(PlanObjectOf(route[2]), made);
        EXPECT_TRUE(InDuctGroup(made));
        if (c.riserS304 != nullptr) {
            EXPECT_TRUE(NearPoint(InsertionOf(made), {1000, 500, 0}));
            EXPECT_DOUBLE_EQ(host::WtoF(Attr(made, L"S401")), 2350.0);
            EXPECT_EQ(host::WtoF(Attr(made, L"S304")), host::WtoF(c.riserS304));
            EXPECT_EQ(SlopeOf(made), -1.0) << "a riser has no slope row";
            continue;
        }
        // Half the rise above the bottom of the duct at the bend.
        EXPECT_DOUBLE_EQ(host::WtoF(Attr(made, L"S401")), 2600.0);
        EXPECT_NEAR(SlopeOf(made), c.slope, 1e-6 * c.slope);
        const std::vector<Point3d> ends = duct::LengthPointsOf(made);
        ASSERT_EQ(ends.size(), 2u);
        const Point3d far{1000 + c.offset, 500, 0};
        EXPECT_TRUE(ends[0].DistanceTo(far) < 1e-6 || ends[1].DistanceTo(far) < 1e-6)
            << "the plan piece runs the offset along the side";
    }
}

TEST_F(SectionMirrorEnginesTest, AHopperOverAPlanStand)
{
    // A vertical run from 0 under a hopper at the bend height and a piece 500 above it; the plan
    // stand of the run rises from 1000 by 2000. The duct form moves the stand's nearer end to the
    // hopper and starts the new stand at the hopper; the flexible form keeps the stand and starts
    // the new riser mark at the bottom of the duct above the hopper.
    duct::SetViewBlockRoutine(EnginesHopperBlock);
    struct Case {
        Engine engine;
        double bendHeight;
        const wchar_t* standS401;
        const wchar_t* standS304;
        const wchar_t* madeS401;
    };
    const Case cases[] = {
        {Engine::Duct, 1200, L"1200", L"1800", L"1200"},
        {Engine::Duct, 2800, L"1000", L"1800", L"2800"},
        {Engine::Flex, 1200, L"1000", L"2000", L"1050"},
        {Engine::Flex, 2800, L"1000", L"2000", L"2650"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(EngineName(c.engine) + " " + std::to_string(c.bendHeight));
        host::ObjectIdList route;
        host::ObjectId stand;
        {
            const BuildLocks locks(*this);
            route.push_back(SectionPiece(L"RT-S01", {1000, 0, 0}, {1000, c.bendHeight, 0}));
            route.push_back(SectionSymbol(L"RBH-S01", {1000, c.bendHeight, 0}));
            route.push_back(
                SectionPiece(L"RT-S02", {1000, c.bendHeight, 0}, {1000, c.bendHeight + 500, 0}));
            stand = PlanStand({500, 500, 0}, 1000, L"2000");
            group = duct->Group(L"RTGR00001", {stand});
            PointTo(route[0], stand);
        }
        drag.point = {1000, c.bendHeight + 500, 0};
        MirrorWith(c.engine, route);
        const host::ObjectId hopper = PlanObjectOf(route[1]);
        ASSERT_FALSE(hopper.IsNull());
        EXPECT_TRUE(duct::PartNameOf(hopper).starts_with(L"RBHP-"));
        EXPECT_EQ(host::WtoF(Attr(hopper, L"S401")), c.bendHeight) << "at the hopper's height";
        EXPECT_EQ(host::WtoF(Attr(stand, L"S401")), host::WtoF(c.standS401));
        EXPECT_EQ(host::WtoF(Attr(stand, L"S304")), host::WtoF(c.standS304));
        EXPECT_TRUE(Collected(stand));
        const host::ObjectId made = PlanObjectOf(route[2]);
        ASSERT_FALSE(made.IsNull());
        EXPECT_TRUE(duct::PartNameOf(made).starts_with(L"RBS"));
        EXPECT_EQ(host::WtoF(Attr(made, L"S401")), host::WtoF(c.madeS401));
        EXPECT_EQ(host::WtoF(Attr(made, L"S304")), 500.0) << "the piece above the hopper";
        EXPECT_EQ(out.back(), made);
        for (host::ObjectId id : {hopper, made})
            EXPECT_TRUE(InDuctGroup(id));
    }
}

TEST_F(SectionMirrorEnginesTest, AHopperMetAgainReplaysTheBendBeforeIt)
{
    // A level piece at 1000, a bend, a vertical run up to a hopper at 2500 and the piece above
    // it to 3000, whose plan stand rises from 2800 by 200. Replayed (duct) or re-committed
    // (flexible duct): the hopper and the bend get plan symbols at their heights, the run below
    // the hopper a riser from the bottom of the duct at the bend (850) up to the hopper, and the
    // stand above the hopper now rises from the hopper.
    for (Engine engine : {Engine::Duct, Engine::Flex}) {
        SCOPED_TRACE(EngineName(engine));
        host::ObjectIdList route;
        host::ObjectId planPiece, above;
        {
            const BuildLocks locks(*this);
            route.push_back(SectionPiece(L"RT-S01", {0, 1000, 0}, {1000, 1000, 0}));
            route.push_back(SectionSymbol(L"RBL-S01", {1000, 1000, 0}));
            route.push_back(SectionPiece(L"RT-S02", {1000, 1000, 0}, {1000, 2500, 0}));
            route.push_back(SectionSymbol(L"RBH-S01", {1000, 2500, 0}));
            route.push_back(SectionPiece(L"RT-S03", {1000, 2500, 0}, {1000, 3000, 0}));
            planPiece = duct->DuctPiece(L"RT-P01", {0, 500, 0}, {800, 500, 0}, 400, 300, 1000);
            above = PlanStand({1000, 500, 0}, 2800, L"200");
            group = duct->Group(L"RTGR00001", {planPiece, above});
            PointTo(route[0], planPiece);
            PointTo(route[4], above);
        }
        drag.point = {1000, 3000, 0};
        MirrorAgainWith(engine, route);

        const host::ObjectId hopper = PlanObjectOf(route[3]);
        const host::ObjectId bend = PlanObjectOf(route[1]);
        const host::ObjectId riser = PlanObjectOf(route[2]);
        ASSERT_FALSE(hopper.IsNull()) << "the hopper has its plan symbol";
        ASSERT_FALSE(bend.IsNull());
        ASSERT_FALSE(riser.IsNull());
        EXPECT_NE(hopper, bend);
        EXPECT_DOUBLE_EQ(host::WtoF(Attr(hopper, L"S401")), 2500.0);
        EXPECT_DOUBLE_EQ(host::WtoF(Attr(bend, L"S401")), 1000.0);
        EXPECT_TRUE(NearPoint(InsertionOf(bend), {1000, 500, 0}));
        EXPECT_TRUE(NearPoint(InsertionOf(hopper), {1000, 500, 0}));
        EXPECT_TRUE(duct::PartNameOf(riser).starts_with(L"RBS"));
        EXPECT_NE(riser, above);
        EXPECT_DOUBLE_EQ(host::WtoF(Attr(riser, L"S401")), 850.0);
        EXPECT_DOUBLE_EQ(host::WtoF(Attr(riser, L"S304")), 1500.0);
        EXPECT_EQ(Record(riser, L"KX_PLANE").at(0), HandleOf(route[2]));
        EXPECT_DOUBLE_EQ(host::WtoF(Attr(above, L"S304")), 300.0);
        EXPECT_EQ(Record(route[3], L"KX_PLANE").at(0), HandleOf(hopper));
        for (host::ObjectId id : {hopper, bend, riser})
            EXPECT_TRUE(InDuctGroup(id)) << host::ToUtf8(duct::PartNameOf(id));
        // The level piece's plan counterpart reaches the bend's symbol.
        const host::ObjectId rebuilt = PlanObjectOf(route[0]);
        ASSERT_FALSE(rebuilt.IsNull());
        std::vector<Point3d> ends;
        {
            const BuildLocks locks(*this);
            ends = duct::LengthPointsOf(rebuilt);
        }
        ASSERT_EQ(ends.size(), 2u);
        EXPECT_TRUE(NearPoint(ends[0], {1000, 500, 0}) || NearPoint(ends[1], {1000, 500, 0}));
        EXPECT_NEAR(view.center.x, 1000.0, 1e-6);
        EXPECT_NEAR(view.center.y, 500.0, 1e-6);
    }
}

TEST_F(SectionMirrorEnginesTest, AReCommitWithoutThePartsBeforeTheHopperChangesNothing)
{
    // The roles move back past the closing hopper: a route too short for that, or one whose run
    // before the bend has no plan counterpart, leaves the plan as it was.
    struct Case {
        const char* name;
        bool shortRoute;
    };
    const Case cases[] = {{"three parts", true}, {"the level piece unlinked", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        host::ObjectIdList route;
        {
            const BuildLocks locks(*this);
            if (!c.shortRoute) {
                route.push_back(SectionPiece(L"RT-S01", {0, 1000, 0}, {1000, 1000, 0}));
                route.push_back(SectionSymbol(L"RBL-S01", {1000, 1000, 0}));
            }
            route.push_back(SectionPiece(L"RT-S02", {1000, 1000, 0}, {1000, 2500, 0}));
            route.push_back(SectionSymbol(L"RBH-S01", {1000, 2500, 0}));
            route.push_back(SectionPiece(L"RT-S03", {1000, 2500, 0}, {1000, 3000, 0}));
            const host::ObjectId stand = PlanStand({1000, 500, 0}, 1000, L"1500");
            group = duct->Group(L"RTGR00001", {stand});
            if (c.shortRoute)
                PointTo(route[0], stand);
        }
        drag.point = {1000, 3000, 0};
        const std::size_t planBefore = ModelSpaceOf(*plan).size();
        MirrorAgainWith(Engine::Flex, route);
        EXPECT_EQ(ModelSpaceOf(*plan).size(), planBefore);
        EXPECT_TRUE(out.empty());
        for (host::ObjectId id : route)
            EXPECT_EQ(Record(id, L"KX_PLANE").size(),
                      id == route.front() && c.shortRoute ? 1u : 0u);
    }
}

}  // namespace
}  // namespace tarvo::testing
