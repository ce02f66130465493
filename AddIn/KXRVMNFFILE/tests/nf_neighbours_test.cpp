// Neighbours of duct elements and the geometry tests of the duct conversion, with the grid
// searches checked against the plain scans over every fixture.
#include "AddIn/KXRVMNFFILE/duct/nf_neighbours.h"
#include "AddIn/KXRVMNFFILE/duct/nf_plan_grid.h"
#include "AddIn/KXRVMNFFILE/records/nf_line_table.h"
#include "AddIn/KXRVMNFFILE/tests/nf_duct_fixture.h"

#include <cmath>
#include <functional>
#include <random>

namespace {
namespace nf_neighbours_test {

class NfNeighbours : public nf_duct_test::NfDuctFixture {
protected:
    // Every element's neighbours at both ends (plan and 3D) and at its middle agree between the
    // grid search and the plain scan: same entries in the same order.
    void ExpectGridAgreesWithScan()
    {
        const int count = static_cast<int>(kxrvmnf::ExportData().elements.size());
        for (int i = 0; i < count; ++i) {
            for (int end : {0, 1}) {
                for (bool in3d : {false, true}) {
                    NfNeighbourList grid, scan;
                    const int n = NfDuct_FindEndNeighbours(i, end, grid, in3d);
                    EXPECT_EQ(n, kxrvmnf::FindEndNeighboursByScan(i, end, scan, in3d));
                    EXPECT_EQ(NfDuct_HasEndNeighbour(i, end, in3d), n > 0)
                        << "element " << i << " end " << end;
                    ASSERT_EQ(grid.size(), scan.size()) << "element " << i << " end " << end;
                    for (std::size_t k = 0; k < grid.size(); ++k) {
                        EXPECT_EQ(grid[k].index, scan[k].index);
                        EXPECT_EQ(grid[k].matchedAtStart, scan[k].matchedAtStart);
                    }
                }
            }
            NfNeighbourList grid, scan;
            NfDuct_FindMidNeighbours(i, grid);
            kxrvmnf::FindMidNeighboursByScan(i, scan);
            ASSERT_EQ(grid.size(), scan.size()) << "middle of " << i;
            for (std::size_t k = 0; k < grid.size(); ++k)
                EXPECT_EQ(grid[k].index, scan[k].index);
        }
    }

    std::vector<int> Found(int index, int end, bool in3d = false)
    {
        NfNeighbourList list;
        NfDuct_FindEndNeighbours(index, end, list, in3d);
        std::vector<int> indices;
        for (const NfDuctLink& entry : list)
            indices.push_back(entry.index);
        return indices;
    }
};

TEST_F(NfNeighbours, WhichElementsMeetAtAnEnd)
{
    const int duct1 = AddElement(4, {0, 0, 0}, {1000, 0, 0});
    const int duct2 = AddElement(4, {1000, 0, 0}, {2000, 0, 0});
    const int riser = AddElement(5, {1000.3, 0.2, 0}, {1000.3, 0.2, 0});
    const int elbow = AddElement(6, {2000, 0, 0}, {2200, 200, 0}, false, L"LJD120");
    // Two straight ducts end to start are not neighbours; the vertical one is.
    EXPECT_EQ(Found(duct1, 1), (std::vector<int>{riser}));
    NfNeighbourList list;
    NfDuct_FindEndNeighbours(duct2, 1, list, false);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].index, elbow);
    EXPECT_EQ(list[0].matchedAtStart, 1);
    EXPECT_EQ(list[0].used, 1);
    EXPECT_EQ(list[0].kind, 6);
    // Used and attached elements are not offered.
    Link(riser).used = 1;
    EXPECT_TRUE(Found(duct1, 1).empty());
    Link(riser).used = 0;
    Element(riser).attached = 1;
    EXPECT_TRUE(Found(duct1, 1).empty());
    ExpectGridAgreesWithScan();
}

