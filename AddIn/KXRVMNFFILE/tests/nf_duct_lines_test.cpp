// Duct lines from the run's elements: branch tees, outlets and 3D-placed elements put after
// their hosts, the joining of outlets to the ducts under them, the start elements and their
// order, the depth-first trace with its junction rule, and the bounds of the neighbour list and
// the line table.
#include "AddIn/KXRVMNFFILE/duct/nf_attached_elements.h"
#include "AddIn/KXRVMNFFILE/duct/nf_inline_tees.h"
#include "AddIn/KXRVMNFFILE/duct/nf_line_grouping.h"
#include "AddIn/KXRVMNFFILE/duct/nf_line_tracing.h"
#include "AddIn/KXRVMNFFILE/duct/nf_plan_grid.h"
#include "AddIn/KXRVMNFFILE/records/nf_export_data.h"
#include "AddIn/KXRVMNFFILE/records/nf_line_table.h"
#include "AddIn/KXRVMNFFILE/services/nf_geometry.h"
#include "AddIn/KXRVMNFFILE/tests/nf_duct_fixture.h"

#include "host/ui/transcript.h"

#include <gtest/gtest.h>

namespace nf_duct_lines_test {

using host::ObjectId;
using host::Point3d;
using nf_duct_test::Attributes;
using nf_duct_test::FittingPara;
using Lines = std::vector<std::vector<int>>;

class NfDuctLines : public nf_duct_test::NfDuctFixture {
protected:
    void SetUp() override
    {
        NfDuctFixture::SetUp();
        host::Transcript::Get().Clear();
    }

    // A straight duct element from a to b (rectangular, height V1 300) with a drawn block whose
    // definition holds its axis line, so the outline tests have geometry.
    int Duct(Point3d a, Point3d b, double size = 400)
    {
        const int index = AddElement(4, a, b, true);
        Element(index).shape = 1;
        Element(index).values[0] = size;
        Element(index).values[1] = 300;
        Element(index).nfKind = L"DUCT";
        Link(index).sizeNumber = static_cast<int>(size);
        return index;
    }
    int Vertical(Point3d at, double bottom, double top, double size = 400)
    {
        const int index = AddElement(5, {at.x, at.y, bottom}, {at.x, at.y, top}, true);
        Element(index).shape = 1;
        Link(index).sizeNumber = static_cast<int>(size);
        return index;
    }
    int FittingElement(Point3d a, Point3d b, const std::wstring& code = L"LJD120")
    {
        const int index = AddElement(6, a, b, true, code);
        Element(index).elevation = a.z;
        return index;
    }
    // An outlet element whose entity carries the mounting attributes.
    int Outlet(Point3d start, Point3d end, Attributes mounting, const std::wstring& code = L"制気口")
    {
        const int index = AddElement(7, start, end, true, code);
        Element(index).outlet = 1;
        Element(index).attached = 1;
        Element(index).nfName = L"GRILLE 600    ";
        Element(index).recordType = L"DUCT12  ";
        Element(index).entity = Part(L"KX-OUT" + std::to_wstring(index), start, std::move(mounting));
        return index;
    }
    // A branch tee element standing with its reference point at p.
    int Tee(Point3d p, int orientation)
    {
        const int index = AddElement(6, p, {p.x, p.y + 300, p.z}, true, L"LJD141");
        Element(index).orientation = orientation;
        Element(index).referenceA = {p.x, p.y, 0};  // a plan copy, as captured
        Element(index).nfKind = L"BTEE";
        Element(index).attached = 1;
        return index;
    }

