// Duct heights and 3D placement: vertical pieces between the fittings they touch, sloped ducts
// in their lines, KX_NF_3DCORD coordinates and the ends of 3D-placed pieces.
#include "AddIn/KXRVMNFFILE/duct/nf_duct_heights.h"
#include "AddIn/KXRVMNFFILE/records/nf_line_table.h"
#include "AddIn/KXRVMNFFILE/tests/nf_duct_fixture.h"

#include <cmath>

namespace {
namespace nf_duct_heights_test {

class NfDuctHeights : public nf_duct_test::NfDuctFixture {
protected:
    // A vertical piece at (x, 0) with elevation and height, its entity carrying SELD and S304.
    int Vertical(double x, double elevation, double height, const std::wstring& level = L"3000")
    {
        const host::ObjectId id =
            Part(L"RBS-S01", {x, 0, 0},
                 {{L"SELD", level}, {L"S304", std::to_wstring(height)}, {L"S401", L"100"}});
        const int v = AddElement(5, {x, 0, 0}, {x, 0, 0});
        Element(v).entity = id;
        Element(v).elevation = elevation;
        Element(v).height = height;
        return v;
    }
    int Line(std::initializer_list<int> members)
    {
        const int line = m_lines.OpenLine();
        for (int m : members)
            m_lines.Append(line, m);
        return line;
    }
    kxrvmnf::NfLineTable m_lines;
};

TEST_F(NfDuctHeights, AVerticalPieceAloneSpansFromItsOwnAttributes)
{
    const int open = Vertical(0, 2000, 0);
    const int rising = Vertical(5000, 2000, 800);
    const int falling = Vertical(9000, 2000, -800);
    ASSERT_TRUE(NfDuct_SetVerticalRanges());
    EXPECT_EQ(Element(open).start.z, 3000 - 1200);
    EXPECT_EQ(Element(open).end.z, 3000 + 4000);
    EXPECT_EQ(Element(rising).start.z, 3100);  // SELD + S401
    EXPECT_EQ(Element(rising).end.z, 3900);
    EXPECT_EQ(Element(falling).start.z, 2300);  // the smaller at the start
    EXPECT_EQ(Element(falling).end.z, 3100);
    EXPECT_EQ(Link(open).hasHeights, 1);
}

TEST_F(NfDuctHeights, AVerticalPieceOnAnElbowTakesItsStartFromIt)
{
    const int elbow = AddElement(6, {-200, 0, 2000}, {0, 0, 2300}, true, L"LJD120");
    Element(elbow).elevation = 2150;
    const int v = Vertical(0, 2150, 1000);
    NfDuct_SetVerticalRanges();
    EXPECT_EQ(Element(v).start.z, 2300);  // the elbow's upper end for a rising piece
    EXPECT_EQ(Element(v).end.z, 3150);    // elevation + S304
}

// Of several fittings at a piece's start the first in the list decides, wherever it lies among
// the others, and a tee's middle or a branch counts as a touch point: the fittings found by
// their points give what a test of every fitting gives.
TEST_F(NfDuctHeights, TheFirstFittingTouchingAPieceDecidesItsStart)
{
    const int far = AddElement(6, {-5000, 0, 1000}, {-4800, 0, 1100}, true, L"LJD120");
    const int first = AddElement(6, {-200, 0, 2000}, {0, 0, 2300}, true, L"LJD120");
    Element(first).elevation = 2150;
    const int second = AddElement(6, {-200, 0, 2000}, {0, 0, 2400}, true, L"LJD120");
    Element(second).elevation = 2150;
    const int tee = AddElement(6, {600, 0, 2000}, {400, 0, 2000}, true, L"LJD140");
    Element(tee).middle = {500, 0, 2600};
    Element(tee).elevation = 2150;
    const int v = Vertical(0, 2150, 1000);
    const int onMiddle = Vertical(500, 2150, 1000);
    NfDuct_SetVerticalRanges();
    EXPECT_EQ(Element(v).start.z, 2300) << "the first of the two elbows";
    EXPECT_EQ(Element(far).start.z, 1000) << "untouched";
    EXPECT_EQ(Element(second).end.z, 2400);
    EXPECT_EQ(Element(onMiddle).start.z, 2600) << "found by the tee's middle, its span's top";
}

TEST_F(NfDuctHeights, SlopedDuctsFollowTheirNeighbours)
{
    const int before = AddElement(6, {-200, 0, 2900}, {0, 0, 3000}, true, L"LJD120");
    Element(before).elevation = 3000;
    const int duct = AddElement(4, {0, 0, 0}, {1000, 0, 0});
    Element(duct).slope = 0.1;
    Element(duct).elevation = 2800;
    const int after = AddElement(6, {1000, 0, 2500}, {1200, 0, 2400}, true, L"LJD120");
    Element(after).elevation = 2500;

    // Between two neighbours: their heights, the slope value ignored.
    NfLine_SetSlopedHeights(duct, before, after);
    EXPECT_EQ(Element(duct).start.z, 2900);  // the lower of the one above
    EXPECT_EQ(Element(duct).end.z, 2500);    // the higher of the one below
    // One neighbour: the slope sets the other end.
    NfLine_SetSlopedHeights(duct, -1, after);
    EXPECT_EQ(Element(duct).end.z, 2500);
    EXPECT_NEAR(Element(duct).start.z, 2600, 1e-9);  // + 0.1 x 1000
    NfLine_SetSlopedHeights(duct, before, -1);
    EXPECT_EQ(Element(duct).end.z, 2900);
    EXPECT_NEAR(Element(duct).start.z, 2800, 1e-9);
    // A level duct is not touched.
    Element(duct).slope = 0;
    Element(duct).start.z = 7;
    NfLine_SetSlopedHeights(duct, before, after);
    EXPECT_EQ(Element(duct).start.z, 7);
}

TEST_F(NfDuctHeights, LinesGiveSlopedDuctsTheirNeighboursAndEnd)
{
    const int before = AddElement(6, {-200, 0, 2900}, {0, 0, 3000}, true, L"LJD120");
    Element(before).elevation = 3000;
    const int duct = AddElement(4, {0, 0, 0}, {1000, 0, 0});
    Element(duct).slope = 0.1;
    const int outlet = AddElement(7, {500, 0, 0}, {500, -300, 0}, true);
    Element(outlet).attached = 1;
    const int after = AddElement(6, {1000, 0, 2500}, {1200, 0, 2400}, true, L"LJD120");
    Element(after).elevation = 2500;
    Line({before, duct, outlet, after});
    ASSERT_TRUE(NfLine_SetHeights(m_lines));
    // The attached outlet is passed over on the way to the next element.
    EXPECT_EQ(Element(duct).start.z, 2900);
    EXPECT_EQ(Element(duct).end.z, 2500);

    // A line that comes back to the duct: met again, it is no neighbour of itself, and the walk
    // ends.
    Element(duct).start.z = Element(duct).end.z = 0;
    Element(outlet).start.z = Element(outlet).end.z = 2900;  // the second occurrence's previous
    kxrvmnf::NfLineTable loop;
    const int line = loop.OpenLine();
    for (int m : {before, duct, outlet, duct})
        loop.Append(line, m);
    ASSERT_TRUE(NfLine_SetHeights(loop));
    EXPECT_EQ(Element(duct).end.z, 2900);  // one neighbour only: the one before
    EXPECT_NEAR(Element(duct).start.z, 2900 - 100, 1e-9);
}

TEST_F(NfDuctHeights, ALoneSlopedDuctStartsOnTheNearestTeeBranch)
{
    const int duct = AddElement(4, {0, 0, 0}, {1000, 0, 0});
    Element(duct).slope = 0.05;
    Element(duct).elevation = 2500;
    const auto tee = [&](double elevation, int orientation, double branchZ) {
        const int t = AddElement(6, {-300, -300, 0}, {300, -300, 0}, true, L"LJD440");
        Element(t).branch = {0, 0, branchZ};
        Element(t).elevation = elevation;
        Element(t).orientation = orientation;
        return t;
    };
    const int first = tee(2700, 3, 2600);
    const int second = tee(2300, 4, 2200);  // equally near: the first in line order wins
    const int planView = tee(2500, 1, 9999);  // orientation 1 is not a candidate
    Line({first});
    Line({second, planView});
    Line({duct});
    ASSERT_TRUE(NfLine_SetHeights(m_lines));
    EXPECT_EQ(Element(duct).start.z, 2600);
    EXPECT_EQ(Element(duct).end.z, 3600);  // orientation 3: branch height + L
}

TEST_F(NfDuctHeights, CoordinatesFromThe3DView)
{
    const host::ObjectId id = Part(L"KK-TERM", {0, 0, 0}, {{L"SELD", L"2000"}});
    NfDuctElement element;
    NfDuctLink link;
    NfDuct_InitElement(element, link);
    const host::StringList nine{L"1A2", L"0", L"0", L"0", L"1", L"1", L"1", L"2", L"2"};
    EXPECT_EQ(NfDuct_Read3DCoords(id, element, nine), -1);
    EXPECT_FALSE(element.coordinates3d.present);
    EXPECT_EQ(element.recordType, L"DUCT02  ");

    host::StringList ten{L"1A2", L"50", L"0", L"100", L"0", L"0", L"100", L"100", L"0", L"100"};
    EXPECT_EQ(NfDuct_Read3DCoords(id, element, ten), 0);
    EXPECT_TRUE(element.coordinates3d.present);
    EXPECT_FALSE(element.coordinates3d.directionsPresent);
    EXPECT_EQ(element.coordinates3d.hostHandle, L"1A2");
    EXPECT_EQ(element.start.z, 2100);
    EXPECT_EQ(element.middle.x, 50);
    EXPECT_EQ(element.end.x, 100);
    EXPECT_EQ(element.attached, 1);
    EXPECT_EQ(element.recordType, L"DUCT12  ");

    host::StringList fifteen = ten;
    fifteen.insert(fifteen.end(), {L"0", L"0", L"0", L"0", L"0"});
    NfDuct_InitElement(element, link);
    EXPECT_EQ(NfDuct_Read3DCoords(id, element, fifteen), 0);
    EXPECT_FALSE(element.coordinates3d.directionsPresent);

    host::StringList sixteen = ten;
    sixteen.insert(sixteen.end(), {L"0", L"-500", L"100", L"100", L"0", L"600"});
    NfDuct_InitElement(element, link);
    EXPECT_EQ(NfDuct_Read3DCoords(id, element, sixteen), 0);
    EXPECT_TRUE(element.coordinates3d.directionsPresent);
    EXPECT_NEAR(element.coordinates3d.firstDirection.y, -1, 1e-12);
    EXPECT_NEAR(element.coordinates3d.secondDirection.z, 1, 1e-12);
}

TEST_F(NfDuctHeights, ThreeDPlacedPiecesTakeTheirConnectionsAndNeighbours)
{
    const host::ObjectId pieceId = Straight({0, 0, 0}, {1000, 0, 0});
    const int piece = AddElement(4, {}, {});
    Element(piece).entity = pieceId;
    Element(piece).placement3d.present = true;
    Element(piece).placement3d.firstConnection = {0, 0, 2000};
    Element(piece).placement3d.secondConnection = {1000, 0, 2500};
    Element(piece).endsSwapped = 1;

    const host::ObjectId elbowId = Fitting(L"LJD120", {}, {{0, 0, 0}, {1, 0, 0}}, {});
    const int elbow = AddElement(6, {}, {}, true, L"LJD120");
    Element(elbow).entity = elbowId;
    Element(elbow).placement3d.present = true;
    Element(elbow).middle = {7, 7, 7};

    const host::ObjectId nextId = Straight({0, 500, 0}, {1000, 500, 0});
    const int next = AddElement(4, {}, {});
    Element(next).entity = nextId;
    Element(next).placement3d.present = true;
    Element(next).placement3d.firstConnection = {0, 500, 2000};
    Element(next).placement3d.secondConnection = {1000, 500, 2000};

    Line({piece, elbow, next});
    NfLine_Apply3DPlacement(m_lines);
    // Swapped ends take the connections the other way round.
    EXPECT_EQ(Element(piece).start.x, 1000);
    EXPECT_EQ(Element(piece).end.x, 0);
    EXPECT_EQ(Element(next).start.y, 500);
    // The elbow takes its neighbours' ends; between parallel neighbours its middle stays.
    EXPECT_EQ(Element(elbow).start.x, 0);
    EXPECT_EQ(Element(elbow).end.y, 500);
    EXPECT_EQ(Element(elbow).placement3d.previous, piece);
    EXPECT_EQ(Element(elbow).placement3d.next, next);
    EXPECT_EQ(Element(elbow).middle.x, 7);

    // Neighbours that meet: the middle is where their lines cross.
    Element(next).placement3d.firstConnection = {0, 0, 2000};
    Element(next).placement3d.secondConnection = {0, 1000, 2000};
    Element(piece).endsSwapped = 0;
    Element(piece).placement3d.secondConnection = {1000, 0, 2000};
    NfLine_Apply3DPlacement(m_lines);
    EXPECT_NEAR(Element(elbow).middle.x, 0, 1e-9);
    EXPECT_NEAR(Element(elbow).middle.y, 0, 1e-9);
}

}  // namespace nf_duct_heights_test
}  // namespace
