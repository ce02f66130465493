// The square-cornered elbows LJD12B and LJD12BK: the caller's per-type rearrangement of the
// size record, the refusals (size limit, read zeros; negative sizes drawn), the group lists the
// height pairs choose (the plain threshold of type 3 against the scaled one of the other views),
// the mirrored views and plans, and the customer variant's groups and masking outlines.
#include "ductform/gen/generators.h"
#include "ductform/model/groups.h"
#include "ductform/model/library_state.h"
#include "ductform/tests/generator_check.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

namespace dt = ductform::test;
using Three = std::array<double, 3>;

struct StateScope {
    StateScope(int project, int customer)
    {
        KXSetProject(project);
        SetRVMFlag(customer);
    }
    ~StateScope() { ductform::ResetLibraryState(); }
};

// The record the main plug-in builds from its sizes W1, H1, W2, H2 before the call.
Three Rearranged(std::uint32_t type, double w1, double h1, double w2, double h2)
{
    if (type == 1 || type == 2)
        return {w1, w2, 0};
    if (type == 3 || type == 4)
        return {w1, h1, h2};
    if (type == 5 || type == 6)
        return {h1, w2, h2};
    return {0, 0, 0};
}

// The group names of the drawing (meaning 1), each once, in list order.
std::vector<std::wstring> GroupNames(const KXGroup* list)
{
    std::vector<std::wstring> names;
    for (const dt::NodeView& n : dt::NodesWithMeaning(list, ductform::kMeanOutline)) {
        const std::wstring group = n.name.substr(0, n.name.size() - 1);
        if (names.empty() || names.back() != group)
            names.push_back(group);
    }
    return names;
}

bool Has(const std::vector<std::wstring>& names, const wchar_t* name)
{
    return std::find(names.begin(), names.end(), name) != names.end();
}

TEST(SquareCornerElbow, TheCallersRearrangementPlacesTheFarArmEnd)
{
    // W1 400, H1 300, W2 200, H2 250: along arm 1 the far end lies W1/2 + 150 away, along arm 2
    // W2/2 + 150; the plans end arm 1 W2/2 + 150 and arm 2 W1/2 + 150 from the origin.
    struct Case {
        std::uint32_t type;
        Three record;
        std::array<double, 4> points;
    };
    const Case cases[] = {
        {1, {400, 200, 0}, {-250, 0, 0, -350}}, {2, {400, 200, 0}, {-250, 0, 0, 350}},
        {3, {400, 300, 250}, {0, 0, -350, 0}},  {4, {400, 300, 250}, {0, 0, 350, 0}},
        {5, {300, 200, 250}, {0, 0, -250, 0}},  {6, {300, 200, 250}, {0, 0, 250, 0}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Rearranged(c.type, 400, 300, 200, 250), c.record) << c.type;
        for (auto generator : {&LJD12B, &LJD12BK}) {
            SCOPED_TRACE(c.type);
            dt::GeneratedList g(generator, c.type, c.record.data());
            ASSERT_EQ(g.status, 0);
            dt::ExpectTwoConnections(g.list, c.points);
        }
    }
    EXPECT_EQ(Rearranged(7, 400, 300, 200, 250), (Three{0, 0, 0}));
}