    static Lines AllLines(const kxrvmnf::NfLineTable& table)
    {
        Lines lines;
        for (int n = 0; n < table.LineCount(); ++n)
            lines.push_back(table.Line(n));
        return lines;
    }
    static kxrvmnf::NfLineTable Table(const Lines& lines)
    {
        kxrvmnf::NfLineTable table;
        for (const auto& members : lines) {
            const int line = table.OpenLine();
            for (const int m : members)
                table.Append(line, m);
        }
        return table;
    }
    // Starts found and lines built, as the export runs them.
    Lines Build(int expectedResult = 0)
    {
        std::vector<int> starts;
        EXPECT_TRUE(NfDuct_FindStartElements(starts));
        kxrvmnf::NfLineTable table;
        EXPECT_EQ(NfDuct_BuildSystems(table, starts), expectedResult);
        return AllLines(table);
    }
    std::vector<int> Starts()
    {
        std::vector<int> starts;
        NfDuct_FindStartElements(starts);
        return starts;
    }
};

TEST_F(NfDuctLines, BranchTeeFollowsItsDuctInEveryLine)
{
    const int duct = Duct({0, 0, 3000}, {4000, 0, 3000});
    Element(duct).entity = Straight({0, 0, 0}, {4000, 0, 0});  // S122 300
    Element(duct).airFlowCode = L"O";
    const int other = Duct({0, 5000, 0}, {1000, 5000, 0});
    const int tee = Tee({1000, 0, 3000}, 1);
    EXPECT_EQ(NfDuct_TeeOnDuct(tee, duct), 1);
    EXPECT_EQ(NfDuct_TeeOnDuct(tee, other), 0);
    EXPECT_EQ(NfDuct_TeeOnDuct(duct, tee), -1) << "no branch tee";
    Element(tee).orientation = 0;
    EXPECT_EQ(NfDuct_TeeOnDuct(tee, duct), -1) << "orientation 0";
    Element(tee).orientation = 1;
    // Standing at the duct's end: 2.
    Element(tee).referenceA = {4000, 0, 0};
    EXPECT_EQ(NfDuct_TeeOnDuct(tee, duct), 2);
    Element(tee).referenceA = {1000, 0, 0};
    // Above the duct by more than its height 300: not on it.
    Element(tee).start.z = 3400;
    EXPECT_EQ(NfDuct_TeeOnDuct(tee, duct), 0);
    Element(tee).start.z = 3000;

    kxrvmnf::NfLineTable table = Table({{duct, other}, {other, duct}});
    NfLine_InsertSideTees(table);
    EXPECT_EQ(AllLines(table), (Lines{{duct, tee, other}, {other, duct, tee}}));
    EXPECT_EQ(Element(tee).recordType, L"DUCT12  ");
    EXPECT_EQ(Link(tee).owner, duct);
    EXPECT_EQ(Link(duct).sideTeeCount, 1);
    EXPECT_EQ(Link(tee).sideTees, std::vector<int>{duct}) << "a tee's entry 0 is its duct";
    EXPECT_EQ(Link(tee).sideTeeCount, 0);
}

// A branch tee is placed in the run only when it stands on no duct and both of its run ports
// meet other elements' ends: then the run is traced through it and its branch is left to a line
// of its own. A tee on a duct's side stays attached after it.
TEST_F(NfDuctLines, ABranchTeeBetweenTwoPiecesOnNoDuctIsAMemberOfTheRun)
{
    struct Case {
        const char* what;
        bool ductUnder;   // a straight duct runs under the tee's reference point
        bool pieceAfter;  // a duct starts at the tee's second run port
        bool inRun;
    };
    const Case cases[] = {
        {"between two pieces on no duct", false, true, true},
        {"on a duct's side", true, true, false},
        {"a run port that meets nothing", false, false, false},
    };
    double y = 0;  // each case drawn apart from the others
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        kxrvmnf::ResetExportData();
        y += 10000;
        // The run along x at height 3000, the tee's run ports at x 2000 and 2600, its branch
        // 300 off the run at x 2300.
        const int before = Duct({0, y, 3000}, {2000, y, 3000});
        const int under = c.ductUnder ? Duct({1000, y, 3000}, {4000, y, 3000}) : -1;
        const int after = c.pieceAfter ? Duct({2600, y, 3000}, {5000, y, 3000}) : -1;
        const int branch = Duct({2300, y + 300, 3000}, {2300, y + 2000, 3000}, 300);
        const int tee = Tee({2300, y, 3000}, 1);
        Element(tee).end = {2600, y, 3000};
        Element(tee).entity =
            Fitting(L"LJD141", {2300, y, 0}, {{2000, y, 0}, {2600, y, 0}, {2300, y + 300, 0}},
                    FittingPara(L"LJD141", 1, {L"L2:300"}));
        if (under >= 0)
            Element(under).entity = Straight({1000, y, 0}, {4000, y, 0});
        kxrvmnf::PlaceInLineTees();
        EXPECT_EQ(kxrvmnf::IsInLineTee(tee), c.inRun);
        if (!c.inRun) {
            EXPECT_EQ(Element(tee).attached, 1);
            continue;
        }
        EXPECT_EQ(Element(tee).start.x, 2000);
        EXPECT_EQ(Element(tee).end.x, 2600);
        EXPECT_EQ(Element(tee).branch.y, y + 300);
        EXPECT_EQ(Element(tee).start.z, 3000) << "the run's height";
        EXPECT_EQ(Build(), (Lines{{before, tee, after}, {branch}}));
    }
}