// Copies of a run lying one upon another (a drawing pasted onto itself): straight ducts never
// join straight ducts, so an end is free until a fitting lies there too, wherever it comes.
TEST_F(NfNeighbours, AnEndAmongStackedCopiesIsFreeUntilAFittingLiesThere)
{
    std::vector<int> ducts;
    for (int copy = 0; copy < 200; ++copy)
        ducts.push_back(AddElement(4, {0, 0, 0}, {1000, 0, 0}));
    EXPECT_FALSE(NfDuct_HasEndNeighbour(ducts.front(), 1, false));
    EXPECT_FALSE(NfDuct_HasEndNeighbour(ducts.back(), 0, false));
    const int elbow = AddElement(6, {1000, 0, 0}, {1200, 200, 0}, false, L"LJD120");
    EXPECT_TRUE(NfDuct_HasEndNeighbour(ducts.front(), 1, false));
    EXPECT_FALSE(NfDuct_HasEndNeighbour(ducts.front(), 0, false));
    EXPECT_EQ(Found(ducts[100], 1), (std::vector<int>{elbow}));
    ExpectGridAgreesWithScan();
}

TEST_F(NfNeighbours, TeesOfTheFourteenFamilyJoinAtTheirStartOnly)
{
    const int tee = AddElement(6, {0, 0, 0}, {500, 0, 0}, false, L"LJD140");
    const int at = AddElement(4, {500, 0, 0}, {1500, 0, 0});
    const int endOnTeeEnd = AddElement(4, {-1000, 500, 0}, {500, 0, 0});
    const int endOnTeeStart = AddElement(4, {-1000, 0, 0}, {0, 0, 0});
    // Its end finds none.
    EXPECT_TRUE(Found(tee, 1).empty());
    // Another element's end touching the tee's end does not count; its start does.
    EXPECT_TRUE(Found(at, 0).empty());
    EXPECT_TRUE(Found(endOnTeeEnd, 1).empty());
    NfNeighbourList list;
    NfDuct_FindEndNeighbours(endOnTeeStart, 1, list, false);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].index, tee);
    ExpectGridAgreesWithScan();
}

TEST_F(NfNeighbours, HeightsCountOnlyWhenBothSidesHaveThem)
{
    const int duct = AddElement(4, {0, 0, 2500}, {1000, 0, 2500}, true);
    const int plainElbow = AddElement(6, {1000, 0, 2600}, {1200, 200, 2600}, false, L"LJD120");
    const int highElbow = AddElement(6, {1000, 0, 2600}, {1200, 200, 2600}, true, L"LJD120");
    const int levelElbow = AddElement(6, {1000, 0, 2500.4}, {1200, 200, 2500}, true, L"LJD120");
    // Plan only without the has-heights flag on one side, even in 3D: 100 apart still match.
    EXPECT_EQ(Found(duct, 1, true), (std::vector<int>{plainElbow, levelElbow}));
    EXPECT_EQ(Found(duct, 1, false), (std::vector<int>{plainElbow, highElbow, levelElbow}));
    ExpectGridAgreesWithScan();
}

TEST_F(NfNeighbours, MiddleNeighboursIgnoreKindsAndFlags)
{
    const int duct = AddElement(4, {0, 0, 0}, {2000, 0, 0});
    const int outlet = AddElement(7, {1000, 0.4, 0}, {1000, -300, 0});
    Element(outlet).attached = 1;
    const int tee = AddElement(6, {1000, 500, 0}, {1000, 0, 0}, false, L"LJD141");
    Link(tee).used = 1;
    AddElement(4, {1000, 1, 0}, {1000, 600, 0});  // 1 away: no match
    NfNeighbourList list;
    EXPECT_EQ(NfDuct_FindMidNeighbours(duct, list), 2);
    EXPECT_EQ(list[0].index, outlet);
    EXPECT_EQ(list[1].index, tee);
    ExpectGridAgreesWithScan();
}

