// A drag sample of the rectangular-duct edit reshapes the preview of an adjustable fitting at the
// moving piece through the fitting regeneration: a tee whose size changed stays at the old end,
// the drawing part keeps its list until the values the sample computed are replayed into it.
#include "tarvo/routeedit/edit/drag_move_step.h"

#include "hostutil/drag/drag.h"
#include "hostutil/xdata_core.h"
#include "tarvo/app/tests/route_drawing_fixture.h"
#include "tarvo/routeedit/edit/fitting_param_regen.h"
#include "tarvo/routeedit/edit/route_edit_drag.h"
#include "tarvo/routeedit/edit/route_edit_model.h"
#include "tarvo/routeedit/edit/route_edit_model_build.h"
#include "tarvo/duct/core/route_edit_state.h"
#include "tarvo/duct/state/duct_engine_state.h"
#include "tarvo/flexduct/kduct/kduct_state.h"

#include "host/db/entities/block_reference.h"

#include <gtest/gtest.h>

namespace tarvo::testing {
namespace {

using host::Point3d;

class AdjustableFittingDragTest : public RouteDrawingTest {
protected:
    void TearDown() override
    {
        if (started)
            drag.RemoveAll(1);
        routeedit::ResetRouteEditState();
        RouteDrawingTest::TearDown();
    }
    // P runs along x from an elbow at the origin to the fitting at (1000, 0), F goes up from it.
    void Build(const host::StringList& parameters)
    {
        e1 = builder->PartAt(L"RBL-001", {0, 0, 0}, {{0, 50, 0}, {50, 0, 0}}, 1);
        const host::ObjectId up = builder->Piece(L"RT-001", {0, 50, 0}, {0, 1000, 0}, 1);
        p = builder->Piece(L"RT-001", {50, 0, 0}, {950, 0, 0}, 1);
        fitting = builder->PartAt(L"RBTS-001", {1000, 0, 0}, {{950, 0, 0}, {1000, 50, 0}}, 1);
        const host::ObjectId f = builder->Piece(L"RT-001", {1000, 50, 0}, {1000, 1000, 0}, 1);
        group = builder->Group(L"*", {up, e1, p, fitting, f});
        ASSERT_EQ(hostutil::WriteXDataStrings(fitting, L"KX_DUCTPARA", parameters),
                  hostutil::XDataWrite::Written);
    }
    void Start()
    {
        routeedit::RouteEditStateValue().basePoint = {500, 0, 0};
        routeedit::RouteEditStateValue().pickedRouteKind = 1;
        routeedit::RouteEditMotion motion{};
        ASSERT_EQ(routeedit::BuildRouteEditModel(1, group, p, 1, drag, model, motion), 0);
        started = true;
        drag.Data().drag = &drag;
        drag.Data().userData = &model;
    }
    void Sample(const Point3d& cursor)
    {
        drag.Data().point = cursor;
        routeedit::RouteEdit_OnDragMove(&drag.Data());
    }
    Point3d FittingPreviewAt()
    {
        for (const auto& record : model.parts)
            if (record->part == fitting)
                if (auto* preview = host::Cast<host::BlockReference>(
                        drag.At(static_cast<int>(record->previewIndex))))
                    return preview->Position();
        ADD_FAILURE() << "no preview of the fitting";
        return {};
    }
    host::StringList Parameters() const
    {
        return hostutil::XDataStrings(fitting, L"KX_DUCTPARA").value_or(host::StringList());
    }

    host::ObjectId e1, p, fitting, group;
    CDrag drag;
    routeedit::RouteEditModel model;
    bool started = false;
};

TEST_F(AdjustableFittingDragTest, ATeeWhoseSizeChangesStaysAtTheOldEndAndOnlyThePreviewMoves)
{
    const host::StringList parameters{L"複線PG:LJD140", L"VsNo:1", L"複線角度:90", L"S3:500"};
    Build(parameters);
    Start();
    routeedit::RouteEditStateValue().editChoice = 1;  // the samples of the rectangular-duct edit
    Sample({620, 300, 0});
    // The piece meets the tee's first point (end kind 0); P runs at 0, the tee at 90: S3 grows
    // by the 300 the tee slid, and the tee stays where it was.
    EXPECT_NEAR(FittingPreviewAt().DistanceTo({1000, 0, 0}), 0.0, 1e-6);
    EXPECT_EQ(Parameters(), parameters) << "the drawing part is not touched while dragging";
    EXPECT_EQ(routeedit::RouteEditStateValue().fittingSlot, 1);

    // Replayed into the drawing part, the sample's values give the new size.
    routeedit::RouteEditStateValue().fittingSlot = 0;
    routeedit::FittingRegeneration accept;
    accept.fitting = fitting;
    accept.firstPart = p;
    accept.secondPart = group;
    routeedit::RegenerateFittingParams(accept, true);
    EXPECT_EQ(Parameters()[3], L"S3:800.000000");
}

TEST_F(AdjustableFittingDragTest, ACancelledEditLeavesTheSymbolsDisplayFactorsAsTheyWere)
{
    // The drawing's factors (a 1:50 plan); the arm workers draw the samples at scale 1.
    duct::DuctEngine().route.DisplayFactor = duct::DuctEngine().route.SavedDisplayFactor = 0.5;
    duct::flex::KDuctEngine().displayFactor = duct::flex::KDuctEngine().savedDisplayFactor = 0.5;
    Build({L"複線PG:LJD140", L"VsNo:1", L"複線角度:90", L"S3:500"});
    Start();
    routeedit::RouteEditStateValue().editChoice = 1;
    Sample({620, 300, 0});
    EXPECT_EQ(duct::DuctEngine().route.DisplayFactor, 1.0) << "the sample drew at scale 1";
    EXPECT_EQ(routeedit::RouteEdit_OnDragCancel(&drag.Data()), 0);
    started = false;  // the cancel removed the previews
    EXPECT_EQ(duct::DuctEngine().route.DisplayFactor, 0.5);
    EXPECT_EQ(duct::flex::KDuctEngine().displayFactor, 0.5);
}

TEST_F(AdjustableFittingDragTest, OutsideTheRectangularDuctEditTheTeeSlidesLikeAnyPart)
{
    Build({L"複線PG:LJD140", L"VsNo:1", L"複線角度:90", L"S3:500"});
    Start();
    Sample({620, 300, 0});
    EXPECT_NEAR(FittingPreviewAt().DistanceTo({1000, 300, 0}), 0.0, 1e-6);
    EXPECT_EQ(routeedit::RouteEditStateValue().fittingSlot, 0);
}

}  // namespace
}  // namespace tarvo::testing