// The tee search tests only the pairs that can touch; its lists equal those of a test of every
// element against every tee, for tees on a duct's axis, at its start, inside and outside its
// hidden-line outline, ending at other elements, and on a duct that is no block reference.
TEST_F(NfDuctLines, TeeListsEqualThoseOfTestingEveryPair)
{
    const int axis = Duct({0, 0, 3000}, {4000, 0, 3000});
    Element(axis).entity = Straight({0, 0, 0}, {4000, 0, 0});
    const int outlined = Duct({10000, 0, 3000}, {10000, 0, 3000});
    kxcomn_test::PartSpec spec;
    spec.name = L"KX-BOX";
    spec.at = {10000, 0, 0};
    spec.linkKind = 0;
    spec.attributes = {{L"S122", L"300"}};
    spec.hiddenOutline = {{-500, -500}, {500, -500}, {500, 500}, {-500, 500}};
    Element(outlined).entity = Builder().Place(spec);
    const int bare = Duct({20000, 0, 3000}, {21000, 0, 3000});  // its entity cannot be opened
    const int next = Duct({0, 300, 3000}, {0, 2000, 3000});
    std::vector<int> tees = {Tee({1000, 0, 3000}, 1),   Tee({1000, 900, 3000}, 2),
                             Tee({0, 0, 3000}, 3),      Tee({10200, 100, 3000}, 5),
                             Tee({10900, 900, 3000}, 6), Tee({20500, 0, 3000}, 5),
                             Tee({30000, 0, 3000}, 1)};
    Element(tees[2]).elevation = 3000;  // standing on the duct's start at its height
    // The tee at the duct's start ends at the next duct's start.
    ASSERT_EQ(Element(tees[2]).end.y, 300);
    struct Lists {
        std::vector<int> side, end;
    };
    std::vector<Lists> expected(kxrvmnf::ExportData().elements.size());
    const auto setFirst = [](std::vector<int>& list, int element) {
        if (list.empty())
            list.push_back(element);
        else
            list[0] = element;
    };
    for (int i = 0; i < static_cast<int>(expected.size()); ++i)
        for (const int c : tees) {
            if (c == i)
                continue;
            if (NfDuct_TeeOnDuct(c, i) == 1) {
                expected[i].side.push_back(c);
                setFirst(expected[c].side, i);
            }
            const Point3d& end = Element(c).end;
            if (NfGeo_SamePlanPoint(end, Element(i).start, 0.5) ||
                NfGeo_SamePlanPoint(end, Element(i).end, 0.5)) {
                expected[i].end.push_back(c);
                setFirst(expected[c].end, i);
            }
        }
    NfLine_FindTeeNeighbours();
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(Link(static_cast<int>(i)).sideTees, expected[i].side);
        EXPECT_EQ(Link(static_cast<int>(i)).endTees, expected[i].end);
    }
    // The cases the table is for: each kind of standing found, and an end met.
    EXPECT_EQ(expected[axis].side, (std::vector<int>{tees[0], tees[2]}));
    EXPECT_EQ(expected[outlined].side, (std::vector<int>{tees[3]}));
    EXPECT_TRUE(expected[bare].side.empty());
    EXPECT_EQ(expected[next].end, (std::vector<int>{tees[2]}));
}

TEST_F(NfDuctLines, TwelveTeesOnOneDuctAreAllListedInOrder)
{
    const int duct = Duct({0, 0, 3000}, {13000, 0, 3000});
    Element(duct).entity = Straight({0, 0, 0}, {13000, 0, 0});
    std::vector<int> expected{duct};
    for (int n = 1; n <= 12; ++n)
        expected.push_back(Tee({n * 1000.0, 0, 3000}, 2));
    kxrvmnf::NfLineTable table = Table({{duct}});
    NfLine_InsertSideTees(table);
    EXPECT_EQ(Link(duct).sideTeeCount, 12);
    EXPECT_EQ(Link(duct).sideTees.size(), 12u);
    EXPECT_EQ(AllLines(table), Lines{expected});
}

