// The beam generator: the plan, section and elevation cases with their coordinates, the refused
// sizes and how the result handle is left, the mirrored views, and the structural rules.
#include "ductform/gen/generators.h"
#include "ductform/model/groups.h"
#include "ductform/model/library_state.h"
#include "ductform/tests/generator_check.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <vector>

namespace {

namespace dt = ductform::test;
using BeamRecord = std::array<double, 8>;

// Owns the group list of one LJD113 call for the length of a test. The list starts as null, so it
// is still null after a refusal, whether the generator clears the handle or leaves it alone.
struct Beam {
    std::int32_t status = 0;
    KXGroup* list = nullptr;
    Beam(std::uint32_t type, const BeamRecord& record)
    {
        status = LJD113(type, record.data(), &list);
    }
    // A copy would hold the same list pointer, and both destructors would free it; hence tests
    // hand Beams around by pointer or reference.
    Beam(const Beam&) = delete;
    Beam& operator=(const Beam&) = delete;
    ~Beam() { KXFreeGroupAll(&list); }
};

// Every run of the named outline, as its pieces' ends.
std::vector<std::array<double, 4>> BeamRuns(const std::vector<dt::NodeView>& nodes,
                                            const std::wstring& name)
{
    std::vector<std::array<double, 4>> runs;
    for (const dt::NodeView& n : nodes) {
        // A node matches when its name is the given one plus exactly one more character: "N1"
        // takes N1A but not N10A, which a bare prefix test would let in. Meaning is not looked at
        // here, so a caller may get visible and hiding pieces together.
        if (n.name.rfind(name, 0) == 0 && n.name.size() == name.size() + 1 && n.kind == 2)
            runs.push_back({n.v[0], n.v[1], n.v[3], n.v[4]});
    }
    return runs;
}

// Filters by meaning before matching names because one name can serve two purposes: in plan N1 is
// both the end lines (meaning 1) and the hiding outline (meaning 2). Pieces are compared in order
// and direction, so the same line drawn from its other end fails.
void ExpectBeamRuns(const std::vector<dt::NodeView>& nodes, const std::wstring& name,
                    std::int32_t meaning, std::vector<std::array<double, 4>> expected)
{
    std::vector<dt::NodeView> selected;
    for (const dt::NodeView& n : nodes) {
        if (n.meaning == meaning)
            selected.push_back(n);
    }
    const auto runs = BeamRuns(selected, name);
    // Stops this helper before the loop can index past the shorter list; the calling test itself
    // carries on.
    ASSERT_EQ(runs.size(), expected.size()) << std::string(name.begin(), name.end());
    for (std::size_t i = 0; i < runs.size(); ++i) {
        for (int k = 0; k < 4; ++k)
            EXPECT_NEAR(runs[i][k], expected[i][k], 1e-9)
                << std::string(name.begin(), name.end()) << " piece " << i << " value " << k;
    }
}

// Order matters: x1 belongs to the first connection point in the list and x2 to the second, so a
// view from the other side expects the signs swapped, not the points reordered. Both must lie on y
// = 0.
void ExpectBeamEnds(const KXGroup* list, double x1, double x2)
{
    const auto points = dt::NodesWithMeaning(list, ductform::kMeanConnection);
    ASSERT_EQ(points.size(), 2u);
    EXPECT_NEAR(points[0].v[0], x1, 1e-9);
    EXPECT_NEAR(points[0].v[1], 0, 1e-9);
    EXPECT_NEAR(points[1].v[0], x2, 1e-9);
    EXPECT_NEAR(points[1].v[1], 0, 1e-9);
}

// The end lines stand the fixed margin beyond the duct, outside its hiding outline.
const dt::CheckOptions kEndLinesOutside{.mayStandOutside = {L"N1"}};

// For types 1 and 2 positions 4 to 6 are lengths, here 500 + 300 + 500 = 1300, which puts the ends
// at x = -650 and 650. In the other views position 4 is the jog instead, and in elevation the
// lengths follow in 5 to 7.
const BeamRecord kPlan{400, 300, 400, 300, 500, 300, 500, 0};

TEST(Beam, PlanIsTheStraightDuctWithTheBeamDashed)
{
    for (std::uint32_t type : {1u, 2u}) {
        Beam g(type, kPlan);
        ASSERT_EQ(g.status, 0);
        const auto nodes = dt::Nodes(g.list);
        // The end lines reach 225, which is half the width of 400 plus a margin of 25; the N2
        // lines stand the same 25 inside each end, at 625.
        ExpectBeamRuns(nodes, L"N1", 1, {{-650, 225, -650, -225}, {650, 225, 650, -225}});
        ExpectBeamRuns(nodes, L"N2", 1, {{-625, 200, -625, -200}, {625, 200, 625, -200}});
        ExpectBeamRuns(nodes, L"N3", 1, {{-650, 200, 650, 200}, {-650, -200, 650, -200}});
        ExpectBeamRuns(nodes, L"N4", 1, {{-150, 200, -150, -200}, {150, 200, 150, -200}});
        for (const dt::NodeView& n : nodes) {
            if (n.name.rfind(L"N4", 0) == 0) {
                EXPECT_EQ(n.lineType, 1);  // dashed
            }
        }
        ExpectBeamRuns(nodes, L"N1", 2,
                       {{-650, 200, 650, 200},
                        {650, 200, 650, -200},
                        {650, -200, -650, -200},
                        {-650, -200, -650, 200}});
        ExpectBeamEnds(g.list, -650, 650);
        double area = 0;
        EXPECT_EQ(dt::CheckGeneratedList(g.list, kEndLinesOutside, &area), "");
        EXPECT_NEAR(area, 1300.0 * 400.0, 1e-6);
        // The width class outlives the call, so it has to be read before another Beam is built.
        EXPECT_EQ(ductform::State().widthClass, 3);  // left at "IN"
    }
}

TEST(Beam, RefusesUnequalEndsAndBadSizes)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // A marker that is neither null nor a real group, so that a handle left alone can be told from
    // one set to null. It must not be dereferenced or passed to KXFreeGroupAll.
    KXGroup* const untouched = reinterpret_cast<KXGroup*>(0x10);
    struct Case {
        const char* what;
        std::uint32_t type;
        BeamRecord record;
        bool cleared;  // the handle is set to null (else it is left as the caller set it)
    };
    // Two kinds of refusal are told apart: a bad type, unequal ends or a size that is not positive
    // leaves the handle as it was, while a size over the limit sets it to null. In the last case
    // H1 and H2 differ as well, and the handle must still come back null.
    const Case cases[] = {
        {"type 0", 0, kPlan, false},
        {"type 7", 7, kPlan, false},
        {"W2 401 plan", 1, {400, 300, 401, 300, 500, 300, 500, 0}, false},
        {"W2 401 section", 3, {400, 300, 401, 300, 300, 0, 0, 0}, false},
        {"W2 401 elevation", 5, {400, 300, 401, 300, 300, 500, 300, 500}, false},
        {"H2 299 elevation", 6, {400, 300, 400, 299, 300, 500, 300, 500}, false},
        {"W1 0", 3, {0, 300, 0, 300, 0, 0, 0, 0}, false},
        {"H1 NaN", 1, {400, nan, 400, nan, 500, 300, 500, 0}, false},
        {"plan L3 0", 2, {400, 300, 400, 300, 500, 0, 500, 0}, false},
        {"elevation L4 0", 5, {400, 300, 400, 300, 300, 500, 300, 0}, false},
        {"W1 over the limit", 1, {100001, 300, 100001, 300, 500, 300, 500, 0}, true},
        {"H2 over the limit", 4, {400, 300, 400, 1e9, 0, 0, 0, 0}, true},
    };
    for (const Case& c : cases) {
        KXGroup* list = untouched;
        EXPECT_EQ(LJD113(c.type, c.record.data(), &list), -1) << c.what;
        EXPECT_EQ(list, c.cleared ? nullptr : untouched) << c.what;
    }
    // Section views read positions 0-4 only: zero lengths do not matter there.
    Beam section(3, {400, 300, 400, 300, 0, 0, 0, 0});
    EXPECT_EQ(section.status, 0);
    // The limit follows the project factor.
    KXSetProject(2);
    // The same record is refused in the table above, so the project has to be changed after that
    // loop and not before it.
    Beam large(1, {100001, 300, 100001, 300, 500, 300, 500, 0});
    EXPECT_EQ(large.status, 0);
}

