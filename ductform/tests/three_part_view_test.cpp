// The three-part views of the branch tees LJD140 and LJD14A against their placed parts: each
// view's masking outline is the union of the three parts' outlines, and every dashed piece lies
// under the outline of a part drawn in front.
#include "ductform/gen/frame.h"
#include "ductform/gen/generators.h"
#include "ductform/gen/tee/detail/branch_tee.h"
#include "ductform/model/groups.h"
#include "ductform/model/library_state.h"
#include "ductform/tests/generator_check.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <boost/geometry.hpp>
#include <string>
#include <vector>

namespace {
namespace three_part_view_test {

namespace dt = ductform::test;
namespace bg = boost::geometry;
namespace tee = ductform::gen::tee;
using GPoint = bg::model::d2::point_xy<double>;
using GRing = bg::model::ring<GPoint>;
using GPolygon = bg::model::polygon<GPoint>;
using GMulti = bg::model::multi_polygon<GPolygon>;

struct StateScope {
    StateScope(int project, int customer)
    {
        ductform::ResetLibraryState();
        KXSetProject(project);
        SetRVMFlag(customer);
    }
    ~StateScope() { ductform::ResetLibraryState(); }
};

// A closed outline as a ring, its arcs sampled.
GRing RingOfOutline(const KXGroup* outline)
{
    KXGroup* copy = KXCopyGroup(outline);
    KXSetMean(copy, ductform::kMeanHiding);
    const auto loop = dt::HidingLoop(copy);
    KXFreeGroupAll(&copy);
    GRing ring;
    for (const auto& p : loop)
        ring.push_back(GPoint(p[0], p[1]));
    bg::correct(ring);
    return ring;
}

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
        for (const int customer : {0, 1}) {
            StateScope scope(1, customer);
            for (const std::wstring& text : grid) {
                for (std::uint32_t type = 3; type <= 6; ++type) {
                    SCOPED_TRACE(std::string(name) + " customer " + std::to_string(customer) + " " +
                                 std::string(text.begin(), text.end()) + " type " +
                                 std::to_string(type));
                    auto record = ductform::gen::RecordFromText(*row, text);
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
                    std::array<GRing, tee::kViewParts> rings;
                    for (std::size_t p = 0; p < rings.size(); ++p) {
                        ASSERT_NE(placed.outline[p], nullptr) << "part " << p;
                        rings[p] = RingOfOutline(placed.outline[p]);
                        ASSERT_GE(rings[p].size(), 4u) << "part " << p;
                    }
                    // Own dashes: lines the builders draw dashed before any clipping.
                    std::vector<bg::model::segment<GPoint>> ownDashes;
                    for (const KXGroup* drawn : placed.drawn) {
                        for (const dt::NodeView& n : dt::Nodes(drawn)) {
                            if (n.kind == ductform::kKindLine && n.lineType == 1)
                                ownDashes.emplace_back(GPoint(n.v[0], n.v[1]),
                                                       GPoint(n.v[3], n.v[4]));
                        }
                    }

                    GMulti united;
                    bg::union_(rings[0], rings[1], united);
                    GMulti all;
                    bg::union_(united, rings[2], all);
                    const double area = bg::area(all);
                    ASSERT_GT(area, 0.0);
                    const auto hiding = dt::NodesWithMeaning(g.list, ductform::kMeanHiding);
                    if (hiding.empty()) {
                        // No candidate counts only where one part's outline holds the others.
                        double largest = 0.0;
                        for (const GRing& ring : rings)
                            largest = std::max(largest, bg::area(ring));
                        EXPECT_NEAR(largest, area, 1e-3 * area) << "an empty mask";
                        ++empty;
                    } else {
                        GRing mask;
                        for (const auto& p : dt::HidingLoop(g.list))
                            mask.push_back(GPoint(p[0], p[1]));
                        bg::correct(mask);
                        EXPECT_GE(mask.size(), 4u) << "the mask does not close";
                        if (mask.size() >= 4) {
                            GMulti difference;
                            bg::sym_difference(all, mask, difference);
                            EXPECT_LE(bg::area(difference), 1e-3 * area);
                        }
                    }

                    GMulti front;
                    for (const tee::ViewPart part : PartsInFront(type)) {
                        GMulti grown;
                        bg::union_(front, rings[static_cast<std::size_t>(part)], grown);
                        front = grown;
                    }
                    const double extent = std::sqrt(area);
                    for (const dt::NodeView& n :
                         dt::NodesWithMeaning(g.list, ductform::kMeanOutline)) {
                        if (n.kind != ductform::kKindLine || n.lineType != 1)
                            continue;
                        const GPoint mid((n.v[0] + n.v[3]) / 2, (n.v[1] + n.v[4]) / 2);
                        const bool under = bg::distance(mid, front) < 1e-6 * extent;
                        const bool own = std::any_of(
                            ownDashes.begin(), ownDashes.end(),
                            [&](const auto& s) { return bg::distance(mid, s) < 1e-6 * extent; });
                        EXPECT_TRUE(under || own)
                            << "dashed piece at (" << mid.x() << ", " << mid.y() << ")";
                    }
                    ++checked;
                }
            }
        }
    }
    // Both codes, both variants, every record in all four view types.
    EXPECT_EQ(checked, 2 * 2 * 4 * 4);
    EXPECT_LT(empty, checked);
}

}  // namespace three_part_view_test
}  // namespace