TEST_F(NfNeighbours, GridAndScanAgreeOnADenseRun)
{
    // Points on a coarse lattice with jitter around the tolerance and cell borders, so candidates
    // fall in neighbouring cells and some just outside 0.5.
    std::mt19937 random(11);
    std::uniform_int_distribution<int> cell(0, 6);
    std::uniform_real_distribution<double> jitter(-0.7, 0.7);
    std::uniform_int_distribution<int> kind(4, 7);
    const auto point = [&] {
        return host::Point3d(cell(random) * 100 + 0.5 + jitter(random),
                             cell(random) * 100 - 0.5 + jitter(random), jitter(random) * 2);
    };
    for (int i = 0; i < 300; ++i) {
        const int k = kind(random);
        const wchar_t* code = k == 6 ? (i % 5 == 0 ? L"LJD140" : L"LJD120") : L"";
        const int index = AddElement(k, point(), point(), i % 3 != 0, code);
        Link(index).used = i % 11 == 0 ? 1 : 0;
        Element(index).attached = i % 13 == 0 ? 1 : 0;
    }
    ExpectGridAgreesWithScan();
    // After ends are exchanged the grid still answers as the scan does.
    for (int i = 0; i < 300; i += 7)
        NfDuct_SwapEnds(i, i % 3);
    ExpectGridAgreesWithScan();
    // Moved points: the grid is made again when told.
    Element(5).start = {0.5, -0.5, 0};
    NfDuct_InvalidateNeighbourGrid();
    ExpectGridAgreesWithScan();
}

TEST_F(NfNeighbours, EndMatchesAndSwappingEnds)
{
    const int b = AddElement(4, {0, 0, 100}, {1000, 0, 200});
    const int c = AddElement(6, {1000, 0, 200}, {0, 0, 900});
    std::array<bool, 8> flags{};
    ASSERT_TRUE(NfDuct_EndMatches(0, b, c, -1, flags));
    EXPECT_EQ(flags, (std::array<bool, 8>{false, true, true, false, false, false, false, false}));
    NfDuct_EndMatches(2, b, c, c, flags);
    EXPECT_EQ(flags, (std::array<bool, 8>{false, false, true, false, false, false, true, false}));
    NfDuct_EndMatches(1, b, c, -1, flags);  // heights only: 200 against 200
    EXPECT_EQ(flags, (std::array<bool, 8>{false, false, true, false, false, false, false, false}));

    NfDuct_SwapEnds(b, 0);
    EXPECT_EQ(Element(b).start.x, 1000);
    EXPECT_EQ(Element(b).start.z, 100);
    NfDuct_SwapEnds(b, 1);
    EXPECT_EQ(Element(b).start.z, 200);
    const host::Point3d before = Element(c).start;
    Element(c).endsSwapped = 0;
    NfDuct_SwapEnds(c, 3);  // no such mode: only the flag
    EXPECT_EQ(Element(c).start.x, before.x);
    EXPECT_EQ(Element(c).start.z, before.z);
    EXPECT_EQ(Element(c).endsSwapped, 1);
}

TEST_F(NfNeighbours, CrossedElbowSizesFollowTheRectangularDuctBefore)
{
    const host::ObjectId piece = Straight({0, 0, 0}, {1000, 0, 0});
    const int duct = AddElement(4, {0, 0, 0}, {1000, 0, 0});
    Element(duct).entity = piece;
    Element(duct).shape = 1;
    Element(duct).values = {400, 300};
    const int elbow = AddElement(6, {1000, 0, 0}, {1200, 200, 0}, false, L"LJD120");
    Element(elbow).shape = 1;
    Element(elbow).nfKind = L"ELBW";
    Element(elbow).values = {300, 400};
    EXPECT_EQ(NfDuct_SwapCrossedElbowSizes(-1, elbow), 1);
    EXPECT_EQ(NfDuct_SwapCrossedElbowSizes(duct, -1), -1);
    EXPECT_EQ(NfDuct_SwapCrossedElbowSizes(duct, elbow), 0);
    EXPECT_EQ(Element(elbow).values[0], 400);
    EXPECT_EQ(Element(elbow).values[1], 300);
    // Not crossed any more: the rule does not apply.
    EXPECT_EQ(NfDuct_SwapCrossedElbowSizes(duct, elbow), 1);
}

