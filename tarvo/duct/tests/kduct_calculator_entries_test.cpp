// The flexible-duct calculator entry points over the engine state: the sizes they read from it,
// the representation, code and placement they hand back, the reducer's marker left in the state,
// and the transition length measured or defaulted.
#include "tarvo/flexduct/kduct/kduct_calculator_entries.h"

#include "kduct_engine_fixture.h"
#include "tarvo/flexduct/kduct/kduct_state.h"

#include "ductform/model/entity_model.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <initializer_list>
#include <string>
#include <utility>

namespace tarvo::testing {
namespace {

using tarvo_test::FakeFittingGenerators;

// Outputs of one entry call.
struct Handed {
    // Starts at -1 so that a 0 written by a refusing entry can be told from a value that was not
    // touched. Some entries also read it as input.
    int rep = -1;
    int repCopy = -1;
    // Owned by the test once an entry has filled it: it has to be freed before the struct is
    // overwritten, or the list is lost.
    KXGroup* groups = nullptr;
    duct::FittingSizeRecord record{};
    std::wstring code;
    double placementDeg = -1.0;
};

// A generated fitting with two connection points 500 apart.
KXGroup* TwoPorts()
{
    KXEntity line{};
    line.kind = ductform::kKindLine;
    // Appending to a null list starts a new one; the returned head is kept because the points are
    // appended to it and it is what the caller gets.
    KXGroup* head = KXGrpAppendEntity(nullptr, &line);
    head->meaning = ductform::kMeanOutline;
    for (const double x : {0.0, 300.0}) {
        KXEntity point{};
        point.kind = ductform::kKindPoint;
        point.value[0] = x;
        // The second point lies at (300, 400), so the distance from the first at the origin is
        // sqrt(300² + 400²) = 500, a value that neither coordinate gives by itself.
        point.value[1] = x == 0.0 ? 0.0 : 400.0;
        KXGrpAppendEntity(head, &point)->meaning = ductform::kMeanConnection;
    }
    return head;
}

class KductCalculatorEntries : public KDuctEngineTest {
protected:
    void TearDown() override
    {
        // Frees what the last call left, also when an ASSERT ended the test early, and does so
        // before the base fixture takes down its own state.
        KXFreeGroupAll(&out.groups);
        KDuctEngineTest::TearDown();
    }
    Handed out;
};

TEST_F(KductCalculatorEntries, EntriesHandBackWhatTheCalculatorChose)
{
    struct Case {
        const char* what;
        std::function<int(Handed&)> call;
        int result, rep;
        const wchar_t* code;
        double placementDeg;
        // Pairs of record index and expected value. Only the listed members are compared, so an
        // empty list leaves the record unchecked.
        std::initializer_list<std::pair<int, double>> members;
    };
    const Case cases[] = {
        {"side-view elbow, both flags: 4, current then shown sizes",
         [](Handed& h) {
             // The one case that presets the representation; the others pass in the -1 from
             // Handed. The expected 4 therefore has to be written by the call.
             h.rep = 0;
             return KDuctCore_CalcElbowGeometryEx(1, 0, 1, 1, 2, h.rep, h.groups, h.repCopy,
                                                  h.record, h.code, h.placementDeg);
         },
         0, 4, L"LJD120", 0, {{0, 400}, {1, 300}, {2, 200}, {3, 200}}},
        {"alternate round elbow takes the shown diameter",
         [](Handed& h) {
             return KDuctCore_CalcElbowGeometryAlt(0, 0, 1, 0, 0, h.rep, h.groups, h.repCopy,
                                                   h.record, h.code, h.placementDeg);
         },
         0, 6, L"LJD420", 0, {{0, 200}, {1, 200}, {5, 150}}},
        {"45-degree elbow with equal angles",
         [](Handed& h) {
             // Both angles are 30, yet member 6 is expected to hold 45: the record carries the
             // fitting's nominal angle, not the angle passed in.
             return KDuctCore_Calc45ElbowGeometry(0, 0, 1, 0, 0, 30, 30, h.rep, h.groups,
                                                  h.repCopy, h.record, h.code, h.placementDeg);
         },
         0, 6, L"LJD420", 0, {{0, 300}, {6, 45}}},
        {"incline down elbow, side set",
         [](Handed& h) {
             return KDuctCore_CalcInclineDownElbowGeometry(0, 0, 1, 0, 0, h.rep, h.groups,
                                                           h.repCopy, h.record, h.code,
                                                           h.placementDeg);
         },
         0, 4, L"LJD420", 0, {{0, 300}}},
        {"incline up elbow, side set, first size",
         [](Handed& h) {
             return KDuctCore_CalcInclineUpElbowGeometry(0, 0, 1, 0, 1, h.rep, h.groups,
                                                         h.repCopy, h.record, h.code,
                                                         h.placementDeg);
         },
         0, 6, L"LJD420", 0, {{0, 200}}},
        {"X elbow turning 270",
         [](Handed& h) {
             // From 0 to 90 the turn is 90 one way and 270 the other; member 6 gets the 90.
             double a1 = 0, a2 = 90;
             return KDuctCore_CalcXYElbowGeometry(0, 0, 0, 0, h.rep, h.groups, h.repCopy,
                                                  h.record, h.code, a1, a2, h.placementDeg);
         },
         0, 1, L"LJD420X", 180, {{0, 300}, {6, 90}}},
        {"round cross at right angles",
         [](Handed& h) {
             double a[4] = {0, 90, 180, 270};
             return KDuctCore_CalcCrossGeometry(0, 0, h.rep, h.groups, h.repCopy, h.record,
                                                h.code, a[0], a[1], a[2], a[3], h.placementDeg);
         },
         0, 1, L"LJD470", 180, {{0, 300}, {8, 300}}},
        {"rectangular reducer, enlarging",
         [](Handed& h) {
             return KDuctCore_CalcHopperGeometry(1, 0, 1, 0, 0, 0, h.rep, h.groups, h.repCopy,
                                                 h.record, h.code, h.placementDeg);
         },
         0, 1, L"LJD110", 0, {{0, 200}, {2, 400}, {4, 100}, {5, 450}}},
        {"rectangular offset",
         [](Handed& h) {
             return KDuctCore_CalcSModelGeometry(1, 0, 0, h.rep, h.groups, h.repCopy, h.record,
                                                 h.code, h.placementDeg);
         },
         0, 1, L"LJD11E", 0, {{0, 200}, {2, 400}, {8, 900}}},
        {"round to rectangular transition",
         [](Handed& h) {
             KDuctCore_CalcSquareCircleGeometry(1, 0, 0, h.rep, h.groups, h.repCopy, h.record,
                                                h.code, h.placementDeg);
             // The entry's result is not looked at here, so this 0 merely fills the result column;
             // the representation, code and members carry the check.
             return 0;
         },
         0, 1, L"LJD411", 0, {{0, 300}, {1, 200}, {2, 200}, {5, 200}}},
        {"route joint fills the record only",
         [](Handed& h) {
             // Here -1 comes with representation 1 and a filled record, so the result alone does
             // not tell whether the outputs are usable.
             return KDuctCore_CalcRouteJointGeometry(0, h.rep, h.groups, h.repCopy, h.record,
                                                     h.code, h.placementDeg);
         },
         -1, 1, L"RTTORTM1", 0, {{0, 200}, {1, 200}, {2, 30}}},
        {"riser tee with both flags hands over to the incline elbow",
         [](Handed& h) {
             // The result is -1 although a fitting is handed back: representation 4, code LJD120
             // and a group list, which the loop's last check demands.
             return KDuctCore_CalcRiserDownTeeGeometry(1, 0, 0, 1, 1, 0, h.rep, h.groups,
                                                       h.repCopy, h.record, h.code,
                                                       h.placementDeg);
         },
         -1, 4, L"LJD120", 0, {}},
        {"X tee, gaps 90 90 180",
         [](Handed& h) {
             // The third gap closes the circle: 90 - 0 = 90, 180 - 90 = 90 and 360 - 180 = 180.
             double a[3] = {0, 90, 180};
             return KDuctCore_CalcXTeeGeometry(0, 0, 0, h.rep, h.groups, h.repCopy, h.record,
                                               h.code, a[0], a[1], a[2], h.placementDeg);
         },
         0, 1, L"LJD440X", 180, {{0, 300}, {1, 200}, {8, 300}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Free first, then reset: the assignment clears the pointer, and after it the previous
        // case's groups could no longer be reached.
        KXFreeGroupAll(&out.groups);
        out = Handed{};
        EXPECT_EQ(c.result, c.call(out));
        EXPECT_EQ(c.rep, out.rep);
        EXPECT_EQ(c.rep, out.repCopy);
        EXPECT_EQ(c.code, out.code);
        EXPECT_DOUBLE_EQ(c.placementDeg, out.placementDeg);
        for (const auto& [member, value] : c.members) {
            EXPECT_EQ(value, out.record[member]) << "member " << member;
        }
        // Compares two truths, so it works both ways: the route joint must leave the groups null
        // and each other case must deliver some.
        EXPECT_EQ(std::wstring(c.code) == L"RTTORTM1", out.groups == nullptr);
    }
}

TEST_F(KductCalculatorEntries, RefusalsShowAsRepresentationZero)
{
    double a1 = 0, a2 = 120;
    // Angles 0 and 120 are refused with -1, whereas 0 and 90 pass in the table above.
    EXPECT_EQ(-1, KDuctCore_CalcXYElbowGeometry(0, 0, 0, 0, out.rep, out.groups, out.repCopy,
                                                out.record, out.code, a1, a2, out.placementDeg));
    EXPECT_EQ(0, out.rep);
    EXPECT_EQ(nullptr, out.groups);
    // Unequal angles, 30 and 40, are refused with result 0, so a caller has to look at the
    // representation or the groups to notice it.
    EXPECT_EQ(0, KDuctCore_Calc45ElbowGeometry(0, 0, 0, 0, 0, 30, 40, out.rep, out.groups,
                                               out.repCopy, out.record, out.code,
                                               out.placementDeg));
    EXPECT_EQ(0, out.rep);
    EXPECT_EQ(nullptr, out.groups);
}

TEST_F(KductCalculatorEntries, RouteTeeReadsTheCallersRepresentationAndRunDirection)
{
    // The rectangular styled tee of kind 0 keeps the caller's representation; 0 refuses.
    for (const int typeIn : {5, 0}) {
        SCOPED_TRACE(typeIn);
        KXFreeGroupAll(&out.groups);
        // Set anew in each pass because the argument is input and output at once: 5 comes back as
        // 5 with groups, 0 as 0 without, and the result is 0 both times.
        out.rep = typeIn;
        EXPECT_EQ(0, KDuctCore_CalcRouteTeeGeometry(1, 1, 0, 0, out.rep, out.groups, 180.0,
                                                    out.repCopy, out.record, out.code));
        EXPECT_EQ(typeIn, out.rep);
        EXPECT_EQ(typeIn != 0, out.groups != nullptr);
    }
}

TEST_F(KductCalculatorEntries, ReducerLeavesItsMarkerInTheEngineState)
{
    // A reference into the engine state, not a copy, so the checks after the second call see what
    // that call left there.
    auto& marker = duct::flex::KDuctEngine().hopperMarker;
    ASSERT_EQ(0, KDuctCore_CalcHopperGeometry(1, 0, 1, 0, 0, 0, out.rep, out.groups, out.repCopy,
                                              out.record, out.code, out.placementDeg));
    EXPECT_EQ(100.0, marker.offset);
    // Compared exactly, so the stored length must equal this literal to its last decimal; the
    // distance, a computed hypotenuse of about 170.88, gets a tolerance instead.
    EXPECT_EQ(138.564064606, marker.markerLength);
    EXPECT_NEAR(std::hypot(138.564064606, 100.0), marker.distance, 1e-9);
    EXPECT_TRUE(marker.pointSet);
    EXPECT_EQ(100.0, marker.pointY);
    // A given offset leaves no marker behind, not the last one.
    KXFreeGroupAll(&out.groups);
    ASSERT_EQ(0, KDuctCore_CalcHopperGeometry(1, 0, 1, 1, 600, 30, out.rep, out.groups,
                                              out.repCopy, out.record, out.code,
                                              out.placementDeg));
    // The given offset 30 reaches the record while the marker's offset drops from 100 to 0, which
    // shows that the call cleared the earlier marker.
    EXPECT_EQ(30.0, out.record[4]);
    EXPECT_EQ(0.0, marker.offset);
    EXPECT_FALSE(marker.pointSet);
}

TEST_F(KductCalculatorEntries, TransitionLengthMeasuredOrDefaulted)
{
    // The function itself is assigned, not a list it has built; its two connection points give the
    // 500 measured next.
    fake->fallback.groups = TwoPorts;
    EXPECT_DOUBLE_EQ(500.0, KDuctCore_CalcSquareCircleLength(1, 0));
    ASSERT_EQ(1u, fake->calls.size());
    EXPECT_EQ(300.0, fake->calls[0].record[0]) << "round to rectangular from the current D";
    fake->fallback.answer = FakeFittingGenerators::Answer::Refused;
    // The generator still has TwoPorts set but refuses, so nothing is measured and the length
    // falls back to 200 * 2 = 400 instead of 500.
    EXPECT_DOUBLE_EQ(200.0 * 2.0, KDuctCore_CalcSquareCircleLength(0, 0));
}

}  // namespace
}  // namespace tarvo::testing