TEST(Beam, SectionShowsTheJoggedPartBehind)
{
    {
        // A jog of 25 lifts the top of the part behind to 150 + 25 = 175, exactly the edge of the
        // 25 margin around the front end. Nothing shows beyond it, so N3 and N4 are absent and the
        // hiding outline is the front rectangle alone.
        Beam g(3, {400, 300, 400, 300, 25, 0, 0, 0});
        ASSERT_EQ(g.status, 0);
        const auto nodes = dt::Nodes(g.list);
        EXPECT_EQ(BeamRuns(nodes, L"N3").size(), 0u);
        EXPECT_EQ(BeamRuns(nodes, L"N4").size(), 0u);
        ExpectBeamRuns(nodes, L"N10", 2,
                       {{-225, 175, 225, 175},
                        {225, 175, 225, -175},
                        {225, -175, -225, -175},
                        {-225, -175, -225, 175}});
        // In section both connection points sit at the centre of the duct, inside the hiding
        // outline, so the rule that they lie on it is switched off.
        EXPECT_EQ(dt::CheckGeneratedList(g.list, {.connectionsOnHiding = false}), "");
    }
    for (std::uint32_t type : {3u, 4u}) {
        Beam g(type, {400, 300, 400, 300, 300, 0, 0, 0});
        ASSERT_EQ(g.status, 0);
        const auto nodes = dt::Nodes(g.list);
        ExpectBeamRuns(nodes, L"N1", 1,
                       {{-200, 150, 200, 150},
                        {200, 150, 200, -150},
                        {200, -150, -200, -150},
                        {-200, -150, -200, 150}});
        // The part behind shows from the margin's edge at 175 up to 300 + 150 = 450. Its run has
        // three sides and stays open at the bottom, where the front end covers it.
        ExpectBeamRuns(nodes, L"N3", 1,
                       {{-200, 175, -200, 450}, {-200, 450, 200, 450}, {200, 450, 200, 175}});
        ExpectBeamRuns(nodes, L"N4", 1, {{-200, 150, 200, 150}});
        ExpectBeamEnds(g.list, 0, 0);
        double area = 0;
        EXPECT_EQ(dt::CheckGeneratedList(g.list, {.connectionsOnHiding = false}, &area), "");
        // The front with its margins is 450 by 350; the part behind adds 400 by 450 - 175 = 275.
        EXPECT_NEAR(area, 450.0 * 350.0 + 400.0 * 275.0, 1e-6);
        EXPECT_EQ(ductform::State().widthClass, 0);  // left at "M"
    }
    Beam lowered(3, {400, 300, 400, 300, -300, 0, 0, 0});
    ASSERT_EQ(lowered.status, 0);
    ExpectBeamRuns(dt::Nodes(lowered.list), L"N3", 1,
                   {{-200, -175, -200, -450}, {-200, -450, 200, -450}, {200, -450, 200, -175}});
}