TEST_F(NfDuctLines, OutletOnTwoElbowsSitsAfterBothWithItsHostsAirFlow)
{
    const int first = FittingElement({0, 0, 3000}, {500, 0, 3000}, L"LJD120");
    const int second = FittingElement({500, 0, 3000}, {500, 500, 3000}, L"LJD121K");
    Element(first).airFlowCode = L"O";
    Element(second).airFlowCode = L"O";
    const int outlet = Outlet({500, 0, 3000}, {500, 0, 3200}, {{L"PMSD", L"3"}, {L"DLOC", L"0"}});
    Element(outlet).slopeBlock.present = true;
    Element(outlet).airFlowCode = L"S";
    EXPECT_TRUE(NfDuct_OutletOnDuct(outlet, first));
    EXPECT_TRUE(NfDuct_OutletOnDuct(outlet, second));
    kxrvmnf::NfLineTable table = Table({{first}, {second}});
    NfLine_AttachOutlets(table);
    EXPECT_EQ(AllLines(table), (Lines{{first, outlet}, {second, outlet}}));
    EXPECT_EQ(Element(outlet).airFlowCode, L"O");
    EXPECT_EQ(Link(outlet).owner, second);
    // Without the slope block it is not put after elbows.
    Element(outlet).slopeBlock.present = false;
    kxrvmnf::NfLineTable plain = Table({{first}});
    NfLine_AttachOutlets(plain);
    EXPECT_EQ(AllLines(plain), Lines{{first}});
}

TEST_F(NfDuctLines, SideOutletHeightRuleOfMountingOne)
{
    kxcomn_test::PartSpec spec;
    spec.name = L"RT-0101";
    spec.connectMarks = {{0, 0, 0}, {4000, 0, 0}};
    spec.codeLayerLines = {{L"0", {4000, 0, 0}}};
    spec.linkKind = 2;
    spec.attributes = {{L"S016", L"KAKU"}, {L"S122", L"300"}};
    const int duct = Duct({0, 0, 3000}, {4000, 0, 3000});
    Element(duct).entity = Builder().Place(spec);
    struct Case {
        const char* what;
        double z;
        const wchar_t* pmss;
        bool on;
    };
    // Half the duct height 300 plus 0.5 either side of its start z 3000.
    const Case cases[] = {{"at the axis", 3000, L"0", true},
                          {"inside the top", 3150.4, L"0", true},
                          {"above the top", 3151, L"0", false},
                          {"above, but PMSS set", 3400, L"1", true},
                          {"below", 2849, L"0.4", false}};
    for (const Case& c : cases) {
        const int outlet = Outlet({1500, 0, c.z}, {1500, 200, c.z},
                                  {{L"PMSD", L"1"}, {L"DLOC", L"0"}, {L"PMSS", c.pmss}});
        EXPECT_EQ(NfDuct_OutletOnDuct(outlet, duct), c.on) << c.what;
    }
    const int offPlan = Outlet({1500, 900, 3000}, {1500, 1100, 3000},
                               {{L"PMSD", L"1"}, {L"DLOC", L"0"}, {L"PMSS", L"0"}});
    EXPECT_FALSE(NfDuct_OutletOnDuct(offPlan, duct));
}

TEST_F(NfDuctLines, OutletOnAVerticalDuctBecomesItsOwnRecordOfLengthV5)
{
    const int vertical = Vertical({500, 500, 0}, 1000, 4000);
    // Start at the duct's bottom, end inside its range: upwards by V5 from the start.
    const int outlet = Outlet({500, 500, 1000}, {500, 500, 1200}, {{L"DLOC", L"0"}});
    Element(outlet).values[5] = 150;
    ASSERT_TRUE(NfDuct_TreatOutlets());
    const NfDuctElement& o = Element(outlet);
    EXPECT_EQ(o.recordType, L"DUCT02  ");
    EXPECT_EQ(Link(outlet).outletMounting, 2);
    EXPECT_EQ(o.nfName, L"GRILLEN       ");
    EXPECT_DOUBLE_EQ(o.start.z, 1000);
    EXPECT_DOUBLE_EQ(o.end.z, 1150);
    EXPECT_DOUBLE_EQ(o.end.x, 500);
    EXPECT_DOUBLE_EQ(o.branch.z, 1350);
    EXPECT_DOUBLE_EQ(o.middle.z, 1075);
    // An end outside the duct's range turns the outlet over, mounted in line.
    const int over = Outlet({500, 500, 4000}, {500, 500, 4500}, {{L"DLOC", L"0"}});
    NfDuct_JoinOutletToVertical(over);
    EXPECT_EQ(Link(over).outletMounting, 1);
    EXPECT_DOUBLE_EQ(Element(over).start.z, 4500);
    EXPECT_DOUBLE_EQ(Element(over).end.z, 4000);
    EXPECT_EQ(Element(over).nfName, L"GRILLE 600    ");
    (void)vertical;
}

