// The round reducer: the side view's silhouette, cross lines and connection points, its turned
// type, the end views with the hidden smaller circle, the records the main plug-in's callers
// pass, the customer variant and the refusals of its checks.
#include "ductform/gen/frame.h"
#include "ductform/gen/generators.h"
#include "ductform/model/groups.h"
#include "ductform/model/library_state.h"
#include "ductform/tests/generator_check.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

namespace dt = ductform::test;
using Record = std::array<double, ductform::gen::kMaxRecordLength>;

// Parses the text against the frame row of LJD410, so the keys must be that row's names. Keys may
// be left out, as l2, F1, F2 and B are in several records below.
Record Reducer(const wchar_t* text)
{
    return ductform::gen::RecordFromText(*ductform::gen::FindFrameRow("LJD410"), text);
}

// GoogleTest builds a new fixture object for each test, so the reset in SetUp runs every time and
// no test depends on what an earlier one did to the library state.
class ReducerTest : public ::testing::Test {
protected:
    void SetUp() override { ductform::ResetLibraryState(); }

private:
    // As a member it is constructed before SetUp and destroyed after the test body, so its
    // lifetime spans both the reset and the SetRVMFlag call of the customer variant test.
    ductform::gen::ScopedLibraryState m_state;
};

// Collects names in list order and from outline nodes only. Connection points and the hiding
// outline stay out, so a whole-vector comparison checks which lines are drawn and in what order.
std::vector<std::wstring> DrawnNames(const KXGroup* list)
{
    std::vector<std::wstring> names;
    for (const dt::NodeView& n : dt::NodesWithMeaning(list, ductform::kMeanOutline))
        names.push_back(n.name);
    return names;
}

// Compares by position, so the order of the connection points is part of the expectation, not just
// their places.
void ExpectPoints(const KXGroup* list, std::vector<std::array<double, 2>> want)
{
    const auto points = dt::NodesWithMeaning(list, ductform::kMeanConnection);
    // Stops the helper before the loop can index past the shorter vector. A fatal failure here
    // leaves only this function; the calling test goes on.
    ASSERT_EQ(points.size(), want.size());
    for (std::size_t i = 0; i < want.size(); ++i) {
        EXPECT_EQ(points[i].kind, ductform::kKindPoint);
        EXPECT_NEAR(points[i].v[0], want[i][0], 1e-9) << i;
        EXPECT_NEAR(points[i].v[1], want[i][1], 1e-9) << i;
    }
}

TEST_F(ReducerTest, SideViewDrawsCollarsConeAndCrossLines)
{
    // With h = 500 the body runs from -250 to 250. The collars add l1 and l2 outside it: -250 - 50
    // = -300 and 250 + 40 = 290. The cone starts after F1 + B, at -250 + 20 + 10 = -220, and ends
    // before F2 + B, at 250 - 30 - 10 = 210.
    const Record r = Reducer(L"D1:400|D2:300|l1:50|l2:40|F1:20|F2:30|B:10|L2:500");
    dt::GeneratedList g(&LJD410, 1, r.data());
    ASSERT_EQ(g.status, 0);
    // E1 E2 C2 C4 E4 E3 C3 C1 E1 with h = 500.
    EXPECT_EQ(dt::LinePieces(g.list, L"N1", 1),
              (std::vector<std::array<double, 4>>{{-300, 200, -300, -200},
                                                  {-300, -200, -220, -200},
                                                  {-220, -200, 210, -150},
                                                  {210, -150, 290, -150},
                                                  {290, -150, 290, 150},
                                                  {290, 150, 210, 150},
                                                  {210, 150, -220, 200},
                                                  {-220, 200, -300, 200}}));
    // N3 and N4 cross the body at the two ends of the cone, while N2 and N5 below cross it at -250
    // and 250, where the collars l1 and l2 begin.
    EXPECT_EQ(dt::LinePieces(g.list, L"N3", 1),
              (std::vector<std::array<double, 4>>{{-220, 200, -220, -200}}));
    EXPECT_EQ(dt::LinePieces(g.list, L"N4", 1),
              (std::vector<std::array<double, 4>>{{210, 150, 210, -150}}));
    EXPECT_EQ(dt::LinePieces(g.list, L"N2", 1),
              (std::vector<std::array<double, 4>>{{-250, 200, -250, -200}}));
    EXPECT_EQ(dt::LinePieces(g.list, L"N5", 1),
              (std::vector<std::array<double, 4>>{{250, 150, 250, -150}}));
    // The closed contour is in the list a second time under meaning 2, with the same pieces in the
    // same order.
    EXPECT_EQ(dt::LinePieces(g.list, L"N1", 2), dt::LinePieces(g.list, L"N1", 1));
    ExpectPoints(g.list, {{-300, 0}, {290, 0}});
    // Cross lines are thin, the silhouette normal.
    for (const dt::NodeView& n : dt::NodesWithMeaning(g.list, ductform::kMeanOutline))
        EXPECT_EQ(n.widthClass, n.name.starts_with(L"N1") ? 0 : 3) << std::string(n.name.begin(), n.name.end());
    EXPECT_EQ(dt::CheckGeneratedList(g.list), "");
}