// The arcs of the named outline: centre x, centre y, radius.
std::vector<std::array<double, 3>> BeamArcs(const std::vector<dt::NodeView>& nodes,
                                            const std::wstring& name)
{
    std::vector<std::array<double, 3>> arcs;
    for (const dt::NodeView& n : nodes) {
        // Unlike BeamRuns this filters by meaning itself, so it can be given the whole node list.
        // For an arc v[3] holds the radius, where a line has the x of its second end.
        if (n.meaning == 1 && n.kind == ductform::kKindArc && n.name.rfind(name, 0) == 0 &&
            n.name.size() == name.size() + 1)
            arcs.push_back({n.v[0], n.v[1], n.v[3]});
    }
    return arcs;
}

TEST(Beam, ElevationBendsAlongRadiiFromTheDuctHeight)
{
    struct Case {
        double l2, l4, j, k;
    };
    // With a length of 1000 the radii are 150, half the duct height, and 450, three times that. A
    // length of 500 is less than their sum of 600, so the expected pair shrinks to 124.75 and
    // 374.25: still 1 to 3, and together 499, just under the length.
    for (const Case c : {Case{1000, 1000, 150, 450}, Case{500, 1000, 124.75, 374.25}}) {
        const BeamRecord record{400, 300, 400, 300, 300, c.l2, 300, c.l4};
        Beam g(5, record);
        ASSERT_EQ(g.status, 0) << c.l2;
        const auto nodes = dt::Nodes(g.list);
        const double x3 = -(150 + c.l2);
        const auto upper = BeamArcs(nodes, L"N31");
        ASSERT_EQ(upper.size(), 2u) << c.l2;
        // The centre stands one radius straight above the duct's top corner at y = 150, so the
        // upper edge leaves end 1 level.
        EXPECT_NEAR(upper[0][0], x3, 1e-9);
        EXPECT_NEAR(upper[0][1], 150 + c.j, 1e-9);
        EXPECT_NEAR(upper[0][2], c.j, 1e-9);
        EXPECT_NEAR(upper[1][0], -150, 1e-9);
        // The second centre lies one radius below the raised top at 300 + 150 = 450, so the edge
        // also arrives level. With k = 374.25 the centre is at y = 75.75.
        EXPECT_NEAR(upper[1][1], 300 + 150 - c.k, 1e-9);
        EXPECT_NEAR(upper[1][2], c.k, 1e-9);
        ExpectBeamEnds(g.list, x3, 150 + c.l4);
        EXPECT_EQ(dt::CheckGeneratedList(g.list, kEndLinesOutside), "") << c.l2;
        EXPECT_EQ(ductform::State().lineType, 1);  // left at "D"
    }
}

