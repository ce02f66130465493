// Accepting the rectangular-duct edit gives an adjustable fitting at the moving piece the values
// the drag worked out: an LJD140 tee whose size grew by the distance it slid keeps its place and
// takes the new S3; outside the rectangular-duct edit it only moves.
#include "tarvo/routeedit/edit/route_edit_accept.h"

#include "hostutil/drag/drag.h"
#include "hostutil/xdata_core.h"
#include "tarvo/common/routines/part_reads.h"
#include "tarvo/app/tests/route_drawing_fixture.h"
#include "tarvo/routeedit/edit/route_edit_drag.h"
#include "tarvo/routeedit/edit/route_edit_model.h"
#include "tarvo/routeedit/edit/route_edit_model_build.h"
#include "tarvo/duct/core/route_edit_state.h"

#include <gtest/gtest.h>

namespace tarvo::testing {
namespace {

using host::Point3d;

class RouteEditAcceptFittingTest : public RouteDrawingTest {
protected:
    void TearDown() override
    {
        drag.RemoveAll(1);
        routeedit::ResetRouteEditState();
        RouteDrawingTest::TearDown();
    }
    CDrag drag;
    routeedit::RouteEditModel model;
};

TEST_F(RouteEditAcceptFittingTest, TheTeeTakesTheSizeTheDragWorkedOut)
{
    struct Case {
        const char* name;
        int editChoice;
        Point3d teeAt;
        const wchar_t* size;
    };
    const Case cases[] = {{"rectangular-duct edit", 1, {1000, 0, 0}, L"S3:800.000000"},
                          {"ordinary edit", 0, {1000, 300, 0}, L"S3:500"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        drag.RemoveAll(1);
        model = routeedit::RouteEditModel();
        routeedit::ResetRouteEditState();
        // P runs along x from an elbow at the origin to the tee at (1000, 0), F goes up from it.
        const host::ObjectId e1 = builder->PartAt(L"RBL-001", {0, 0, 0}, {{0, 50, 0}, {50, 0, 0}}, 1);
        const host::ObjectId up = builder->Piece(L"RT-001", {0, 50, 0}, {0, 1000, 0}, 1);
        const host::ObjectId p = builder->Piece(L"RT-001", {50, 0, 0}, {950, 0, 0}, 1);
        const host::ObjectId tee =
            builder->PartAt(L"RBTS-001", {1000, 0, 0}, {{950, 0, 0}, {1000, 50, 0}}, 1);
        const host::ObjectId f = builder->Piece(L"RT-001", {1000, 50, 0}, {1000, 1000, 0}, 1);
        const host::ObjectId group = builder->Group(L"*", {up, e1, p, tee, f});
        const host::StringList parameters{L"複線PG:LJD140", L"VsNo:1", L"複線角度:90", L"S3:500"};
        ASSERT_EQ(hostutil::WriteXDataStrings(tee, L"KX_DUCTPARA", parameters),
                  hostutil::XDataWrite::Written);
        routeedit::RouteEditState& state = routeedit::RouteEditStateValue();
        state.basePoint = {500, 0, 0};
        state.pickedRouteKind = 1;
        state.pickedParts = {p};
        routeedit::RouteEditMotion motion{};
        ASSERT_EQ(routeedit::BuildRouteEditModel(1, group, p, 1, drag, model, motion), 0);
        state.editChoice = c.editChoice;
        dragdata& data = drag.Data();
        data.drag = &drag;
        data.userData = &model;
        data.point = {620, 300, 0};
        routeedit::RouteEdit_OnDragMove(&data);

        ASSERT_EQ(routeedit::RouteEdit_OnDragAccept(&data), 0);
        EXPECT_NEAR(tarvo::InsertionPointOf(tee).DistanceTo(c.teeAt), 0.0, 1e-6);
        const host::StringList after =
            hostutil::XDataStrings(tee, L"KX_DUCTPARA").value_or(host::StringList());
        ASSERT_EQ(after.size(), parameters.size());
        EXPECT_EQ(after[3], c.size);
    }
}

}  // namespace
}  // namespace tarvo::testing
