// The palette's value rules: how its fields read and show numbers, the entry checks, the turn
// buttons, the view step and the small text and angle routines.
#include "tarvo/equipment/palette/kiki_values.h"

#include "host/base/text.h"

#include <gtest/gtest.h>

#include <set>

namespace tarvo::equipment {
namespace {

// Calls the palette's value, text and angle routines directly with fixed inputs, with no drawing
// and no palette object. Some routines return their result, while others change an argument in
// place, such as the angle and drawing path of the view step or the text being trimmed. Where a
// test reuses such an argument, each call starts from what the last one left.
TEST(KikiValues, FieldsReadAndShowNumbersByTheirRules)
{
    // Angles are brought into one turn by whole turns: -30 + 360 = 330 and 725 - 720 = 5.
    EXPECT_DOUBLE_EQ(NormalisedAngle(-30), 330);
    EXPECT_DOUBLE_EQ(NormalisedAngle(725), 5);
    EXPECT_EQ(ShownReal(330), L"330");
    EXPECT_EQ(ShownReal(12.5), L"12.5");
    EXPECT_EQ(ShownReal(-2.5), L"-2.5");
    EXPECT_EQ(KeptCount(0), 1);
    EXPECT_EQ(KeptCount(-4), 1);
    EXPECT_EQ(KeptCount(7), 7);
    // A scale of zero or less becomes 1, but 1 is no lower limit: 0.5 is kept.
    EXPECT_DOUBLE_EQ(KeptScale(0), 1);
    EXPECT_DOUBLE_EQ(KeptScale(-2), 1);
    EXPECT_DOUBLE_EQ(KeptScale(0.5), 0.5);
    // A floating-point minus zero would otherwise print with its sign, so both it and a small
    // negative that rounds to it must show plain "0".
    EXPECT_EQ(ShownHeight(-0.0), L"0");
    EXPECT_EQ(ShownHeight(-0.0001), L"0") << "a height that rounds to minus zero";
    EXPECT_EQ(ShownHeight(2500), L"2500");
}

TEST(KikiValues, EntryChecksAcceptOnlyTheirKindsOfText)
{
    struct Case {
        int kind;
        const wchar_t* text;
        bool accepted;
    };
    // Kind 0 takes a whole number with an optional sign, but not a lone sign or a leading space.
    // Kind 1 takes 1 to 999, and kind 2 a decimal from 0.001 to 99999.999. A kind without a rule,
    // such as 7, accepts the text as it is.
    const Case cases[] = {
        {0, L"-30", true},   {0, L"+5", true},        {0, L"12", true},    {0, L"", false},
        {0, L"-", false},    {0, L"a1", false},       {0, L" 1", false},   {1, L"1", true},
        {1, L"999", true},   {1, L"0", false},        {1, L"1000", false}, {1, L"-1", false},
        {2, L"0.001", true}, {2, L"99999.999", true}, {2, L"0", false},    {2, L"100000", false},
        {2, L"-2", false},   {7, L"anything", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.text));
        EXPECT_EQ(IsAcceptableNumericText(c.kind, c.text), c.accepted) << "kind " << c.kind;
    }
}

TEST(KikiValues, TurnButtonsTurnByAQuarterOrByHalfWithABaseEntity)
{
    // The second argument gives the direction and the third makes the turn 180 instead of 90: 270
    // + 180 = 450, shown as 90, and 90 - 180 = -90, shown as 270.
    EXPECT_DOUBLE_EQ(TurnedAngle(270, true, true), 90);
    EXPECT_DOUBLE_EQ(TurnedAngle(270, true, false), 0);
    EXPECT_DOUBLE_EQ(TurnedAngle(0, false, false), 270);
    EXPECT_DOUBLE_EQ(TurnedAngle(90, false, true), 270);
}

TEST(KikiValues, TheViewStepAcceptsAViewWhoseDrawingOrFigureExists)
{
    // View 1 leads to 2 and 2 back to 1; turning 90 when leaving 1.
    const std::vector<unsigned> next = {0, 2, 1};
    // Both tables are indexed by the view number, so entry 0 is only a filler. Leaving view 1 at
    // 30 degrees gives 30 + 90 = 120 when view 2 is accepted.
    const std::vector<double> turn = {0, 90, 0};
    struct Case {
        const char* name;
        std::set<std::wstring> files;
        int mode;
        bool parametric;
        int view;
        double angle;
        std::wstring path;
    };
    const Case cases[] = {
        {"only the view-1 drawing: view and angle stay",
         {L"P\\ポンプ-01.dxf"},
         0,
         false,
         1,
         30,
         L"P\\ポンプ-01.dxf"},
        {"the view-2 figure file: the view-2 name keeps the old extension",
         {L"P\\ポンプ-02.kxf"},
         0,
         false,
         2,
         120,
         L"P\\ポンプ-02.dxf"},
        {"the view-2 drawing", {L"P\\ポンプ-02.dxf"}, 0, false, 2, 120, L"P\\ポンプ-02.dxf"},
        {"a view-2 DWG", {L"P\\ポンプ-02.dwg"}, 0, false, 2, 120, L"P\\ポンプ-02.dxf"},
        {"mode 1 with a parametric symbol needs no file", {}, 1, true, 2, 120, L"P\\ポンプ-02.dxf"},
        {"a parametric symbol outside mode 1 does not count",
         {},
         0,
         true,
         1,
         30,
         L"P\\ポンプ-01.dxf"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Made anew for each case, because an accepted view rewrites the drawing path in the part
        // and the angle beside it.
        ViewStepPart part{L"P\\ポンプ-01.dxf", c.mode, c.parametric};
        double angle = 30;
        // The set stands in for the disk. A .kxf or .dwg of view 2 is enough to accept it, though
        // the path keeps .dxf. If nothing of view 2 exists, the step comes round to view 1 and the
        // 90 degrees are not added.
        const int view = ChooseNextView(1, part, angle, next, turn, [&](const std::wstring& path) {
            return c.files.count(path) != 0;
        });
        EXPECT_EQ(view, c.view);
        EXPECT_DOUBLE_EQ(angle, c.angle);
        EXPECT_EQ(part.drawingPath, c.path);
    }
    // Every file is said to exist, so only the empty drawing path can hold the view back.
    ViewStepPart empty{L"", 0, false};
    double angle = 0;
    EXPECT_EQ(ChooseNextView(1, empty, angle, next, turn, [](const std::wstring&) { return true; }),
              1)
        << "no drawing: nothing changes";
    ViewStepPart part{L"P\\ポンプ-01.dxf", 0, false};
    // The tables end at entry 2, so view 5 must be caught before it is used as an index.
    EXPECT_EQ(ChooseNextView(5, part, angle, next, turn, [](const std::wstring&) { return true; }),
              5)
        << "a view past the table";
}

TEST(KikiValues, ReadableAngleKeepsTextsUpright)
{
    bool flip = false;
    EXPECT_DOUBLE_EQ(ReadableAngle(135, L"", flip), 45);
    EXPECT_TRUE(flip);
    // 300 - 360 = -60 is the same direction and needs no flip.
    EXPECT_DOUBLE_EQ(ReadableAngle(300, L"", flip), -60);
    EXPECT_FALSE(flip);
    // The code changes only the flip, not the angle: 135 gives 45 as before, but "C" turns the
    // flip from true to false. For 30 degrees "D" turns it from false to true.
    EXPECT_DOUBLE_EQ(ReadableAngle(135, L"C", flip), 45);
    EXPECT_FALSE(flip);
    EXPECT_DOUBLE_EQ(ReadableAngle(30, L"D", flip), 30);
    EXPECT_TRUE(flip);
    EXPECT_DOUBLE_EQ(ReadableAngle(270, L"CD", flip), -90);
    EXPECT_TRUE(flip) << "only a code of exactly C or D inverts";
}

TEST(KikiValues, PartSizesAreRoundedToThreeDecimals)
{
    EXPECT_DOUBLE_EQ(RoundedToThousandths(1234.56789), 1234.568);
    EXPECT_DOUBLE_EQ(RoundedToThousandths(0.0004), 0.0);
}

TEST(KikiTextRoutines, NumberTextsLoseTheirTrailingZeros)
{
    struct Case {
        const wchar_t* text;
        const wchar_t* trimmed;
    };
    // Trimming depends on a decimal point: " 12.50 " loses its zero and its spaces, while " 100 "
    // has no point and keeps even the spaces. The longest text keeps one zero after the point.
    const Case cases[] = {
        {L"90.000000", L"90"},
        {L"1.500000", L"1.5"},
        {L"0.000000", L"0"},
        {L"-2.500000", L"-2.5"},
        {L" 12.50 ", L"12.5"},
        {L" 100 ", L" 100 "},
        {L"10000000000.000000", L"10000000000.0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.text));
        std::wstring text = c.text;
        TrimNumberText(text);
        EXPECT_EQ(text, c.trimmed);
    }
    // With 0 as second argument one decimal is left standing, so "12.000" becomes "12.0"; with 2
    // the whole fraction of "12.750" goes.
    EXPECT_EQ(TrimRealText(L"12.5000", 0), L"12.5");
    EXPECT_EQ(TrimRealText(L"12.000", 0), L"12.0");
    EXPECT_EQ(TrimRealText(L"12.750", 2), L"12");
}

TEST(KikiTextRoutines, ListsAndLinkRecords)
{
    host::StringList list;
    // An empty text is refused with 1. The result is 0 both for a text that was added and for one
    // already there, so it does not tell them apart. Letter case counts.
    EXPECT_EQ(AddUniqueText(list, L""), 1);
    EXPECT_EQ(AddUniqueText(list, L"A"), 0);
    EXPECT_EQ(AddUniqueText(list, L"a"), 0);
    EXPECT_EQ(AddUniqueText(list, L"A"), 0);
    EXPECT_EQ(list, (host::StringList{L"A", L"a"}));

    // The list is replaced, not added to: "A" and "a" are gone afterwards. The part before the
    // first comma is dropped, but a text without a comma is kept whole.
    SplitAfterFirstComma(L"1,2,5", list);
    EXPECT_EQ(list, (host::StringList{L"2", L"5"}));
    SplitAfterFirstComma(L"only", list);
    EXPECT_EQ(list, (host::StringList{L"only"}));

    // The view number is the sixth field and is written with two digits, 3 as "03". The field
    // needs a bar on both sides, so a record with five bars is left alone.
    std::wstring link = L"1|a|b|c|d|01|x";
    SetLinkViewNumber(1, 3, link);
    EXPECT_EQ(link, L"1|a|b|c|d|03|x");
    std::wstring short_ = L"1|a|b|c|d|01";
    SetLinkViewNumber(1, 3, short_);
    EXPECT_EQ(short_, L"1|a|b|c|d|01") << "five bars: unchanged";
    SetLinkViewNumber(0, 3, link);
    EXPECT_EQ(link, L"1|a|b|c|d|03|x") << "mode 0: unchanged";
}

TEST(KikiTextRoutines, TheFamilyNumberIsTheNumberAfterTheLastSlashOfSscl)
{
    // The list alternates keys and values, so the number is looked for in the text after "SSCL".
    // Without a slash the answer is -1, even for a plain "8".
    EXPECT_EQ(GetPartFamilyNumber({L"SSNM", L"P1", L"SSCL", L"A/B/6"}), 6);
    EXPECT_EQ(GetSsclNumber({L"SSCL", L"8"}), -1);
    EXPECT_EQ(GetSsclNumber({L"SSNM", L"P1"}), -1);
}

TEST(KikiAngles, PointsTurnAboutTheirBase)
{
    EXPECT_NEAR(AngleBetween({0, 0, 0}, {0, 5, 0}), 90, 1e-9);
    // The first point is the base. The offset (2, 0) turns to (0, 2), which gives (1, 3); the
    // turned point's own z of 7 is not carried over.
    const host::Point3d turned = RotateAbout({1, 1, 0}, {3, 1, 7}, 90);
    EXPECT_NEAR(turned.x, 1, 1e-9);
    EXPECT_NEAR(turned.y, 3, 1e-9);
    EXPECT_EQ(turned.z, 0);
    double x = 0, y = 0;
    // From (10, 0) a length of 2 at -90 degrees ends at (10, -2). The comparison allows a
    // tolerance because the cosine of a right angle is not exactly 0 in floating point.
    RotatePointAbout(10, 0, 2, -90, x, y);
    EXPECT_NEAR(x, 10, 1e-9);
    EXPECT_NEAR(y, -2, 1e-9);
}

}  // namespace
}  // namespace tarvo::equipment
