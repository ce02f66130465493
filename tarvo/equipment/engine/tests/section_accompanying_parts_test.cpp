// The flanges of a part placed on a section and of its plan part: paired directly or crosswise by
// their first rotations, a section flange marked for erasing goes with its plan partner, the
// others are linked both ways with the partner's plan position on the section side.
#include "tarvo/equipment/engine/section_accompanying_parts.h"

#include "tarvo/common/section/plan_links.h"
#include "tarvo/common/change_queue_3d.h"
#include "tarvo/app/tests/linked_drawings_fixture.h"
#include "tarvo/equipment/engine/tests/placement_test_parts.h"

#include "hostutil/xdata_core.h"

#include "host/base/numbers.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numbers>

namespace tarvo::testing {
namespace {

using host::Point3d;

class AccompanyingPartsTest : public LinkedDrawingsTest {
protected:
    static host::ObjectId FlangeAt(kxcomn_test::RouteDrawingBuilder& parts, Point3d at,
                                   double rotationDeg)
    {
        const host::ObjectId flange =
            parts.PartAt(L"RBF-F01", at, {{at.x - 5, at.y, 0}, {at.x + 5, at.y, 0}}, kPipeKind,
                         {{L"S120", L"50"}});
        auto reference = host::OpenForWrite<host::BlockReference>(flange);
        EXPECT_TRUE(reference);
        if (reference)
            (void)reference->SetRotationRad(rotationDeg * std::numbers::pi / 180.0);
        return flange;
    }
    // Two flanges in the section at x 750 (turned 0) and 850 (turned 180); two in the plan at the
    // same x, the first of them the one at planFirstX, turned planFirstRotation.
    void BuildFlanges(double planFirstX, double planFirstRotation)
    {
        const EditLocks locks(*this);
        sectionFlanges = {FlangeAt(*partsA, {750, 1000, 0}, 0),
                          FlangeAt(*partsA, {850, 1000, 0}, 180)};
        const double otherX = planFirstX == 750 ? 850 : 750;
        planFlanges = {FlangeAt(*planParts, {planFirstX, 0, 0}, planFirstRotation),
                       FlangeAt(*planParts, {otherX, 0, 0}, planFirstRotation + 180)};
    }
    equipment::AccompanyingPartsPaired Pair(const wchar_t* letter = L"A", double planeAngle = 0)
    {
        MakeCurrent(*sectionA);
        equipment::AccompanyingPartsPairing pairing;
        pairing.sectionItems = sectionFlanges;
        pairing.planItems = planFlanges;
        pairing.planeLetter = letter;
        pairing.planeAngleDeg = planeAngle;
        const host::DocumentLock lock(*sectionA);
        return equipment::PairAccompanyingParts(pairing);
    }
    static double InsertionX(host::ObjectId id)
    {
        auto reference = host::OpenForRead<host::BlockReference>(id);
        return reference ? reference->Position().x : -1;
    }

