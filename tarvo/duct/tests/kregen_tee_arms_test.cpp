// The branch fitting's in-place updater: slot counts by form and whiskers, ids kept and the count
// never lowered across form changes, surplus parked on the temp layer, connection points made
// when missing, the fine-line whisker ticks, the arm length and the offsets.
#include "tarvo/flexduct/kduct/kregen_tee_arms.h"

#include "plan_drawer_fixture.h"
#include "tarvo/flexduct/kduct/kduct_state.h"

#include "kxcomn/data/layer_names.h"

#include "host/db/block_record.h"
#include "host/db/open.h"
#include "host/geom/point_vector.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

namespace tarvo::testing {
namespace {

using Kind = DrawnEntity::Kind;
namespace flex = duct::flex;

// A T: the run along 0 and 180 degrees, the branch at 90.
constexpr double kTeeDeg[3] = {180.0, 90.0, 0.0};

// Runs the branch updater on a T centred on the origin and checks what it draws, which entities it
// reuses and which points it returns. Update passes the settings and arm angles and collects the
// end points in two arrays, while the static helpers pick entities by kind and layer, so that
// parked ones can be told from drawn ones. Arm length and the branch reference settings are read
// from the shared engine, so tests write them before calling Update. Several tests run the updater
// repeatedly on one definition, because its promise is about ids that survive a change of form.
class KRegenTeeArms : public PlanDrawerTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(PlanDrawerTest::SetUp());
        // Fixes the arm length that the expected end points at 200 are based on; the arm length
        // test changes it in the shared engine.
        flex::KDuctEngine().symbolLength = 200.0;
        ASSERT_NO_FATAL_FAILURE(NewBlock());
    }

    // The angles are taken as a reference to an array of exactly three, so an array of another
    // length does not compile. Without an argument the T above is used.
    int Update(const KDuctTeeArms& tee, const double (&armDeg)[3] = kTeeDeg)
    {
        // Not a result the tests expect, so an updater that was never reached fails the
        // comparison.
        int result = 99;
        DrawInto([&](host::BlockRecord& block) {
            result = KDuctCore_UpdateTeeBlockArms(block, tee, host::Point3d(0, 0, 0), armDeg,
                                                  m_world, m_local);
        });
        return result;
    }

    // Keeps the drawing order, which lets callers match entry i with arm i. Layer names are
    // compared without regard to case.
    static std::vector<DrawnEntity> On(const std::vector<DrawnEntity>& drawn, Kind kind,
                                       const std::wstring& layer)
    {
        std::vector<DrawnEntity> found;
        for (const DrawnEntity& e : drawn)
            if (e.kind == kind && host::EqualCaseless(e.layer, layer))
                found.push_back(e);
        return found;
    }
    // The lines that are drawn: not on the temp, fine-line or connection layer.
    static std::size_t ArmLines(const std::vector<DrawnEntity>& drawn)
    {
        // Counts only lines in use: a parked line still exists in the definition and would
        // otherwise hide a change of form.
        std::size_t n = 0;
        for (const DrawnEntity& e : drawn)
            if (e.kind == Kind::Line && !host::EqualCaseless(e.layer, KXSHELTER_LAYER) &&
                !host::EqualCaseless(e.layer, KXSLENDER_LAYER))
                ++n;
        return n;
    }
    static std::size_t DrawnArcs(const std::vector<DrawnEntity>& drawn)
    {
        // A parked arc is left out, so a direct form that once was forked counts none.
        std::size_t n = 0;
        for (const DrawnEntity& e : drawn)
            if (e.kind == Kind::Arc && !host::EqualCaseless(e.layer, KXSHELTER_LAYER))
                ++n;
        return n;
    }

    // Filled in arm order by each update. The centre passed in is the origin, so the tests can
    // expect the same reach in both arrays.
    host::Point3d m_world[3];
    host::Point3d m_local[3];
};