TEST_F(NfDuctLines, SideOutletsJoinByTheDuctsEndLine)
{
    // The duct's block: its two connection points and a line across its start end.
    kxcomn_test::PartSpec spec;
    spec.name = L"RT-0301";
    spec.connectMarks = {{0, 0, 0}, {4000, 0, 0}};
    spec.codeLayerLines = {{L"0", {0, 200, 0}}};
    spec.linkKind = 2;
    spec.attributes = {{L"S016", L"KAKU"}, {L"S122", L"300"}};
    const int duct = Duct({0, 0, 3000}, {4000, 0, 3000});
    Element(duct).entity = Builder().Place(spec);
    const Attributes side{{L"PMSD", L"1"}, {L"DLOC", L"0"}};
    // The start on the end line: mounted in line.
    const int inLine = Outlet({0, 100, 3000}, {500, 500, 3000}, side);
    // The end on it: mounted on the side, its points moved on by V5 from the end.
    const int onSide = Outlet({0, 1000, 3000}, {0, 150, 3000}, side);
    Element(onSide).values[5] = 200;
    // Too far below the duct for its height 300.
    const int below = Outlet({0, 100, 2500}, {0, 900, 2500}, side);
    ASSERT_TRUE(NfDuct_TreatOutlets());
    EXPECT_EQ(Link(inLine).outletMounting, 1);
    EXPECT_EQ(Element(inLine).recordType, L"DUCT02  ");
    EXPECT_EQ(Element(inLine).nfName, L"GRILLE 600    ");
    EXPECT_EQ(Link(onSide).outletMounting, 2);
    EXPECT_EQ(Element(onSide).nfName, L"GRILLEN       ");
    const NfDuctElement& o = Element(onSide);
    EXPECT_NEAR(o.start.y, 150, 1e-9);
    EXPECT_NEAR(o.end.y, -50, 1e-9) << "V5 on along the way from the old start to the end";
    EXPECT_NEAR(o.branch.y, 800, 1e-9);
    EXPECT_NEAR(o.middle.y, 50, 1e-9);
    EXPECT_EQ(Link(below).outletMounting, 0);
    EXPECT_EQ(Element(below).recordType, L"DUCT12  ") << "left as captured";
}

TEST_F(NfDuctLines, SideOutletsOfStackedCopiesJoinAsWithSizesReadAtEachJoin)
{
    // Copies of the duct and its outlets upon each other: the duct sizes read once for all the
    // outlets weigh each outlet as sizes read again at each join do.
    kxcomn_test::PartSpec spec;
    spec.name = L"RT-0301";
    spec.connectMarks = {{0, 0, 0}, {4000, 0, 0}};
    spec.codeLayerLines = {{L"0", {0, 200, 0}}};
    spec.linkKind = 2;
    spec.attributes = {{L"S016", L"KAKU"}, {L"S122", L"300"}};
    const Attributes side{{L"PMSD", L"1"}, {L"DLOC", L"0"}};
    std::vector<int> outlets;
    for (int n = 0; n < 20; ++n) {
        const int duct = Duct({0, 0, 3000}, {4000, 0, 3000});
        Element(duct).entity = Builder().Place(spec);
        outlets.push_back(Outlet({0, 100, 3000}, {500, 500, 3000}, side));
        outlets.push_back(Outlet({0, 1000, 3000}, {0, 150, 3000}, side));
        Element(outlets.back()).values[5] = 200;
        outlets.push_back(Outlet({0, 100, 2500}, {0, 900, 2500}, side));
    }
    const auto before = kxrvmnf::ExportData();
    for (const int outlet : outlets)
        NfDuct_JoinOutletToDuct(outlet);
    const auto eachRead = kxrvmnf::ExportData();
    kxrvmnf::ExportData() = before;
    ASSERT_TRUE(NfDuct_TreatOutlets());
    EXPECT_EQ(Link(outlets[0]).outletMounting, 1) << "the first in-line outlet";
    EXPECT_EQ(Link(outlets[2]).outletMounting, 0) << "the first outlet below";
    for (const int outlet : outlets) {
        SCOPED_TRACE("outlet " + std::to_string(outlet));
        const auto at = static_cast<std::size_t>(outlet);
        EXPECT_EQ(Link(outlet).outletMounting, eachRead.links[at].outletMounting);
        EXPECT_DOUBLE_EQ(Element(outlet).start.DistanceTo(eachRead.elements[at].start), 0.0);
        EXPECT_DOUBLE_EQ(Element(outlet).end.DistanceTo(eachRead.elements[at].end), 0.0);
        EXPECT_EQ(Element(outlet).nfName, eachRead.elements[at].nfName);
    }
}

