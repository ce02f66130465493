// Every family behind the engine's calculator seam on every path of its dispatch: with the
// recording generators drawing, refusing and throwing (the groups come back only when drawn and
// are freed by the writers' guard; the run is clean under the leak checker), and once through
// the shape library's own generators, whose fittings carry a connection point per end.
#include "fake_fitting_generators.h"
#include "tarvo/app/tests/tarvo_fixture.h"
#include "tarvo/duct/core/fitting_size_set.h"
#include "tarvo/duct/fitting/engine_fitting_calculator.h"
#include "tarvo/duct/fitting/fitting_calc_contract.h"
#include "tarvo/duct/fitting/fitting_dispatch.h"
#include "tarvo/duct/symbols/fitting_group_helpers.h"

#include "ductform/model/entity_model.h"
#include "host/geom/point_vector.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace tarvo::testing {
namespace {

using duct::FittingCalculator;
using duct::FittingGeometry;
using tarvo_test::FakeFittingGenerators;

// One fitting of a family, asked of the calculator as a writer asks it.
struct FamilyCall {
    const char* name;
    int ends;  // connection points of the drawn fitting
    std::function<void(FittingCalculator&, FittingGeometry&)> ask;
    // The family's answer when drawn: the dispatch's result, except where the family says
    // otherwise (the route tee's side, the 45-degree elbow's kind, the hand-over's -1).
    int drawnResult = duct::kShapeDrawn;
    // The round LJD461 keeps its side when its generator fails.
    bool keepsSideOnFailure = false;
};

std::vector<FamilyCall> Families()
{
    using C = FittingCalculator;
    using G = FittingGeometry;
    return {
        {"plan elbow", 2, [](C& c, G& g) { double a = 0.0, b = 90.0; c.CalcElbowGeometry(1, 0, a, b, g); }},
        {"round plan elbow", 2, [](C& c, G& g) { double a = 0.0, b = 270.0; c.CalcElbowGeometry(0, 1, a, b, g); }},
        {"side-view elbow", 2, [](C& c, G& g) { c.CalcElbowGeometryEx(1, 0, 0, 0, g); }},
        {"incline elbow", 2, [](C& c, G& g) { double a = 0.0; c.CalcInclineUpElbowGeometry(1, 0, 0, a, 0, 0, g); }},
        {"45-degree elbow", 2, [](C& c, G& g) { double a = 0.0; c.Calc45ElbowGeometry(1, 0, 0, 0, 0, 30.0, 210.0, a, 1, g); }, 5},
        {"X elbow", 2, [](C& c, G& g) { c.CalcXYElbowGeometry(0, 0, 1, 0, 0, 0.0, 270.0, 0, g); }},
        {"Y elbow", 2, [](C& c, G& g) { c.CalcXYElbowGeometry(0, 0, 0, 0, 1, 0.0, 270.0, 0, g); }},
        {"direct tee", 3, [](C& c, G& g) { double a = 0.0, b = 180.0, d = 90.0; c.CalcTeeGeometry(1, 0, 0, 1, a, b, d, 0, 0, 0, g); }},
        {"split tee", 3, [](C& c, G& g) { double a = 0.0, b = 90.0, d = 180.0; c.CalcTeeGeometry(1, 1, 0, 1, a, b, d, 0, 0, 0, g); }},
        {"split right-angle tee", 3, [](C& c, G& g) { double a = 0.0, b = 90.0, d = 180.0; c.CalcTeeGeometry(1, 1, 0, 1, a, b, d, 0, 2, 0, g); }},
        {"round-branch tee", 3, [](C& c, G& g) { double a = 0.0, b = 90.0, d = 180.0; c.CalcTeeGeometry(1, 0, 0, 1, a, b, d, 1, 0, 0, g); }},
        {"round tee of style 1", 3, [](C& c, G& g) { double a = 0.0, b = 90.0, d = 180.0; c.CalcTeeGeometry(0, 0, 0, 1, a, b, d, 0, 0, 1, g); }, duct::kShapeDrawn, true},
        {"round tee", 3, [](C& c, G& g) { double a = 0.0, b = 90.0, d = 180.0; c.CalcTeeGeometry(0, 0, 0, 1, a, b, d, 0, 0, 0, g); }},
        {"round cross", 4, [](C& c, G& g) { double a = 0.0, b = 90.0, d = 180.0, e = 270.0; c.CalcCrossGeometry(0, 0, 0, a, b, d, e, g); }},
        {"X tee", 3, [](C& c, G& g) { c.CalcXTeeGeometry(0, 0, 0, 0, 0, 0.0, 90.0, 180.0, 0, g); }},
        {"round riser tee", 3, [](C& c, G& g) { double a = 0.0; int s = 0; c.CalcRiserDownTeeGeometry(0, 0, 0, 0, a, 0, 0, 0, s, g); }},
        {"direct riser tee", 3, [](C& c, G& g) { double a = 0.0; int s = 0; c.CalcRiserUpTeeGeometry(1, 0, 0, 1, a, 0, 0, 0, s, g); }},
        {"riser tee handed to the incline elbow", 2, [](C& c, G& g) { double a = 0.0; int s = 0; c.CalcRiserDownTeeGeometry(0, 0, 0, 1, a, 0, 0, 0, s, g); }, duct::kArmsRejected},
        {"route tee", 3, [](C& c, G& g) { double a = 0.0; c.CalcRouteTeeGeometry(1, 0, 0, 1, a, g); }, 3},
        {"reducer", 2, [](C& c, G& g) { int r = 0; c.CalcHopperGeometry(1, r, 0, 1, 0, 0.0, 0.0, g); }},
        {"round reducer", 2, [](C& c, G& g) { int r = 0; c.CalcHopperGeometry(0, r, 0, 0, 0, 0.0, 0.0, g); }},
        {"offset", 2, [](C& c, G& g) { int r = 0; c.CalcSModelGeometry(1, r, 0, 0, g); }},
        {"transition", 2, [](C& c, G& g) { c.CalcSquareCircleGeometry(0, 0, 0, 0, 0, g); }},
        {"round-first transition", 2, [](C& c, G& g) { c.CalcSquareCircleGeometry(1, 0, 1, 0, 0, g); }},
    };
}

class EngineCalculatorPaths : public TarvoTest {
protected:
    void SetUp() override
    {
        TarvoTest::SetUp();
        // 400 x 300 (D 300) before the fitting, 300 x 250 (D 200) after it.
        DuctCore_SetSizeSetA(400.0, 300.0, 300.0);
        DuctCore_SetSizeSetB(300.0, 250.0, 200.0);
    }
};

// Three nodes, so that a list freed only in part leaks.
KXGroup* ThreeNodes()
{
    KXGroup* head = nullptr;
    for (int i = 0; i < 3; ++i) {
        KXEntity point{};
        point.kind = ductform::kKindPoint;
        KXGroup* appended = KXGrpAppendEntity(head, &point);
        if (head == nullptr)
            head = appended;
    }
    return head;
}

TEST_F(EngineCalculatorPaths, EveryFamilyKeepsItsGroupsOnlyWhenDrawn)
{
    using Answer = FakeFittingGenerators::Answer;
    const std::shared_ptr<FakeFittingGenerators> fake = FakeFittingGenerators::Install();
    fake->fallback.groups = ThreeNodes;
    const struct {
        const char* name;
        Answer answer;
    } answers[] = {{"drawn", Answer::Drawn}, {"refused", Answer::Refused},
                   {"throwing", Answer::Throws}};
    for (const FamilyCall& family : Families()) {
        for (const auto& answer : answers) {
            SCOPED_TRACE(std::string(family.name) + ", generator " + answer.name);
            fake->fallback.answer = answer.answer;
            fake->calls.clear();
            FittingGeometry geometry;
            {
                duct::GeometryGroupsGuard freeGroups(geometry);
                family.ask(duct::CurrentFittingCalculator(), geometry);
                EXPECT_EQ(1u, fake->calls.size());
                const bool drawn = answer.answer == Answer::Drawn;
                EXPECT_EQ(drawn, geometry.groups != nullptr);
                if (drawn) {
                    EXPECT_EQ(family.drawnResult, geometry.result);
                    EXPECT_NE(duct::kNoFitting, geometry.type);
                } else {
                    // The families that answer a kind or side answer 0 (none) here.
                    if (family.drawnResult == duct::kShapeDrawn) {
                        EXPECT_NE(duct::kShapeDrawn, geometry.result);
                    }
                    EXPECT_EQ(family.keepsSideOnFailure ? 1 : duct::kNoFitting, geometry.type);
                }
                // A second question on the same geometry frees what the first left there.
                family.ask(duct::CurrentFittingCalculator(), geometry);
            }
            EXPECT_EQ(nullptr, geometry.groups);
        }
    }
}

TEST_F(EngineCalculatorPaths, TheShapeLibraryDrawsEveryFamilyWithAPointPerEnd)
{
    // No recording fake: the dispatch calls the shape library's generators.
    for (const FamilyCall& family : Families()) {
        SCOPED_TRACE(family.name);
        FittingGeometry geometry;
        duct::GeometryGroupsGuard freeGroups(geometry);
        family.ask(duct::CurrentFittingCalculator(), geometry);
        EXPECT_EQ(family.drawnResult, geometry.result);
        ASSERT_NE(nullptr, geometry.groups);
        std::vector<host::Point3d> points;
        EXPECT_EQ(0, DuctCore_GetGroupConnectPoints(geometry.groups, points));
        EXPECT_EQ(static_cast<std::size_t>(family.ends), points.size());
    }
}

}  // namespace
}  // namespace tarvo::testing