std::vector<dt::NodeView> BeamVisible(const KXGroup* list)
{
    return dt::NodesWithMeaning(list, ductform::kMeanOutline);
}

TEST(Beam, ElevationMirrorsForALoweredDuctAndTheOtherSide)
{
    // The two lengths differ on purpose of the check: with 500 and 800 the ends are at -650 and
    // 950, so a view that was not mirrored left to right could not pass.
    const BeamRecord raised{400, 300, 400, 300, 300, 500, 300, 800};
    BeamRecord lowered = raised;
    lowered[4] = -300;
    Beam up(5, raised);
    Beam down(5, lowered);
    Beam other(6, raised);
    ASSERT_EQ(up.status, 0);
    ASSERT_EQ(down.status, 0);
    ASSERT_EQ(other.status, 0);
    const auto a = BeamVisible(up.list);
    const auto b = BeamVisible(down.list);
    const auto c = BeamVisible(other.list);
    ASSERT_EQ(a.size(), b.size());
    ASSERT_EQ(a.size(), c.size());
    // Nodes are paired by index, so the mirrored views must also produce their pieces in the same
    // order. Lowering the duct flips y, and viewing from the other side flips x.
    for (std::size_t i = 0; i < a.size(); ++i) {
        EXPECT_EQ(a[i].kind, b[i].kind);
        if (a[i].kind == ductform::kKindLine) {
            EXPECT_NEAR(a[i].v[0], b[i].v[0], 1e-9);
            EXPECT_NEAR(a[i].v[1], -b[i].v[1], 1e-9);
            EXPECT_NEAR(a[i].v[3], -c[i].v[3], 1e-9);
            EXPECT_NEAR(a[i].v[4], c[i].v[4], 1e-9);
        } else {
            // Here v[0] and v[1] are the arc's centre; v[3] is a radius, which has no sign to
            // flip.
            EXPECT_NEAR(a[i].v[0], b[i].v[0], 1e-9);
            EXPECT_NEAR(a[i].v[1], -b[i].v[1], 1e-9);
            EXPECT_NEAR(a[i].v[0], -c[i].v[0], 1e-9);
            EXPECT_NEAR(a[i].v[1], c[i].v[1], 1e-9);
        }
    }
    ExpectBeamEnds(down.list, -650, 950);
    ExpectBeamEnds(other.list, 650, -950);
    for (const Beam* g : {&up, &down, &other})
        EXPECT_EQ(dt::CheckGeneratedList(g->list, kEndLinesOutside), "");
}

