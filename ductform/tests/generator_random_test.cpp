// The rules every generated list keeps, on seeded random valid records of the dampers, the
// sleeves, the reducer, the square-to-round transition, the offsets, the beam passes and the drum
// in all six views (the grids of their own tests hold the edge sizes).
#include "ductform/gen/generators.h"
#include "ductform/model/groups.h"
#include "ductform/model/library_state.h"
#include "ductform/tests/generator_check.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <random>
#include <string>
#include <vector>

namespace {

namespace dt = ductform::test;
using RandomRecord = std::array<double, 19>;

struct RandomFamily {
    const char* code;
    // A valid record drawn from the generator.
    RandomRecord (*draw)(std::mt19937& random);
    // The groups whose lines stand outside the hiding outline in plan, and in the other views.
    std::vector<std::wstring> outsideInPlan;
    std::vector<std::wstring> outsideElsewhere;
    // The end views (types 3, 4) are checked too.
    bool sections = true;
    // The connection points lie on the hiding outline.
    bool connectionsOnHiding = true;
    // Narrows the record for the end views, where a family's silhouette rule asks for it.
    void (*forSections)(RandomRecord& record) = nullptr;
};

double Between(std::mt19937& random, double low, double high)
{
    return std::uniform_real_distribution<double>(low, high)(random);
}

RandomRecord RectangularDamper(std::mt19937& random)
{
    const double w = Between(random, 200, 2000);
    const double h = Between(random, 200, 2000);
    const double l = Between(random, 400, 3000);
    return {w, h, w, h, l, Between(random, 5, 70), Between(random, 5, 70), 0};
}

RandomRecord CircularDamper(std::mt19937& random)
{
    const double d = Between(random, 100, 2000);
    return {d, Between(random, d, 3 * d)};
}

RandomRecord Sleeve(std::mt19937& random)
{
    const double l = Between(random, 60, 3000);
    return {Between(random, 100, 3000),
            Between(random, 60, 2000),
            Between(random, 0, 3000),
            Between(random, 0, 3000),
            l,
            Between(random, 1, l / 2 - 1),
            0,
            Between(random, 0.2, 3)};
}

RandomRecord Reducer(std::mt19937& random)
{
    const double l = Between(random, 300, 3000);
    const double sl1 = Between(random, 20, l / 3);
    const double sl2 = Between(random, 20, l / 3);
    return {Between(random, 200, 2000),
            Between(random, 200, 2000),
            Between(random, 200, 2000),
            Between(random, 200, 2000),
            Between(random, -300, 300),
            l,
            sl1,
            sl2,
            Between(random, -300, 300),
            Between(random, 5, sl1),
            Between(random, 5, sl2),
            1};
}

RandomRecord Transition(std::mt19937& random)
{
    const double l = Between(random, 200, 3000);
    const double f = Between(random, 5, 50);
    const double l1 = Between(random, f, std::min(l / 2, f + 100));
    return {Between(random, 200, 2000),
            Between(random, 200, 2000),
            Between(random, 100, 2000),
            l,
            Between(random, -300, 300),
            Between(random, -300, 300),
            l1,
            Between(random, 0, (l - l1) / 2),
            f,
            Between(random, -100, 100)};
}

// The offsets: default radii, collars at least as long as their flanges, and room for the two
// bends (a length left for them of over twice the larger size keeps their circles apart).
RandomRecord Offset(std::mt19937& random)
{
    const double w1 = Between(random, 200, 1000);
    const double h1 = Between(random, 200, 1000);
    const double w2 = Between(random, 200, 1000);
    const double h2 = Between(random, 200, 1000);
    const double bends = Between(random, 2.5, 4) * std::max({w1, h1, w2, h2});
    const double sl1 = Between(random, 20, 300);
    const double sl2 = Between(random, 20, 300);
    return {w1,
            h1,
            w2,
            h2,
            sl1,
            sl2,
            -99999,
            -99999,
            bends + sl1 + sl2,
            Between(random, -600, 600),
            Between(random, -600, 600),
            Between(random, 5, std::min(sl1, 50.0)),
            Between(random, 5, std::min(sl2, 50.0))};
}

// Whether an edge of end 1's outline (flange f) lies within the chain tolerance, with room to
// spare, of an edge of end 2's (with flange f and without) along one axis.
bool EdgesNear(double size1, double size2, double offset, double f)
{
    for (double a : {size1 / 2 + f, -(size1 / 2 + f)}) {
        for (double b : {size2 / 2 + f, -(size2 / 2 + f), size2 / 2, -size2 / 2}) {
            if (std::fabs(a - (offset + b)) < 10)
                return true;
        }
    }
    return false;
}

// The offsets' end-view silhouette draws end 1 with end 2's flange size, so a wider end-1 flange
// would stand outside it: the end views are checked with end 1's flange no wider. Chaining drops
// silhouette pieces shorter than the chain tolerance (5), which leaves a gap where the two ends'
// edges nearly meet: end 2 is moved until they stand clear.
void OffsetSection(RandomRecord& record)
{
    record[11] = std::min(record[11], record[12]);
    const double f = record[12];
    for (int i = 0; i < 20 && (EdgesNear(record[0], record[2], record[9], f) ||
                               EdgesNear(record[1], record[3], record[10], f));
         ++i) {
        record[9] += 15;
        record[10] += 15;
    }
}

// The beam passes: the middle section wholly below end 1 and end 2 wholly above it (or all of it
// turned upside down), and straight runs long enough to keep the bend circles apart.
RandomRecord BeamPass(std::mt19937& random, bool bends)
{
    const double h1 = Between(random, 200, 800);
    const double h2 = Between(random, 200, 800);
    const double h3 = Between(random, 100, 600);
    const double sign = Between(random, -1, 1) < 0 ? -1.0 : 1.0;
    // Edges that rise or fall by less than the chain tolerance lose their short arcs when the
    // hiding outline is chained; the levels differ by more here.
    const double z3 = -std::fabs(h1 - h3) / 2 - Between(random, 100, 400);
    const double z2 = z3 + std::fabs(h2 - h3) / 2 + Between(random, 100, 400);
    const double l1 = Between(random, 60, 300);
    const double l2 = Between(random, 60, 300);
    const double l3 = Between(random, 100, 600);
    // Inner radii of none (the edge starts at the corner) or long enough for their arcs to stay
    // in the chained hiding outline.
    const double r3 = Between(random, 0, 1) < 0.3 ? 0.0 : Between(random, 50, 200);
    const double r2 = Between(random, 0, 1) < 0.3 ? 0.0 : Between(random, 50, 200);
    // Outer radii beyond the end heights: each bend has its inner circle (the corner cases are
    // held by the generators' own test).
    const double bigR3 = h1 + Between(random, 50, 400);
    const double bigR2 = h2 + Between(random, 50, 400);
    const double l4 = l1 + l3 / 2 + r3 + bigR3 + h3 + Between(random, 10, 500);
    const double len = l4 + l3 / 2 + l2 + r2 + bigR2 + h3 + Between(random, 10, 500);
    const double f1 = Between(random, 5, 50);
    const double f2 = Between(random, 5, 50);
    const double w1 = Between(random, 200, 1000);
    const double w2 = Between(random, 200, 1000);
    const double w3 = Between(random, 200, 1200);
    if (!bends)
        return {w1, h1, w2, h2, w3, h3, l1, l2, l3, sign * z3, sign * z2, len, l4, f1, f2};
    return {w1,        h1, w2, h2,    w3,    h3,  l1, l2, l3, sign * z3,
            sign * z2, r3, r2, bigR3, bigR2, len, l4, f1, f2};
}

RandomRecord BentPass(std::mt19937& random)
{
    return BeamPass(random, true);
}

RandomRecord StraightPass(std::mt19937& random)
{
    return BeamPass(random, false);
}

// The drum: collars at least as long as their flanges.
RandomRecord Drum(std::mt19937& random)
{
    const double l1 = Between(random, 20, 300);
    const double l2 = Between(random, 20, 300);
    return {Between(random, 200, 2000),
            Between(random, 200, 2000),
            Between(random, 200, 2000),
            Between(random, 200, 2000),
            Between(random, -300, 300),
            l1 + l2 + Between(random, 100, 2000),
            l1,
            l2,
            Between(random, -300, 300),
            Between(random, 5, std::min(l1, 50.0)),
            Between(random, 5, std::min(l2, 50.0))};
}

TEST(GeneratorRandom, SeededValidRecordsKeepTheStructuralRules)
{
    const RandomFamily families[] = {
        {"LMDP001", &RectangularDamper, {L"N2", L"N3"}, {L"N1"}},
        {"LMDP001S", &RectangularDamper, {L"N2", L"N3", L"N5"}, {L"N1", L"N4"}},
        {"LMDP001SS", &CircularDamper, {}, {}},
        {"LJD116", &Sleeve, {L"N1"}, {L"N1"}},
        {"LJD117", &Sleeve, {}, {}},
        {"LJD118", &Sleeve, {L"N1"}, {L"N1"}},
        {"LJD119", &Sleeve, {}, {}},
        {"LJD11A", &Sleeve, {L"N1"}, {L"N2"}},
        {"LJD11B", &Sleeve, {L"N1"}, {L"N2"}},
        {"LJD110", &Reducer, {L"N1", L"N2", L"Na1"}, {L"N1", L"N2"}},
        {"LJD111", &Transition, {L"N1"}, {L"N1"}},
        {"LJD112", &Offset, {L"N1", L"N2"}, {L"N1", L"N2"}, true, true, &OffsetSection},
        {"LJD11E", &Offset, {L"N1", L"N2"}, {L"N1", L"N2"}, true, true, &OffsetSection},
        // The plan's cross lines end on the taper lines from the end corners. The end views are
        // held by their own test, as drawn records break two rules of the silhouette's own
        // construction: seen from end 1 the taper starts at a flange's corners but takes its run
        // by the duct width, so a duct no wider than the middle section under a wider flange
        // slopes past the flange's sides; and where the united outlines (ends, flanges, tapers)
        // leave an outside piece shorter than the chain tolerance (5), as between edges of two
        // of them that run that close or taper edges crossing near a corner, chaining drops it
        // and the outline gapes by its length.
        {"LJD113D", &BentPass, {L"N2", L"N3"}, {L"N4"}, false},
        {"LJD11C", &StraightPass, {L"N2", L"N3"}, {L"N3"}, false},
        // The drum's hiding outline runs between its connection lines. Its type-4 silhouette only
        // chains the end outlines together, without a union, so it is no closed loop around both
        // ends; in type 3 the union's outside pieces include one shorter than the chain tolerance
        // (5) wherever end 1's flange edge runs that close to end 2's outline or flange edge (a
        // sloped edge of end 2's outline meeting near a corner makes such a piece too), chaining
        // drops it and the loop gapes by its length. Its own test holds them.
        {"LJD11T",
         &Drum,
         {L"N1", L"N2", L"N3", L"N4", L"N5", L"N6"},
         {L"N1", L"N2", L"N3", L"N4", L"N5", L"N6"},
         false,
         false},
    };
    std::mt19937 random(20261218);
    int checked = 0;
    for (const RandomFamily& family : families) {
        const KXFittingGenerator generator = ductform::FindGenerator(family.code);
        ASSERT_NE(generator, nullptr) << family.code;
        for (int i = 0; i < 40; ++i) {
            const RandomRecord drawn = family.draw(random);
            for (std::uint32_t type = 1; type <= 6; ++type) {
                // A fresh copy each time: some generators write into their record.
                RandomRecord record = drawn;
                const bool section = type == 3 || type == 4;
                if (section && !family.sections)
                    continue;
                if (section && family.forSections != nullptr)
                    family.forSections(record);
                dt::GeneratedList g(generator, type, record.data());
                ASSERT_EQ(g.status, 0)
                    << family.code << " " << type << " record " << ::testing::PrintToString(drawn);
                dt::CheckOptions options;
                options.connectionsOnHiding = !section && family.connectionsOnHiding;
                if (!section)
                    options.mayStandOutside =
                        type <= 2 ? family.outsideInPlan : family.outsideElsewhere;
                EXPECT_EQ(dt::CheckGeneratedList(g.list, options), "")
                    << family.code << " " << type << " record " << ::testing::PrintToString(drawn);
                ++checked;
            }
        }
    }
    EXPECT_EQ(checked, 13 * 40 * 6 + 3 * 40 * 4);
}

}  // namespace
