// The plug-in's line-type table and the picture of a line type's dashes.
#include "tarvo/common/routines/line_types.h"
#include "tarvo/ui/log_line.h"

#include "tarvo_fixture.h"

#include "host/base/encoding.h"
#include "host/base/text.h"
#include "host/ui/canvas.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace tarvo::testing {
namespace {

class LineTypesTest : public TarvoTest {
protected:
    void SetUp() override
    {
        TarvoTest::SetUp();
        UseSettingsText("");
    }
    // The write has to come before the load: LoadLineTypeTable reads the file as it stands at that
    // moment, and the lookups in a test then answer from the table it filled.
    void UseLineTypeFile(const std::string& text)
    {
        WriteBytes(SystemDir() / "Kxce.lin", text);
        LoadLineTypeTable();
    }
};

// The horizontal lines drawn, as (from x, to x).
std::vector<std::pair<int, int>> Dashes(const host::Canvas& canvas, int y)
{
    std::vector<std::pair<int, int>> dashes;
    // Other operations, such as the background fill, are passed over. Height and pen are checked
    // here for each line, so callers need to compare only the x ranges.
    for (const host::DrawOp& op : canvas.Recording()) {
        if (op.kind != host::DrawOpKind::Line)
            continue;
        EXPECT_EQ(op.points[0].y, y);
        EXPECT_EQ(op.points[1].y, y);
        EXPECT_EQ(op.pen, (host::Pen{host::kPenSolid, 2, {0, 0, 0}}));
        dashes.emplace_back(op.points[0].x, op.points[1].x);
    }
    return dashes;
}

TEST_F(LineTypesTest, TheTableTakesEachNameWithThePatternLineAfterIt)
{
    // A header and the line below it form one entry. LOST is followed by text that is no pattern,
    // so it gets no entry, and reading picks up again at CENTER2. The mixed line ends check that
    // no carriage return stays in a name or pattern.
    UseLineTypeFile(
        ";; comment\n"
        "*DASH(01),Dash __ __\r\n"
        "A,6,-2\r\n"
        "*LOST\n"
        "not a pattern\n"
        "A,1,-1\n"  // read as the line after LOST and dropped with it
        "*CENTER2\n"
        "A,12.7,-6.35\n");
    // Names and patterns are parallel lists: the same index in both belongs to one line type.
    const LineTypeTable& table = LineTypes();
    EXPECT_EQ(table.names, (std::vector<std::wstring>{L"DASH(01),Dash __ __", L"CENTER2"}));
    EXPECT_EQ(table.patterns, (std::vector<std::wstring>{L"A,6,-2", L"A,12.7,-6.35"}));

    struct Case {
        const wchar_t* name;
        const wchar_t* pattern;
    };
    // Lookup ignores case and takes either the whole header text or the part before its comma.
    // DASH alone finds nothing, because the bare name is DASH(01). CONTINUOUS has a pattern
    // although the file doesn't define it.
    const Case cases[] = {
        {L"center2", L"A,12.7,-6.35"},
        {L"CONTINUOUS", L"A,1"},
        {L"DASH(01)", L"A,6,-2"},  // the bare name of a header with a description
        {L"DASH", L""},
        {L"DASH(01),dash __ __", L"A,6,-2"},
        {L"LOST", L""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.name));
        EXPECT_EQ(GetLineTypePattern(c.name), c.pattern);
    }
}

TEST_F(LineTypesTest, WithoutTheFileTheTableIsEmptyButContinuousStillDraws)
{
    // A filled table is loaded first, so the test shows that a load without the file clears the
    // old entries instead of leaving A behind.
    UseLineTypeFile("*A\nA,1\n");
    std::filesystem::remove(SystemDir() / "Kxce.lin");
    LoadLineTypeTable();
    EXPECT_TRUE(LineTypes().names.empty());
    EXPECT_EQ(GetLineTypePattern(L"A"), L"");
    EXPECT_EQ(GetLineTypePattern(L"Continuous"), L"A,1");
}

TEST_F(LineTypesTest, PatternsSplitAfterTheLeadingLetter)
{
    struct Case {
        const wchar_t* pattern;
        std::vector<std::wstring> elements;
    };
    // Elements stay text, sign included. A pattern without a comma comes back whole as its single
    // element, and an empty one gives no elements.
    const Case cases[] = {
        {L"A,12.7,-6.35", {L"12.7", L"-6.35"}},
        {L"A,0,-1.5,0", {L"0", L"-1.5", L"0"}},
        {L"A", {L"A"}},
        {L"", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.pattern));
        EXPECT_EQ(SplitDashPattern(c.pattern), c.elements);
    }
}

