// The rack branches and cross on a grid of valid records, in every view, at both project units:
// each call draws, every list keeps the rules every generated list keeps (in plan the connection
// points lie on the outline, in the views they are centres), and each plan's outline bounds the
// area of its arms plus one corner piece R² - πR²/4 per fillet.
#include "ductform/gen/frame.h"
#include "ductform/gen/generators.h"
#include "ductform/gen/rack/rack_kit.h"
#include "ductform/model/groups.h"
#include "ductform/model/library_state.h"
#include "ductform/tests/generator_check.h"
#include "ductform/tests/rack_check.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace {
namespace rack_branch_grid_cases {

namespace dt = ductform::test;
using Record = std::array<double, 8>;

// The widths of a record at unit 1: the run's (or the x arms') and the branch's (or the y arms').
struct Widths {
    double first, second, height;
};

// The plan's area: arms, crossing and fillets, as each code lays them out.
double PlanArea(std::string_view code, const Widths& w, double u)
{
    const double corner = 300 * u * 300 * u * (1 - std::numbers::pi / 4);
    if (code == "LJDF50" || code == "LJDF5A") {
        // The run 2d by 2(450u + a), the branch 2a wide reaching 450u past it.
        return w.first * (900 * u + w.first) + 450 * u * w.first + 2 * corner;
    }
    if (code == "LJDF60" || code == "LJDF6A") {
        const double e = (w.second - 40 * u) / 2;
        return w.first * 2 * (470 * u + e) + w.second * 470 * u + 2 * corner;
    }
    return w.first * (w.second + 900 * u) + 2 * w.second * 470 * u + 4 * corner;
}

Record RecordOf(std::string_view code, const Widths& w)
{
    if (code == "LJDF50" || code == "LJDF5A")
        return {w.first, w.height, w.first, w.height, w.first, w.height};
    if (code == "LJDF60" || code == "LJDF6A")
        return {w.first, w.height, w.second, w.height, w.first, w.height};
    return {w.first, w.height, w.second, w.height, w.first, w.height, w.second, w.height};
}

TEST(RackBranchGrid, EveryViewOfEveryRecordDrawsAndKeepsTheRulesAtBothUnits)
{
    ductform::gen::ScopedLibraryState state;
    struct Code {
        const char* name;
        KXFittingGenerator generator;
    };
    const Code codes[] = {{"LJDF50", &LJDF50}, {"LJDF5A", &LJDF5A}, {"LJDF60", &LJDF60},
                          {"LJDF6A", &LJDF6A}, {"LJDF7B", &LJDF7B}, {"LJDF7C", &LJDF7C}};
    // Narrow and wide, equal and apart, on both sides of each rung-set boundary.
    const Widths grid[] = {
        {300, 300, 100}, {600, 400, 100},  {200, 1000, 60}, {1200, 641, 200},
        {602, 340, 150}, {1000, 341, 100}, {100, 601, 50},  {60, 60, 30},
    };
    for (const Code& code : codes) {
        for (int project : {1, 2}) {
            ductform::ResetLibraryState();
            KXSetProject(project);
            const double u = ductform::ProjectFactor();
            for (const Widths& base : grid) {
                const Widths w{base.first * u, base.second * u, base.height * u};
                const Record r = RecordOf(code.name, w);
                for (std::uint32_t type = 1; type <= 6; ++type) {
                    SCOPED_TRACE(std::string(code.name) + " u " + std::to_string(u) + " " +
                                 std::to_string(w.first) + "/" + std::to_string(w.second) +
                                 " type " + std::to_string(type));
                    dt::GeneratedList g(code.generator, type, r.data());
                    ASSERT_EQ(g.status, 0);
                    dt::CheckOptions options;
                    options.connectionsOnHiding = type <= 2;
                    // A branch less than 20u wider than a multiple of the rung pitch puts the
                    // outer run rungs' outer lines past the run's ends, untrimmed.
                    if (std::string_view(code.name) == "LJDF5A")
                        options.mayStandOutside = {L"N9110", L"N9210"};
                    EXPECT_EQ(dt::CheckGeneratedList(g.list, options), "");
                    if (type > 2)
                        continue;
                    double tolerance = 0;
                    const double analytic = PlanArea(code.name, w, u);
                    EXPECT_NEAR(dt::ExactHidingArea(g.list, 100, &tolerance), analytic,
                                1e-9 * analytic);
                    EXPECT_NEAR(dt::FlattenedHidingArea(g.list, 100), analytic,
                                tolerance + 1e-9 * analytic);
                    EXPECT_EQ(dt::KinksAtArcs(g.list), "");
                }
            }
        }
    }
}

TEST(RackBranchGrid, TheMainPlugInsKindNumbersNameTheBranchAndCrossCodes)
{
    struct Kind {
        int number;
        const char* sideRail;
        const char* rung;
    };
    for (const Kind& k :
         {Kind{4, "LJDF7B", "LJDF7C"}, Kind{5, "LJDF50", "LJDF5A"}, Kind{6, "LJDF60", "LJDF6A"}}) {
        SCOPED_TRACE(k.number);
        const ductform::gen::rack::RackKind* kind = ductform::gen::rack::FindRackKind(k.number);
        ASSERT_NE(kind, nullptr);
        EXPECT_EQ(kind->sideRail, k.sideRail);
        EXPECT_EQ(kind->rung, k.rung);
        for (std::string_view code : {kind->sideRail, kind->rung}) {
            const ductform::gen::FrameRow* row = ductform::gen::FindFrameRow(code);
            ASSERT_NE(row, nullptr);
            EXPECT_EQ(ductform::FindGenerator(code), row->generator);
            // A bad type leaves the caller's pointer; every slot of the record is read.
            EXPECT_FALSE(row->nullOutOnRefusal);
            EXPECT_EQ(row->readFields, (1u << row->recordLength) - 1u);
            EXPECT_EQ(row->connectionCount, k.number == 4 ? 4 : 3);
        }
    }
}

}  // namespace rack_branch_grid_cases
}  // namespace
