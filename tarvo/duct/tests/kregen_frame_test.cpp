// The shared frame of the flexible-duct fitting block regeneration, run with workers that record
// what they were handed: the paths it chooses, the one close of the definition, the writer's
// overwrite argument, the reference's position and rotation and the arm ends in the drawing.
#include "kregen_placed_block_fixture.h"
#include "tarvo/flexduct/kduct/kduct_state.h"
#include "tarvo/flexduct/kduct/kregen_frame.h"

#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/open.h"
#include "host/db/reactors.h"
#include "host/geom/point_vector.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <memory>
#include <numbers>
#include <optional>
#include <vector>

namespace tarvo::testing {
namespace {

namespace flex = duct::flex;

// What the workers and the writer saw.
struct Seen {
    // The counters show which path ran and how often. They add up until SetUpReferenceAgain clears
    // them, so a test that loops over cases must reset them or expect totals.
    int updates = 0;
    int rebuilds = 0;
    // Sampled inside the worker, since the definition is open for write only while the frame runs
    // and could not be checked afterwards.
    bool openForWrite = false;
    // Kept as lists rather than last values, so one comparison proves both the argument and that
    // the writer was called exactly once.
    std::vector<int> overwrites;
    std::vector<double> writtenRotationsDeg;
};

constexpr double kRebuildRotationDeg = 44.6;  // the reference turns by 45 whole degrees
// The z of 7 differs from every z the tests pass in, so it would show if a worker's height leaked
// into the caller's points.
const host::Point3d kLocalEnd(100.0, 50.0, 7.0);

class KRegenFrame : public KRegenPlacedBlockTest {
protected:
    // Each step is wrapped because a fatal failure inside a helper returns only from that helper;
    // without the wrapper the next step would run on a missing block or reference.
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(KRegenPlacedBlockTest::SetUp());
        ASSERT_NO_FATAL_FAILURE(NewBlock());
        AddLine({0, 0, 0}, {10, 0, 0});
        ASSERT_NO_FATAL_FAILURE(PlaceReference(host::Point3d(10, 20, 0)));
    }

    // The reference back at (10, 20) turned by 30 degrees, nothing seen or closed yet.
    void SetUpReferenceAgain()
    {
        // The write handle is local and is released when the function returns, which lets Run open
        // the same reference for write afterwards.
        auto reference = host::OpenForWrite<host::BlockReference>(m_reference);
        ASSERT_TRUE(reference);
        (void)reference->SetPosition(host::Point3d(10, 20, 0));
        (void)reference->SetRotationRad(30.0 * std::numbers::pi / 180.0);
        m_seen = Seen{};
        m_closes.closes = 0;
    }

    // A member whose workers put the first arm end at kLocalEnd and fail with result.
    flex::RegenMember Member(bool withRebuilder, std::optional<int> overwrite, int result = 0)
    {
        // The callbacks capture this and write into m_seen, so the member must not outlive the
        // fixture. They fill only local[0]; local[1] keeps whatever the frame put there, which
        // lets the second output show the starting value.
        flex::RegenMember member;
        member.update = [this, result](host::BlockRecord& record, const host::BlockReference&,
                                       std::span<host::Point3d> local) {
            ++m_seen.updates;
            m_seen.openForWrite = record.IsWriteEnabled();
            local[0] = kLocalEnd;
            return result;
        };
        // Without a rebuilder the callback stays empty, the case in which a set rebuild flag must
        // still lead to the updater.
        if (withRebuilder) {
            member.rebuild = [this, result](host::BlockRecord& record, const host::BlockReference&,
                                            std::span<host::Point3d> local, double& rotationDeg) {
                ++m_seen.rebuilds;
                m_seen.openForWrite = record.IsWriteEnabled();
                local[0] = kLocalEnd;
                // Only the rebuilder hands back a rotation. The writer must receive this value as
                // it stands, while the reference takes the rounded one.
                rotationDeg = kRebuildRotationDeg;
                return result;
            };
        }
        // An empty optional leaves both the overwrite value and the writer unset, which stands for
        // a member that has no parameter list to write.
        if (overwrite) {
            member.overwrite = *overwrite;
            member.write = [this](host::ObjectId record, double rotationDeg, int flag) {
                EXPECT_EQ(record, m_block);
                m_seen.overwrites.push_back(flag);
                m_seen.writtenRotationsDeg.push_back(rotationDeg);
            };
        }
        return member;
    }

    // Opens the reference as a plain Entity, so the frame has to find out for itself that it is a
    // block reference. The 99 can't be mistaken for the frame's 0 or -1 if the open fails. The
    // handle is released on return, so the position and rotation can then be read.
    int Run(const flex::RegenMember& member, const flex::RegenCall& call,
            std::array<host::Point3d, 2>& outs)
    {
        std::array<host::Point3d*, 2> outputs{&outs[0], &outs[1]};
        auto reference = host::OpenForWrite<host::Entity>(m_reference);
        EXPECT_TRUE(reference);
        return reference ? flex::RunRegenFrame(&*reference, member, call, outputs) : 99;
    }

