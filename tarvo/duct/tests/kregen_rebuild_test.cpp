// The rebuild path of the flexible-duct fitting blocks: groups appended and arm ends taken from
// the connection points found, turned by the rotation; the fallback without groups; the origin
// reset and the side re-layering; and the branch fitting's rebuilder over the fake generators.
#include "tarvo/flexduct/kduct/kregen_rebuild.h"

#include "fake_fitting_generators.h"
#include "group_list_builder.h"
#include "plan_drawer_fixture.h"
#include "shape_group_ports.h"
#include "tarvo/flexduct/kduct/kduct_state.h"

#include "kxcomn/data/layer_names.h"

#include "host/db/block_record.h"
#include "host/db/open.h"
#include "host/geom/point_vector.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

namespace tarvo::testing {
namespace {

namespace flex = duct::flex;
using Kind = DrawnEntity::Kind;

// Groups: one line and connection points at the ports.
KXGroup* PortGroups(const std::vector<host::Point3d>& ports)
{
    return OutlineWithPorts(ports);
}

class KRegenRebuild : public PlanDrawerTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(PlanDrawerTest::SetUp());
        flex::KDuctEngine().symbolLength = 200.0;
        ASSERT_NO_FATAL_FAILURE(NewBlock());
    }
    int Rebuild(const flex::RegenRebuildSteps& steps, std::span<host::Point3d> local,
                double& rotationDeg)
    {
        int result = 99;
        DrawInto([&](host::BlockRecord& block) {
            result = flex::RebuildFromGroups(block, steps, local, rotationDeg);
        });
        return result;
    }
};

TEST_F(KRegenRebuild, ArmEndsComeFromTheFoundPointsTurnedByTheRotation)
{
    const std::vector<host::Point3d> ports = {{-200, 0, 0}, {0, 0, 0}, {0, 200, 0}};
    struct Row {
        const char* name;
        double calculatedDeg;
        double reportedDeg;
        host::Point3d arm1, arm2;
    };
    const Row rows[] = {
        {"no rotation", 0.0, 180.0, {-200, 0, 0}, {0, 0, 0}},
        // The end at the centre stays there.
        {"a quarter turn, reported plus 180", 90.0, 270.0, {0, -200, 0}, {0, 0, 0}},
        {"a half turn", 180.0, 0.0, {200, 0, 0}, {0, 0, 0}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ASSERT_NO_FATAL_FAILURE(NewBlock());
        flex::RegenRebuildSteps steps;
        steps.calculate = [&](double& deg) {
            deg = row.calculatedDeg;
            return PortGroups(ports);
        };
        steps.takeArms = [](const std::vector<host::Point3d>& points,
                            std::span<host::Point3d> local) {
            if (points.size() < 2)
                return;
            local[0] = points[0];
            local[1] = points[1];
        };
        steps.rotation = [](double deg) { return std::fmod(deg + 180.0, 360.0); };
        steps.fallback = [](std::span<host::Point3d>) {
            ADD_FAILURE() << "groups came back";
            return -1;
        };
        host::Point3d local[2] = {{7, 7, 0}, {8, 8, 0}};
        double rotationDeg = -1.0;
        // The first append creates the points, which are not collected: the ends stay, turned.
        ASSERT_EQ(Rebuild(steps, local, rotationDeg), 0);
        EXPECT_DOUBLE_EQ(rotationDeg, row.reportedDeg);
        const host::ObjectIdList ids = Ids();
        ASSERT_EQ(Rebuild(steps, local, rotationDeg), 0);
        EXPECT_EQ(Ids(), ids);
        EXPECT_TRUE(Near(local[0], row.arm1)) << local[0].x << "," << local[0].y;
        EXPECT_TRUE(Near(local[1], row.arm2)) << local[1].x << "," << local[1].y;
    }
}

TEST_F(KRegenRebuild, WithoutGroupsTheFallbackRunsWithRotationZero)
{
    int fallbacks = 0;
    flex::RegenRebuildSteps steps;
    steps.calculate = [](double& deg) {
        deg = 45.0;
        return static_cast<KXGroup*>(nullptr);
    };
    steps.takeArms = [](const std::vector<host::Point3d>&, std::span<host::Point3d>) {
        ADD_FAILURE() << "no points without groups";
    };
    steps.fallback = [&](std::span<host::Point3d> local) {
        ++fallbacks;
        local[0] = host::Point3d(1, 2, 0);
        return 7;
    };
    host::Point3d local[1];
    double rotationDeg = -1.0;
    EXPECT_EQ(Rebuild(steps, local, rotationDeg), 7);
    EXPECT_EQ(fallbacks, 1);
    EXPECT_DOUBLE_EQ(rotationDeg, 0.0);
    EXPECT_TRUE(Near(local[0], 1, 2));
}

TEST_F(KRegenRebuild, TheOriginIsResetAndEndLinesAreParkedWhenTheMemberSaysSo)
{
    struct Row {
        bool reset, relayer;
    };
    for (const Row row : {Row{false, false}, Row{true, true}}) {
        SCOPED_TRACE(row.reset);
        ASSERT_NO_FATAL_FAILURE(NewBlock());
        DrawInto([](host::BlockRecord& block) {
            (void)block.SetOrigin(host::Point3d(5, 5, 0));
        });
        flex::RegenRebuildSteps steps;
        steps.resetOrigin = row.reset;
        steps.sideRelayering = row.relayer;
        // A line across the connection point at (0, 0): drawn over an open arm end.
        steps.calculate = [](double&) {
            return PortGroups({host::Point3d(0, 0, 0)});
        };
        host::Point3d local[1];
        double rotationDeg = 0.0;
        ASSERT_EQ(Rebuild(steps, local, rotationDeg), 0);
        ASSERT_EQ(Rebuild(steps, local, rotationDeg), 0);
        const host::Point3d origin = host::OpenForRead<host::BlockRecord>(m_block)->Origin();
        EXPECT_TRUE(Near(origin, row.reset ? host::Point3d(0, 0, 0) : host::Point3d(5, 5, 0)));
        const auto lines = OfKind(Drawn(), Kind::Line);
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0].layer == KXSHELTER_LAYER, row.relayer);
    }
}

