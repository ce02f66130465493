// The three-part views of the branch tees LJD140 and LJD14A against their placed parts: each
// view's masking outline is the union of the three parts' outlines, and every dashed piece lies
// under the outline of a part drawn in front.
#include "ductform/gen/frame.h"
#include "ductform/tests/reference_geometry.h"
#include "ductform/gen/generators.h"
#include "ductform/gen/tee/detail/branch_tee.h"
#include "ductform/model/groups.h"
#include "ductform/model/library_state.h"
#include "ductform/tests/generator_check.h"
#include "ductform/tests/view_check.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace {
namespace three_part_view_test {

namespace dt = ductform::test;
namespace rg = ductform::test::reference;
namespace tee = ductform::gen::tee;

struct StateScope {
    StateScope(int project, int customer)
    {
        ductform::ResetLibraryState();
        KXSetProject(project);
        SetRVMFlag(customer);
    }
    ~StateScope() { ductform::ResetLibraryState(); }
};

// The parts drawn in front of another in each view type (see the views' clipping orders): type 3
// the branch and the outlet before the inlet, type 4 the branch and the inlet before the outlet,
// type 5 the branch before the run, type 6 the run before the branch.
std::vector<tee::ViewPart> PartsInFront(std::uint32_t type)
{
    switch (type) {
        case 3:
            return {tee::ViewPart::Branch, tee::ViewPart::Run};
        case 4:
            return {tee::ViewPart::Branch, tee::ViewPart::Inlet};
        case 5:
            return {tee::ViewPart::Branch};
        default:
            return {tee::ViewPart::Run};
    }
}

// The record's lengths ten times, as drawn at the larger project unit (angles and weights
// stay).
void TimesTen(const ductform::gen::FrameRow& row,
              std::array<double, ductform::gen::kMaxRecordLength>& record)
{
    for (int i = 0; i < row.recordLength; ++i) {
        const auto key = row.keys[static_cast<std::size_t>(i)];
        if (key != "A2" && key != "QW2" && key != "QW3")
            record[static_cast<std::size_t>(i)] *= 10;
    }
}

TEST(BranchTeeViewMasks, EveryViewsMaskIsTheUnionOfItsPartsAndItsDashesLieUnderAPartInFront)
{
    const std::vector<std::wstring> grid{
        L"W1:600|H1:400|W2:300|H2:300|W3:400|H3:400|-9:384|L3:1200|A2:90|R2:200|l1:25|l2:25|"
        L"l3:25|f1:25|f2:25|f3:25",
        L"W1:400|H1:300|W2:200|H2:300|W3:300|H3:300|-9:150|L3:1400|A2:45|R2:300|l1:50|l2:40|"
        L"l3:30|f1:20|f2:25|f3:30|Z2:30|Z3:-20",
        L"W1:600|H1:400|W2:350|H2:300|W3:300|H3:300|-9:276.9230769|S3:60|L3:2000|A2:90|R2:200|"
        L"l1:25|l2:25|l3:25|f1:25|f2:25|f3:25",
        L"W1:500|H1:300|W2:250|H2:200|W3:250|H3:300|-9:250|L3:1000|A2:60|R2:250|l1:25|l2:25|"
        L"l3:25|f1:25|f2:25|f3:25|Z2:-20|S3:-30"};
    int checked = 0;
    int empty = 0;
    for (const tee::BranchTeeCode code : {tee::BranchTeeCode::Wedge, tee::BranchTeeCode::SBend}) {
        const char* name = code == tee::BranchTeeCode::Wedge ? "LJD140" : "LJD14A";
        const ductform::gen::FrameRow* row = ductform::gen::FindFrameRow(name);
        ASSERT_NE(row, nullptr);
        for (const dt::ViewVariant& variant : dt::kViewVariants) {
            StateScope scope(variant.project, variant.customer);
            for (const std::wstring& text : grid) {
                for (std::uint32_t type = 3; type <= 6; ++type) {
                    SCOPED_TRACE(std::string(name) + " " + variant.name + " " +
                                 std::string(text.begin(), text.end()) + " type " +
                                 std::to_string(type));
                    auto record = ductform::gen::RecordFromText(*row, text);
                    if (variant.project == 2)
                        TimesTen(*row, record);
                    auto copy = record;
                    dt::GeneratedList g(row->generator, type, copy.data());
                    if (g.status != 0)
                        continue;

                    std::array<double, ductform::gen::kMaxRecordLength> fields{};
                    KXGroup* none = nullptr;
                    ASSERT_TRUE(
                        ductform::gen::EnterFrame(*row, type, record.data(), &none, fields));
                    const auto z = tee::StartBranchTee(code, record.data(), fields);
                    ASSERT_TRUE(z.has_value());
                    ductform::gen::GroupPool groups;
                    tee::PlacedParts placed;
                    ASSERT_TRUE(tee::PlaceBranchTeeViewParts(type, *z, groups, placed));
                    std::array<dt::ViewRing, tee::kViewParts> rings;
                    for (std::size_t p = 0; p < rings.size(); ++p) {
                        ASSERT_NE(placed.outline[p], nullptr) << "part " << p;
                        rings[p] = dt::RingOfOutline(placed.outline[p]);
                        ASSERT_GE(rings[p].size(), 4u) << "part " << p;
                    }
                    // Own dashes: lines the builders draw dashed before any clipping.
                    std::vector<dt::ViewSegment> ownDashes;
                    for (const KXGroup* drawn : placed.drawn) {
                        for (const dt::NodeView& n : dt::Nodes(drawn)) {
                            if (n.kind == ductform::kKindLine && n.lineType == 1)
                                ownDashes.emplace_back(dt::ViewPoint(n.v[0], n.v[1]),
                                                       dt::ViewPoint(n.v[3], n.v[4]));
                        }
                    }

                    const dt::ViewRegion all = dt::UnionOf(rings);
                    const double area = rg::Area(all);
                    ASSERT_GT(area, 0.0);
                    if (dt::NodesWithMeaning(g.list, ductform::kMeanHiding).empty()) {
                        // No candidate counts only where one part's outline holds the others.
                        double largest = 0.0;
                        for (const dt::ViewRing& ring : rings)
                            largest = std::max(largest, rg::Area(ring));
                        EXPECT_NEAR(largest, area, 1e-3 * area) << "an empty mask";
                        ++empty;
                    } else {
                        dt::ExpectMaskIsRegion(g.list, all);
                    }

                    std::vector<dt::ViewRing> inFront;
                    for (const tee::ViewPart part : PartsInFront(type))
                        inFront.push_back(rings[static_cast<std::size_t>(part)]);
                    dt::ExpectDashesUnder(g.list, dt::UnionOf(inFront), std::sqrt(area), ownDashes);
                    ++checked;
                }
            }
        }
    }
    // Both codes, all three variants, every record in all four view types.
    EXPECT_EQ(checked, 2 * 3 * 4 * 4);
    EXPECT_LT(empty, checked);
}

// A closed rectangle [x0, x1] x [y0, y1] as an outline, kept by the pool.
KXGroup* Rectangle(ductform::gen::ItemPool& items, ductform::gen::GroupPool& groups, double x0,
                   double y0, double x1, double y1)
{
    KXEntity* a = ductform::gen::NewXY(items, x0, y0);
    return groups.Keep(KXMakeOutline(L"R", a, ductform::gen::NewXY(items, x1, y0),
                                     ductform::gen::NewXY(items, x1, y1),
                                     ductform::gen::NewXY(items, x0, y1), a, nullptr));
}

// The masking pass keeps no outline when none of its candidates counts: each part's outline,
// kept outside another's grown or shrunk by 0.02, leaves no piece outside the third's. That is
// the case where the three outlines lie on one another; one part standing out gives a mask.
TEST(BranchTeeViewMasks, NoCandidateCountingLeavesTheMaskEmpty)
{
    StateScope scope(1, 0);
    // The end views' candidates: inlet, branch and outlet each kept outside the two others.
    const tee::MaskRule rule{
        3,
        4,
        {{{tee::ViewPart::Inlet, tee::ViewPart::Branch, 0.02, tee::ViewPart::Run, 0.02},
          {tee::ViewPart::Branch, tee::ViewPart::Inlet, -0.02, tee::ViewPart::Run, 0.02},
          {tee::ViewPart::Run, tee::ViewPart::Inlet, -0.02, tee::ViewPart::Branch, 0.02}}}};
    struct Case {
        const char* what;
        double branchLeft;  // the branch's outline reaches from here to x = 300
        bool mask;
    };
    const Case cases[] = {
        {"three outlines on one another", -300, false},
        {"the branch standing out to the left", -450, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ductform::gen::ItemPool items;
        ductform::gen::GroupPool groups;
        tee::PlacedParts placed;
        placed.outline = {Rectangle(items, groups, -300, -200, 300, 200),
                          Rectangle(items, groups, c.branchLeft, -200, 300, 200),
                          Rectangle(items, groups, -300, -200, 300, 200)};
        KXGroup* mask = tee::MaskPass(placed, rule, true, groups);
        EXPECT_EQ(mask != nullptr, c.mask);
        if (mask != nullptr) {
            const std::array<dt::ViewRing, 1> whole{
                dt::RingOfCorners(std::vector<std::array<double, 2>>{
                    {c.branchLeft, -200}, {300, -200}, {300, 200}, {c.branchLeft, 200}})};
            KXGroup* copy = KXCopyGroup(mask);
            dt::ExpectMaskIsRegion(copy, dt::UnionOf(whole));
            KXFreeGroupAll(&copy);
        }
    }
}

}  // namespace three_part_view_test
}  // namespace