    host::Point3d ReferencePosition()
    {
        return host::OpenForRead<host::BlockReference>(m_reference)->Position();
    }
    double ReferenceRotationDeg()
    {
        return host::OpenForRead<host::BlockReference>(m_reference)->RotationRad() * 180.0 /
               std::numbers::pi;
    }

    Seen m_seen;
};

TEST_F(KRegenFrame, RunsOnePathWritesClosesOncePlacesAndScalesByTheTable)
{
    // Position and centre differ in both x and y, so arm ends measured from the wrong one of the
    // two can't pass by chance.
    const host::Point3d position(1000, 500, 0);
    const host::Point3d centre(300, 400, 0);
    struct Row {
        const char* name;
        bool withRebuilder;
        std::optional<int> overwrite;
        int rebuildFlag;
        bool takesPosition;
        bool baseIsCentre;
        double factor;
        int workerResult;
        // expected
        bool rebuilt;
        double rotationDeg;
        double scale;
    };
    // Worked ends: row one has base (300, 400) and local end (100, 50) at scale 2, giving (500,
    // 500). Row two has neither position nor base, so it starts from (10, 20) and gives (210,
    // 120). Row three rebuilds at scale 1 and gives (400, 450) although the display factor is 2.
    const Row rows[] = {
        {"in place, items overwritten", true, flex::kOverwriteItems, 0, true, true, 2.0, 0, false,
         0.0, 2.0},
        {"in place, fresh list, own position", true, flex::kFreshList, 0, false, false, 2.0, 0,
         false, 0.0, 2.0},
        {"rebuild unscaled and turned", true, flex::kOverwriteItems, 1, true, true, 2.0, 0, true,
         45.0, 1.0},
        {"rebuild at the reference's position", true, flex::kFreshList, 1, false, false, 2.0, 0,
         true, 45.0, 1.0},
        {"no rebuilder: the flag takes the in-place path", false, flex::kOverwriteItems, 1, true,
         true, 2.0, 0, false, 0.0, 2.0},
        {"no writer", true, std::nullopt, 0, true, true, 2.0, 0, false, 0.0, 2.0},
        {"display factor 0 leaves the ends unscaled", true, flex::kOverwriteItems, 0, true, true,
         0.0, 0, false, 0.0, 1.0},
        {"a failing updater still writes and places", true, flex::kOverwriteItems, 0, true, true,
         2.0, -1, false, 0.0, 2.0},
        {"a failing rebuilder still writes and places", true, flex::kFreshList, 1, true, true, 2.0,
         -1, true, 45.0, 1.0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Each row moves and turns the reference, so it is put back first. The starting 30 degrees
        // match neither expected rotation, 0 in place or 45 after a rebuild, so a path that forgot
        // to set the rotation would fail.
        ASSERT_NO_FATAL_FAILURE(SetUpReferenceAgain());
        // The factor lives in the shared engine state and not in the call, so it has to be set
        // before each run.
        flex::KDuctEngine().displayFactor = row.factor;
        flex::RegenCall call;
        call.rebuild = row.rebuildFlag;
        // A null position leaves the reference where it stands.
        call.position = row.takesPosition ? &position : nullptr;
        call.base = row.baseIsCentre ? &centre : nullptr;
        // The two points carry different z values, 3 and 6, so the checks below can tell that each
        // output kept its own.
        std::array<host::Point3d, 2> outs{host::Point3d(1, 2, 3), host::Point3d(4, 5, 6)};

        // The result is 0 even in the rows whose worker returns -1: the frame does not pass a
        // worker's failure on.
        EXPECT_EQ(Run(Member(row.withRebuilder, row.overwrite, row.workerResult), call, outs), 0);

        EXPECT_EQ(m_seen.rebuilds, row.rebuilt ? 1 : 0);
        EXPECT_EQ(m_seen.updates, row.rebuilt ? 0 : 1);
        EXPECT_TRUE(m_seen.openForWrite);
        // Counts closes of the definition, once on either path, also when the worker fails or
        // there is no writer.
        EXPECT_EQ(m_closes.closes, 1);
        if (row.overwrite) {
            EXPECT_EQ(m_seen.overwrites, std::vector<int>{*row.overwrite});
            // The writer sees 44.6 after a rebuild, before rounding, and exactly 0 in place, while
            // the reference itself ends at 45 or 0.
            EXPECT_EQ(m_seen.writtenRotationsDeg,
                      std::vector<double>{row.rebuilt ? kRebuildRotationDeg : 0.0});
        } else {
            EXPECT_TRUE(m_seen.overwrites.empty());
        }
        const host::Point3d standing = row.takesPosition ? position : host::Point3d(10, 20, 0);
        EXPECT_TRUE(Near(ReferencePosition(), standing));
        EXPECT_NEAR(ReferenceRotationDeg(), row.rotationDeg, 1e-9);
        // Without a base of its own the call measures the arm ends from the reference's final
        // position, after any move.
        const host::Point3d base = row.baseIsCentre ? centre : standing;
        // Only x and y are computed: z stays as the caller gave it.
        EXPECT_TRUE(Near(outs[0], host::Point3d(base.x + kLocalEnd.x * row.scale,
                                                base.y + kLocalEnd.y * row.scale, 3.0)));
        // The workers never set the second local point, so this output lands on the base itself,
        // which shows that the frame starts the local points at zero.
        EXPECT_TRUE(Near(outs[1], host::Point3d(base.x, base.y, 6.0)));
    }
}

TEST_F(KRegenFrame, AnEntityThatIsNoBlockReferenceRunsNothing)
{
    auto space = host::OpenForWrite<host::BlockRecord>(Db().ModelSpaceId());
    auto lineId = space->AppendEntity(
        std::make_unique<host::Line>(host::Point3d(1, 2, 0), host::Point3d(3, 4, 0)));
    ASSERT_TRUE(lineId);
    // Model space is released before the loop, and the line is then reached through its id.
    space.Close();
    const host::Point3d untouched(7, 8, 9);
    // Both flag values are tried, so the entity check has to come before the choice between
    // updating and rebuilding.
    for (const int flag : {0, 1}) {
        SCOPED_TRACE(flag);
        flex::RegenCall call;
        call.rebuild = flag;
        std::array<host::Point3d, 2> outs{untouched, untouched};
        std::array<host::Point3d*, 2> outputs{&outs[0], &outs[1]};
        {
            // The inner scope releases the line before the null case runs and before the next pass
            // opens it for write again.
            auto line = host::OpenForWrite<host::Entity>(*lineId);
            ASSERT_TRUE(line);
            EXPECT_EQ(
                flex::RunRegenFrame(&*line, Member(true, flex::kOverwriteItems), call, outputs),
                -1);
        }
        EXPECT_EQ(flex::RunRegenFrame(nullptr, Member(true, flex::kOverwriteItems), call, outputs),
                  -1);
        // The counters are not reset between passes, so zero here also covers the passes before.
        // The same holds for the close count after the loop.
        EXPECT_EQ(m_seen.updates + m_seen.rebuilds, 0);
        EXPECT_TRUE(m_seen.overwrites.empty());
        EXPECT_TRUE(Near(outs[0], untouched));
        EXPECT_TRUE(Near(outs[1], untouched));
    }
    EXPECT_EQ(m_closes.closes, 0);
}

TEST_F(KRegenFrame, ADefinitionOpenElsewhereGivesMinusOneAndLeavesTheReference)
{
    // The handle stays alive to the end of the test, so the frame's own attempt to open the
    // definition for write fails.
    auto held = host::OpenForWrite<host::BlockRecord>(m_block);
    ASSERT_TRUE(held);
    const host::Point3d position(1000, 500, 0);
    flex::RegenCall call;
    call.position = &position;
    std::array<host::Point3d, 2> outs{host::Point3d(7, 8, 9), host::Point3d(7, 8, 9)};
    // The failed open must be noticed before the first visible change: no worker, no writer, no
    // move to (1000, 500) and no arm end written.
    EXPECT_EQ(Run(Member(true, flex::kOverwriteItems), call, outs), -1);
    EXPECT_EQ(m_seen.updates + m_seen.rebuilds, 0);
    EXPECT_TRUE(m_seen.overwrites.empty());
    EXPECT_TRUE(Near(ReferencePosition(), host::Point3d(10, 20, 0)));
    // This test does not call SetUpReferenceAgain, so the 30 degrees are those PlaceReference gave
    // in SetUp.
    EXPECT_NEAR(ReferenceRotationDeg(), 30.0, 1e-9);
    EXPECT_TRUE(Near(outs[0], host::Point3d(7, 8, 9)));
}

TEST_F(KRegenFrame, TheArmLengthIsSetTo200WhenNotPositive)
{
    struct Row {
        double given;
        double used;
    };
    // Zero counts as not positive, so the limit itself is replaced as well, while 150 passes
    // through unchanged.
    for (const Row row : {Row{0.0, 200.0}, Row{-5.0, 200.0}, Row{150.0, 150.0}}) {
        SCOPED_TRACE(row.given);
        flex::KDuctEngine().symbolLength = row.given;
        EXPECT_DOUBLE_EQ(flex::RegenArmLength(), row.used);
        // The replacement is written back to the engine state and not just returned, so later
        // readers of symbolLength see 200 too.
        EXPECT_DOUBLE_EQ(flex::KDuctEngine().symbolLength, row.used);
    }
}

}  // namespace
}  // namespace tarvo::testing