TEST_F(KRegenRebuild, TheBranchRebuilderMatchesTheTurnedPortsToItsArms)
{
    auto fake = tarvo_test::FakeFittingGenerators::Install();
    fake->fallback.groups = [] {
        return PortGroups({host::Point3d(-200, 0, 0), host::Point3d(200, 0, 0),
                           host::Point3d(0, 200, 0)});
    };
    flex::KDuctEngine().current = {400, 300, 300};
    flex::KDuctEngine().displayFactor = 1.0;
    const double arms[3] = {180.0, 90.0, 0.0};
    host::Point3d local[3];
    double rotationDeg = -1.0;
    int result = 99;
    for (int run = 0; run < 2; ++run) {
        DrawInto([&](host::BlockRecord& block) {
            result = KDuctCore_RebuildCheeseBlock(block, 1, 0, 0, host::Point3d(0, 0, 0), arms,
                                                  local, rotationDeg, 0, 0, 0);
        });
        ASSERT_EQ(result, 0);
    }
    ASSERT_FALSE(fake->calls.empty());
    // Every end is one of the ports turned by the rotation, and an end whose direction is one of
    // the arms' sits on that arm.
    std::vector<host::Point3d> turned;
    for (host::Point3d p : {host::Point3d(-200, 0, 0), host::Point3d(200, 0, 0),
                            host::Point3d(0, 200, 0)}) {
        const double rad = rotationDeg * std::numbers::pi / 180.0;
        turned.emplace_back(p.x * std::cos(rad) - p.y * std::sin(rad),
                            p.x * std::sin(rad) + p.y * std::cos(rad), 0.0);
    }
    for (int arm = 0; arm < 3; ++arm) {
        SCOPED_TRACE(arm);
        EXPECT_TRUE(std::any_of(turned.begin(), turned.end(),
                                [&](const host::Point3d& p) { return Near(p, local[arm]); }));
        const bool onSomeArm = std::any_of(turned.begin(), turned.end(), [&](const host::Point3d& p) {
            return std::abs(std::remainder(std::atan2(p.y, p.x) * 180.0 / std::numbers::pi -
                                               arms[arm],
                                           360.0)) < 0.5;
        });
        if (onSomeArm) {
            const double dirDeg = std::atan2(local[arm].y, local[arm].x) * 180.0 / std::numbers::pi;
            EXPECT_LT(std::abs(std::remainder(dirDeg - arms[arm], 360.0)), 0.5);
        }
    }
}

TEST_F(KRegenRebuild, TheBranchRebuilderFallsBackToTheInPlaceUpdater)
{
    auto fake = tarvo_test::FakeFittingGenerators::Install();
    fake->fallback.answer = tarvo_test::FakeFittingGenerators::Answer::Refused;
    flex::KDuctEngine().whiskerFlag = 1;
    const double arms[3] = {180.0, 90.0, 0.0};
    host::Point3d local[3];
    double rotationDeg = -1.0;
    int result = 99;
    DrawInto([&](host::BlockRecord& block) {
        result = KDuctCore_RebuildCheeseBlock(block, 1, 0, 0, host::Point3d(0, 0, 0), arms, local,
                                              rotationDeg, 0, 0, 0);
    });
    EXPECT_EQ(result, 0);
    EXPECT_DOUBLE_EQ(rotationDeg, 0.0);
    EXPECT_TRUE(Near(local[0], -200, 0));
    EXPECT_TRUE(Near(local[1], 0, 200));
    EXPECT_TRUE(Near(local[2], 200, 0));
    EXPECT_EQ(OfKind(Drawn(), Kind::Line).size(), 6u) << "three arm lines and three ticks";
}

}  // namespace
}  // namespace tarvo::testing