TEST_F(NfDuctLines, NoStartElementEndsTheLinesWithFalse)
{
    const int placed = Duct({0, 0, 0}, {1000, 0, 0});
    Element(placed).coordinates3d.present = true;
    std::vector<int> starts;
    EXPECT_FALSE(NfDuct_FindStartElements(starts));
    EXPECT_TRUE(starts.empty());
}

TEST_F(NfDuctLines, ALoneDuctIsItsOwnLine)
{
    const int duct = Duct({0, 0, 0}, {1000, 0, 0});
    EXPECT_EQ(Build(), Lines{{duct}});
    EXPECT_EQ(Link(duct).used, 1);
}

TEST_F(NfDuctLines, ARunIsEnteredAtItsOpenEndsOnly)
{
    const int a = Duct({0, 0, 0}, {1000, 0, 0}, 500);
    const int f0 = FittingElement({1000, 0, 0}, {1500, 0, 0});
    const int d = Duct({1500, 0, 0}, {2500, 0, 0}, 600);  // connected at both ends
    const int f1 = FittingElement({2500, 0, 0}, {3000, 0, 0});
    const int b = Duct({3000, 0, 0}, {4000, 0, 0}, 500);
    const int lone = FittingElement({9000, 0, 0}, {9500, 0, 0});
    EXPECT_EQ(Starts(), (std::vector<int>{a, b, lone})) << "never d, nor a fitting joined at one end";
    EXPECT_EQ(Build(), (Lines{{a, f0, d, f1, b}, {lone}}));
}

TEST_F(NfDuctLines, OutletsStartWhenOnNoDuctAndOtherPartsAlways)
{
    const int duct = Duct({0, 0, 3000}, {1000, 0, 3000}, 100);
    Element(duct).entity = Straight({0, 0, 0}, {1000, 0, 0});
    const int onDuct = Outlet({0, 0, 3000}, {0, 0, 3300}, {{L"DLOC", L"0"}});
    const int free = Outlet({5000, 5000, 3000}, {5000, 5000, 3300}, {{L"DLOC", L"0"}});
    const int part = AddElement(7, {8000, 0, 0}, {8000, 0, 0}, true, L"P361");
    EXPECT_TRUE(NfDuct_OutletOnDuct(onDuct, duct));
    const std::vector<int> starts = Starts();
    EXPECT_EQ(std::count(starts.begin(), starts.end(), onDuct), 0);
    EXPECT_EQ(std::count(starts.begin(), starts.end(), free), 1);
    EXPECT_EQ(std::count(starts.begin(), starts.end(), part), 1);
    EXPECT_EQ(std::count(starts.begin(), starts.end(), duct), 1);
}

