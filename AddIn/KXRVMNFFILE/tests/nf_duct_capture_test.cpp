// Capture of straight ducts and fittings: named values, plan points, the heights from the shape
// library's port offsets, and damaged blocks reported and left out.
#include "AddIn/KXRVMNFFILE/duct/nf_damaged_blocks.h"
#include "AddIn/KXRVMNFFILE/duct/nf_duct_capture.h"
#include "AddIn/KXRVMNFFILE/duct/nf_fitting_table.h"
#include "AddIn/KXRVMNFFILE/tests/nf_drawing_fixture.h"
#include "AddIn/KXRVMNFFILE/tests/nf_duct_fixture.h"

#include "ductform/query/connection_points.h"

#include "host/base/result.h"
#include "host/ui/transcript.h"

#include <array>

namespace {
namespace nf_duct_capture_test {

using nf_duct_test::FittingPara;

// Supplies elements prepared against one link object. The tests build blocks in the drawing, let
// the capture functions fill an element and compare its names, points and heights.
class NfDuctCapture : public nf_duct_test::NfDuctFixture {
protected:
    // An element must be initialised before a capture function fills it. Tests that go through
    // several cases take a new one each time, so no value is carried over from the case before.
    NfDuctElement Blank()
    {
        NfDuctElement element;
        NfDuct_InitElement(element, m_link);
        return element;
    }
    // New for each test but shared by the cases within one; once a height calculation has set
    // hasHeights, it stays set for later cases.
    NfDuctLink m_link;
};

// The port's height offset as the shape library gives it.
double PortZ(const wchar_t* code, int orientation, int port, std::array<double, 50> record)
{
    // The array arrives as a copy, so the library gets a writable pointer without being able to
    // change the element's own values. The offsets start at 0 and z is the one returned.
    double x = 0, y = 0, z = 0;
    DuctUtil_GetDuctPartsCPPos(code, orientation, port, record.data(), &x, &y, &z);
    return z;
}

TEST_F(NfDuctCapture, StraightDuctsAreNamedByShape)
{
    const host::ObjectId rect = Straight({0, 0, 0}, {2000, 0, 0});
    NfDuctElement e = Blank();
    e.shape = 1;
    // The end points carry a height of 7 on purpose, so that the zero expected below shows the
    // height was dropped and not merely absent.
    ASSERT_TRUE(NfDuct_SetStraight(rect, {0, 0, 7}, {2000, 0, 7}, {10, 0, 0}, {1990, 0, 0}, e));
    EXPECT_EQ(e.nfKind, L"DUCT");
    // Joining the names checks their order, and the fourth slot must add nothing to WHL. values
    // follows the same order: 400 is the width and 300 the height.
    EXPECT_EQ(e.valueNames[0] + e.valueNames[1] + e.valueNames[2] + e.valueNames[3], L"WHL");
    EXPECT_EQ(e.values[0], 400);
    EXPECT_EQ(e.values[1], 300);
    EXPECT_EQ(e.end.x, 2000);
    EXPECT_EQ(e.end.z, 0);  // plan only
    EXPECT_EQ(e.referenceB.x, 1990);

    // The last argument asks the fixture for a round duct, which has one size, the diameter, ahead
    // of its length.
    const host::ObjectId round = Straight({0, 0, 0}, {2000, 0, 0}, false);
    NfDuctElement r = Blank();
    r.shape = 0;
    NfDuct_SetStraight(round, {0, 0, 0}, {2000, 0, 0}, {}, {}, r);
    EXPECT_EQ(r.nfKind, L"CRDT");
    EXPECT_EQ(r.valueNames[0] + r.valueNames[1] + r.valueNames[2], L"DL");
    EXPECT_EQ(r.values[0], 250);
}

TEST_F(NfDuctCapture, KeysWithOrWithoutTheirColonFindOneValue)
{
    // W10 begins with W1, so a lookup that compared only the beginning of a key could pick up 9 in
    // place of 600.
    const host::ObjectId id = Fitting(L"LJD120", {}, {{-1, 0, 0}, {1, 0, 0}},
                                      FittingPara(L"LJD120", 1, {L"W1:600", L"W10:9"}));
    NfDuctElement e = Blank();
    // A preset value tells a slot that was skipped from one that was set to 0; an empty key skips
    // its slot, while an unknown key gives 0.
    e.values[2] = 42;
    // The position of a key in the list is the position of its value in the element, so an empty
    // key also serves to hold a place.
    NfDuct_ReadParamValues(id, e, {L"W1", L"W1:", L"", L"X9"});
    EXPECT_EQ(e.values[0], 600);
    EXPECT_EQ(e.values[1], 600);
    EXPECT_EQ(e.values[2], 42);  // empty key: left as it was
    EXPECT_EQ(e.values[3], 0);   // a key the record lacks
}

TEST_F(NfDuctCapture, BranchTeeStartsFromItsLengthByOrientation)
{
    struct Case {
        int orientation;
        host::Point3d start;
    };
    // End point (300, 0); L2 500; plan angle 0.
    const Case cases[] = {{1, {300, 500, 0}}, {2, {300, -500, 0}}, {3, {800, 0, 0}},
                          {4, {-200, 0, 0}},  {5, {300, 0, 0}},    {6, {300, 0, 0}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.orientation);
        const host::ObjectId id =
            Fitting(L"LJD141", {}, {{-300, 0, 0}, {300, 0, 0}, {0, 300, 0}},
                    FittingPara(L"LJD141", c.orientation, {L"W4:300", L"L2:500", L"W2:600"}));
        NfDuctElement e = Blank();
        ASSERT_TRUE(NfDuct_SetFitting(id, L"LJD141", e));
        // The start is compared with a tolerance because it is calculated from a length and an
        // angle; the end is a port's own coordinate and is compared exactly.
        EXPECT_NEAR(e.start.x, c.start.x, 1e-9);
        EXPECT_NEAR(e.start.y, c.start.y, 1e-9);
        EXPECT_EQ(e.end.x, 300);
        // The middle follows from the moved start: for orientation 3 it is (800 + 300) / 2 = 550.
        EXPECT_NEAR(e.middle.x, (e.start.x + 300) / 2, 1e-9);
    }
}

TEST_F(NfDuctCapture, PlanPointsByCode)
{
    // The same three ports serve all three codes, so the differences below come from the code
    // alone. The insertion point (5, 5) matches no port and can be recognised wherever it is used.
    const std::vector<host::Point3d> ports{{-300, 0, 0}, {0, 300, 0}, {300, 0, 0}};
    const host::ObjectId tee = Fitting(L"LJD440", {5, 5, 0}, ports,
                                       FittingPara(L"LJD440", 3, {L"D1:300", L"D2:200"}));
    NfDuctElement e = Blank();
    ASSERT_TRUE(NfDuct_SetFitting(tee, L"LJD440", e));
    EXPECT_EQ(e.start.x, -300);
    EXPECT_EQ(e.end.x, 300);  // the third point
    // For this tee the second port is the branch, so the run goes from the first port to the
    // third.
    EXPECT_EQ(e.branch.y, 300);
    // Halfway between -300 and 300.
    EXPECT_EQ(e.middle.x, 0);
    EXPECT_EQ(e.referenceA.x, 5);

    const host::ObjectId reducer = Fitting(L"LJD110", {5, 5, 0}, ports,
                                           FittingPara(L"LJD110", 1, {L"W1:400", L"H1:300"}));
    NfDuctElement r = Blank();
    ASSERT_TRUE(NfDuct_SetFitting(reducer, L"LJD110", r));
    EXPECT_EQ(r.middle.x, -300);  // its first point
    // Here the second port is the end, where the tee above takes it for its branch.
    EXPECT_EQ(r.end.y, 300);

    const host::ObjectId elbow = Fitting(L"LJD120", {5, 5, 0}, ports,
                                         FittingPara(L"LJD120", 1, {L"W1:400", L"H1:300"}));
    NfDuctElement b = Blank();
    ASSERT_TRUE(NfDuct_SetFitting(elbow, L"LJD120", b));
    EXPECT_EQ(b.middle.x, 5);  // the insertion point
}

TEST_F(NfDuctCapture, RoundReducerBaseFollowsItsDiameter)
{
    struct Case {
        double diameter;
        double t;
    };
    // The pairs sit on both sides of each limit: t is 75 up to a diameter of 125, 95 up to 300 and
    // 115 above that.
    const Case cases[] = {{125, 75}, {126, 95}, {300, 95}, {301, 115}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.diameter);
        // Orientation 1 leaves the base at the elevation, 3 lowers it by half of t and 4 raises it
        // by the same amount.
        for (int orientation : {1, 3, 4}) {
            const std::wstring d = std::to_wstring(static_cast<int>(c.diameter));
            const host::ObjectId id = Fitting(
                L"LJD410", {}, {{-200, 0, 0}, {200, 0, 0}},
                FittingPara(L"LJD410", orientation, {L"D1:" + d, L"D2:300", L"L2:0", L"A:0",
                                                     L"B:0", L"C:0", L"E:0", L"L3:405"}));
            NfDuctElement e = Blank();
            e.elevation = 2500;
            // The code and the plan have to be read before the heights, which are worked out from
            // the code, the orientation and the parameter values already in the element.
            ASSERT_TRUE(NfDuct_ReadCode(id, 2, e));
            ASSERT_TRUE(NfDuct_SetFitting(id, L"LJD410", e));
            ASSERT_TRUE(e.SetFittingHeights(m_link));
            // With a diameter of 125, t / 2 is 37.5, so the base is 2462.5 for orientation 3 and
            // 2537.5 for orientation 4.
            const double base = orientation == 3 ? 2500 - c.t / 2
                                : orientation == 4 ? 2500 + c.t / 2
                                                   : 2500;
            // The offset comes from the same library with the element's own values, so what is
            // tested is the base and the choice of port, not the library's geometry.
            EXPECT_DOUBLE_EQ(e.start.z, PortZ(L"LJD410", orientation, 1, e.parameterValues) + base);
            EXPECT_DOUBLE_EQ(e.end.z, PortZ(L"LJD410", orientation, 2, e.parameterValues) + base);
            EXPECT_DOUBLE_EQ(e.middle.z, (e.start.z + e.end.z) / 2);
            EXPECT_EQ(m_link.hasHeights, 1);
        }
    }
}

TEST_F(NfDuctCapture, HeightsFromThePortOffsets)
{
    // LJD411 takes its start from port 2 and its end from port 1.
    const host::ObjectId transition =
        Fitting(L"LJD411", {}, {{-200, 0, 0}, {200, 0, 0}},
                FittingPara(L"LJD411", 1, {L"D1:300", L"W2:400", L"H2:250", L"L2:20", L"S2:-30",
                                           L"Z2:500"}));
    NfDuctElement t = Blank();
    t.elevation = 3000;
    ASSERT_TRUE(NfDuct_ReadCode(transition, 2, t));
    ASSERT_TRUE(NfDuct_SetFitting(transition, L"LJD411", t));
    ASSERT_TRUE(t.SetFittingHeights(m_link));
    const double z1 = PortZ(L"LJD411", 1, 1, t.parameterValues);
    const double z2 = PortZ(L"LJD411", 1, 2, t.parameterValues);
    // If both ports had the same offset, the checks below would pass even with the two ports
    // exchanged.
    ASSERT_NE(z1, z2);
    EXPECT_DOUBLE_EQ(t.start.z, z2 + 3000);
    // The middle takes the start's height for this code, unlike the round reducer, where it lies
    // halfway between the two ends.
    EXPECT_DOUBLE_EQ(t.middle.z, z2 + 3000);
    EXPECT_DOUBLE_EQ(t.end.z, z1 + 3000);

    // LJD120 in plan: base = elevation + half of P1.
    const host::ObjectId elbow = Fitting(
        L"LJD120", {}, {{-200, 0, 0}, {200, 0, 0}},
        FittingPara(L"LJD120", 1, {L"W1:400", L"H1:300", L"W2:300", L"H2:250", L"A:100",
                                   L"B:120", L"R2:300", L"A2:90", L"Z2:50", L"X:-99999",
                                   L"F1:30", L"F2:30"}));
    NfDuctElement b = Blank();
    b.elevation = 2000;
    ASSERT_TRUE(NfDuct_ReadCode(elbow, 2, b));
    ASSERT_TRUE(NfDuct_SetFitting(elbow, L"LJD120", b));
    ASSERT_TRUE(b.SetFittingHeights(m_link));
    // 2000 + 300 / 2 = 2150; the middle stands at the base itself, with no port offset added.
    EXPECT_DOUBLE_EQ(b.middle.z, 2150);
    EXPECT_DOUBLE_EQ(b.end.z, PortZ(L"LJD120", 1, 2, b.parameterValues) + 2150);
    // Makes sure port 2 has an offset other than 0; otherwise the line above could not show that
    // it was added.
    EXPECT_NE(b.end.z, b.middle.z);

    // A hopper whose heights came from its slope data keeps them.
    NfDuctElement h = Blank();
    // This element is filled by hand, without a block in the drawing, because the height step
    // reads nothing but the element and the link.
    h.shapeProgram = L"LJD110";
    h.orientation = 1;
    h.slopeBlock.kind = 2;
    h.start.z = 123;
    // A separate link is needed: m_link already has hasHeights set by the fittings above and would
    // prove nothing here.
    NfDuctLink hopperLink;
    EXPECT_TRUE(h.SetFittingHeights(hopperLink));
    // 123 fits neither an elevation nor a port offset, so finding it unchanged shows that the
    // height was not calculated again, although the call succeeds and marks the link.
    EXPECT_EQ(h.start.z, 123);
    EXPECT_EQ(hopperLink.hasHeights, 1);

    // A code outside the table or an orientation outside 1 to 6 fails.
    NfDuctElement u = Blank();
    u.shapeProgram = L"LJD999";
    u.orientation = 1;
    EXPECT_FALSE(u.SetFittingHeights(m_link));
    // The code is valid again from here, which leaves the orientation 0 as the one reason for the
    // second failure.
    u.shapeProgram = L"LJD120";
    u.orientation = 0;
    EXPECT_FALSE(u.SetFittingHeights(m_link));
}

TEST_F(NfDuctCapture, FittingsWithoutTheirOrientationOrPointsAreRefused)
{
    struct Case {
        const char* what;
        host::StringList para;
        std::vector<host::Point3d> ports;
    };
    // Each case spoils one thing and keeps the rest usable: the orientation missing, the
    // orientation just past 6, no ports, and one port where the code needs two.
    const Case cases[] = {
        {"no VsNo", {L"複線PG:LJD120", L"複線倍率:", L"W1:400"}, {{0, 0, 0}, {1, 0, 0}}},
        {"VsNo 7", FittingPara(L"LJD120", 7, {L"W1:400"}), {{0, 0, 0}, {1, 0, 0}}},
        {"no connection points", FittingPara(L"LJD120", 1, {L"W1:400"}), {}},
        {"one point of two", FittingPara(L"LJD120", 1, {L"W1:400"}), {{0, 0, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const host::ObjectId id = Fitting(L"LJD120", {}, c.ports, c.para);
        NfDuctElement e = Blank();
        EXPECT_FALSE(NfDuct_SetFitting(id, L"LJD120", e));
    }
    // A round tee reads three points: two are too few.
    const host::ObjectId tee = Fitting(L"LJD440", {}, {{0, 0, 0}, {1, 0, 0}},
                                       FittingPara(L"LJD440", 3, {L"D1:300"}));
    NfDuctElement e = Blank();
    // The placing step is called directly because it names its reason, while NfDuct_SetFitting
    // only answers true or false.
    EXPECT_EQ(NfDuct_PlaceFittingPlan(tee, L"LJD440", 3, e), NfFittingPlan::TooFewConnections);
}

TEST_F(NfDuctCapture, DamagedBlocksAreReportedWithTheirHandleAndLeftOut)
{
    std::vector<std::wstring>& log = nf_test::CapturedLog();
    log.clear();
    // The sink belongs to the host, not to this test, and stays in force until it is set back to
    // null further down.
    host::SetLogSink(&nf_test::CaptureLogLine);
    struct Case {
        const char* what;
        host::StringList para;
        std::vector<host::Point3d> ports;
        const wchar_t* code;
    };
    // The size 6OO is written with two letters O, so it starts like a number and still is not one.
    // The last case is a sound record whose block has too few points for its code.
    const Case cases[] = {
        {"short KX_DUCTPARA", {L"角エルボ", L"VsNo:1", L"複線PG:LJD120"}, {{0, 0, 0}, {1, 0, 0}},
         L"LJD120"},
        {"non-numeric size", FittingPara(L"LJD120", 1, {L"W1:6OO"}), {{0, 0, 0}, {1, 0, 0}},
         L"LJD120"},
        {"too few points", FittingPara(L"LJD440", 3, {L"D1:300"}), {{0, 0, 0}, {1, 0, 0}},
         L"LJD440"},
    };
    NfProblemList problems;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const host::ObjectId id = Fitting(c.code, {}, c.ports, c.para);
        NfDuctElement e = Blank();
        // Problems, log and transcript are emptied for each case, so the single entry expected in
        // each belongs to the block just captured.
        problems.clear();
        log.clear();
        host::Transcript::Get().Clear();
        EXPECT_FALSE(NfDuct_CaptureFitting(id, c.code, e, m_link, problems));
        // A fatal check, because the next lines read the first entry and must not run on an empty
        // list; the log is guarded in the same way.
        ASSERT_EQ(problems.size(), 1u);
        EXPECT_EQ(problems[0].entity, id);
        EXPECT_EQ(problems[0].code, kxrvmnf::kDamagedRecord);
        ASSERT_EQ(log.size(), 1u);
        // The handle is what lets a reader of the log find the block in the drawing again.
        EXPECT_NE(log[0].find(id.GetHandle().ToText()), std::wstring::npos);
        // The command line tells the user which block was left out, and why.
        const std::wstring said = host::Transcript::Get().Text();
        EXPECT_NE(said.find(L"（ハンドル " + id.GetHandle().ToText() + L"）"), std::wstring::npos)
            << host::ToUtf8(said);
        EXPECT_NE(said.find(L"問題コード -15"), std::wstring::npos);
    }
    // A sound fitting is captured with nothing reported; the run goes on past the damaged ones.
    const host::ObjectId sound = Fitting(L"LJD120", {}, {{0, 0, 0}, {1, 0, 0}},
                                         FittingPara(L"LJD120", 1, {L"W1:400", L"H1:300"}));
    NfDuctElement e = Blank();
    // The code and the parameter values are read before the capture, in the same order as in the
    // height tests.
    ASSERT_TRUE(NfDuct_ReadCode(sound, 2, e));
    problems.clear();
    EXPECT_TRUE(NfDuct_CaptureFitting(sound, L"LJD120", e, m_link, problems));
    EXPECT_TRUE(problems.empty());
    // A plain refusal (no orientation) reports nothing.
    const host::ObjectId plain = Fitting(L"LJD120", {}, {{0, 0, 0}, {1, 0, 0}},
                                         {L"複線PG:LJD120", L"複線倍率:", L"W1:400"});
    // False has two meanings: with an entry in problems the block is damaged, without one it is
    // simply not a fitting to capture. A caller has to look at both.
    EXPECT_FALSE(NfDuct_CaptureFitting(plain, L"LJD120", e, m_link, problems));
    EXPECT_TRUE(problems.empty());
    host::SetLogSink(nullptr);

    // A straight piece with a size that is no number.
    const host::ObjectId piece = Straight({0, 0, 0}, {1000, 0, 0}, true, {{L"S121", L"4x0"}});
    // The result is a description of the damage, and an empty text means none was found. In 4x0
    // the digits around the letter must not be taken for a size.
    EXPECT_FALSE(NfDuct_DamageOf(piece, L"", false, 1).empty());
    const host::ObjectId good = Straight({0, 0, 0}, {1000, 0, 0});
    // The same call on a duct with the fixture's default sizes, which shows that the text above
    // comes from the spoilt size and not from straight ducts in general.
    EXPECT_TRUE(NfDuct_DamageOf(good, L"", false, 1).empty());
}

}  // namespace nf_duct_capture_test
}  // namespace