TEST(Beam, EveryViewKeepsTheStructuralRules)
{
    int checked = 0;
    for (double width : {100.0, 400.0, 1500.0}) {
        for (double height : {50.0, 300.0, 800.0}) {
            for (double z : {-400.0, -25.0, 0.0, 30.0, 600.0}) {
                for (double length : {200.0, 500.0, 3000.0}) {
                    for (std::uint32_t type = 1; type <= 6; ++type) {
                        BeamRecord record{width, height, width, height,
                                          z,     length, 300,   length + 100};
                        // The plan has no jog, so its lengths move up to position 4; z does not
                        // enter the record, and plan views repeat unchanged for every z.
                        if (type <= 2)
                            record = {width, height, width, height, length, 300, length + 100, 0};
                        Beam g(type, record);
                        // Asserted before the skip below, so cramped elevations must still be
                        // generated even though their structure is not checked.
                        ASSERT_EQ(g.status, 0);
                        // In elevation the rule is held where the bends have room: a jog of at
                        // least two duct heights between lengths longer than that.
                        const bool roomy = std::fabs(z) >= 2 * height && length > 2 * height;
                        // For example, height 300 with z = 600 passes at length 3000 but not at
                        // 500, while height 800 would need a jog of 1600 and is skipped
                        // throughout.
                        if (type >= 5 && !roomy)
                            continue;
                        dt::CheckOptions options = kEndLinesOutside;
                        options.connectionsOnHiding = type < 3 || type > 4;
                        EXPECT_EQ(dt::CheckGeneratedList(g.list, options), "")
                            << type << " " << width << " " << height << " " << z << " " << length;
                        ++checked;
                    }
                }
            }
        }
    }
    // The product is the 540 plan and section views, which are always checked. Exceeding it proves
    // that the room condition let some elevations through as well.
    EXPECT_GT(checked, 3 * 3 * 5 * 3 * 4);
}

}  // namespace

#if defined(KX_ADDRESS_SANITIZER)
#include <sanitizer/lsan_interface.h>

namespace {

TEST(Beam, FailuresLeaveNothingAllocated)
{
    const double values[] = {0,
                             -1,
                             300,
                             1e300,
                             std::numeric_limits<double>::infinity(),
                             std::numeric_limits<double>::quiet_NaN()};
    int failures = 0;
    for (std::uint32_t type = 0; type <= 7; ++type) {
        for (double a : values) {
            for (double b : values) {
                // Each pair fills positions 4 to 7 alternately, so the bad values land on jogs and
                // lengths alike, while the end sizes stay valid.
                const BeamRecord record{400, 300, 400, 300, a, b, a, b};
                KXGroup* list = nullptr;
                if (LJD113(type, record.data(), &list) != 0) {
                    EXPECT_EQ(list, nullptr);
                    ++failures;
                }
                // Lists from accepted calls are freed here, so whatever the leak check finds was
                // not simply kept by this loop.
                KXFreeGroupAll(&list);
            }
        }
    }
    // Without a refusal the leak check would say nothing about the failure paths.
    EXPECT_GT(failures, 0);
    // The recoverable form returns nonzero when it finds leaks instead of ending the process, so a
    // leak shows up as an ordinary test failure.
    EXPECT_EQ(__lsan_do_recoverable_leak_check(), 0);
}

}  // namespace
#endif
