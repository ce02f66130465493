// The plan link of section-drawn rack pieces, the start group of a section route and the riser
// fit at a slope part, on a plan/section pair built in the test.
#include "tarvo/rack/rack_plan_link.h"
#include "tarvo/rack/rack_start_group.h"

#include "tarvo/rack/rack_fitting_state.h"

#include "rack_linked_fixture.h"

#include "tarvo/common/section/plan_links.h"
#include "tarvo/duct/linked/linked_records.h"

#include "host/editor/document.h"
#include "host/editor/document_manager.h"

namespace tarvo::rack {
namespace {

using Attributes = std::vector<std::pair<std::wstring, std::wstring>>;

// Parts are made on both sides of the pair: plan parts carry the attributes, and section parts
// only point at them. The functions under test are handed section parts and read or change the
// plan parts behind them.
class RackStartGroupTest : public testing::RackLinkedTest {
protected:
    host::ObjectId PlanPart(const std::wstring& name, const Attributes& attributes,
                            host::Point3d at = {})
    {
        // The id is filled in by the callback that Build runs on the plan's builder. The part gets
        // two connection points 500 apart along x, both at level 0; its height and level are only
        // in the attributes.
        host::ObjectId id;
        Build(*planBuilder, [&] {
            id = planBuilder->PartAt(name, at, {{at.x, at.y, 0}, {at.x + 500, at.y, 0}}, 4,
                                     attributes);
        });
        return id;
    }
    // A section part naming the plan part through KX_PLANE (none for a null plan part).
    host::ObjectId SectionPart(const std::wstring& name, host::ObjectId planPart,
                               host::Point3d at = {})
    {
        host::ObjectId id;
        Build(*sectionBuilder, [&] {
            id = sectionBuilder->PartAt(name, at, {{at.x, at.y, 0}, {at.x + 500, at.y, 0}}, 4);
            if (!planPart.IsNull())
                Link(id, planPart);
        });
        return id;
    }
    static double Attr(host::ObjectId id, const wchar_t* item)
    {
        // Text that does not start with a number reads as 0, so an expected 0 would not tell a
        // missing attribute from a zero one; the tests expect other values.
        return std::wcstod(duct::AttrText(id, item).c_str(), nullptr);
    }
};

TEST_F(RackStartGroupTest, ModeOneLowersTheLinkPointOfAStraightPieceByHalfItsHeight)
{
    // The two plan parts differ only in name, with the same height attribute and place, so a
    // different result can only come from the kind of part.
    const host::ObjectId straight = PlanPart(L"RT-001", {{L"S122", L"100"}}, {0, 1000, 0});
    const host::ObjectId riser = PlanPart(L"RBS-001", {{L"S122", L"100"}}, {0, 1000, 0});
    struct Case {
        const char* what;
        host::ObjectId planPart;
        int mode;
        double lowered;
    };
    const Case cases[] = {
        {"straight piece, mode 1", straight, 1, 50.0},
        {"straight piece, mode 0", straight, 0, 0.0},
        {"riser symbol, mode 1", riser, 1, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const host::ObjectId piece = SectionPart(L"RT-009", c.planPart);
        host::Point3d plain, corrected;
        host::ObjectId linked;
        // The uncorrected link point is the baseline. Comparing the two gives the lowering alone,
        // 100 / 2 = 50 for the straight piece, whatever the absolute position is.
        ASSERT_EQ(KxceComn_GetPlaneLink(piece, *plan, &plain, &linked), 0);
        ASSERT_EQ(GetRackPlanLink(piece, *plan, &corrected, &linked, c.mode), 0);
        EXPECT_EQ(linked, c.planPart);
        EXPECT_NEAR(plain.y - corrected.y, c.lowered, 1e-9);
        EXPECT_EQ(RackCore_FindPlanObject(piece, plan, &corrected, &linked, c.mode), 0);
    }
    const host::ObjectId unlinked = SectionPart(L"RT-010", {});
    host::ObjectId linked;
    // Without a link the result is -1, and the point may be null when the caller does not want it.
    EXPECT_EQ(GetRackPlanLink(unlinked, *plan, nullptr, &linked, 0), -1);
    EXPECT_EQ(RackCore_FindPlanObject(unlinked, nullptr, nullptr, &linked, 0), -1);
}

TEST_F(RackStartGroupTest, TheStartGroupNamesTheCounterpartsGroupAndGivesEverythingBack)
{
    const host::ObjectId planPiece = PlanPart(L"RT-001", {});
    host::ObjectId group;
    // The group is made around the plan piece, since the start group is found through the section
    // piece's counterpart and not through the section piece itself.
    Build(*planBuilder, [&] { group = planBuilder->Group(L"RACKGROUP", {planPiece}); });
    const host::ObjectId linkedPiece = SectionPart(L"RT-002", planPiece);
    const host::ObjectId loosePiece = SectionPart(L"RT-003", {});

    // Run once from each document, because the call must leave the current document, the working
    // database and the locks as it found them wherever it starts.
    for (host::Document* current : {section, plan}) {
        SCOPED_TRACE(current == plan ? "called in the plan" : "called in the section");
        Use(*current);
        // Set anew in each round, since the previous round left the group's name here. The loose
        // piece must not touch it; only a group that was found may replace it.
        CurrentRouteGroupName = L"before";
        EXPECT_TRUE(GetRackStartPlanGroup(loosePiece).IsNull());
        EXPECT_EQ(CurrentRouteGroupName, L"before");
        EXPECT_EQ(host::DocumentManager::Get().Current(), current);
        EXPECT_EQ(plan->CurrentLock(), host::LockMode::NotLocked);

        EXPECT_EQ(GetRackStartPlanGroup(linkedPiece), group);
        EXPECT_EQ(CurrentRouteGroupName, L"RACKGROUP");
        EXPECT_EQ(host::DocumentManager::Get().Current(), current);
        EXPECT_EQ(host::WorkingDatabase(), &current->GetDatabase());
        EXPECT_EQ(plan->CurrentLock(), host::LockMode::NotLocked);
        EXPECT_EQ(section->CurrentLock(), host::LockMode::NotLocked);
    }
}

TEST_F(RackStartGroupTest, WithoutALinkedPlanTheStartGroupIsNull)
{
    // The pair is dropped while the piece still gets its link, so the null result comes from the
    // missing plan and not from an unlinked piece.
    CSecCtrl::Clear();
    const host::ObjectId planPiece = PlanPart(L"RT-001", {});
    const host::ObjectId linkedPiece = SectionPart(L"RT-002", planPiece);
    CurrentRouteGroupName = L"before";
    EXPECT_TRUE(GetRackStartPlanGroup(linkedPiece).IsNull());
    EXPECT_EQ(CurrentRouteGroupName, L"before");
}

TEST_F(RackStartGroupTest, ARiserNextToASlopePartEndsAtThePartsHeight)
{
    struct Case {
        const char* what;
        const wchar_t* slopeName;
        const wchar_t* slopeLevel;
        bool slopeBefore;  // the slope part is E2 (else E3)
        double s401;
        double s304;
    };
    // The riser starts at level 1000 with height 500, so it spans 1000 to 1500. A slope at 1400 is
    // nearer the top: the bottom stays and the height becomes 400. At 1100 it is nearer the
    // bottom: the start moves to 1100, the top stays at 1500, and the height is again 400. For
    // 1399.7 the height 399.7 is cut to 399.
    const Case cases[] = {
        {"slope at 1400 nearer the top", L"RBSLU-001", L"1400", true, 1000.0, 400.0},
        {"slope at 1100 nearer the bottom", L"RBSLU-001", L"1100", true, 1100.0, 400.0},
        {"45-degree part before the straight piece", L"RB45L-001", L"1400", false, 1000.0, 400.0},
        {"cut toward zero", L"RBSLD-001", L"1399.7", true, 1000.0, 399.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // New parts for each case, because the fit rewrites the riser's attributes and the next
        // case needs the starting values.
        const host::ObjectId riser = PlanPart(L"RBS-001", {{L"S401", L"1000"}, {L"S304", L"500"}});
        const host::ObjectId slope = PlanPart(c.slopeName, {{L"S401", c.slopeLevel}});
        const host::ObjectId straight = PlanPart(L"RT-001", {{L"S401", L"1000"}});
        const host::ObjectId e1 = SectionPart(L"RT-011", riser);
        const host::ObjectId e2 = SectionPart(L"RT-012", c.slopeBefore ? slope : straight);
        const host::ObjectId e3 = SectionPart(L"RT-013", c.slopeBefore ? straight : slope);
        host::ObjectIdList out;
        {
            // The fit writes to plan parts, so the plan is locked for the call; the scope gives
            // the lock back before the attributes are read.
            const host::DocumentLock lock(*plan);
            // The list runs from the oldest piece to the newest, so the riser's piece comes last.
            FitRackRiserToSlope(*plan, {e3, e2, e1}, &out);
        }
        EXPECT_EQ(Attr(riser, L"S401"), c.s401);
        EXPECT_EQ(Attr(riser, L"S304"), c.s304);
        // The result holds the plan parts and not the section pieces passed in, the slope part
        // before the riser.
        EXPECT_EQ(out, (host::ObjectIdList{slope, riser}));
    }
}

TEST_F(RackStartGroupTest, OtherCombinationsLeaveTheRiserAlone)
{
    // These parts serve all the cases, which works only because none of them may change the riser.
    const host::ObjectId riser = PlanPart(L"RBS-001", {{L"S401", L"1000"}, {L"S304", L"500"}});
    const host::ObjectId slope = PlanPart(L"RBSLU-001", {{L"S401", L"1400"}});
    const host::ObjectId straight = PlanPart(L"RT-001", {{L"S401", L"1000"}});
    // The bend has the same level as the slope part, so only its kind can keep the riser from
    // being fitted.
    const host::ObjectId bend = PlanPart(L"RBL-001", {{L"S401", L"1400"}});
    struct Case {
        const char* what;
        host::ObjectId e1, e2, e3;
    };
    // The last case holds a riser and a slope part too, but in the wrong places: the riser has to
    // be the newest of the three.
    const Case cases[] = {
        {"two straight pieces", riser, straight, straight},
        {"a bend instead of the slope part", riser, bend, straight},
        {"the newest is no riser", slope, straight, riser},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        host::ObjectIdList out;
        const host::ObjectIdList list = {SectionPart(L"RT-013", c.e3),
                                         SectionPart(L"RT-012", c.e2),
                                         SectionPart(L"RT-011", c.e1)};
        const host::DocumentLock lock(*plan);
        FitRackRiserToSlope(*plan, list, &out);
        EXPECT_TRUE(out.empty());
        EXPECT_EQ(Attr(riser, L"S401"), 1000.0);
        EXPECT_EQ(Attr(riser, L"S304"), 500.0);
    }
    host::ObjectIdList out;
    // Two pieces are too few, even with the riser newest and the slope part right before it; the
    // fit needs a third.
    FitRackRiserToSlope(*plan, {SectionPart(L"RT-012", slope), SectionPart(L"RT-011", riser)},
                        &out);
    EXPECT_TRUE(out.empty());
}

}  // namespace
}  // namespace tarvo::rack