TEST(SquareCornerElbow, RefusesSizesPastTheLimitAndReadZerosButDrawsNegativeSizes)
{
    const double limit = 100000;
    const double above = std::nextafter(limit, 1e300);
    struct Case {
        const char* what;
        std::uint32_t type;
        Three record;
        int status;
    };
    const Case cases[] = {
        {"plan at the limit", 1, {limit, limit, 0}, 0},
        {"plan just above", 1, {above, 300, 0}, -1},
        {"plan reads no third element", 2, {400, 300, above}, 0},
        {"plan zero width", 1, {400, 0, 250}, -1},
        {"view at the limit", 3, {400, 300, limit}, 0},
        {"view third just above", 4, {400, 300, above}, -1},
        {"view first just above", 5, {above, 300, 250}, -1},
        {"view zero height", 6, {300, 200, 0}, -1},
        {"view third not finite", 3, {400, 300, std::numeric_limits<double>::quiet_NaN()}, -1},
        {"negative plan width", 1, {-400, 300, 0}, 0},
        {"negative view height", 3, {400, -300, 250}, 0},
        {"type 7", 7, {400, 300, 250}, -1},
    };
    for (int project : {1, 2}) {
        StateScope scope(project, 0);
        const double f = project == 2 ? 10 : 1;
        for (const Case& c : cases) {
            for (auto generator : {&LJD12B, &LJD12BK}) {
                SCOPED_TRACE(std::string(c.what) + " f " + std::to_string(f));
                Three r = c.record;
                for (double& v : r)
                    v *= f;
                KXGroup* out = reinterpret_cast<KXGroup*>(&r);
                EXPECT_EQ(generator(c.type, r.data(), &out), c.status);
                EXPECT_EQ(out != nullptr, c.status == 0);
                KXFreeGroupAll(&out);
            }
        }
    }
}

