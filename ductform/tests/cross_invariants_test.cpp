// The rectangular cross LJD170 on a grid of records, exchanged and not: every type in every
// variant keeps the generators' rules, the mask is one closed loop around the drawing, and in
// the views it is the union of the placed parts' outlines with every dashed piece under a part
// drawn in front.
#include "ductform/gen/frame.h"
#include "ductform/tests/reference_geometry.h"
#include "ductform/gen/generators.h"
#include "ductform/gen/tee/detail/cross.h"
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
namespace cross_invariants_test {

namespace dt = ductform::test;
namespace rg = ductform::test::reference;
namespace tee = ductform::gen::tee;
using GPoint = rg::Point;
using GRing = rg::Ring;
using GPolygon = rg::Polygon;
using GMulti = rg::Region;

struct Variant {
    const char* name;
    int project;
    int customer;
};
constexpr Variant kVariants[] = {{"standard", 1, 0}, {"customer", 1, 1}, {"factor 10", 2, 0}};

// Square and slanted branches, computed and given shares, shares narrower and wider than their
// branches, an outlet stepped across the axis, heights apart; the fourth to sixth records
// exchange the branches (branch 4's setback decides); the last two have branches higher than
// the main duct, the second of them exchanged.
const std::vector<std::wstring> kGrid{
    L"W1:600|H1:400|W2:300|H2:300|W3:400|H3:400|W4:250|H4:300|s2:-99999|s4:-99999|A2:90|A4:90|"
    L"R2:300|R4:300|L3:1500|LL1:50|LL2:50|LL3:50|LL4:50|F1:25|F2:25|F3:25|F4:25",
    L"W1:800|H1:400|W2:300|H2:300|W3:400|H3:350|W4:250|H4:250|s2:320|s4:280|A2:60|A4:45|S3:20|"
    L"S4:150|R2:400|R4:350|Z2:25|Z3:-20|Z4:10|L3:1800|LL1:60|LL2:40|LL3:50|LL4:30|F1:25|F2:20|"
    L"F3:25|F4:30",
    L"W1:600|H1:300|W2:200|H2:250|W3:300|H3:300|W4:200|H4:250|s2:-99999|s4:-99999|A2:90|A4:60|"
    L"S3:-30|S4:50|R2:350|R4:300|Z2:-25|Z4:25|L3:1600|LL1:40|LL2:40|LL3:40|LL4:40|F1:20|F2:20|"
    L"F3:20|F4:20",
    L"W1:600|H1:400|W2:250|H2:300|W3:400|H3:400|W4:300|H4:300|s2:-99999|s4:-99999|A2:90|A4:90|"
    L"S4:-100|R2:300|R4:300|L3:1500|LL1:50|LL2:50|LL3:50|LL4:50|F1:25|F2:25|F3:25|F4:25",
    L"W1:800|H1:400|W2:250|H2:250|W3:400|H3:350|W4:300|H4:300|s2:260|s4:320|A2:45|A4:60|S3:-20|"
    L"S4:-250|R2:350|R4:400|Z2:10|Z3:20|Z4:-30|L3:1900|LL1:60|LL2:30|LL3:50|LL4:40|F1:25|F2:30|"
    L"F3:25|F4:20",
    L"W1:600|H1:300|W2:200|H2:250|W3:300|H3:300|W4:200|H4:250|s2:180|s4:200|A2:60|A4:90|S3:30|"
    L"S4:-200|R2:300|R4:350|L3:1600|LL1:40|LL2:40|LL3:40|LL4:40|F1:20|F2:20|F3:20|F4:20",
    L"W1:600|H1:300|W2:300|H2:450|W3:400|H3:300|W4:250|H4:400|s2:-99999|s4:-99999|A2:90|A4:60|"
    L"S4:-150|R2:300|R4:350|Z2:-30|Z4:20|L3:1500|LL1:50|LL2:50|LL3:50|LL4:50|F1:25|F2:25|F3:25|"
    L"F4:25",
    L"W1:800|H1:300|W2:250|H2:500|W3:400|H3:350|W4:300|H4:300|s2:260|s4:320|A2:45|A4:90|S3:20|"
    L"S4:-250|R2:350|R4:400|Z2:40|Z3:10|L3:1900|LL1:60|LL2:30|LL3:50|LL4:40|F1:25|F2:30|F3:25|"
    L"F4:20"};

// Whether the record's branches are exchanged (branch 4's setback decides).
bool Exchanged(const std::array<double, ductform::gen::kMaxRecordLength>& record)
{
    std::array<double, ductform::gen::kMaxRecordLength> copy = record;
    const auto z = tee::StartCross(copy.data(), record);
    return z.has_value() && z->a2 < z->a4 - z->S4;
}

std::array<double, ductform::gen::kMaxRecordLength> GridRecord(const std::wstring& text,
                                                               int project)
{
    const ductform::gen::FrameRow* row = ductform::gen::FindFrameRow("LJD170");
    auto record = ductform::gen::RecordFromText(*row, text);
    if (project == 2) {
        for (int i = 0; i < row->recordLength; ++i) {
            const std::string_view key = row->keys[static_cast<std::size_t>(i)];
            const bool angle = key == "A2" || key == "A4";
            const bool computed = record[static_cast<std::size_t>(i)] == -99999.0;
            if (!angle && !computed)
                record[static_cast<std::size_t>(i)] *= 10;
        }
    }
    return record;
}

using dt::StateScope;

// The plan's end faces with their rims stand edge-on past the body's outline; the views' main
// duct centre is a connection point inside it.
dt::CheckOptions CrossOptions(std::uint32_t type)
{
    dt::CheckOptions options;
    options.connectionsOnHiding = type <= 2;
    if (type <= 2)
        options.mayStandOutside = {L"N1", L"N3", L"N7", L"N14"};
    return options;
}

TEST(CrossInvariants, EveryTypeOfTheGridKeepsTheRulesInEveryVariantExchangedOrNot)
{
    const ductform::gen::FrameRow* row = ductform::gen::FindFrameRow("LJD170");
    ASSERT_NE(row, nullptr);
    int exchanged = 0;
    for (const Variant& variant : kVariants) {
        for (const std::wstring& text : kGrid) {
            const auto record = GridRecord(text, variant.project);
            StateScope scope(variant.project, variant.customer);
            exchanged += Exchanged(record) ? 1 : 0;
            for (std::uint32_t type = 1; type <= 6; ++type) {
                SCOPED_TRACE(std::string(variant.name) + " " +
                             std::string(text.begin(), text.end()) + " type " +
                             std::to_string(type));
                auto copy = record;
                dt::GeneratedList g(&LJD170, type, copy.data());
                ASSERT_EQ(g.status, 0);
                double area = 0;
                const std::string broken =
                    dt::CheckGeneratedList(g.list, CrossOptions(type), &area);
                if (type <= 2) {
                    EXPECT_EQ(broken, "");
                } else {
                    // The views' flanges stand edge-on past their builders' own outlines (the
                    // union test below); the loop, kinds and meanings hold.
                    EXPECT_EQ(broken.find("does not close"), std::string::npos) << broken;
                    EXPECT_EQ(broken.find("kind"), std::string::npos) << broken;
                    EXPECT_EQ(broken.find("meaning"), std::string::npos) << broken;
                }
                EXPECT_GT(area, 0);
                EXPECT_EQ(dt::ConnectionPoints(g.list).size(), 4u);
            }
        }
    }
    EXPECT_EQ(exchanged, 3 * 4);
}

// A closed outline as a ring, its arcs sampled.
GRing RingOfOutline(const KXGroup* outline)
{
    GRing ring = dt::RingOfOutline(outline);
    // A flangeless end's outline runs out and back along an edge of no width.
    rg::RemoveSpikes(ring);
    rg::Correct(ring);
    return ring;
}

// The parts whose outlines the other parts' drawings are cut against in each view type: type 3
// the branches and the outlet, type 4 the branches and the main duct, type 5 branch 2 and the
// outlet, type 6 branch 4 and the outlet.
std::vector<tee::ViewPart> PartsInFront(std::uint32_t type)
{
    switch (type) {
        case 3:
            return {tee::ViewPart::Branch, tee::ViewPart::SecondBranch, tee::ViewPart::Run};
        case 4:
            return {tee::ViewPart::Branch, tee::ViewPart::SecondBranch, tee::ViewPart::Inlet};
        case 5:
            return {tee::ViewPart::Branch, tee::ViewPart::Run};
        default:
            return {tee::ViewPart::SecondBranch, tee::ViewPart::Run};
    }
}

TEST(CrossInvariants, EveryViewsMaskIsTheUnionOfItsPartsAndItsDashesLieUnderAPartInFront)
{
    const ductform::gen::FrameRow* row = ductform::gen::FindFrameRow("LJD170");
    ASSERT_NE(row, nullptr);
    int checked = 0;
    for (const Variant& variant : kVariants) {
        for (const std::wstring& text : kGrid) {
            const auto record = GridRecord(text, variant.project);
            StateScope scope(variant.project, variant.customer);
            for (std::uint32_t type = 3; type <= 6; ++type) {
                SCOPED_TRACE(std::string(variant.name) + " " +
                             std::string(text.begin(), text.end()) + " type " +
                             std::to_string(type));
                auto copy = record;
                dt::GeneratedList g(&LJD170, type, copy.data());
                ASSERT_EQ(g.status, 0);

                auto fields = record;
                const auto z = tee::StartCross(fields.data(), record);
                ASSERT_TRUE(z.has_value());
                ductform::gen::GroupPool groups;
                tee::PlacedParts placed;
                ASSERT_TRUE(tee::PlaceCrossViewParts(type, *z, groups, placed));
                ASSERT_EQ(placed.count, 4);
                std::array<GRing, tee::kMaxViewParts> rings;
                for (std::size_t p = 0; p < rings.size(); ++p) {
                    ASSERT_NE(placed.outline[p], nullptr) << "part " << p;
                    rings[p] = RingOfOutline(placed.outline[p]);
                    // Only the flangeless main duct's stub, edge-on in the side views, has no
                    // area; it adds nothing to the union.
                    const bool flatStub = variant.customer != 0 && type >= 5 && p == 0;
                    if (flatStub && rings[p].size() < 4)
                        rings[p].clear();
                    else
                        ASSERT_GE(rings[p].size(), 4u) << "part " << p;
                }
                // Own dashes: lines the builders draw dashed before any clipping.
                std::vector<rg::Segment> ownDashes;
                for (const KXGroup* drawn : placed.drawn) {
                    for (const dt::NodeView& n : dt::Nodes(drawn)) {
                        if (n.kind == ductform::kKindLine && n.lineType == 1)
                            ownDashes.emplace_back(GPoint(n.v[0], n.v[1]), GPoint(n.v[3], n.v[4]));
                    }
                }

                GMulti all;
                for (const GRing& ring : rings) {
                    if (ring.empty())
                        continue;
                    GMulti grown;
                    rg::Union(all, ring, grown);
                    all = grown;
                }
                const double area = rg::Area(all);
                ASSERT_GT(area, 0.0);
                GRing mask;
                for (const auto& p : dt::HidingLoop(g.list))
                    mask.push_back(GPoint(p[0], p[1]));
                rg::Correct(mask);
                ASSERT_GE(mask.size(), 4u) << "the mask does not close";
                GMulti difference;
                rg::SymDifference(all, mask, difference);
                EXPECT_LE(rg::Area(difference), 1e-3 * area);

                GMulti front;
                for (const tee::ViewPart part : PartsInFront(type)) {
                    GMulti grown;
                    rg::Union(front, rings[static_cast<std::size_t>(part)], grown);
                    front = grown;
                }
                ASSERT_FALSE(front.empty());
                const double extent = std::sqrt(area);
                int dashed = 0;
                for (const dt::NodeView& n : dt::NodesWithMeaning(g.list, ductform::kMeanOutline)) {
                    if (n.kind != ductform::kKindLine || n.lineType != 1)
                        continue;
                    ++dashed;
                    const GPoint mid((n.v[0] + n.v[3]) / 2, (n.v[1] + n.v[4]) / 2);
                    const bool under = rg::Distance(mid, front) < 1e-6 * extent;
                    const bool own = std::any_of(
                        ownDashes.begin(), ownDashes.end(),
                        [&](const auto& s) { return rg::Distance(mid, s) < 1e-6 * extent; });
                    EXPECT_TRUE(under || own)
                        << "dashed piece at (" << mid.x() << ", " << mid.y() << ")";
                }
                // Every view hides something behind a part in front.
                EXPECT_GT(dashed, 0);
                ++checked;
            }
        }
    }
    EXPECT_EQ(checked, 3 * static_cast<int>(kGrid.size()) * 4);
}

}  // namespace cross_invariants_test
}  // namespace
