// The larger project unit: where a generator's fixed lengths (margins, hatch spacings) follow the
// project unit factor, the record ten times larger under factor 10 draws the same picture ten
// times larger, node for node.
#include "ductform/gen/generators.h"
#include "ductform/model/entity_model.h"
#include "ductform/model/library_state.h"
#include "ductform/tests/generator_check.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace {

namespace dt = ductform::test;

struct ScaledCase {
    const char* code;
    std::vector<std::uint32_t> types;
    std::array<double, 8> record;
    std::array<bool, 8> length;  // the positions that are lengths (the others are switches)
};

TEST(GeneratorScaling, TenfoldRecordUnderTheLargerUnitIsTheTenfoldPicture)
{
    constexpr std::array<bool, 8> kAll{true, true, true, true, true, true, true, true};
    constexpr std::array<bool, 8> kSleeve{true, true, true, true, true, true, false, false};
    const ScaledCase cases[] = {
        {"D001",
         {1, 2, 3, 4, 5, 6},
         {1, 0, 1, 200, 0, 20, 5, 0},
         {false, false, false, true, true, true, true, false}},
        {"D001",
         {3, 5},
         {1, 1, 1, 400, 200, 10, 5, 0},
         {false, false, false, true, true, true, true, false}},
        {"LJD113", {1, 2}, {400, 300, 400, 300, 500, 300, 500, 0}, kAll},
        {"LJD113", {3, 4}, {400, 300, 400, 300, 300, 0, 0, 0}, kAll},
        // The bends' radii follow the duct height where the lengths leave room for them.
        {"LJD113", {5, 6}, {400, 300, 400, 300, 300, 1000, 300, 1000}, kAll},
        {"LJD116", {1, 2, 3, 4, 5, 6}, {1000, 500, 1000, 500, 300, 30, 0, 1}, kSleeve},
        {"LJD117", {1, 2, 3, 4, 5, 6}, {1000, 500, 1000, 500, 300, 30, 0, 2}, kSleeve},
        {"LJD118", {1, 2, 3, 4, 5, 6}, {1000, 500, 1000, 500, 300, 30, 0, 1}, kSleeve},
        {"LJD119", {1, 2, 3, 4, 5, 6}, {1000, 500, 1000, 500, 300, 30, 0, 1}, kSleeve},
        {"LJD11A", {1, 2, 3, 4, 5, 6}, {1000, 500, 1000, 500, 300, 30, 0, 0.5}, kSleeve},
        {"LJD11B", {1, 2, 3, 4, 5, 6}, {1000, 500, 1000, 500, 300, 30, 0, 1}, kSleeve},
    };
    int compared = 0;
    for (const ScaledCase& c : cases) {
        const KXFittingGenerator generator = ductform::FindGenerator(c.code);
        ASSERT_NE(generator, nullptr) << c.code;
        std::array<double, 8> large = c.record;
        for (std::size_t i = 0; i < large.size(); ++i) {
            if (c.length[i])
                large[i] *= 10;
        }
        for (std::uint32_t type : c.types) {
            KXSetProject(1);
            dt::GeneratedList small(generator, type, c.record.data());
            KXSetProject(2);
            dt::GeneratedList big(generator, type, large.data());
            ASSERT_EQ(small.status, 0) << c.code << " " << type;
            ASSERT_EQ(big.status, 0) << c.code << " " << type;
            EXPECT_EQ(dt::CompareMapped(small.list, big.list, 10, 10), "") << c.code << " " << type;
            ++compared;
        }
    }
    EXPECT_EQ(compared, 6 + 2 + 2 + 2 + 2 + 6 * 6);

    // The dampers keep their boxes at fixed sizes, so their pictures do not scale.
    const std::array<double, 8> damper{400, 300, 400, 300, 600, 40, 50, 0};
    const std::array<double, 8> damperLarge{4000, 3000, 4000, 3000, 6000, 400, 500, 0};
    KXSetProject(1);
    dt::GeneratedList small(&LMDP001, 1, damper.data());
    KXSetProject(2);
    dt::GeneratedList big(&LMDP001, 1, damperLarge.data());
    EXPECT_NE(dt::CompareMapped(small.list, big.list, 10, 10), "");
}

}  // namespace