// Equal heights in type 3 take the list for Hn = Hf with "N14" and "N15" through y = +-hf and
// x = -(w + 25); a height just inside the band takes "N30" to "N32".
TEST(SquareCornerElbow, HeightPairsChooseTheListOfTheView)
{
    struct Case {
        const char* what;
        int project;
        std::uint32_t type;
        Three record;  // type 3: W, Hn, Hf; type 6: Hf, W, Hn
        std::vector<const wchar_t*> present;
        std::vector<const wchar_t*> absent;
    };
    const Case cases[] = {
        {"type 3 equal", 1, 3, {400, 300, 300}, {L"N14", L"N15", L"N16", L"N19"}, {L"N30"}},
        {"type 3 in the band", 1, 3, {400, 340, 300}, {L"N30", L"N31", L"N32"}, {L"N14"}},
        {"type 3 past the band", 1, 3, {400, 350, 300}, {L"N14", L"N15"}, {L"N30"}},
        {"type 3 far higher", 1, 3, {400, 300, 340}, {L"N9", L"N10", L"N12"}, {L"N14"}},
        // At factor 10 type 3 still compares with 50, type 6 with 500.
        {"type 3 factor 10, 40 apart", 2, 3, {4000, 3040, 3000}, {L"N30"}, {L"N14"}},
        {"type 3 factor 10, 60 apart", 2, 3, {4000, 3060, 3000}, {L"N14"}, {L"N30"}},
        {"type 6 factor 10, 400 apart", 2, 6, {3400, 4000, 3000}, {L"N26", L"N27"}, {L"N10"}},
        {"type 6 factor 10, 500 apart", 2, 6, {3500, 4000, 3000}, {L"N10", L"N12"}, {L"N26"}},
        {"type 6 near higher", 1, 6, {250, 400, 300}, {L"N14", L"N15"}, {L"N9"}},
        {"type 4 far higher", 1, 4, {400, 250, 300}, {L"N1", L"N2", L"N3", L"N20"}, {L"N24"}},
        {"type 4 near higher", 1, 4, {400, 300, 250}, {L"N24", L"N25"}, {L"N1"}},
        {"type 5 in the band", 1, 5, {330, 400, 300}, {L"N28", L"N29"}, {L"N1"}},
        {"type 5 past the band", 1, 5, {350, 400, 300}, {L"N1", L"N2"}, {L"N28"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StateScope scope(c.project, 0);
        dt::GeneratedList g(&LJD12B, c.type, c.record.data());
        ASSERT_EQ(g.status, 0);
        const auto names = GroupNames(g.list);
        for (const wchar_t* name : c.present)
            EXPECT_TRUE(Has(names, name)) << std::string(name, name + std::wcslen(name));
        for (const wchar_t* name : c.absent)
            EXPECT_FALSE(Has(names, name)) << std::string(name, name + std::wcslen(name));
    }

    // The forms for equal heights: "N14" runs y = hf, x = -(w + 25), y = hn, x = w, ...
    dt::GeneratedList equal(&LJD12B, 3, Three{400, 300, 300}.data());
    dt::ExpectLinePieces(equal.list, L"N14", ductform::kMeanOutline,
                         {{-225, 150, -225, 150},
                          {-225, 150, 200, 150},
                          {200, 150, 200, -150},
                          {200, -150, -225, -150},
                          {-225, -150, -225, -150}});
}

TEST(SquareCornerElbow, TheCustomerVariantDropsFlangesOrSquaresTheInnerCorner)
{
    const double a = 400;
    const double b = 300;
    struct Case {
        KXFittingGenerator generator;
        int customer;
        std::size_t before;  // drawing groups before "N11"
        double area;         // of the masking outline
    };
    const Case cases[] = {
        {&LJD12B, 0, 9, (a + 175) * (b + 175)},
        {&LJD12BK, 0, 9, (a + 175) * (b + 175)},
        {&LJD12B, 1, 7, (a + 150) * (b + 150)},
        {&LJD12BK, 1, 6, (a + 150) * (b + 150) - 150 * 150},
    };
    for (const Case& c : cases) {
        for (std::uint32_t type : {1u, 2u}) {
            SCOPED_TRACE(std::to_string(c.customer) + " type " + std::to_string(type) +
                         (c.generator == &LJD12B ? " LJD12B" : " LJD12BK"));
            StateScope scope(1, c.customer);
            dt::GeneratedList g(c.generator, type, Three{a, b, 0}.data());
            ASSERT_EQ(g.status, 0);
            const auto names = GroupNames(g.list);
            ASSERT_FALSE(names.empty());
            EXPECT_EQ(names.back(), L"N11");
            EXPECT_EQ(names.size() - 1, c.before);
            double area = 0;
            EXPECT_EQ(dt::CheckGeneratedList(g.list, {.mayStandOutside = {L"N11"}}, &area), "");
            EXPECT_NEAR(area, c.area, 1e-6);
            EXPECT_NEAR(dt::ExactHidingArea(g.list), c.area, 1e-6);
        }
    }
    // The stepped elbow's views ignore the flag.
    for (std::uint32_t type = 3; type <= 6; ++type) {
        ductform::ResetLibraryState();
        dt::GeneratedList plain(&LJD12BK, type, Three{400, 300, 250}.data());
        SetRVMFlag(1);
        dt::GeneratedList flagged(&LJD12BK, type, Three{400, 300, 250}.data());
        ductform::ResetLibraryState();
        EXPECT_EQ(dt::CompareMapped(plain.list, flagged.list, 1, 1), "") << type;
    }
}

TEST(SquareCornerElbow, TheSteppedElbowDrawsTheHeightChangeAsAStep)
{
    // Type 3, Hn 300 > Hf 200 (past the band): "N14" steps at x = -w from hn to hf.
    dt::GeneratedList g(&LJD12BK, 3, Three{400, 300, 200}.data());
    ASSERT_EQ(g.status, 0);
    dt::ExpectLinePieces(g.list, L"N14", ductform::kMeanOutline,
                         {{-350, 100, -200, 100},
                          {-200, 100, -200, 150},
                          {-200, 150, 200, 150},
                          {200, 150, 200, -150},
                          {200, -150, -200, -150},
                          {-200, -150, -200, -100},
                          {-200, -100, -350, -100},
                          {-350, -100, -350, 100}});
    // Its outline keeps the step: no flange margin.
    double area = 0;
    (void)dt::CheckGeneratedList(g.list, {}, &area);
    EXPECT_NEAR(area, 400 * 300 + 150 * 200, 1e-6);
}

}  // namespace