TEST_F(ReducerTest, TypesOneTwoFiveAgreeAndSixIsTurnedHalfARound)
{
    const Record r = Reducer(L"D1:400|D2:300|l1:50|l2:40|F1:20|F2:30|B:10|L2:500");
    dt::GeneratedList one(&LJD410, 1, r.data());
    for (std::uint32_t type : {2u, 5u}) {
        dt::GeneratedList same(&LJD410, type, r.data());
        ASSERT_EQ(same.status, 0);
        EXPECT_EQ(dt::CompareMapped(one.list, same.list, 1, 1), "") << type;
        ExpectPoints(same.list, {{-300, 0}, {290, 0}});
    }
    dt::GeneratedList six(&LJD410, 6, r.data());
    ASSERT_EQ(six.status, 0);
    // The factors -1, -1 negate both x and y, which is a half turn and not a mirror image. The
    // first connection point stays the D1 end and so moves from -300 to 300.
    EXPECT_EQ(dt::CompareMapped(one.list, six.list, -1, -1), "");
    // (h/2 + l1, 0), then (-h/2 - l2, 0).
    ExpectPoints(six.list, {{300, 0}, {-290, 0}});
}

TEST_F(ReducerTest, CrossLinesWithoutLengthAreLeftOut)
{
    // With F1, F2 and B all zero the cone ends fall on -250 and 250, the places of N2 and N5, so
    // N3 and N4 are dropped. N2 and N5 remain because l1 and l2 are not zero.
    const Record r = Reducer(L"D1:400|D2:300|l1:50|l2:40|F1:0|F2:0|B:0|L2:500");
    dt::GeneratedList g(&LJD410, 1, r.data());
    ASSERT_EQ(g.status, 0);
    const auto names = DrawnNames(g.list);
    EXPECT_EQ(std::count(names.begin(), names.end(), L"N3A"), 0);
    EXPECT_EQ(std::count(names.begin(), names.end(), L"N4A"), 0);
    EXPECT_EQ(std::count(names.begin(), names.end(), L"N2A"), 1);
    EXPECT_EQ(std::count(names.begin(), names.end(), L"N5A"), 1);
}

TEST_F(ReducerTest, TheDispatchersDefaultsAndTheCustomerVariant)
{
    // D1 = 250: l1 = 95, the rest 0, L2 = 600 - 95.
    const Record r = Reducer(L"D1:250|D2:200|l1:95|L2:505");
    {
        dt::GeneratedList g(&LJD410, 1, r.data());
        ASSERT_EQ(g.status, 0);
        // N1 keeps its eight pieces even where l2, F2 and B are zero and a piece has no length, so
        // the cone is still at index 2. N5 goes along with l2.
        EXPECT_EQ(DrawnNames(g.list),
                  (std::vector<std::wstring>{L"N1A", L"N1B", L"N1C", L"N1D", L"N1E", L"N1F",
                                             L"N1G", L"N1H", L"N2A"}));
        // The cone runs over the whole shortened length, the collar before it.
        const auto n1 = dt::LinePieces(g.list, L"N1", 1);
        EXPECT_EQ(n1[2], (std::array<double, 4>{-252.5, -125, 252.5, -100}));
        EXPECT_EQ(n1[0], (std::array<double, 4>{-347.5, 125, -347.5, -125}));
        ExpectPoints(g.list, {{-347.5, 0}, {252.5, 0}});
    }
    // The flag stays set for the rest of the test, so the standard drawing has to be checked
    // before this call.
    SetRVMFlag(1);
    {
        dt::GeneratedList g(&LJD410, 1, r.data());
        ASSERT_EQ(g.status, 0);
        // One cone from the first end face on; no cross line.
        EXPECT_EQ(DrawnNames(g.list), (std::vector<std::wstring>{L"N1A", L"N1B", L"N1C", L"N1D",
                                                                 L"N1E", L"N1F"}));
        // The contour loses the two corners where collar and cone met, leaving six pieces. The
        // cone therefore moves to index 1 and starts at -252.5 - 95 = -347.5.
        const auto n1 = dt::LinePieces(g.list, L"N1", 1);
        EXPECT_EQ(n1[1], (std::array<double, 4>{-347.5, -125, 252.5, -100}));
    }
}