TEST_F(KRegenTeeArms, TheFormAndTheWhiskersSetTheSlotCounts)
{
    struct Row {
        const char* name;
        int form, whisker;
        std::size_t arcs, lines, ticks;
    };
    // The direct form draws three arm lines; the forked form replaces one of them with an arc.
    // Whiskers add one tick for each arm whatever the form, hence 0 or 3.
    const Row rows[] = {
        {"direct, no whiskers", 0, 0, 0, 3, 0},
        {"direct with whiskers", 0, 1, 0, 3, 3},
        {"forked, no whiskers", 1, 0, 1, 2, 0},
        {"forked with whiskers", 1, 1, 1, 2, 3},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Every row starts from an empty definition, so the counts show what the updater creates,
        // not what an earlier row left parked.
        ASSERT_NO_FATAL_FAILURE(NewBlock());
        KDuctTeeArms tee;
        tee.form = row.form;
        tee.whisker = row.whisker;
        ASSERT_EQ(Update(tee), 0);
        const auto drawn = Drawn();
        EXPECT_EQ(DrawnArcs(drawn), row.arcs);
        EXPECT_EQ(ArmLines(drawn), row.lines);
        EXPECT_EQ(On(drawn, Kind::Line, KXSLENDER_LAYER).size(), row.ticks);
        const auto points = On(drawn, Kind::Point, KXCONECT_LAYER);
        ASSERT_EQ(points.size(), 3u) << "missing connection points are created";
        // The points follow the order of the angles 180, 90 and 0, which puts them at the left,
        // the top and the right.
        EXPECT_TRUE(Near(points[0].a, -200, 0));
        EXPECT_TRUE(Near(points[1].a, 0, 200));
        EXPECT_TRUE(Near(points[2].a, 200, 0));
    }
}

TEST_F(KRegenTeeArms, FormChangesKeepEveryIdNeverLowerTheCountAndParkTheSurplus)
{
    // The two settings differ in whiskers as well as in form, so each change also has to park the
    // ticks or bring them back.
    KDuctTeeArms direct;
    direct.whisker = 1;
    KDuctTeeArms forked;
    forked.form = 1;
    ASSERT_EQ(Update(direct), 0);
    host::ObjectIdList ids = Ids();
    std::size_t count = ids.size();
    // Going through both forms twice shows that the second round finds its entities and does not
    // add a new set.
    for (const KDuctTeeArms& tee : {forked, direct, forked, direct}) {
        SCOPED_TRACE(tee.form);
        ASSERT_EQ(Update(tee), 0);
        const host::ObjectIdList now = Ids();
        // Growth is allowed here, as the first forked run needs an arc that the direct form did
        // not create. The check also keeps the comparison below from reading past the end.
        ASSERT_GE(now.size(), count);
        EXPECT_TRUE(std::equal(ids.begin(), ids.end(), now.begin())) << "ids kept in place";
        ids = now;
        count = now.size();
    }
    // Forked without whiskers: one arm line and the three ticks wait collapsed on the temp layer.
    ASSERT_EQ(Update(forked), 0);
    // Both forms have been drawn by now, so from here on the id list must be exactly equal, not
    // merely begin the same.
    EXPECT_EQ(Ids(), ids);
    const auto parked = On(Drawn(), Kind::Line, KXSHELTER_LAYER);
    // Direct with whiskers made six lines, three arms and three ticks; forked without whiskers
    // uses two, which leaves four.
    ASSERT_EQ(parked.size(), 4u);
    for (const DrawnEntity& e : parked) {
        // Both ends at the centre give a parked line no length, so it shows nothing while its id
        // lives on.
        EXPECT_TRUE(Near(e.a, 0, 0));
        EXPECT_TRUE(Near(e.b, 0, 0));
        EXPECT_EQ(e.lineWeight, host::LineWeight::W000);
    }
    // Back to direct with whiskers: the parked lines come back, nothing is added.
    ASSERT_EQ(Update(direct), 0);
    EXPECT_EQ(Ids(), ids);
    EXPECT_EQ(ArmLines(Drawn()), 3u);
    EXPECT_EQ(On(Drawn(), Kind::Line, KXSLENDER_LAYER).size(), 3u);
}