TEST_F(LineTypesTest, ThePreviewDrawsDashesAndGapsOfTheScaledElements)
{
    UseLineTypeFile("*CENTER2\nA,12.7,-6.35\n*DOTS\nA,0,-1.5\n*ZERO\nA,0\n");
    struct Case {
        const wchar_t* name;
        std::vector<std::pair<int, int>> dashes;
    };
    // Pattern A,1 scales to 5 pixels, so 36 dashes fill the span from x 10 to 190.
    std::vector<std::pair<int, int>> continuous;
    for (int x = 10; x < 190; x += 5)
        continuous.emplace_back(x, x + 5);
    // The gap of 1.5 becomes 7 pixels, the fraction of 7.5 being cut off. The last dot stands at x
    // 185, as the next would fall on 192.
    std::vector<std::pair<int, int>> dots;
    for (int x = 10; x < 190; x += 7)
        dots.emplace_back(x, x);
    const Case cases[] = {
        // 12.7 -> 63 pixels, -6.35 -> a gap of 31; the second dash is the last before x 190.
        {L"CENTER2", {{10, 73}, {104, 167}}},
        {L"Continuous", continuous},  // dashes of 5 without gaps, the last cut at the end
        {L"DOTS", dots},              // zero-length dashes 7 apart
        {L"ZERO", {{10, 10}}},        // nothing moves on: one round, then it stops
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.name));
        host::Canvas canvas(200, 24);
        // This pen and the background colour below differ from what the preview draws with, so the
        // checks at the end can tell whether both were put back.
        const host::Pen pen{host::kPenDot, 1, {0, 0, 255}};
        canvas.Use(pen);
        canvas.SetBackRgb({1, 2, 3});
        DrawLineTypePreview({0, 0, 200, 20}, canvas, c.name);
        ASSERT_FALSE(canvas.Recording().empty());
        const host::DrawOp& fill = canvas.Recording().front();
        // The fill must be the first operation, or it would cover the dashes. Its box is the given
        // one drawn in by 2 pixels on each side.
        EXPECT_EQ(fill.kind, host::DrawOpKind::FillBox);
        EXPECT_EQ(fill.rect, (host::RectPx{2, 2, 198, 18}));
        EXPECT_EQ(fill.brush.color, (host::Rgb{255, 255, 255}));
        EXPECT_EQ(Dashes(canvas, 10), c.dashes);
        EXPECT_EQ(canvas.CurrentPen(), pen);
        // SetBackRgb returns the colour it replaces, which is how the restored background is read
        // here.
        EXPECT_EQ(canvas.SetBackRgb({0, 0, 0}), (host::Rgb{1, 2, 3}));
    }
}

TEST_F(LineTypesTest, ALineTypeWithoutAPatternDrawsNothing)
{
    // Neither an unknown name nor an empty one gets even the white background, so one canvas
    // serves both calls.
    UseLineTypeFile("*CENTER2\nA,12.7,-6.35\n");
    host::Canvas canvas(100, 20);
    DrawLineTypePreview({0, 0, 100, 20}, canvas, L"HIDDEN");
    DrawLineTypePreview({0, 0, 100, 20}, canvas, L"");
    EXPECT_TRUE(canvas.Recording().empty());
}

}  // namespace
}  // namespace tarvo::testing

namespace tarvo::testing {
namespace {

TEST_F(LineTypesTest, LogLinesAreAppendedWithTheirMarkerOrUnchanged)
{
    const std::filesystem::path log = Root() / "Temp" / "kx.log";
    const std::wstring path = host::FromUtf8(log.string());
    // The return value is 0 when the line was written and 1 when the file could not be opened, as
    // the last case shows.
    ASSERT_EQ(WriteLogLine(path, L"first", 0), 0);
    ASSERT_EQ(WriteLogLine(path, L"配管が見つかりません", 2), 0);
    ASSERT_EQ(WriteLogLine(path, L"check", 1), 0);
    const host::Result<host::DecodedText> read = host::ReadTextFile(log);
    ASSERT_TRUE(read);
    // The file is written in text mode: each line feed is stored as CR LF.
    const std::wstring& text = read->text;
    ASSERT_TRUE(text.starts_with(L"first")) << "type 0: the text unchanged, no line end";
    const std::wstring error = L" -Error- 配管が見つかりません\r\n";
    const std::size_t at = text.find(error);
    ASSERT_NE(at, std::wstring::npos) << host::ToUtf8(text);
    // The word "first" fills positions 0 to 4, so a marker found at exactly 5 would mean that no
    // time was written.
    EXPECT_GT(at, 5u) << "the local time stands between the text and the marker";
    // The first line feed in the file is the one closing the error line, which proves that none
    // followed "first".
    EXPECT_EQ(text.find(L'\n'), at + error.size() - 1) << "one line end, after the error";
    EXPECT_TRUE(text.ends_with(L" -Warning- check\r\n"));
    EXPECT_EQ(std::count(text.begin(), text.end(), L'\n'), 2);

    // A missing folder makes the call fail, and the folder is not created on the way.
    const std::wstring lost = host::FromUtf8((Root() / "no-such-folder" / "kx.log").string());
    EXPECT_EQ(WriteLogLine(lost, L"lost", 2), 1);
    EXPECT_FALSE(std::filesystem::exists(Root() / "no-such-folder"));
}

}  // namespace
}  // namespace tarvo::testing