TEST_F(NfNeighbours, TurnCodesAndVectors)
{
    struct Case {
        host::Point3d p1, p2, p3;
        int mode, code;
    };
    const Case cases[] = {
        {{0, 0, 0}, {1000, 1000, 0}, {1000, 0, 0}, 1, 1},
        {{0, 0, 0}, {1000, -1000, 0}, {1000, 0, 0}, 2, 2},
        {{0, 0, 0}, {2000, 0, 0}, {1000, 0, 0}, 1, 0},
        {{0, 0, 0}, {0, 0, 600}, {0, 0, 500}, 3, 5},
        {{0, 0, 0}, {0, 0, 600}, {0, 0, 100}, 3, 3},
        {{0, 0, 600}, {0, 0, 0}, {0, 0, 500}, 4, 4},
        {{0, 0, 0}, {1000, 1000, 0}, {1000, 0, 0}, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(NfGeo_TurnCode(c.p1, c.p2, c.p3, c.mode), c.code);
    }
    host::Vector3d v;
    int code = 0;
    EXPECT_TRUE(NfGeo_TurnVector({0, 0, 0}, {1000, -1000, 0}, {1000, 0, 0}, 1, v, code));
    EXPECT_EQ(code, 2);
    EXPECT_EQ(v.y, -1);
    EXPECT_FALSE(NfGeo_TurnVector({0, 0, 0}, {2000, 0, 0}, {1000, 0, 0}, 1, v, code));
    EXPECT_EQ(v.LengthSqrd(), 0);
}

TEST_F(NfNeighbours, SideVectorsAndTurnsInAPlane)
{
    const int duct = AddElement(4, {0, 0, 0}, {1000, 0, 0});
    Element(duct).placement3d.zDirection = {0, 0, 1};
    host::Vector3d side;
    NfDuct_SideVector(side, 0, duct);
    EXPECT_NEAR(side.x, 0, 1e-12);
    EXPECT_NEAR(side.y, 1, 1e-12);
    // No z direction and no next element: the direction itself, no division by zero.
    const int flat = AddElement(4, {0, 0, 0}, {0, 500, 0});
    NfDuct_SideVector(side, 1, flat);
    EXPECT_NEAR(side.y, 1, 1e-12);
    EXPECT_FALSE(std::isnan(side.x));
    // A next element without 3D placement turns about the vertical.
    Element(flat).placement3d.next = duct;
    NfDuct_SideVector(side, 0, flat);
    EXPECT_NEAR(side.x, -1, 1e-12);

    host::Vector3d turned;
    NfGeo_RotateInPlane(turned, {1, 0, 0}, {0, 1, 0}, 90);
    EXPECT_NEAR(turned.x, -1, 1e-12);
    EXPECT_NEAR(turned.y, 0, 1e-12);
    // Parallel vectors: no plane, the input direction comes back.
    NfGeo_RotateInPlane(turned, {1, 0, 0}, {2, 0, 0}, 90);
    EXPECT_EQ(turned.x, 2);
    EXPECT_EQ(turned.y, 0);
}

TEST_F(NfNeighbours, PreviousMembersOfALine)
{
    const int a = AddElement(4, {}, {});
    const int tee = AddElement(6, {}, {});
    Element(tee).attached = 1;
    const int b = AddElement(4, {}, {});
    kxrvmnf::NfLineTable lines;
    const int line = lines.OpenLine();
    for (int member : {tee, a, tee, b})
        lines.Append(line, member);
    EXPECT_EQ(NfLine_PrevMember(b, line, lines), a);
    EXPECT_EQ(NfLine_PrevMember(a, line, lines), -1);  // preceded only by an attached one
    EXPECT_EQ(NfLine_PrevMember(tee, line, lines), a);  // its last occurrence
    const int other = lines.OpenLine();
    lines.Append(other, b);
    EXPECT_EQ(NfLine_PrevMember(b, other, lines), -1);  // first of its line
    EXPECT_EQ(NfLine_PrevMember(a, other, lines), -1);  // not in the line
}

}  // namespace nf_neighbours_test
}  // namespace
