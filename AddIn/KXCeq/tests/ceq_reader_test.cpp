/*
 * Writes small CEQ texts into the test folder, runs ReadCeqAttributes on them and checks the
 * element list, the counters and the messages that the read leaves behind. Element builds one
 * 38-line element, and the pipe and duct helpers lay their fields over it. CeqReader then writes
 * the text to a file and reads it into the shared state. The later tests work on the sample plan
 * instead: first as it stands, then in copies with single lines replaced or the end cut off.
 * Messages collect in the one host transcript, so tests that look at them clear it before each
 * read.
 */
#include "AddIn/KXCeq/import/ceq_attribute_reader.h"

#include "AddIn/KXCeq/tests/ceq_test_support.h"

#include "host/base/encoding.h"
#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/ui/transcript.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <map>
#include <numbers>

using namespace kxceq;
using kxceq_test::CeqFixture;
using kxceq_test::WriteCp932;
namespace fs = std::filesystem;

namespace {

constexpr double kPi = std::numbers::pi;

// One CEQ element: the 20-character id line and its 37 lines, "0" where none is given.
std::wstring Element(const std::wstring& id, const std::map<int, std::wstring>& lines)
{
    std::wstring text = id + L"\n";
    for (int number = 2; number <= 38; ++number) {
        const auto found = lines.find(number);
        text += (found != lines.end() ? found->second : L"0") + L"\n";
    }
    return text;
}

// One letter, 15 zeros and four digits make the 20 characters an id needs. This holds for n from 0
// to 8999; n = 9000 would give five digits and a 21-character line that opens no element.
std::wstring PipeId(int n) { return L"P" + std::wstring(15, L'0') + std::to_wstring(1000 + n); }
std::wstring DuctId(int n) { return L"D" + std::wstring(15, L'0') + std::to_wstring(1000 + n); }

// A pipe fitting with its kind code, sub-codes and end directions.
std::wstring PipeFitting(int n, const std::wstring& kind, const std::wstring& sub1,
                         const std::wstring& sub2, const std::wstring& start,
                         const std::wstring& end)
{
    return Element(PipeId(n), {{5, kind}, {6, sub1}, {7, sub2}, {26, start}, {27, end},
                               {28, L"0,0,1200.000"}, {29, L"0,0,0"}, {30, L"100,0,0"},
                               {35, L"継手"}});
}

std::wstring DuctPiece(int n, const std::wstring& kind, const std::wstring& sub2,
                       const std::map<int, std::wstring>& more)
{
    std::map<int, std::wstring> lines{{5, kind}, {6, sub2}, {27, L"500,600,3000.000"},
                                      {28, L"0,0,3000"}, {29, L"1000,0,3000"}, {34, L"排気"}};
    // Entries of `more` overwrite the defaults, so a test can replace the first point with {28,
    // ...} or the use with {34, ...}.
    for (const auto& [number, text] : more)
        lines[number] = text;
    return Element(DuctId(n), lines);
}

// Each test gets a fresh fixture, but the cases looped over inside one test share `state`. They
// rely on every read dropping the elements and counts of the read before.
class CeqReader : public CeqFixture {
protected:
    void SetUp() override
    {
        // The base set-up comes first because the table below is written under `root`.
        CeqFixture::SetUp();
        // A pipe row whose link text has the ten fields of a fitting.
        WriteCp932(root / "System/KXCeq/配管経路対応表(読込).csv",
                   L"継手|配管\\継手\\エルボ|a|b|c|d|e|f|g|25|1|\n給水|配管\\給水\\鋼管|給水|鋼管|SGP\n");
        // Drops whatever the set-up reported, so that a test expecting exactly one message box
        // counts only those of its own reads.
        host::Transcript::Get().Clear();
    }
    int Read(const std::wstring& text)
    {
        // The same file is overwritten on each call, and the result is the reader's own answer: 0
        // when the file was read, -1 when it was refused.
        WriteCp932(root / "in.ceq", text);
        return ReadCeqAttributes(state, host::PathToText(root / "in.ceq"));
    }
    const ImportElementRecord& Only()
    {
        // EXPECT and not ASSERT, since ASSERT returns without a value and this method must return
        // a reference. Callers first assert that the read answered 0. Take the reference again
        // after each read, because the next one replaces the list.
        EXPECT_EQ(state.importList.Size(), 1u);
        return *state.importList.Head();
    }
};

TEST(CeqLinkVariant, GoesBeforeTheSixthBarFromTheEnd)
{
    // The value has ten bars, and the sixth from the end is the one after "d", so "|01" lands
    // between "d" and "|e". The number is padded to two digits.
    std::wstring link = L"1000\n1|a|b|c|d|e|f|g|25|1|\n";
    InsertLinkVariant(link, 1);
    EXPECT_EQ(link, L"1000\n1|a|b|c|d|01|e|f|g|25|1|\n");
    // With only two bars there is no sixth from the end. The variant then goes to the start of the
    // value and brings a bar on both sides: "|12|" followed by "1|a|".
    std::wstring shortLink = L"1000\n1|a|\n";
    InsertLinkVariant(shortLink, 12);
    EXPECT_EQ(shortLink, L"1000\n|12|1|a|\n");  // the group-code line stays first
    // Without a group-code line the value starts at the first character, so the variant does too.
    std::wstring bare = L"1|a|";
    InsertLinkVariant(bare, 3);
    EXPECT_EQ(bare, L"|03|1|a|");
}

TEST_F(CeqReader, EveryTwentyCharacterIdLineOpensAnElementInFileOrder)
{
    ASSERT_EQ(PipeId(1).size(), 20u);
    // The header is also exactly 20 characters long, yet it must open nothing: length alone does
    // not make an id line. If it counted, there would be four elements and the names below would
    // shift.
    const std::wstring text = L"CEQ HEADER LINE 0001\n" + Element(PipeId(1), {{5, L"A01"}}) +
                              Element(DuctId(2), {{5, L"3"}, {6, L"1"}}) +
                              Element(PipeId(3), {{5, L"C99"}});
    ASSERT_EQ(Read(text), 0);
    ASSERT_EQ(state.importList.Size(), 3u);
    EXPECT_EQ(state.importElementCount, 3);
    const wchar_t* names[] = {L"*U1", L"*U2", L"*U3"};
    const std::wstring ids[] = {PipeId(1), DuctId(2), PipeId(3)};
    const int kinds[] = {kPipeElement, kDuctElement, kPipeElement};
    int at = 0;
    for (const auto* e = state.importList.Head(); e != nullptr; e = e->next, ++at) {
        EXPECT_EQ(e->blockName, names[at]);
        EXPECT_EQ(e->elementId, ids[at]);
        EXPECT_EQ(e->kind, kinds[at]);
    }
    // After a read the cursor rests on the last element, not on the first.
    EXPECT_EQ(state.importList.cursor, state.importList.Tail());
    // The key is built from the kind and its sub-codes, each led by a bar: two sub-codes for a
    // pipe, one for a duct. The "0|0" comes from the default lines of Element.
    EXPECT_EQ(state.importList.Head()->elementKey, L"|A01|0|0");
    EXPECT_EQ(state.importList.Head()->next->elementKey, L"|3|1");
    EXPECT_EQ(state.importList.Head()->next->shapeWord, L"角ダクト");
}

TEST_F(CeqReader, IdLinesOfNineteenOrTwentyOneCharactersStartNothing)
{
    // Nothing opens an element: the file is refused.
    ASSERT_EQ(Read(L"D000000000000000001\nD000000000000000000012\n"), -1);
    EXPECT_TRUE(state.importList.Empty());
    EXPECT_EQ(state.importElementCount, 0);
}

TEST_F(CeqReader, DuctParameterLinesFillTheListAndTheirSlots)
{
    ASSERT_EQ(Read(DuctPiece(1, L"5", L"1",
                             {{7, L"WA=500"}, {8, L"WB=500"}, {9, L"DB=300"}, {10, L"TD=35"},
                              {11, L"QQ=7"}, {12, L"HA=250"}})),
              0);
    const auto& e = Only();
    // The list keeps the file's order and also takes QQ, a name none of the slots checked here
    // holds. The parameter lines left at "0" add no entry.
    EXPECT_EQ(e.parameterList, L"WA=500;WB=500;DB=300;TD=35;QQ=7;HA=250;");
    EXPECT_EQ(e.wa, L"500");
    EXPECT_EQ(e.wb, L"300");  // WB and DB share one slot, the later line wins
    EXPECT_EQ(e.tw, L"35");   // so do TW and TD
    EXPECT_EQ(e.ha, L"250");
    EXPECT_EQ(e.hb, L"200");  // untouched slots keep their start values
    EXPECT_EQ(e.ra, L"90.0");
}

TEST_F(CeqReader, PointsDirectionsAndTheElevationText)
{
    ASSERT_EQ(Read(DuctPiece(1, L"9", L"1",
                             {{29, L"0"}, {30, L"5,6,7,T1"}, {31, L"8,9,10,0"},
                              {32, L"0.00005,1,0"}, {33, L"-1,-0.00009,0"}, {37, L"K-12,x,y"}})),
              0);
    const auto& e = Only();
    EXPECT_EQ(e.shapeWord, L"丸ダクト");
    // Coordinates stay text as the file wrote them, so the Z keeps its decimals, while the
    // elevation text below is the same height without them.
    EXPECT_EQ(e.placementX, L"500");
    EXPECT_EQ(e.placementY, L"600");
    EXPECT_EQ(e.placementZ, L"3000.000");
    EXPECT_EQ(e.workZ, L"0.0");
    EXPECT_EQ(e.elevationText, L"3000");
    EXPECT_EQ(e.pointCount, 3);  // the "0" line is not a point
    EXPECT_EQ(e.points[1].x, L"5");
    EXPECT_EQ(e.points[1].fourth, L"T1");
    EXPECT_EQ(e.points[2].fourth, L"");  // a fourth field "0" is no tag
    // Direction parts this close to zero, 0.00005 here and -0.00009 at the end, become exactly 0,
    // so later comparisons with 0 hold. Nothing similar happens near 1, as the straight duct test
    // shows with 0.99999.
    EXPECT_EQ(e.startX, 0.0);
    EXPECT_EQ(e.startY, 1.0);
    EXPECT_EQ(e.endY, 0.0);
    EXPECT_FALSE(std::signbit(e.normalZ));
    EXPECT_EQ(e.normalZ, 1.0);  // (0,1,0) x (-1,0,0) = (0,0,1)
    EXPECT_EQ(e.codeText, L"K-12");
}

TEST_F(CeqReader, PipeFittingsTakeTheirVariantFromTheEndDirections)
{
    struct Case {
        const char* what;
        const wchar_t *kind, *sub1, *sub2, *start, *end;
        int variant;
        double rotation;
    };
    // The kind matters as well as the directions: the same level left turn gives variant 2 for C99
    // but 5 for C01. Left and right follow the sign of the Z part of start x end: (1,0,0) x
    // (0,1,0) gives +1, a left turn. Directions that are neither level nor upright, as in the last
    // case, fall back to variant 1 without rotation.
    const Case cases[] = {
        {"C10 01/01 pointing up at the end", L"C10", L"01", L"01", L"1,0,0", L"0,0,1", 1,
         1.5 * kPi},
        {"other, level left turn +x to +y", L"C99", L"01", L"01", L"1,0,0", L"0,1,0", 2, 0.0},
        {"other, level right turn +y to +x", L"C99", L"01", L"01", L"0,1,0", L"1,0,0", 1,
         kPi / 2},
        {"elbow C01, level left turn", L"C01", L"01", L"01", L"1,0,0", L"0,1,0", 5, 0.0},
        {"elbow C01, level right turn", L"C01", L"01", L"01", L"0,1,0", L"1,0,0", 6, kPi},
        {"elbow C01, up at the start", L"C01", L"01", L"01", L"0,0,1", L"0,1,0", 3, 0.0},
        {"C13 01/02 down at the end", L"C13", L"01", L"02", L"1,0,0", L"0,0,-1", 5, 0.0},
        {"C11 01/01 down at the start", L"C11", L"01", L"01", L"0,0,-1", L"-1,0,0", 3, kPi / 2},
        {"a turn no test knows", L"C99", L"01", L"01", L"1,0,1", L"0,1,1", 1, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_EQ(Read(PipeFitting(1, c.kind, c.sub1, c.sub2, c.start, c.end)), 0);
        const auto& e = Only();
        EXPECT_EQ(e.variant, c.variant);
        EXPECT_NEAR(e.insertRotation, c.rotation, 1e-9);
        // The link is the table row after its use and product path, led by "1|", with the variant
        // inserted by the six-bar rule. Variant 5 gives "...|d|05|e|...".
        EXPECT_EQ(e.linkText, host::Format(L"1000\n1|a|b|c|d|%02d|e|f|g|25|1|\n", c.variant));
    }
}

TEST_F(CeqReader, AStraightPipeIsVerticalWhenItsEndsShareXAndY)
{
    struct Case {
        const wchar_t* second;
        // Serves as both the element's flag and the expected count, as each file holds one pipe.
        // The second case expects 0 after the first gave 1, so the count must start again with
        // each read.
        int vertical;
        const wchar_t* link;
    };
    // Only the upright pipe gets a variant in its link; the level one keeps the row's text
    // unchanged. Its value "1|給水|鋼管|SGP" has three bars, hence the place at the front.
    const Case cases[] = {
        {L"0,0,3000", 1, L"1000\n|01|1|給水|鋼管|SGP\n"},  // fewer than six "|": before the value
        {L"10,0,3000", 0, L"1000\n1|給水|鋼管|SGP\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.second, c.second + std::wcslen(c.second)));
        ASSERT_EQ(Read(Element(PipeId(1), {{5, L"A01"}, {28, L"7,8,0"}, {29, L"0,0,0"},
                                           {30, c.second}, {35, L"給水"}})),
                  0);
        const auto& e = Only();
        EXPECT_EQ(e.straightPiece, 1);
        EXPECT_EQ(e.verticalStraight, c.vertical);
        EXPECT_EQ(state.verticalStraightCount, c.vertical);
        EXPECT_EQ(e.workX, L"0");  // the placement moves onto connection point 1
        EXPECT_EQ(e.placementX, L"7");
        EXPECT_EQ(e.linkText, c.link);
    }
}

TEST_F(CeqReader, AStraightDuctNeedsAnExactlyVerticalEnd)
{
    struct Case {
        const wchar_t* end;
        const wchar_t* parameters;
        const wchar_t* elevation;
    };
    // 0.99999 does not count as vertical, so the first case keeps its parameters and height. In
    // the second, LA and WA change places and the elevation drops by half of WA: 3000 - 600 / 2 =
    // 2700.
    const Case cases[] = {
        {L"0,0,0.99999", L"LA=1000;WA=600;", L"3000"},
        {L"0,0,1", L"WA=600;LA=1000;", L"2700"},  // entries swap; z - WA/2
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.end, c.end + std::wcslen(c.end)));
        ASSERT_EQ(Read(DuctPiece(1, L"3", L"1",
                                 {{7, L"LA=1000"}, {8, L"WA=600"}, {32, L"1,0,0"}, {33, c.end}})),
                  0);
        const auto& e = Only();
        EXPECT_EQ(e.straightPiece, 1);
        // Stays 0 even for the vertical end: a duct shows it through its parameters and elevation,
        // not through this flag.
        EXPECT_EQ(e.verticalStraight, 0);
        EXPECT_EQ(e.parameterList, c.parameters);
        EXPECT_EQ(e.elevationText, c.elevation);
        // As with a straight pipe, the work point moves to connection point 1, whose X is 0, and
        // away from the placement at 500.
        EXPECT_EQ(e.workX, L"0");
    }
}

TEST_F(CeqReader, TheUseCodeGivesTheProductLayerAndColour)
{
    // The row must be on disk before the reads. Its folder ends in the first two parts of the
    // expected product path, ダクト\角ダクト, and it supplies the layer and colour of the first case.
    WriteCp932(root / "System/route.lay",
               L"経路画層テーブル\n画層|色|赤|緑|青|予備|種別|\n_KX_排気|3|0|0|0||" +
                   Folder("Parts") + L"\\経路\\ダクト\\角ダクト|\n");
    struct Case {
        const char* what;
        std::wstring text;
        const wchar_t *path, *layer, *colour;
    };
    // An unknown use does not fail the read. The element is kept with an empty product path and a
    // default layer that depends on its kind, AD-PA for ducts and PW-P for pipes, both with colour
    // 131.
    const Case cases[] = {
        {"a known duct use", DuctPiece(1, L"4", L"1", {}), L"ダクト\\角ダクト\\排気", L"_KX_排気",
         L"3"},
        {"an unknown duct use", DuctPiece(1, L"4", L"1", {{34, L"不明"}}), L"", L"AD-PA", L"131"},
        {"an unknown pipe use", Element(PipeId(1), {{5, L"A01"}, {35, L"不明"}}), L"", L"PW-P",
         L"131"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_EQ(Read(c.text), 0);
        const auto& e = Only();
        EXPECT_EQ(e.productPath, c.path);
        EXPECT_EQ(e.layerText, c.layer);
        EXPECT_EQ(e.colourText, c.colour);
    }
    // The list still holds the last case, the pipe with the unknown use.
    EXPECT_EQ(state.importList.Head()->linkText, L"");  // an unmapped use leaves it empty
}

TEST_F(CeqReader, AMissingFileAnswersMinusOneNamingItAndLeavesNoEarlierElements)
{
    // A successful read first, so that there is an element for the failing read to drop.
    ASSERT_EQ(Read(Element(PipeId(1), {{5, L"A01"}})), 0);
    ASSERT_EQ(state.importList.Size(), 1u);
    const std::wstring missing = host::PathToText(root / "none.ceq");
    EXPECT_EQ(ReadCeqAttributes(state, missing), -1);
    EXPECT_TRUE(state.importList.Empty());
    EXPECT_EQ(state.importElementCount, 0);
    ASSERT_EQ(host::Transcript::Get().MessageBoxes().size(), 1u);
    EXPECT_TRUE(host::Transcript::Get().MessageBoxes()[0].text.starts_with(missing));
}

TEST_F(CeqReader, DamagedFilesAreRefusedWithoutACrash)
{
    // Ends inside its element, after the first connection point line, which is short.
    const std::wstring full = DuctPiece(1, L"1", L"1", {{28, L"100,200"}});
    std::wstring truncated;
    int lines = 0;
    for (wchar_t c : full) {
        truncated += c;
        if (c == L'\n' && ++lines == 28)
            break;
    }
    ASSERT_EQ(Read(truncated), -1);  // its product would be lost
    EXPECT_TRUE(state.importList.Empty());

    // A binary file: no element, or an answer of -1; never a crash.
    {
        // The inner block closes the stream, so all bytes are on disk before the size is taken and
        // the reader opens the file. As 37 is odd, i * 37 runs through all 256 byte values, zero
        // and line ends included, 16 times over.
        std::ofstream out(root / "bin.ceq", std::ios::binary);
        for (int i = 0; i < 4096; ++i)
            out.put(static_cast<char>((i * 37) & 0xFF));
    }
    const auto before = fs::file_size(root / "bin.ceq");
    const int answer = ReadCeqAttributes(state, host::PathToText(root / "bin.ceq"));
    EXPECT_TRUE(answer == 0 || answer == -1);
    EXPECT_EQ(fs::file_size(root / "bin.ceq"), before);
}

}  // namespace

namespace {

// The sample pair data/Drawings/ceq/plan.ceq / plan.dxf, read whole against its expectation table.
TEST_F(CeqReader, TheSamplePlanReadsAsItsExpectationTable)
{
    const fs::path ceq = fs::path(KX_SAMPLE_DATA_DIR) / "Drawings" / "ceq" / "plan.ceq";
    ASSERT_EQ(ReadCeqAttributes(state, host::PathToText(ceq)), 0);
    auto table = host::ReadTextFile(host::test::DataFile("plan_expected.txt"));
    ASSERT_TRUE(table);
    std::vector<host::StringList> expected;
    for (const std::wstring& line : host::Split(table.value().text, L"\n", false)) {
        // Lines starting with "#" are remarks. Every other row has ten tab-separated columns: id,
        // block name, kind, key, variant, rotation in degrees, work X, work Y, elevation and link.
        if (!line.starts_with(L"#"))
            expected.push_back(host::Split(line, L"\t"));
    }
    // Must stop the test on a mismatch, because the loop below steps through the list once per row
    // without testing for its end.
    ASSERT_EQ(state.importList.Size(), expected.size());
    const ImportElementRecord* e = state.importList.Head();
    for (const host::StringList& row : expected) {
        ASSERT_EQ(row.size(), 10u);
        SCOPED_TRACE(std::string(row[0].begin(), row[0].end()));
        std::wstring link = row[9];
        // A row is a single line, so the table spells the line ends within a link as a backslash
        // and an n; they become real line ends here.
        host::ReplaceAll(link, L"\\n", L"\n");
        EXPECT_EQ(e->elementId, row[0]);
        EXPECT_EQ(e->blockName, row[1]);
        EXPECT_EQ(e->kind, host::WtoI(row[2]));
        EXPECT_EQ(e->elementKey, row[3]);
        EXPECT_EQ(e->variant, host::WtoI(row[4]));
        // The table gives degrees and the element holds radians.
        EXPECT_NEAR(e->insertRotation * 180.0 / kPi, host::WtoF(row[5]), 1e-9);
        // The work point is compared as numbers, so "0" and "0.0" agree; the elevation below must
        // match as text.
        EXPECT_EQ(host::WtoF(e->workX), host::WtoF(row[6]));
        EXPECT_EQ(host::WtoF(e->workY), host::WtoF(row[7]));
        EXPECT_EQ(e->elevationText, row[8]);
        EXPECT_EQ(e->linkText, link);
        e = e->next;
    }
    EXPECT_EQ(state.verticalStraightCount, 0);
}

}  // namespace

namespace {

std::string FileBytes(const fs::path& file)
{
    // Binary mode keeps the line ends as stored, so two results are equal only if the files are
    // byte for byte the same.
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The sample's lines, without their line ends.
host::StringList SampleLines()
{
    const fs::path sample = fs::path(KX_SAMPLE_DATA_DIR) / "Drawings" / "ceq" / "plan.ceq";
    std::wstring sampleText = host::ReadTextFile(sample).value().text;
    // Without this each line would keep a carriage return after the split, and a replaced line
    // would differ from its neighbours.
    host::ReplaceAll(sampleText, L"\r\n", L"\n");
    host::StringList lines = host::Split(sampleText, L"\n");
    // The line end after the last line leaves an empty entry. Dropping it makes index i stand for
    // line i + 1 and lets the callers add exactly one final line end when they join the lines
    // again.
    if (!lines.empty() && lines.back().empty())
        lines.pop_back();
    return lines;
}

// A point of two numbers is taken with an empty third field, as files of the other system have;
// the command line says where values were left out.
TEST_F(CeqReader, AShortPointOfTheSampleReadsWithAnEmptyField)
{
    host::StringList lines = SampleLines();
    lines[1 + 38 + 28 - 1] = L"100,200";  // the first point of element 2
    const std::wstring shortFile = host::PathToText(root / "short.ceq");
    WriteCp932(root / "short.ceq", host::Join(lines, L"\n") + L"\n");
    ASSERT_EQ(ReadCeqAttributes(state, shortFile), 0);
    ASSERT_EQ(state.importList.Size(), 9u);
    const ImportElementRecord* e = state.importList.Head()->next;
    EXPECT_EQ(e->points[0].x, L"100");
    EXPECT_EQ(e->points[0].z, L"");
    EXPECT_NE(host::Transcript::Get().Text().find(
                  shortFile + L": 67行目 (要素 D0000000000000000002 の28行目) 接続点: "
                              L"3つの値のうち2つしかありません"),
              std::wstring::npos)
        << host::ToUtf8(host::Transcript::Get().Text());
}

TEST_F(CeqReader, ValuesLeftOutAreNamedByLineAndFieldAndTheSampleHasNone)
{
    const host::StringList sample = SampleLines();
    struct Case {
        const char* what;
        std::vector<std::pair<std::size_t, const wchar_t*>> replaced;  // line (from 1), text
        std::vector<const wchar_t*> said;
    };
    const Case cases[] = {
        {"the sample", {}, {}},
        {"an empty middle value", {{29, L"0,,3000"}},
         {L": 29行目 (要素 D0000000000000000001 の28行目) 接続点: 3つの値のうち2つ"}},
        {"a direction of one value", {{33, L"1"}},
         {L": 33行目 (要素 D0000000000000000001 の32行目) 方向: 3つの値のうち1つ"}},
        {"a pipe placement of two", {{257, L"0,0"}},
         {L": 257行目 (要素 P0000000000000000007 の28行目) 配置点"}},
        {"seven short points: five shown and the rest counted",
         {{29, L"0,0"}, {30, L"0,0"}, {67, L"0,0"}, {68, L"0,0"}, {105, L"0,0"}, {106, L"0,0"},
          {143, L"0,0"}},
         {L": 105行目", L": ほか2箇所で値が省かれています"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Messages of the case before would otherwise satisfy or spoil the searches below.
        host::Transcript::Get().Clear();
        // A new copy for each case, so that replacements do not pile up.
        host::StringList lines = sample;
        for (const auto& [line, text] : c.replaced)
            lines[line - 1] = text;
        WriteCp932(root / "left_out.ceq", host::Join(lines, L"\n") + L"\n");
        const std::wstring file = host::PathToText(root / "left_out.ceq");
        ASSERT_EQ(ReadCeqAttributes(state, file), 0);
        EXPECT_EQ(state.importList.Size(), 9u);
        const std::wstring said = host::Transcript::Get().Text();
        // An unchanged sample must not be told that values are missing. The phrase searched for is
        // part of the message for points and directions alike.
        if (c.said.empty())
            EXPECT_EQ(said.find(L"値のうち"), std::wstring::npos) << host::ToUtf8(said);
        for (const wchar_t* text : c.said)
            EXPECT_NE(said.find(file + text), std::wstring::npos) << host::ToUtf8(said);
        EXPECT_EQ(said.find(L": 143行目"), std::wstring::npos);  // the sixth is not shown
    }
}

// Damaged copies of the sample are refused whole, with a message naming the file and the line
// and field, and stay as they were. Line 1 is the header; element n starts at line 2 + 38 (n - 1).
TEST_F(CeqReader, DamagedCopiesOfTheSampleAreRefusedNamingFileLineAndField)
{
    const fs::path sample = fs::path(KX_SAMPLE_DATA_DIR) / "Drawings" / "ceq" / "plan.ceq";
    const std::string original = FileBytes(sample);
    const host::StringList lines = SampleLines();
    // 1 + 9 * 38 = 343. The cases index lines up to this number and their expected messages rest
    // on it, so a sample of another length must end the test here.
    ASSERT_EQ(lines.size(), 343u);
    struct Case {
        const char* what;
        std::size_t keep;      // lines kept
        std::size_t line;      // a line replaced (0 none)
        const wchar_t* text;   // by this text
        const wchar_t* named;  // in the message
    };
    const Case cases[] = {
        {"empty", 0, 0, L"", L"要素がありません"},
        {"the header alone", 1, 0, L"", L"要素がありません"},
        {"cut at 10%", 34, 0, L"", L"34行目: 要素 D0000000000000000001 の途中"},
        {"cut at 50%", 171, 0, L"", L"171行目: 要素 D0000000000000000005 の途中"},
        {"cut at 90%", 308, 0, L"", L"308行目: 要素 P0000000000000000009 の途中"},
        {"a duct kind code 999999999", 343, 6, L"999999999",
         L"6行目 (要素 D0000000000000000001 の5行目) 種別コード"},
        {"a duct kind code -5", 343, 6, L"-5",
         L"6行目 (要素 D0000000000000000001 の5行目) 種別コード"},
        {"a pipe kind code 999999999", 343, 234, L"999999999",
         L"234行目 (要素 P0000000000000000007 の5行目) 種別コード"},
        {"a pipe kind code -5", 343, 234, L"-5",
         L"234行目 (要素 P0000000000000000007 の5行目) 種別コード: \"-5\""},
        {"a duct sub-code -5", 343, 7, L"-5",
         L"7行目 (要素 D0000000000000000001 の6行目) サブコード"},
        {"a NaN size", 343, 8, L"WA=nan",
         L"8行目 (要素 D0000000000000000001 の7行目) 寸法パラメータ"},
        {"a size of 1e999", 343, 8, L"WA=1e999",
         L"8行目 (要素 D0000000000000000001 の7行目) 寸法パラメータ"},
        {"a NaN placement", 343, 28, L"0,0,nan",
         L"28行目 (要素 D0000000000000000001 の27行目) 配置点: 3番目の値 \"nan\""},
        {"a point of 1e999", 343, 29, L"1e999,0,3000",
         L"29行目 (要素 D0000000000000000001 の28行目) 接続点"},
        {"a pipe placement of abc", 343, 230 + 27, L"abc,0,0",
         L"257行目 (要素 P0000000000000000007 の28行目) 配置点"},
        {"header counts of 999999999", 343, 1, L"1,100,2.0,004,D999999999P3,plan,NORDANE",
         L"1行目 5番目の項目 \"D999999999P3\""},
        {"header counts of -5", 343, 1, L"1,100,2.0,004,D-5P3,plan,NORDANE",
         L"1行目 5番目の項目 \"D-5P3\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        host::Transcript::Get().Clear();
        std::wstring text;
        // i + 1 starts at 1, so a `line` of 0 replaces nothing, and a `keep` of 0 writes an empty
        // file.
        for (std::size_t i = 0; i < c.keep; ++i)
            text += (i + 1 == c.line ? std::wstring(c.text) : lines[i]) + L"\n";
        WriteCp932(root / "damaged.ceq", text);
        // Taken before the read, to show afterwards that a refused file was not written to.
        const std::string before = FileBytes(root / "damaged.ceq");
        const std::wstring damaged = host::PathToText(root / "damaged.ceq");
        EXPECT_EQ(ReadCeqAttributes(state, damaged), -1);
        EXPECT_TRUE(state.importList.Empty());
        EXPECT_EQ(state.importElementCount, 0);
        // One box per refused file, and the search below needs it to exist, so a missing box ends
        // the test.
        ASSERT_EQ(host::Transcript::Get().MessageBoxes().size(), 1u);
        const std::wstring& message = host::Transcript::Get().MessageBoxes()[0].text;
        EXPECT_TRUE(message.starts_with(damaged + L"\n")) << host::ToUtf8(message);
        EXPECT_NE(message.find(c.named), std::wstring::npos) << host::ToUtf8(message);
        EXPECT_EQ(FileBytes(root / "damaged.ceq"), before);
    }
    // The writer's header with the right counts is read.
    host::StringList counted = lines;
    // D6P3 stands for six ducts and three pipes, which agrees with the nine elements in the list.
    // This shows that the two header cases above fail because of their counts and not because of
    // the form of the line.
    counted[0] = L"1,100,2.0,004,D6P3,plan,NORDANE";
    WriteCp932(root / "counted.ceq", host::Join(counted, L"\n") + L"\n");
    EXPECT_EQ(ReadCeqAttributes(state, host::PathToText(root / "counted.ceq")), 0);
    EXPECT_EQ(state.importList.Size(), 9u);
    // Every change went into files under `root`; the sample itself must come out untouched.
    EXPECT_EQ(FileBytes(sample), original);
}

}  // namespace
