// The turn of a fitting joined in a section drawing onto the route it joins.
#include "tarvo/duct/route/route_join_fitting.h"

#include "drag_update_fixture.h"
#include "route_preview_fixture.h"
#include "tarvo/duct/core/whole_degrees.h"
#include "tarvo/duct/route/route_continue_steps.h"
#include "tarvo/common/section/section_control.h"

#include "host/db/database.h"
#include "host/editor/document_manager.h"

#include <gtest/gtest.h>

#include <vector>

namespace tarvo::testing {
namespace {

using host::Point3d;

class RouteJoinFittingTest : public RoutePreviewTest {
protected:
    // The fixture's drawing as a section of a new plan.
    void MakeSection()
    {
        host::Document* plan = host::DocumentManager::Get().Adopt(host::Database::CreateDefault());
        ASSERT_NE(plan, nullptr);
        CSecCtrl::RegisterPlan({plan, {L"A"}, {doc}});
        ASSERT_EQ(host::DocumentManager::Get().SetCurrent(*doc), host::Status::Ok);
        ASSERT_TRUE(CSecCtrl::IsSectionDocument(doc));
    }
    host::ObjectId Straight(const std::wstring& name, Point3d a, Point3d b)
    {
        const Point3d middle{(a.x + b.x) / 2, (a.y + b.y) / 2, 0};
        return duct->Fitting(name, middle, {a, b}, {}, 400, 300, 2500);
    }
};

TEST_F(RouteJoinFittingTest, AFittingOffTheAxesIsTurnedOntoThePieceAboutItsJoint)
{
    struct Case {
        const char* name;
        bool section;
        Point3d far;  // the fitting's second connection point; the first is the joint (1000, y)
        int result;
        int direction;  // of the fitting's connection line afterwards
    };
    const Case cases[] = {
        {"in a plan nothing turns", false, {1000 + 173.2, 100, 0}, 0, 30},
        {"30 degrees off a level piece", true, {1000 + 173.2, 100, 0}, 1, 0},
        {"10 degrees short of the opposite way", true, {1000 - 197, 34.7, 0}, 1, 180},
        {"already on the axes", true, {1000, 200, 0}, 0, 90},
    };
    int index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.section && !CSecCtrl::IsSectionDocument(doc)) {
            ASSERT_NO_FATAL_FAILURE(MakeSection());
        }
        const double y = -50000.0 + 2000.0 * index;
        const std::wstring n = std::to_wstring(index++);
        const host::ObjectId piece = Straight(L"RT-A" + n, {0, y, 0}, {1000, y, 0});
        const host::ObjectId fitting =
            duct->Fitting(L"RBL-A" + n, {1000, y, 0}, {{1000, y, 0}, {c.far.x, y + c.far.y, 0}}, {},
                          400, 300, 2500);
        EXPECT_EQ(DuctCore_AlignSectionFitting(host::ObjectId::kNull, fitting, {piece}), c.result);
        const std::vector<Point3d> points = duct::PartPointsOn(fitting);
        ASSERT_EQ(points.size(), 2u);
        EXPECT_TRUE(NearPoint(points[0], {1000, y, 0}, 0.01)) << "the joint stays";
        EXPECT_EQ(duct::WholeDirectionDegrees(points[0], points[1]), c.direction);
    }
}

}  // namespace
}  // namespace tarvo::testing
