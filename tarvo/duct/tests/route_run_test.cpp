// The run of route parts a part belongs to, and the annotation entities among its members.
#include "tarvo/routeedit/route_run.h"

#include "kxcomn/data/layer_names.h"
#include "tarvo/app/tests/route_drawing_fixture.h"

#include "host/base/text.h"

#include <gtest/gtest.h>

namespace tarvo::testing {
namespace {

class RouteRunTest : public RouteDrawingTest {
protected:
    host::ObjectId PartOn(const std::wstring& layer, double x)
    {
        kxcomn_test::PartSpec spec;
        spec.name = L"RT-001";
        spec.at = {x, 0, 0};
        spec.layer = layer;
        spec.linkKind = 2;
        return builder->Place(spec);
    }
};

TEST_F(RouteRunTest, TheRunIsThePartsRouteGroup)
{
    const host::ObjectId part = PartOn(L"0", 0), next = PartOn(L"0", 300);
    (void)builder->Group(L"*", {part, next});
    host::Point3d origin(-1, -1, -1);
    host::ObjectIdList members{part};
    std::vector<host::Point3d> points{{9, 9, 9}};
    ASSERT_EQ(CollectRouteRun(next, origin, members, points), 0);
    EXPECT_EQ(origin.DistanceTo({300, 0, 0}), 0.0);
    EXPECT_EQ(members, (host::ObjectIdList{part, next}));
    ASSERT_EQ(points.size(), 2u);
    EXPECT_EQ(points[0].DistanceTo({0, 0, 0}), 0.0);
    EXPECT_EQ(points[1].DistanceTo({300, 0, 0}), 0.0);

    origin = host::Point3d(-1, -1, -1);
    EXPECT_EQ(CollectRouteRun(host::ObjectId(), origin, members, points), -1);
    EXPECT_TRUE(members.empty());
    EXPECT_TRUE(points.empty());
    EXPECT_EQ(origin.x, -1.0) << "unchanged";
}

TEST_F(RouteRunTest, AnnotationEntitiesAreThoseOnAnAnnotationLayer)
{
    const host::ObjectIdList ids{PartOn(KXANNOSIZE_LAYER, 0),
                                 PartOn(host::ToLowerAscii(KXANNOFL_LAYER), 100),
                                 PartOn(KXANNOVARIOUS_LAYER, 200), PartOn(KXANNO_LAYER, 300),
                                 PartOn(L"0", 400), PartOn(KXCONECT_LAYER, 500), host::ObjectId()};
    EXPECT_EQ(CountAnnotationEntities(ids), 4);
    EXPECT_EQ(CountAnnotationEntities(host::ObjectIdList{}), 0);
}

}  // namespace
}  // namespace tarvo::testing
