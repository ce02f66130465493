// Finishing of traced duct lines: ends turned to meet, value signs and names of reducers and
// sloped elbows, straight lengths, numbers along the lines and the duplicate line number check.
#include "AddIn/KXRVMNFFILE/dialog/nf_export_dialog.h"
#include "AddIn/KXRVMNFFILE/duct/nf_line_finishing.h"
#include "AddIn/KXRVMNFFILE/records/nf_line_table.h"
#include "AddIn/KXRVMNFFILE/tests/nf_duct_fixture.h"

#include <gtest/gtest.h>

namespace nf_line_finishing_test {

using host::Point3d;

// Builds a few duct elements by hand, groups them into lines and runs one finishing step at a time
// on them. Elements are known by the index AddElement returns, and the line table holds these
// indices in flow order. The steps change the shared elements in place, so each case reads its
// results back through Element. The duplicate check reads the line numbers and system codes from
// the export data instead and reports to a dialog.
class NfLineFinishing : public nf_duct_test::NfDuctFixture {
protected:
    // Each inner list becomes one line, with its members appended in the order given. That order
    // decides which element counts as the predecessor.
    static kxrvmnf::NfLineTable Table(const std::vector<std::vector<int>>& lines)
    {
        kxrvmnf::NfLineTable table;
        for (const auto& members : lines) {
            const int line = table.OpenLine();
            for (const int m : members)
                table.Append(line, m);
        }
        return table;
    }
    int Reducer(const wchar_t* kind, bool swapped, std::array<double, 10> values)
    {
        const int e = AddElement(6, {0, 0, 0}, {1, 0, 0});
        Element(e).nfKind = kind;
        Element(e).endsSwapped = swapped ? 1 : 0;
        // All ten values are written. Where a case lists fewer, the array fills the rest with 0,
        // so nothing is left over from AddElement.
        for (std::size_t n = 0; n < 10; ++n)
            Element(e).values[n] = values[n];
        return e;
    }
};

TEST_F(NfLineFinishing, ABackwardsFirstElementIsTurnedInPlanThenInHeight)
{
    // Drawn from its far end, and sloping the wrong way.
    const int first = AddElement(4, {1000, 0, 3100}, {0, 0, 3000}, true);
    // Starts at (1000, 0, 3000), the point where the first element should end once it is turned.
    const int second = AddElement(6, {1000, 0, 3000}, {1500, 0, 3000}, true, L"LMDP011");
    Element(first).airFlowCode = L"O";
    const kxrvmnf::NfLineTable table = Table({{first, second}});
    // Pass 0 works in plan: x goes from 1000-0 to 0-1000 so that the end meets the second element,
    // and the swap is recorded in endsSwapped. The heights stay as they were.
    NfLine_OrientEnds(table, 0);
    EXPECT_EQ(Element(first).start.x, 0);
    EXPECT_EQ(Element(first).end.x, 1000);
    EXPECT_EQ(Element(first).endsSwapped, 1);
    EXPECT_EQ(Element(first).end.z, 3000) << "heights wait for the second pass";
    // After the second pass the first element falls from 3100 to 3000, and so meets the second
    // one's start height.
    NfLine_OrientEnds(table, 1);
    EXPECT_EQ(Element(first).start.z, 3100);
    EXPECT_EQ(Element(first).end.z, 3000);
    EXPECT_EQ(Element(second).endsSwapped, 0);
    EXPECT_EQ(Element(second).airFlowCode, L"O") << "an LMDP011 takes its predecessor's";
}

TEST_F(NfLineFinishing, ValueSignsAndNamesByKindAndSwap)
{
    // The values count up from 1, so each result shows which slot it came from. Unswapped, a RED
    // has its V3 negated.
    const int red = Reducer(L"RED ", false, {1, 2, 3, 4, 5, 6, 7});
    const int swappedRed = Reducer(L"RED ", true, {1, 2, 3, 4, 5, 6, 7});
    // These two elbows differ in their angle alone, which shows whether the name is rewritten or
    // left.
    const int elbow45 = Reducer(L"REDE", true, {100, 2, 45, 4, 5, 200, 7, 8});
    const int elbow50 = Reducer(L"REDE", true, {100, 2, 50, 4, 5, 200, 7, 8});
    const int corner = Reducer(L"CRNR", true, {1, 2, 3, 4, 5});
    Element(elbow50).nfName = L"KEEP          ";
    NfLine_FinishNames();
    EXPECT_EQ(Element(red).values[3], -4);
    const auto& v = Element(swappedRed).values;
    // The swap mirrors the ends: V0 trades with V6 and V1 with V5, V2 and V3 stay, and V4 changes
    // sign. V3 is not negated here, unlike in the unswapped reducer.
    EXPECT_EQ((std::array<double, 7>{v[0], v[1], v[2], v[3], v[4], v[5], v[6]}),
              (std::array<double, 7>{7, 6, 3, 4, -5, 2, 1}));
    // Swapped: V0/V5 and V1/V4 exchanged, V6 and V7 negated.
    const auto& e = Element(elbow45).values;
    EXPECT_EQ((std::array<double, 8>{e[0], e[1], e[2], e[3], e[4], e[5], e[6], e[7]}),
              (std::array<double, 8>{200, 5, 45, 4, 2, 100, -7, -8}));
    EXPECT_EQ(Element(elbow45).nfName, std::wstring(14, L' '))
        << "named after the swap, when V5 no longer exceeds V0";
    // An angle of 50 leaves the earlier name alone, while 45 replaces it, here with blanks.
    EXPECT_EQ(Element(elbow50).nfName, L"KEEP          ");
    // A swapped corner exchanges V3 and V4, so 4, 5 becomes 5, 4.
    EXPECT_EQ(Element(corner).values[3], 5);
    EXPECT_EQ(Element(corner).values[4], 4);
}

TEST_F(NfLineFinishing, SwappedSlopedElbowIsNamedByItsAngle)
{
    // The name follows the values after the swap: V5 (was V0) above V0 (was V5).
    const int elbow = Reducer(L"REDE", true, {300, 2, 45, 4, 5, 100, 7, 8});
    NfLine_FinishNames();
    // The swap turns 300 and 100 into V0 = 100 and V5 = 300, so the sloped name applies. Naming
    // before the swap would see the sizes the other way round.
    EXPECT_EQ(Element(elbow).nfName, L"R45SL         ");
}

TEST_F(NfLineFinishing, StraightLengthsGoToTheirLengthValue)
{
    // The length is taken in space: 300 and 400 in plan give 500, and the round duct rises by 2500
    // without moving in plan.
    const int rect = AddElement(4, {0, 0, 0}, {300, 400, 0});
    Element(rect).shape = 1;
    const int round = AddElement(5, {0, 0, 1000}, {0, 0, 3500});
    Element(round).shape = 0;
    NfLine_SetStraightLengths();
    // A rectangular duct has two sizes before its length, a round one has a single size, so the
    // length goes to V2 or V1 by shape.
    EXPECT_DOUBLE_EQ(Element(rect).values[2], 500);
    EXPECT_DOUBLE_EQ(Element(round).values[1], 2500);
}

TEST_F(NfLineFinishing, NumbersSkipThePartsOfASplitTee)
{
    const int a = AddElement(4, {0, 0, 0}, {1, 0, 0});
    const int tee = AddElement(6, {1, 0, 0}, {2, 0, 0}, false, L"LJD140");
    const int b = AddElement(4, {2, 0, 0}, {3, 0, 0});
    const int attached = AddElement(7, {2, 0, 0}, {2, 1, 0});
    Element(attached).attached = 1;
    // The owner is set because an attached part takes its previous number from it, not from the
    // element before it in the line.
    Link(attached).owner = tee;
    NfLine_Number(Table({{a, tee, b, attached}}));
    EXPECT_EQ(Element(a).number, 1);
    EXPECT_EQ(Element(tee).number, 2);
    // The LJD140 uses up 2, 3 and 4, so the next element gets 5. Its previous number is still the
    // tee's own 2, not the last number used.
    EXPECT_EQ(Element(b).number, 5);
    EXPECT_EQ(Element(a).previousNumber, 0);
    EXPECT_EQ(Element(tee).previousNumber, 1);
    EXPECT_EQ(Element(b).previousNumber, 2);
    EXPECT_EQ(Element(attached).number, 6);
    EXPECT_EQ(Element(attached).previousNumber, 2) << "its owner's number";
}

TEST_F(NfLineFinishing, TwoLinesNumberedSevenStopTheExport)
{
    const int a = AddElement(4, {0, 0, 0}, {1, 0, 0});
    const int b = AddElement(4, {5, 0, 0}, {6, 0, 0});
    const int c = AddElement(4, {9, 0, 0}, {10, 0, 0});
    const int attached = AddElement(7, {5, 0, 0}, {5, 1, 0});
    // No system letter or code is set, so all these elements belong to the same blank system.
    auto& names = kxrvmnf::ExportData().names;
    names[a].lineNumber = L"007";
    names[b].lineNumber = L"007";
    names[c].lineNumber = L"008";
    names[attached].lineNumber = L"007";
    CKXNFDlg dialog;
    // The line numbered 008 stands between the two that collide, so lines need not be neighbours
    // to be compared.
    EXPECT_EQ(NfLine_CheckDuplicateNumbers(Table({{a}, {c}, {b, attached}}), dialog), -6);
    EXPECT_EQ(dialog.DuplicatedLineNumber(), 7);
    // Three entries, one for each element of the colliding lines: a, b and the attached part. The
    // 008 element gets none.
    ASSERT_EQ(dialog.Problems().size(), 3u);
    for (const NfProblem& problem : dialog.Problems())
        EXPECT_EQ(problem.code, -6);
    CKXNFDlg other;
    EXPECT_EQ(NfLine_CheckDuplicateNumbers(Table({{a}, {c}}), other), 0);
    EXPECT_TRUE(other.Problems().empty());
}

TEST_F(NfLineFinishing, LinesOfOtherSystemsMayShareANumber)
{
    struct Case {
        const char* what;
        const wchar_t* letterB;
        const wchar_t* codeB;
        int expected;
    };
    // Line a is system S with code 01. A difference in either the letter or the code is enough to
    // let b share its number.
    const Case cases[] = {
        {"another system code", L"S", L"03", 0},
        {"another system letter", L"E", L"01", 0},
        {"the same system", L"S", L"01", -6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Elements of the previous case would otherwise stay in the shared state and be counted
        // again. The names are fetched after this for the same reason.
        kxrvmnf::ResetModuleState();
        const int a = AddElement(4, {0, 0, 0}, {1, 0, 0});
        const int b = AddElement(4, {5, 0, 0}, {6, 0, 0});
        const int c3 = AddElement(4, {9, 0, 0}, {10, 0, 0});
        auto& names = kxrvmnf::ExportData().names;
        for (const int e : {a, b, c3})
            names[e].lineNumber = L"007";
        names[a].systemLetter = L"S";
        names[a].systemCode = L"01";
        names[b].systemLetter = c.letterB;
        names[b].systemCode = c.codeB;
        // The third line has the same number 007 in every case but belongs to R 02, so it must
        // never collide or add a problem.
        names[c3].systemLetter = L"R";
        names[c3].systemCode = L"02";
        CKXNFDlg dialog;
        EXPECT_EQ(NfLine_CheckDuplicateNumbers(Table({{a}, {b}, {c3}}), dialog), c.expected);
        // Only the elements of the system whose lines collide are listed.
        EXPECT_EQ(dialog.Problems().size(), c.expected == 0 ? 0u : 2u);
    }
}

}  // namespace nf_line_finishing_test
