// The box a part without a 3D model is exported as: its plan extents, its cross size about its
// height, and the plans and sizes that give no box.
#include "AddIn/KXIfc/export/modelless_parts.h"

#include <gtest/gtest.h>

namespace {

TEST(ModellessBoxTest, ThePlanExtentsAndTheCrossSizeAboutTheHeight)
{
    struct Case {
        const char* what;
        double minX, minY, maxX, maxY, height, size;
        std::optional<kxifc::PartBox> box;
    };
    using Box = kxifc::PartBox;
    const std::vector<Case> cases = {
        {"a fitting's plan, its size about its height", 100, 200, 400, 500, 2500, 50,
         Box{100, 200, 2475, 300, 300, 50}},
        {"no size: the plan's smaller side", 0, 0, 300, 100, 1000, 0,
         Box{0, 0, 950, 300, 100, 100}},
        {"a plan drawn as a line: as wide as high", 0, 0, 1000, 0, 2500, 60,
         Box{0, -30, 2470, 1000, 60, 60}},
        {"a line and no size: the line's length", 0, 0, 0, 80, 0, 0, Box{-40, 0, -40, 80, 80, 80}},
        {"a point and no size: nothing", 5, 5, 5, 5, 2500, 0, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto box = kxifc::ModellessBox(c.minX, c.minY, c.maxX, c.maxY, c.height, c.size);
        ASSERT_EQ(box.has_value(), c.box.has_value());
        if (!box)
            continue;
        EXPECT_DOUBLE_EQ(box->x, c.box->x);
        EXPECT_DOUBLE_EQ(box->y, c.box->y);
        EXPECT_DOUBLE_EQ(box->z, c.box->z);
        EXPECT_DOUBLE_EQ(box->dx, c.box->dx);
        EXPECT_DOUBLE_EQ(box->dy, c.box->dy);
        EXPECT_DOUBLE_EQ(box->dz, c.box->dz);
    }
}

}  // namespace
