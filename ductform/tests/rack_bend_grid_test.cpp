// The rack bends on a grid of valid records, in every view, at both project units: each call
// draws, and every list keeps the rules every generated list keeps (its connection points lie on
// the outline in plan; in the views the first is the view's centre or lies inside).
#include "ductform/gen/frame.h"
#include "ductform/gen/generators.h"
#include "ductform/model/groups.h"
#include "ductform/model/library_state.h"
#include "ductform/tests/generator_check.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace {

namespace dt = ductform::test;

TEST(RackBendGrid, EveryViewOfEveryRecordDrawsAndKeepsTheRulesAtBothUnits)
{
    ductform::gen::ScopedLibraryState state;
    struct Code {
        const char* name;
        KXFittingGenerator generator;
    };
    const Code codes[] = {
        {"LJDF20", &LJDF20}, {"LJDF2A", &LJDF2A}, {"LJDF29", &LJDF29}, {"LJDF2Z", &LJDF2Z}};
    // W1, H1, W2, H2, angle: equal widths at the angles callers use, and for the right-angle
    // bend unequal widths and heights too.
    const std::array<double, 5> records[] = {
        {300, 100, 300, 100, 90}, {300, 100, 300, 150, 45}, {400, 150, 400, 120, 10},
        {200, 100, 200, 100, 60}, {600, 100, 600, 100, 89}, {1000, 200, 1000, 200, 30},
    };
    const std::array<double, 5> rightAngleOnly[] = {
        {200, 150, 600, 100, 90},
        {1000, 100, 20, 200, 90},
        {400, 100, 330, 100, 90},
    };
    for (const Code& code : codes) {
        std::vector<std::array<double, 5>> grid(std::begin(records), std::end(records));
        if (code.name[5] == '9' || code.name[5] == 'Z')
            grid.insert(grid.end(), std::begin(rightAngleOnly), std::end(rightAngleOnly));
        for (int project : {1, 2}) {
            ductform::ResetLibraryState();
            KXSetProject(project);
            const double u = ductform::ProjectFactor();
            for (const auto& base : grid) {
                std::array<double, 5> r = base;
                for (int i = 0; i < 4; ++i)
                    r[static_cast<std::size_t>(i)] *= u;
                for (std::uint32_t type = 1; type <= 6; ++type) {
                    SCOPED_TRACE(std::string(code.name) + " u " + std::to_string(u) + " " +
                                 std::to_string(r[0]) + "/" + std::to_string(r[2]) + " at " +
                                 std::to_string(r[4]) + " type " + std::to_string(type));
                    dt::GeneratedList g(code.generator, type, r.data());
                    ASSERT_EQ(g.status, 0);
                    dt::CheckOptions options;
                    options.connectionsOnHiding = type <= 2;
                    EXPECT_EQ(dt::CheckGeneratedList(g.list, options), "");
                    EXPECT_EQ(dt::ConnectionPoints(g.list).size(), 2u);
                }
            }
        }
    }
}

}  // namespace
