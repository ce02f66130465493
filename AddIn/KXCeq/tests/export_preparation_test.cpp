// Point texts, the tables of the export, the fitting parameters and base points of export records.
#include "AddIn/KXCeq/export/export_points.h"
#include "AddIn/KXCeq/export/export_tables.h"
#include "AddIn/KXCeq/export/fitting_parameters.h"
#include "AddIn/KXCeq/tests/ceq_test_support.h"

#include "host/base/numbers.h"

#include <gtest/gtest.h>

#include <cmath>

namespace kxceq_test {
namespace {

using kxceq::ExportElementRecord;

// Googletest builds a new fixture object for each test, so what one test does to the members
// inherited from CeqFixture does not reach the next test's object.
class ExportPreparation : public CeqFixture {};

TEST_F(ExportPreparation, PointTexts)
{
    // Ports hold offsets from the insertion point before the call. With a rotation of 90 the
    // offset (100, 0) turns to (0, 100), so port 1 lands at 1000, 2100.
    ExportElementRecord r;
    r.x = 1000;
    r.y = 2000;
    r.z = 300;
    r.rotation = 90;
    r.ports[0] = {.present = 1, .x = 100, .y = 0};
    r.ports[1] = {.present = 1, .x = 12.34567, .y = 0};
    EXPECT_EQ(kxceq::ExportPointText(r, 1), L"1000.0,2100.0,300.0");
    // Point numbers count from 1, array slots from 0. The call also overwrites the port's offset
    // with the world position, so the offset is gone afterwards.
    EXPECT_EQ(r.ports[0].x, 1000.0);
    EXPECT_EQ(r.ports[0].y, 2100.0);
    r.rotation = 0;
    EXPECT_EQ(kxceq::ExportPointText(r, 2), L"1012.3457,2000.0,300.0");
    r.ports[2] = {.present = 1};
    EXPECT_EQ(kxceq::ExportPointText(r, 3), L"1000.0,2000.0,300.0");
    // A vertical duct's second point stands above the insertion point by its length: 300 + 500 =
    // 800. Port 2 is set afresh because its earlier x would otherwise still count.
    r.verticalDuct = 1;
    r.lengthText = L"500";
    r.ports[1] = {.present = 1};
    EXPECT_EQ(kxceq::ExportPointText(r, 2), L"1000.0,2000.0,800.0");
}

// Points 1 and 2 of a turned and scaled piece keep their world numbers unrounded; only the texts
// have four decimals. The straight piece's midpoint is then printed from those numbers.
TEST_F(ExportPreparation, PointsKeepTheirComputedNumbersUnrounded)
{
    struct Case {
        const char* what;
        double rotationDeg;
        double scale;
    };
    const Case cases[] = {
        {"turned 30 degrees", 30, 1},
        {"scaled 1.5", 0, 1.5},
        {"turned 37 degrees and scaled 0.7", 37, 0.7},
    };
    const double pi = std::acos(-1.0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ExportElementRecord r;
        r.kindCode = L"A10";
        r.x = 1000.123456;
        r.y = 2000;
        r.z = 300.5;
        r.rotation = c.rotationDeg;
        r.xScale = c.scale;
        r.ports[0] = {.present = 1, .x = 0, .y = 0};
        r.ports[1] = {.present = 1, .x = 1234.56789, .y = 0};
        // The expected end is worked out apart from the code under test. The x offset is scaled
        // first and then turned, so the scale reaches y as well. For the 1.5 case endX is
        // 1000.123456 + 1851.851835 = 2851.975291.
        const double theta = c.rotationDeg * pi / 180;
        const double endX = 1000.123456 + 1234.56789 * c.scale * std::cos(theta);
        const double endY = 2000 + 1234.56789 * c.scale * std::sin(theta);
        kxceq::PrepareRecordPoints(r);
        EXPECT_NEAR(r.ports[0].x, 1000.123456, 1e-9);
        EXPECT_NEAR(r.ports[1].x, endX, 1e-9);
        EXPECT_NEAR(r.ports[1].y, endY, 1e-9);
        // Rotation and x scale act in the plan only, so z can be compared exactly.
        EXPECT_EQ(r.ports[1].z, 300.5);
        // The text keeps its four decimals; the midpoint its six, from the unrounded numbers.
        const auto firstNumber = [](const std::wstring& text) {
            return host::WtoF(text.substr(0, text.find(L',')));
        };
        // Each tolerance is half a unit of the last printed decimal. In the 1.5 case a midpoint
        // taken from the four-decimal texts would be 1926.0494 instead of about 1926.049374, which
        // is outside 0.5e-6, so the check catches rounding that comes too early.
        EXPECT_NEAR(firstNumber(r.ports[1].pointText), endX, 0.5e-4);
        EXPECT_NEAR(firstNumber(r.midpointText), (1000.123456 + endX) / 2, 0.5e-6);
    }
}

// Only port 1 is present, yet port 2 gets a text: same x and y, height 2800 + 500 = 3300. The
// midpoint text stays at point 1 and does not move to 3050.
TEST_F(ExportPreparation, AStraightPipeWithOnePointGetsItsTopAsPointTwo)
{
    ExportElementRecord r;
    r.kindCode = L"A10";
    r.x = 10;
    r.y = 20;
    r.z = 2800;
    r.heightText = L"2800";
    r.lengthText = L"500";
    r.sizeText = L"300x200";
    r.ports[0].present = 1;
    kxceq::PrepareRecordPoints(r);
    EXPECT_EQ(r.ports[0].pointText, L"10.0,20.0,2800.0");
    EXPECT_EQ(r.ports[1].pointText, L"10.0,20.0,3300.0");
    EXPECT_EQ(r.ports[0].partnerText, L"300,");
    EXPECT_EQ(r.ports[1].partnerText, L"200,");
    EXPECT_EQ(r.midpointText, L"10.0,20.0,2800.0");
}

// Sizes are handed out in port order and the last one repeats when they run out: 300, 200, then
// 200 again for the third port. The midpoint lies between ports 1 and 2 alone, (0 + 1000) / 2 =
// 500, so the branch at y 100 does not shift it.
TEST_F(ExportPreparation, SuccessivePointsTakeSuccessiveSizes)
{
    ExportElementRecord r;
    r.kindCode = L"3";
    r.subCode2 = L"1";
    r.sizeText = L"300x200";
    r.ports[0] = {.present = 1, .x = 0};
    r.ports[1] = {.present = 1, .x = 1000};
    r.ports[2] = {.present = 1, .y = 100};
    kxceq::PrepareRecordPoints(r);
    EXPECT_EQ(r.ports[0].partnerText, L"300,");
    EXPECT_EQ(r.ports[1].partnerText, L"200,");
    EXPECT_EQ(r.ports[2].partnerText, L"200,");
    EXPECT_EQ(r.midpointText, L"500.0,0.0,0.0");
}

TEST_F(ExportPreparation, Tables)
{
    // The last argument picks which text is the key and which are filled: by name, a is read and b
    // and c are written; by code, b is read and a and c are written.
    std::wstring a = L"給水", b, c;
    EXPECT_EQ(kxceq::UseTableLookup(a, b, c, kxceq::kUseByName), 0);
    EXPECT_EQ(b, L"W");
    EXPECT_EQ(c, L"1");
    a = L"冷媒";
    EXPECT_EQ(kxceq::UseTableLookup(a, b, c, kxceq::kUseByName), 0);
    EXPECT_EQ(b, L"0");
    EXPECT_EQ(c, L"0");
    b = L"D";
    EXPECT_EQ(kxceq::UseTableLookup(a, b, c, kxceq::kUseByCode), 0);
    EXPECT_EQ(a, L"排水");
    EXPECT_EQ(c, L"2");

    // The old text shows what a call does to its output. A shape without a row still returns 0 but
    // empties the text, so callers can't tell it from a found one by the return value.
    std::wstring pairs = L"kept";
    EXPECT_EQ(kxceq::DuctShapeRow(L"エルボ", pairs), 0);
    EXPECT_EQ(pairs, L"W1/WA|H1/HA|R2/RA");  // the first of the two rows
    EXPECT_EQ(kxceq::DuctShapeRow(L"無い", pairs), 0);
    EXPECT_EQ(pairs, L"");

    // The same lookups succeeded above, so -1 after the removal shows that answers are not served
    // from an earlier read. On -1 the outputs keep their old values, unlike the emptied text of a
    // shape without a row.
    std::filesystem::remove(root / "System/KXCeq/用途対応表(出力).csv");
    std::filesystem::remove(root / "System/KXCeq/ダクト形状寸法データ対応表.csv");
    b = L"kept";
    EXPECT_EQ(kxceq::UseTableLookup(a, b, c, kxceq::kUseByName), -1);
    EXPECT_EQ(b, L"kept");
    pairs = L"kept";
    EXPECT_EQ(kxceq::DuctShapeRow(L"エルボ", pairs), -1);
    EXPECT_EQ(pairs, L"kept");
}

TEST_F(ExportPreparation, FittingParameters)
{
    struct Case {
        const wchar_t* code1;
        const wchar_t* code3;
        const wchar_t* sbnm;
        double l, h, w;
        const wchar_t* before;
        const wchar_t* lines;
    };
    // The mark in brackets picks FG, wherever it stands in the name, and (PFD) is not taken for
    // (FD). For the box cases a side above 70 loses 35 at each edge: 500 gives WA=430 and TW=35,
    // 70.5 gives 0.5, while exactly 70 stays whole with TW=0. Dampers append to the lines already
    // there, the box case replaces them (LA=500 is gone), and 1/1 leaves them alone.
    const Case cases[] = {
        {L"6", L"1", L"防火ダンパー(FD)", 0, 0, 0, L"", L"FG=2\nFGH=0\n"},
        {L"16", L"1", L"(PFD)", 0, 0, 0, L"", L"FG=9\nFGH=0\n"},
        {L"6", L"1", L"x(SFMD)y", 0, 0, 0, L"", L"FG=10\nFGH=0\n"},
        {L"6", L"1", L"ダンパー", 0, 0, 0, L"WA=1\n", L"WA=1\nFG=0\nFGH=0\n"},
        {L"7", L"5", L"", 0, 0, 0, L"", L"NA=100\nNB=100\n"},
        {L"3", L"4", L"スリーブハッチング", 0, 0, 0, L"", L"FG=1\n"},
        {L"7", L"1", L"", 0, 0, 0, L"", L"NB=0\n"},
        {L"6", L"2", L"", 500, 300, 600, L"LA=500\n",
         L"WA=430\nTW=35\nHA=230\nTH=35\nNA=30\nNB=30\nBX=385\nBY=77\nBZ=216\nBOX=50\nBOZ=25\n"},
        {L"6", L"3", L"", 500, 300, 495, L"",
         L"WA=430\nTW=35\nHA=230\nTH=35\nNA=30\nNB=30\nBX=0\nBY=0\nBZ=0\nBOX=0\nBOZ=0\n"},
        {L"6", L"2", L"", 70, 70, 60, L"",
         L"WA=70\nTW=0\nHA=70\nTH=0\nNA=0\nNB=0\nBX=0\nBY=0\nBZ=0\nBOX=0\nBOZ=0\n"},
        {L"6", L"2", L"", 70.5, 0, 0, L"",
         L"WA=0.5\nTW=35\nHA=0\nTH=0\nNA=0\nNB=0\nBX=0\nBY=0\nBZ=0\nBOX=0\nBOZ=0\n"},
        {L"1", L"1", L"", 0, 0, 0, L"WA=1\n", L"WA=1\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::wstring(c.code1) + L"/" + c.code3 + L" " + c.sbnm);
        ExportElementRecord r;
        r.kindCode = c.code1;
        r.subCode2 = c.code3;
        r.sbnm = c.sbnm;
        r.la = c.l;
        r.ha = c.h;
        r.wa = c.w;
        r.parameterLines = c.before;
        // Text and count must agree before the call; each non-empty start text here has one line.
        // The view compares content, where comparing the bare pointers would compare addresses.
        r.parameterLineCount = std::wstring_view(c.before).empty() ? 0 : 1;
        kxceq::SetFittingParameters(r);
        EXPECT_EQ(r.parameterLines, c.lines);
        // The count has to follow a replacement too: the first box case starts with one line and
        // must end with 11, not 12.
        EXPECT_EQ(r.parameterLineCount,
                  static_cast<int>(std::count(r.parameterLines.begin(), r.parameterLines.end(), L'\n')));
    }
}

TEST_F(ExportPreparation, BasePoints)
{
    struct Case {
        int kind, rectangular;
        const wchar_t* snam;
        int placement;
        double scale;
        const wchar_t* point;
    };
    // The height is either heightText alone or raised by half of h1 times the scale: 2500 + 400 /
    // 2 = 2700, and with scale 2 it is 2900. Rectangular ducts are raised in both placements
    // shown. The round elbow is raised in placement 1 but not in 4, and the round 拡大縮小 and the
    // pipe stay at 2500.
    const Case cases[] = {
        {kxceq::kDuctElement, 1, L"ダクト", 3, 1.0, L"1.5,-2.0,2700.0"},
        {kxceq::kDuctElement, 1, L"ダクト", 1, 2.0, L"1.5,-2.0,2900.0"},
        {kxceq::kDuctElement, 0, L"拡大縮小", 1, 1.0, L"1.5,-2.0,2500.0"},
        {kxceq::kDuctElement, 0, L"エルボ", 4, 1.0, L"1.5,-2.0,2500.0"},
        {kxceq::kDuctElement, 0, L"エルボ", 1, 1.0, L"1.5,-2.0,2700.0"},
        {kxceq::kPipeElement, 1, L"L", 3, 1.0, L"1.5,-2.0,2500.0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.point);
        ExportElementRecord r;
        r.kind = c.kind;
        r.rectangular = c.rectangular;
        r.snam = c.snam;
        r.variant = c.placement;
        r.xScale = c.scale;
        r.heightText = L"2500";
        r.h1 = 400;
        r.x = 1.5;
        r.y = -2;
        kxceq::SetBasePointText(r);
        EXPECT_EQ(r.basePointText, c.point);
    }
}

TEST_F(ExportPreparation, ElbowEndHeightsFollowThePlacement)
{
    struct Case {
        int placement;
        double scale;
        const wchar_t* end1;
        const wchar_t* end2;
    };
    // Placements 3 and 4 move end 1 by r2 + w1 / 2 = 350 from baseHeight, down for 3 and up for 4;
    // a negative scale flips 3 to 3350. Placements 5 and 6 move end 2 by r2 + w2 / 2 = 325, up for
    // 5 and down for 6. Placement 1 sets both ends to heightText + h1 / 2 = 2700, and 7 leaves the
    // texts as they were.
    const Case cases[] = {
        {3, 1.0, L"0.0,0.0,2650.0,D00002", L"9.0,0.0,3000.0"},
        {3, -1.0, L"0.0,0.0,3350.0,D00002", L"9.0,0.0,3000.0"},
        {4, 1.0, L"0.0,0.0,3350.0,D00002", L"9.0,0.0,3000.0"},
        {5, 1.0, L"0.0,0.0,3000.0,D00002", L"9.0,0.0,3325.0"},
        {6, 1.0, L"0.0,0.0,3000.0,D00002", L"9.0,0.0,2675.0"},
        {1, 1.0, L"0.0,0.0,2700.0,D00002", L"9.0,0.0,2700.0"},
        {7, 1.0, L"0.0,0.0,0.0,D00002", L"9.0,0.0,0.0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.placement);
        // The cases share one state, so it is reset before the current duct record is fetched and
        // filled; otherwise values of the previous case could remain.
        kxceq::ResetExchangeState(state);
        auto& elbow = CurrentExport(kxceq::kDuctElement);
        elbow.kindCode = L"1";
        elbow.variant = c.placement;
        elbow.baseHeight = 3000;
        elbow.xScale = c.scale;
        elbow.heightText = L"2500";
        elbow.h1 = 400;
        elbow.r2 = 200;
        elbow.w1 = 300;
        elbow.w2 = 250;
        // The text carries a fourth field after the height. Only the third number may change, so
        // D00002 must still be there afterwards.
        elbow.ports[0] = {.present = 1, .linked = 1, .pointText = L"0.0,0.0,0.0,D00002"};
        elbow.ports[1] = {.present = 1, .linked = 1, .pointText = L"9.0,0.0,0.0"};
        kxceq::CeqExport_AdjustEndHeights(state);
        EXPECT_EQ(elbow.ports[0].pointText, c.end1);
        EXPECT_EQ(elbow.ports[1].pointText, c.end2);
    }
}

}  // namespace
}  // namespace kxceq_test