TEST_F(NfDuctLines, BranchTeeOfOrientationFiveStartsBothVerticalDucts)
{
    // The tee stands inside the outline of its duct's block.
    kxcomn_test::PartSpec spec;
    spec.name = L"RT-0201";
    spec.connectMarks = {{0, 0, 0}, {4000, 0, 0}};
    spec.hiddenOutline = {{0, -200}, {4000, -200}, {4000, 200}, {0, 200}};
    spec.linkKind = 2;
    spec.attributes = {{L"S016", L"KAKU"}, {L"S122", L"300"}};
    const int duct = Duct({0, 0, 3000}, {4000, 0, 3000});
    Element(duct).entity = Builder().Place(spec);
    const int tee = Tee({2000, 0, 3000}, 5);
    Element(tee).middle = {2000, 150, 3000};
    const int low = Vertical({2000, 150, 0}, 1000, 3000);
    const int high = Vertical({2000, 150, 0}, 3000, 6000);
    Element(low).elevation = 1000;
    Element(high).elevation = 3000;
    // Placed by 3D coordinates, the vertical ducts are no starts of their own.
    Element(low).coordinates3d.present = true;
    Element(high).coordinates3d.present = true;
    ASSERT_EQ(NfDuct_TeeOnDuct(tee, duct), 1);
    std::vector<int> starts = Starts();
    std::erase(starts, duct);
    EXPECT_EQ(starts, (std::vector<int>{high, low}));
    // Orientation 6 with a duct among the middle's neighbours: the highest riser only.
    Element(tee).orientation = 6;
    AddElement(4, {2000, 150, 3000}, {2000, 2000, 3000});
    starts = Starts();
    EXPECT_EQ(std::count(starts.begin(), starts.end(), high), 1);
    EXPECT_EQ(std::count(starts.begin(), starts.end(), low), 0);
}

TEST_F(NfDuctLines, StartOrderBySizeVerticalFirstAndInLinePartnersLast)
{
    const int small = Duct({0, 0, 0}, {100, 0, 0}, 300);
    const int straight = Duct({0, 1000, 0}, {100, 1000, 0}, 500);
    const int vertical = Vertical({0, 2000, 0}, 0, 1000, 500);
    const int big = Duct({0, 3000, 3000}, {100, 3000, 3000}, 800);
    std::vector<int> starts{small, straight, vertical, big};
    ASSERT_TRUE(NfLine_OrderStarts(starts));
    EXPECT_EQ(starts, (std::vector<int>{big, vertical, straight, small}));
    // An in-line P360 outlet on the biggest start moves it behind all others.
    const int p360 = Outlet({0, 3000, 3000}, {0, 3000, 3300}, {{L"DLOC", L"0"}}, L"P360");
    Link(p360).outletMounting = 1;
    ASSERT_TRUE(NfLine_OrderStarts(starts));
    EXPECT_EQ(starts, (std::vector<int>{vertical, straight, small, big}));
    std::vector<int> none;
    EXPECT_FALSE(NfLine_OrderStarts(none));
}

TEST_F(NfDuctLines, StartsOfStackedCopiesKeepTheOrderOfTheExchanges)
{
    // A run copied upon itself many times: starts of equal size and kind in their hundreds, in
    // the order the exchanges of one start for a later one that outranks it leave them.
    std::vector<int> starts;
    for (int copy = 0; copy < 200; ++copy) {
        starts.push_back(Duct({0, 0, 0}, {100, 0, 0}, 300));
        starts.push_back(Duct({0, 1000, 0}, {100, 1000, 0}, 500));
        starts.push_back(Vertical({0, 2000, 0}, 0, 1000, 500));
        starts.push_back(Duct({0, 3000, 3000}, {100, 3000, 3000}, 800));
        starts.push_back(Vertical({0, 4000, 0}, 0, 1000, 300));
    }
    std::vector<int> exchanged = starts;
    for (std::size_t p = 0; p + 1 < exchanged.size(); ++p)
        for (std::size_t k = p + 1; k < exchanged.size(); ++k) {
            const NfDuctLink& lp = Link(exchanged[p]);
            const NfDuctLink& lk = Link(exchanged[k]);
            if (lk.sizeNumber > lp.sizeNumber ||
                (lk.sizeNumber == lp.sizeNumber && lp.kind == 4 && lk.kind == 5))
                std::swap(exchanged[p], exchanged[k]);
        }
    ASSERT_TRUE(NfLine_OrderStarts(starts));
    EXPECT_EQ(starts, exchanged);
}

TEST_F(NfDuctLines, AStartNamedTwiceOpensOneLine)
{
    const int duct = Duct({0, 0, 0}, {1000, 0, 0});
    kxrvmnf::NfLineTable table;
    EXPECT_EQ(NfDuct_BuildSystems(table, {duct, duct}), 0);
    EXPECT_EQ(AllLines(table), Lines{{duct}});
}