TEST_F(KRegenTeeArms, AFourthConnectionPointMovesToTheCentreOnTheTempLayer)
{
    // Four points for three arms, at x = 0, 10, 20 and 30 and none at an arm's end, so each one
    // has to move.
    for (int i = 0; i < 4; ++i)
        AddPoint({double(i) * 10, 5, 0});
    const host::ObjectIdList ids = Ids();
    ASSERT_EQ(Update(KDuctTeeArms{}), 0);
    const auto drawn = Drawn();
    const auto points = OfKind(drawn, Kind::Point);
    ASSERT_EQ(points.size(), 4u);
    // The ids are compared as well as the positions, because points erased and drawn anew would
    // pass the position checks alone.
    EXPECT_TRUE(std::equal(ids.begin(), ids.end(), Ids().begin()));
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(points[i].layer, std::wstring(KXCONECT_LAYER)) << i;
    EXPECT_TRUE(Near(points[0].a, -200, 0));
    // The surplus point stays in the definition, on another layer than the three connection
    // points.
    EXPECT_EQ(points[3].layer, std::wstring(KXSHELTER_LAYER));
    EXPECT_TRUE(Near(points[3].a, 0, 0));
}

TEST_F(KRegenTeeArms, WhiskerTicksAre120AcrossTheArmEndsOnTheFineLineLayer)
{
    // A reused line in another style is restyled as a tick.
    AddLine({0, 0, 0}, {1, 0, 0});
    // Three lines come before the DUCT line because the direct form takes three for its arms; the
    // fourth line is then the one reused for the first tick.
    AddLine({0, 0, 0}, {0, 1, 0});
    AddLine({0, 0, 0}, {1, 1, 0});
    AddLine({5, 5, 0}, {9, 9, 0}, L"DUCT");
    KDuctTeeArms tee;
    tee.whisker = 1;
    ASSERT_EQ(Update(tee), 0);
    const auto ticks = On(Drawn(), Kind::Line, KXSLENDER_LAYER);
    // One tick comes from the reused line and two are created, and the loop below demands the same
    // style of all three.
    ASSERT_EQ(ticks.size(), 3u);
    const host::Point3d ends[3] = {{-200, 0, 0}, {0, 200, 0}, {200, 0, 0}};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const DrawnEntity& t = ticks[i];
        EXPECT_NEAR(std::hypot(t.b.x - t.a.x, t.b.y - t.a.y), 120.0, 1e-6);
        // The middle of a tick must lie on the arm's end; together with the length of 120 this
        // means 60 to each side.
        EXPECT_TRUE(Near(host::Point3d((t.a.x + t.b.x) / 2, (t.a.y + t.b.y) / 2, 0), ends[i]));
        EXPECT_EQ(t.lineWeight, host::LineWeight::W015);
        EXPECT_EQ(t.colour, 0);
        EXPECT_TRUE(host::EqualCaseless(t.linetype, L"ByBlock"));
    }
}

TEST_F(KRegenTeeArms, TheArmLengthIsTheEnginesOr200WhenNotPositive)
{
    struct Row {
        double symbolLength;
        double reach;
    };
    // Zero and a negative length both fall back to 200, while 150 is used as it stands.
    for (const Row row : {Row{0.0, 200.0}, Row{-1.0, 200.0}, Row{150.0, 150.0}}) {
        SCOPED_TRACE(row.symbolLength);
        ASSERT_NO_FATAL_FAILURE(NewBlock());
        flex::KDuctEngine().symbolLength = row.symbolLength;
        ASSERT_EQ(Update(KDuctTeeArms{}), 0);
        // The updater writes the fallback back to the engine, so code that reads the length
        // afterwards sees 200 and not 0.
        EXPECT_DOUBLE_EQ(flex::KDuctEngine().symbolLength, row.reach);
        EXPECT_TRUE(Near(m_local[0], -row.reach, 0));
        EXPECT_TRUE(Near(m_local[1], 0, row.reach));
        EXPECT_TRUE(Near(m_world[2], row.reach, 0));
        EXPECT_TRUE(HasLine(Drawn(), 0, 0, row.reach, 0));
    }
}

