/*
 * Checks that a bitmap registered for a module under an id loads back equal, that a later
 * registration replaces it, and that an empty module handle or an empty bitmap is refused.
 */
#include "host/ui/module_bitmaps.h"

#include <gtest/gtest.h>

namespace host::test {
namespace {

TEST(ModuleBitmaps, ModulesCarryTheirBitmapsById)
{
    const ModuleHandle module = ThisModule();
    Bitmap strip(32, 16, Rgba{255, 0, 255, 255});
    // One odd pixel off the diagonal lets the equality check notice swapped axes.
    strip.Set(3, 4, Rgba{1, 2, 3, 255});
    EXPECT_TRUE(RegisterModuleBitmap(module, 200, strip));
    const auto loaded = LoadModuleBitmap(module, 200);
    ASSERT_TRUE(loaded.has_value());
    EXPECT_EQ(*loaded, strip);
    EXPECT_FALSE(LoadModuleBitmap(module, 201).has_value());
    EXPECT_FALSE(RegisterModuleBitmap({}, 200, strip));
    EXPECT_FALSE(RegisterModuleBitmap(module, 202, Bitmap()));
    EXPECT_FALSE(LoadModuleBitmap(module, 202).has_value());
    // A second registration replaces the first.
    EXPECT_TRUE(RegisterModuleBitmap(module, 200, Bitmap(16, 16)));
    EXPECT_EQ(LoadModuleBitmap(module, 200)->Width(), 16);
}

}  // namespace
}  // namespace host::test
