// A route part placed on a section view drawn inside a plan drawing: the plan part is made in the
// same drawing (no document switch), its angle not turned by the section's plane, its level from
// the drawing-scale formula with the section piece's end heights; both pipes are cut and linked.
#include "tarvo/equipment/engine/section_placement.h"

#include "tarvo/common/section/plan_links.h"
#include "tarvo/app/tests/linked_drawings_fixture.h"
#include "tarvo/equipment/engine/tests/placement_test_parts.h"

#include "hostutil/xdata_core.h"
#include "kxcomn/data/part_blocks.h"

#include "host/db/database.h"
#include "host/db/entities/block_reference.h"

#include <gtest/gtest.h>

namespace tarvo::testing {
namespace {

using host::Point3d;

class SectionViewInPlanTest : public LinkedDrawingsTest {
protected:
    void SetUp() override
    {
        LinkedDrawingsTest::SetUp();
        scaleBefore = 100;
        (void)KxComn_GetScale(&scaleBefore);
    }
    void TearDown() override
    {
        KxComn_SetScale(scaleBefore);
        LinkedDrawingsTest::TearDown();
    }
    double scaleBefore = 100;
};

TEST_F(SectionViewInPlanTest, ThePlanPartIsMadeInTheSameDrawingAtTheLevelTheDrawingScaleGives)
{
    KxComn_SetScale(50);  // factor 0.625
    const host::DocumentLock lock(*plan);
    // A plan pipe running up the drawing and its section view on plane D drawn at y 5000, ending
    // at an elbow of level 1200 on the left and one of no level on the right.
    const host::ObjectId planPipe =
        planParts->Piece(L"RT-P01", {500, 0, 0}, {500, 2000, 0}, kPipeKind,
                         {{L"S401", L"1000"}, {L"S120", L"50"}});
    const host::ObjectId planGroup = planParts->Group(L"*", {planPipe});
    const host::ObjectId viewPipe =
        planParts->Piece(L"RT-SEC01", {0, 5000, 0}, {2000, 5000, 0}, kPipeKind,
                         {{L"S401", L"1000"}, {L"S120", L"50"}, {L"S122", L"100"}});
    const host::ObjectId leftEnd =
        planParts->PartAt(L"RBL-01", {0, 5000, 0}, {{0, 5000, 0}}, kPipeKind, {{L"S401", L"1200"}});
    const host::ObjectId rightEnd =
        planParts->PartAt(L"RBL-02", {2000, 5000, 0}, {{2000, 5000, 0}}, kPipeKind);
    (void)planParts->Group(L"*", {leftEnd, viewPipe, rightEnd});
    ASSERT_EQ(hostutil::WriteXDataStrings(viewPipe, kPlaneLinkApp,
                                          {KxceComn_GetHandleStringById(planPipe), L"D"}),
              hostutil::XDataWrite::Written);
    ASSERT_EQ(KxceComn_SetPlane(viewPipe, planPipe, nullptr, kPlaneLinkApp), 0);
    const host::ObjectId viewValve = planParts->PartAt(
        L"RBV-V01", {800, 5000, 0}, {{750, 5000, 0}, {850, 5000, 0}}, kPipeKind,
        {{L"S401", L"1000"}, {L"S120", L"50"}});
    ASSERT_EQ(host::DocumentManager::Get().Current(), plan);

    equipment::SectionPlacementRequest request;
    request.sectionPiece = viewPipe;
    request.sectionPart = viewValve;
    request.viewCode = L"03";
    request.planAngleDeg = 30;
    host::Document* madeIn = nullptr;
    equipment::PlanPartSpec made;
    request.makePlanPart = [&](const equipment::PlanPartSpec& spec) {
        madeIn = host::DocumentManager::Get().Current();
        made = spec;
        return planParts->PartAt(L"RBV-V01", spec.position,
                                 {{spec.position.x, spec.position.y - 50, 0},
                                  {spec.position.x, spec.position.y + 50, 0}},
                                 kPipeKind, {{L"S401", L"0"}});
    };
    const equipment::SectionPlacementResult result = equipment::PlaceRoutePartOnSection(request);

    ASSERT_EQ(result.outcome, equipment::SectionPlacementOutcome::Placed);
    EXPECT_EQ(madeIn, plan) << "no document switch";
    EXPECT_DOUBLE_EQ(made.rotationDeg, 30.0) << "a section drawing's plane D would turn it to 300";
    EXPECT_LT(made.position.DistanceTo({500, 800, 0}), 1e-9);
    // 5000 - 0.625 * 5000 + min(1200, 5000 - 100 / 2)
    EXPECT_EQ(Attribute(result.planPart, L"S401"), L"3075");
    ASSERT_EQ(result.sectionPieces.size(), 2u);
    ASSERT_EQ(result.planPieces.size(), 2u);
    EXPECT_TRUE(InGroup(result.planPart, planGroup));
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(PlaneHandleOf(result.planPieces[i]),
                  KxceComn_GetHandleStringById(result.sectionPieces[i]));
        EXPECT_EQ(PlaneHandleOf(result.sectionPieces[i]),
                  KxceComn_GetHandleStringById(result.planPieces[i]));
    }
    EXPECT_EQ(PlaneHandleOf(viewValve), KxceComn_GetHandleStringById(result.planPart));
    EXPECT_EQ(host::DocumentManager::Get().Current(), plan);
    EXPECT_EQ(sectionA->CurrentLock(), host::LockMode::NotLocked);
}

}  // namespace
}  // namespace tarvo::testing