TEST_F(NfDuctLines, LevelTeeTakesTheNearestElevationBranchAndAllBeyondItFirst)
{
    const int a = Duct({0, 0, 3000}, {1000, 0, 3000});
    const int tee = FittingElement({1000, 0, 3000}, {1500, 0, 3000}, L"LJD440");
    Element(tee).elevation = 3000;
    // Listed first, but farther in elevation.
    const int far = Duct({1500, 0, 3000}, {1500, -2000, 3000});
    Element(far).elevation = 2000;
    const int near = Duct({1500, 0, 3000}, {3000, 0, 3000});
    Element(near).elevation = 2900;
    const int beyondNear = FittingElement({3000, 0, 3000}, {3500, 0, 3000});
    const int beyondFar = FittingElement({1500, -2000, 3000}, {1500, -2500, 3000});
    kxrvmnf::NfLineTable table;
    ASSERT_EQ(NfDuct_BuildSystems(table, {a}), 0);
    EXPECT_EQ(AllLines(table), (Lines{{a, tee, near, beyondNear, far, beyondFar}}));
}

TEST_F(NfDuctLines, AJunctionAtAStraightDuctStopsItsLine)
{
    const int a = Duct({0, 0, 0}, {1000, 0, 0});
    const int f1 = FittingElement({1000, 0, 0}, {1200, 0, 0});
    const int f2 = FittingElement({1000, 0, 0}, {1000, 200, 0});
    kxrvmnf::NfLineTable table;
    const int line = table.OpenLine();
    table.Append(line, a);
    EXPECT_EQ(NfLine_Trace(line, a, table), -1);
    EXPECT_EQ(AllLines(table), Lines{{a}});
    EXPECT_EQ(NfLine_Trace(line, -1, table), -1);
    (void)f1;
    (void)f2;
}

TEST_F(NfDuctLines, AVeryLongRunIsTracedIntoOneLine)
{
    // Straight ducts and fittings in turn, 40,000 in one run: deeper than a call per element
    // could go.
    constexpr int kElements = 40'000;
    for (int n = 0; n < kElements; ++n)
        AddElement(n % 2 == 0 ? 4 : 6, {n * 10.0, 0, 0}, {n * 10.0 + 10, 0, 0});
    kxrvmnf::NfLineTable table;
    ASSERT_EQ(NfDuct_BuildSystems(table, {0}), 0);
    ASSERT_EQ(table.LineCount(), 1);
    ASSERT_EQ(table.Line(0).size(), static_cast<std::size_t>(kElements));
    EXPECT_EQ(table.Line(0)[kElements - 1], kElements - 1);
}

TEST_F(NfDuctLines, FiftyOneNeighboursStopTheRunWithMinusFourteen)
{
    const int hub = FittingElement({0, 0, 0}, {100, 0, 0});
    for (int n = 0; n < 51; ++n)
        AddElement(4, {100, 0, 0}, {100.0 + 100 * std::cos(n * 0.1), 100 * std::sin(n * 0.1), 0});
    kxrvmnf::NfLineTable table;
    EXPECT_EQ(NfDuct_BuildSystems(table, {hub}), kxrvmnf::kTooManyNeighbours);
    ASSERT_EQ(host::Transcript::Get().MessageBoxes().size(), 1u);
    EXPECT_EQ(host::Transcript::Get().MessageBoxes()[0].text,
              L"処理できる系統数の最大( 50 )を超えました。");
}

TEST_F(NfDuctLines, MoreLinesThanTheTableHoldsStopTheRunWithMinusFourteen)
{
    std::vector<int> starts;
    for (int n = 0; n <= kxrvmnf::NfLineTable::kMaxLines; ++n)
        starts.push_back(Duct({n * 2000.0, 0, 0}, {n * 2000.0 + 1000, 0, 0}));
    kxrvmnf::NfLineTable table;
    EXPECT_EQ(NfDuct_BuildSystems(table, starts), kxrvmnf::NfLineTable::kTooManyLines);
    EXPECT_EQ(table.LineCount(), kxrvmnf::NfLineTable::kMaxLines);
    EXPECT_EQ(host::Transcript::Get().MessageBoxes().size(), 1u);
}

}  // namespace nf_duct_lines_test