TEST_F(ReducerTest, AWideningBodyAndEndViewsWithTheSmallerCircleHidden)
{
    const Record widening = Reducer(L"D1:200|D2:400|L2:300");
    {
        dt::GeneratedList g(&LJD410, 1, widening.data());
        ASSERT_EQ(g.status, 0);
        const auto n1 = dt::LinePieces(g.list, L"N1", 1);
        // The half heights are D1 / 2 = 100 on the left and D2 / 2 = 200 on the right, so the same
        // contour order holds when the body widens.
        EXPECT_EQ(n1[2], (std::array<double, 4>{-150, -100, 150, -200}));
    }
    struct Case {
        const wchar_t* record;
        std::uint32_t type;
        std::vector<std::pair<double, std::int64_t>> circles;  // radius, line type
        double hidingRadius;
    };
    // Type 3 lists the D2 circle first and type 4 the D1 circle. The second circle is dashed only
    // when it is smaller than the first: 200 to 400 gives radii 200 and dashed 100 in type 3, but
    // 100 and 200, both solid, in type 4. Equal diameters give a single circle. The hiding radius
    // is the larger of the two in either view.
    const Case cases[] = {
        {L"D1:200|D2:400|L2:300", 3, {{200, 0}, {100, 1}}, 200},
        {L"D1:200|D2:400|L2:300", 4, {{100, 0}, {200, 0}}, 200},
        {L"D1:400|D2:200|L2:300", 3, {{100, 0}, {200, 0}}, 200},
        {L"D1:400|D2:200|L2:300", 4, {{200, 0}, {100, 1}}, 200},
        {L"D1:300|D2:300|L2:300", 3, {{150, 0}}, 150},
        {L"D1:300|D2:300|L2:300", 4, {{150, 0}}, 150},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.record, c.record + std::wcslen(c.record)) + " type " +
                     std::to_string(c.type));
        const Record r = Reducer(c.record);
        dt::GeneratedList g(&LJD410, c.type, r.data());
        ASSERT_EQ(g.status, 0);
        const auto drawn = dt::NodesWithMeaning(g.list, ductform::kMeanOutline);
        ASSERT_EQ(drawn.size(), c.circles.size());
        for (std::size_t i = 0; i < drawn.size(); ++i) {
            EXPECT_EQ(drawn[i].kind, ductform::kKindCircle);
            EXPECT_EQ(drawn[i].v[3], c.circles[i].first);
            EXPECT_EQ(drawn[i].lineType, c.circles[i].second);
        }
        const auto hiding = dt::NodesWithMeaning(g.list, ductform::kMeanHiding);
        ASSERT_EQ(hiding.size(), 1u);
        EXPECT_EQ(hiding[0].v[3], c.hidingRadius);
        // Both ends project onto the centre, yet two points are expected, even where equal
        // diameters leave one circle.
        ExpectPoints(g.list, {{0, 0}, {0, 0}});
        // Circles, centre points, then the hiding circle.
        const auto all = dt::Nodes(g.list);
        EXPECT_EQ(all.back().meaning, ductform::kMeanHiding);
        EXPECT_EQ(all[all.size() - 2].meaning, ductform::kMeanConnection);
    }
    // A dashed circle does not leave the style dashed.
    EXPECT_EQ(ductform::State().lineType, 0);
}

TEST_F(ReducerTest, ChecksOfTheViewsRefuse)
{
    struct Case {
        const wchar_t* record;
        std::uint32_t type;
    };
    // Zero is accepted for l1, l2, F1, F2 and B in the tests above, so -1 probes just the negative
    // side. The record with F1:100, F2:200 and B:100 uses up 100 + 200 + 2 x 100 = 500, all of L2,
    // and leaves the cone no length.
    const Case refused[] = {
        {L"D1:400|D2:300|L2:500|B:-1", 1},          {L"D1:400|D2:300|L2:500|l1:-1", 1},
        {L"D1:400|D2:300|L2:500|l2:-1", 2},         {L"D1:0|D2:300|L2:500", 5},
        {L"D1:400|D2:-300|L2:500", 6},              {L"D1:400|D2:300|L2:500|F1:-1", 1},
        {L"D1:400|D2:300|L2:500|F2:-1", 1},         {L"D1:400|D2:300|L2:500|F1:100|F2:200|B:100", 1},
        {L"D1:0|D2:300", 3},                        {L"D1:400|D2:0", 4},
    };
    for (const Case& c : refused) {
        const Record r = Reducer(c.record);
        // Starts as null so that the check after the call shows a refusal handing back no list.
        KXGroup* out = nullptr;
        EXPECT_EQ(LJD410(c.type, r.data(), &out), -1)
            << std::string(c.record, c.record + std::wcslen(c.record));
        EXPECT_EQ(out, nullptr);
    }
    // The end views read only the diameters.
    const Record r = Reducer(L"D1:400|D2:300|L2:0|B:-5");
    // A negative B is refused for type 1 above, and here it passes together with a zero L2.
    dt::GeneratedList g(&LJD410, 3, r.data());
    EXPECT_EQ(g.status, 0);
}

}  // namespace