    host::ObjectIdList sectionFlanges, planFlanges;
};

TEST_F(AccompanyingPartsTest, FlangesPairByTheirFirstRotationsAndAreLinkedBothWays)
{
    const struct {
        const char* what;
        double planFirstX, planFirstRotation;
        bool crosswise;
    } cases[] = {
        {"same way round: in order", 750, 0, false},
        {"first rotations 180 apart: crosswise", 850, 180, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        BuildFlanges(c.planFirstX, c.planFirstRotation);

        const equipment::AccompanyingPartsPaired paired = Pair();

        EXPECT_EQ(paired.crosswise, c.crosswise);
        ASSERT_EQ(paired.pairs.size(), 2u);
        EXPECT_EQ(paired.erasedPairs, 0);
        for (const auto& [sectionItem, planItem] : paired.pairs) {
            // Each flange is paired with the one at its own x.
            EXPECT_DOUBLE_EQ(InsertionX(sectionItem), InsertionX(planItem));
            const host::StringList planRecord = Record(planItem, kPlaneLinkApp);
            ASSERT_EQ(planRecord.size(), 2u);
            EXPECT_EQ(planRecord[0], KxceComn_GetHandleStringById(sectionItem));
            EXPECT_EQ(planRecord[1], L"A");
            const host::StringList sectionRecord = Record(sectionItem, kPlaneLinkApp);
            ASSERT_EQ(sectionRecord.size(), 2u);
            EXPECT_EQ(sectionRecord[0], KxceComn_GetHandleStringById(planItem));
            EXPECT_EQ(sectionRecord[1], L"A");
            const host::StringList origin = Record(sectionItem, L"KX_PORIGIN");
            ASSERT_EQ(origin.size(), 2u);
            EXPECT_DOUBLE_EQ(host::WtoF(origin[0]), InsertionX(planItem));
            EXPECT_DOUBLE_EQ(host::WtoF(origin[1]), 0.0);
        }
        EXPECT_EQ(host::DocumentManager::Get().Current(), sectionA);
        EXPECT_EQ(host::WorkingDatabase(), &sectionA->GetDatabase());
        EXPECT_EQ(plan->CurrentLock(), host::LockMode::NotLocked);
    }
}

TEST_F(AccompanyingPartsTest, ASectionFlangeMarkedForErasingGoesWithItsPlanPartner)
{
    BuildFlanges(850, 180);  // crosswise: section 850 with plan 850
    {
        const host::DocumentLock lock(*sectionA);
        ASSERT_EQ(hostutil::WriteXDataStrings(sectionFlanges[1], L"KX_ERASE", {L"1"}),
                  hostutil::XDataWrite::Written);
    }

    const equipment::AccompanyingPartsPaired paired = Pair();

    EXPECT_EQ(paired.erasedPairs, 1);
    EXPECT_TRUE(IsErased(sectionFlanges[1]));
    EXPECT_TRUE(IsErased(planFlanges[0])) << "the plan flange at 850 goes with it";
    ASSERT_EQ(paired.pairs.size(), 1u);
    EXPECT_EQ(paired.pairs[0].first, sectionFlanges[0]);
    EXPECT_EQ(paired.pairs[0].second, planFlanges[1]);
    EXPECT_FALSE(IsErased(sectionFlanges[0]));
    EXPECT_FALSE(IsErased(planFlanges[1]));
    EXPECT_EQ(PlaneHandleOf(planFlanges[1]), KxceComn_GetHandleStringById(sectionFlanges[0]));
}

TEST_F(AccompanyingPartsTest, OnPlaneFTheLinksCarryThePlaneAngle)
{
    // Plane "F" at 90: the plan's first rotation 0 turned by -90 against the section's 0.
    BuildFlanges(750, 0);

    const equipment::AccompanyingPartsPaired paired = Pair(L"F", 90);

    EXPECT_FALSE(paired.crosswise);
    ASSERT_EQ(paired.pairs.size(), 2u);
    const host::StringList record = Record(paired.pairs[0].second, kPlaneLinkApp);
    ASSERT_EQ(record.size(), 3u);
    EXPECT_EQ(record[1], L"F");
    EXPECT_DOUBLE_EQ(host::WtoF(record[2]), 90.0);
}

TEST_F(AccompanyingPartsTest, TheKeptPlanPartsAreReportedToThe3DViewAsChanged)
{
    BuildFlanges(750, 0);
    ResetQueue3D();
    KxceComn_Suspend3D(1, false);  // the queue is kept to be read

    const equipment::AccompanyingPartsPaired paired = Pair();

    ASSERT_EQ(paired.pairs.size(), 2u);
    host::ObjectIdList reported;
    for (const KX3DParam& change : Queue3D().gbl3DParamList)
        if (change.mode == 2)
            reported.push_back(change.id);
    EXPECT_NE(std::find(reported.begin(), reported.end(), planFlanges[0]), reported.end());
    EXPECT_NE(std::find(reported.begin(), reported.end(), planFlanges[1]), reported.end());
    EXPECT_EQ(std::find(reported.begin(), reported.end(), sectionFlanges[0]), reported.end())
        << "the section shows no 3D model";
    KxceComn_Suspend3D(0, false);
}

// A duct riser from 1000 of 3000 shown on plane A as a duct rising from 1000 to 4000, with the
// section's accompanying parts: two "RB4" symbols at 2450 and 2550 and a damper at 1500. Only
// the symbols mark the span: the riser ends at the lower one.
TEST_F(AccompanyingPartsTest, OnADuctOnlyTheRb4AndRbmSymbolsMarkTheRisersSpan)
{
    host::ObjectId riser, piece;
    host::ObjectIdList items;
    {
        const EditLocks locks(*this);
        riser = planParts->PartAt(L"RBS-S01", {500, 500, 0}, {{500, 500, 0}}, kDuctKind,
                                  {{L"S401", L"1000"}, {L"S304", L"3000"}});
        piece = partsA->Piece(L"RT-S01", {500, 1000, 0}, {500, 4000, 0}, kDuctKind,
                              {{L"S401", L"1000"}, {L"S304", L"3000"}});
        ASSERT_EQ(hostutil::WriteXDataStrings(piece, kPlaneLinkApp,
                                              {KxceComn_GetHandleStringById(riser), L"A"}),
                  hostutil::XDataWrite::Written);
        for (const auto& [name, y] : {std::pair{L"RB4-F01", 2450.0}, std::pair{L"RB4-F02", 2550.0},
                                      std::pair{L"RBV-D01", 1500.0}})
            items.push_back(partsA->PartAt(name, {500, y, 0}, {{500, y - 5, 0}, {500, y + 5, 0}},
                                           kDuctKind, {}));
    }
    MakeCurrent(*sectionA);
    equipment::AccompanyingRiserFit fit;
    fit.sectionItems = items;
    fit.sectionPiece = piece;
    fit.sectionPart = items.front();
    fit.partSplit = true;
    {
        const host::DocumentLock lock(*sectionA);
        equipment::FitPlanRiserToAccompanyingParts(fit);
    }

    const host::DocumentLock lock(*plan);
    EXPECT_EQ(Attribute(riser, L"S401"), L"1000") << "the damper at 1500 does not count";
    EXPECT_EQ(Attribute(riser, L"S304"), L"1450");
    EXPECT_EQ(host::DocumentManager::Get().Current(), sectionA);
}

// On a sloped plan route (with sloped parts drawn on sections) each plan flange is marked as on the
// slope, and the plan pipe at the flange at 850 takes the mean of the flange's level (1100) and
// the level at its other end (an elbow at 1300).
TEST_F(AccompanyingPartsTest, OnASlopedPlanRouteThePipeAtAFlangeTakesTheMeanLevel)
{
    for (const bool onSlope : {true, false}) {
        SCOPED_TRACE(onSlope);
        BuildFlanges(750, 0);
        host::ObjectId pipe;
        {
            const EditLocks locks(*this);
            ASSERT_EQ(DuctCore_SetEntityAttr(planFlanges[1], L"S401", L"1100"), 0);
            pipe = planParts->Piece(L"RT-P01", {855, 0, 0}, {2000, 0, 0}, kPipeKind,
                                    {{L"S401", L"1000"}, {L"S120", L"50"}});
            const host::ObjectId elbow = planParts->PartAt(L"RBL-01", {2000, 0, 0},
                                                           {{2000, 0, 0}}, kPipeKind,
                                                           {{L"S401", L"1300"}});
            (void)planParts->Group(L"*", {planFlanges[1], pipe, elbow});
        }
        MakeCurrent(*sectionA);
        equipment::AccompanyingPartsPairing pairing;
        pairing.sectionItems = sectionFlanges;
        pairing.planItems = planFlanges;
        pairing.onSlope = onSlope;
        {
            const host::DocumentLock lock(*sectionA);
            ASSERT_EQ(equipment::PairAccompanyingParts(pairing).pairs.size(), 2u);
        }
        const host::DocumentLock planLock(*plan);
        EXPECT_EQ(host::WtoF(Attribute(pipe, L"S401")), onSlope ? 1200 : 1000);
        for (const host::ObjectId flange : planFlanges)
            EXPECT_EQ(Attribute(flange, L"$SSP"), onSlope ? L"0" : L"");
    }
}

TEST_F(AccompanyingPartsTest, ListsOfDifferentSizesAreLeftAlone)
{
    BuildFlanges(750, 0);
    planFlanges.pop_back();

    const equipment::AccompanyingPartsPaired paired = Pair();

    EXPECT_TRUE(paired.pairs.empty());
    EXPECT_TRUE(Record(sectionFlanges[0], kPlaneLinkApp).empty());
    EXPECT_TRUE(Record(planFlanges[0], kPlaneLinkApp).empty());
}

}  // namespace
}  // namespace tarvo::testing