// A single offset of 50 is put in the first slot, and each row shows where it ends up. At scale 1
// it moves the end of arm 1 to y = 50, at scale 2 to 50 / 2 = 25, and in variation 2 to y = -50.
// With the reference switch it acts on arm 2, with its sign turned, at x = 50.
TEST_F(KRegenTeeArms, OffsetsMoveArmEndsSidewaysByVariationAndScale)
{
    struct Row {
        const char* name;
        int vsNo;
        double xScale;
        bool referenceSwitch;
        host::Point3d arm1End, arm2End;
    };
    // Arm 1 runs along 180 degrees: its right (direction - 90) is +y; arm 2 along 90: its left
    // (direction + 90) is -x.
    const Row rows[] = {
        {"variation 1", 1, 1.0, false, {-200, 50, 0}, {0, 200, 0}},
        {"variation 2 turns the sides over", 2, 1.0, false, {-200, -50, 0}, {0, 200, 0}},
        {"divided by the x scale", 1, 2.0, false, {-200, 25, 0}, {0, 200, 0}},
        {"other variations take no offsets", 3, 1.0, false, {-200, 0, 0}, {0, 200, 0}},
        // Arm 1 at the reference angle: the first two offsets trade places, signs turned.
        {"the branch reference switch", 1, 1.0, true, {-200, 0, 0}, {50, 200, 0}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ASSERT_NO_FATAL_FAILURE(NewBlock());
        // Written for every row, since the engine is shared and the switch of one row would
        // otherwise carry over to the next.
        flex::KDuctEngine().branchReferenceSwitch = row.referenceSwitch ? 1 : 0;
        // Deliberately not exactly 180: arm 1 must count as lying at the reference angle although
        // it is 0.2 degrees away.
        flex::KDuctEngine().branchReferenceAngleDeg = 180.2;
        KDuctTeeArms tee;
        tee.vsNo = row.vsNo;
        tee.xScale = row.xScale;
        tee.offsets[0] = 50.0;
        ASSERT_EQ(Update(tee), 0);
        EXPECT_TRUE(Near(m_local[0], row.arm1End)) << m_local[0].x << "," << m_local[0].y;
        EXPECT_TRUE(Near(m_local[1], row.arm2End)) << m_local[1].x << "," << m_local[1].y;
        // False only for variation 3, where both ends stay at their places without an offset.
        const bool anyOffset = !Near(row.arm1End, -200, 0) || !Near(row.arm2End, 0, 200);
        // With an offset the three arm lines run from the centre to the arm ends.
        if (anyOffset) {
            EXPECT_TRUE(HasLine(Drawn(), host::Point3d(0, 0, 0), row.arm1End));
            EXPECT_TRUE(HasLine(Drawn(), host::Point3d(0, 0, 0), row.arm2End));
        }
        const auto points = On(Drawn(), Kind::Point, KXCONECT_LAYER);
        ASSERT_EQ(points.size(), 3u);
        // The connection point has to follow the shifted end; left at (-200, 0) it would no longer
        // meet the arm line.
        EXPECT_TRUE(Near(points[0].a, row.arm1End));
    }
}

TEST_F(KRegenTeeArms, ADefinitionNotOpenForWriteIsRefused)
{
    AddLine({1, 2, 0}, {3, 4, 0});
    const auto before = Drawn();
    // Opened for read on purpose, and passed to the updater directly because the Update helper
    // goes through DrawInto.
    auto record = host::OpenForRead<host::BlockRecord>(m_block);
    ASSERT_TRUE(record);
    EXPECT_EQ(KDuctCore_UpdateTeeBlockArms(*record,
                                           KDuctTeeArms{}, host::Point3d(0, 0, 0), kTeeDeg,
                                           m_world, m_local),
              -1);
    // Closed before the definition is read again for the comparison, which shows that the refused
    // call changed nothing.
    record.Close();
    ExpectSameDrawing(Drawn(), before);
}

}  // namespace
}  // namespace tarvo::testing
