// Named views and viewport configurations: the view they keep, through their DXF fields.
#include "host/db/view_records.h"

#include "host/db/tests/curve_kinds_test_support.h"
#include "host/geom/angles.h"

#include <gtest/gtest.h>

namespace host {
namespace {

ViewRecordParams SampleView()
{
    ViewRecordParams view;
    view.center = {500, 300};
    view.height = 1200;
    view.width = 1800;
    view.direction = Vector3d(1, -1, 1);
    view.lensLengthMm = 35;
    view.frontClip = 40;
    view.backClip = -60;
    view.twistRad = kPi / 4;
    view.viewMode = 1 | 2 | 16;  // perspective, front clipping away from the eye
    return view;
}

template <class Record>
void ExpectViewKept()
{
    Record record;
    ASSERT_EQ(record.SetView(SampleView()), Status::Ok);
    const auto back = test::RoundTrip(record);
    const ViewRecordParams& view = back->View();
    EXPECT_EQ(view.viewMode, 19);
    EXPECT_DOUBLE_EQ(view.height, 1200.0);
    EXPECT_NEAR(view.width, 1800.0, 1e-9);
    EXPECT_DOUBLE_EQ(view.lensLengthMm, 35.0);
    EXPECT_DOUBLE_EQ(view.frontClip, 40.0);
    EXPECT_DOUBLE_EQ(view.backClip, -60.0);
    EXPECT_NEAR(view.twistRad, kPi / 4, 1e-12);
}

TEST(ViewRecords, NamedViewsAndViewportsKeepTheirViewModeThroughDxf)
{
    ExpectViewKept<ViewRecord>();
    ExpectViewKept<ViewportRecord>();
    ViewRecord plain;
    EXPECT_EQ(test::RoundTrip(plain)->View().viewMode, 0) << "no mode bits by default";
}

}  // namespace
}  // namespace host
