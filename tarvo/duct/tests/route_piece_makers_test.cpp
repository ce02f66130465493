// The route piece makers and part symbols of the single/double-line switch: the line-state flag,
// the single-line piece with its route symbol, the fitting symbol switch of a reducer and the
// parametric equipment redraw.
#include "tarvo/duct/parts/route_piece_makers.h"

#include "kxcomn/data/layer_names.h"
#include "line_switch_parts_fixture.h"
#include "tarvo/annotation/route_symbols.h"
#include "tarvo/common/progparts/param_part_draw.h"

#include "host/db/color.h"
#include "host/editor/data_problems.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/entities/text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace tarvo::testing {
namespace {

namespace annotation = tarvo::annotation;

// A link record ends in a bar, so its last field is empty and the second to last is the last real
// value. The flag's place is counted from the end because records differ in length.
TEST_F(LineSwitchPartsTest, TheLineStateFlagIsTheSecondToLastField)
{
    struct Row {
        const char* name;
        std::wstring before;
        std::wstring flag;
        std::wstring after;
    };
    // In the short record 0|x| the fields are 0, x and an empty one, so x is replaced. A record of
    // one field has no second to last, and is left alone rather than overwritten or lengthened.
    const std::vector<Row> rows = {
        {"a full record", L"2|角ダクト|給気|SA||1|ByLayer|18|ByLayer|35|0|", L"1",
         L"2|角ダクト|給気|SA||1|ByLayer|18|ByLayer|35|1|"},
        {"a short record keeps its trailing bar", L"0|x|", L"0", L"0|0|"},
        {"a record of one field stays", L"0", L"1", L"0"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const host::ObjectId part = PlacePart(L"KK-" + std::to_wstring(++m_count), {0, 0, 0});
        SetLinkText(part, row.before);
        ChgeComn_SetLinkLineFlag(part, row.flag);
        EXPECT_EQ(LinkText(part), row.after);
    }
    // A part without a link record does not get one made for it just to hold the flag.
    const host::ObjectId bare = PlacePart(L"KK-bare", {0, 0, 0});
    ChgeComn_SetLinkLineFlag(bare, L"1");
    EXPECT_EQ(LinkText(bare), L"(none)");
}

// Fields count from 0 here, so field 3 of 1|配管|給水|%2| is %2.
TEST_F(LineSwitchPartsTest, TheRouteSymbolTextIsField3OfTheLinkRecord)
{
    // The text starts as "stale" to show that the failing call empties it as well as returning -1.
    std::wstring text = L"stale";
    const host::ObjectId bare = PlacePart(L"RT-bare", {0, 0, 0});
    EXPECT_EQ(GetRouteSymbolText(bare, text), -1);
    EXPECT_TRUE(text.empty());
    const host::ObjectId shortRecord = PlacePart(L"RT-short", {0, 0, 0});
    // This record splits into four fields, the fourth being the empty text after the last bar. The
    // field exists, so the result is 0 with an empty text, not -1.
    SetLinkText(shortRecord, L"1|配管|給水|");
    EXPECT_EQ(GetRouteSymbolText(shortRecord, text), 0);
    EXPECT_TRUE(text.empty());
    const host::ObjectId piece = PlacePart(L"RT-full", {0, 0, 0});
    SetLinkText(piece, L"1|配管|給水|%2||ByLayer|13|ByLayer|35|0|");
    EXPECT_EQ(GetRouteSymbolText(piece, text), 0);
    EXPECT_EQ(text, L"%2");
    // The record asks for %2, but no symbol has been drawn into the part. Presence goes by what is
    // drawn, not by the record.
    EXPECT_EQ(RouteSymbolPresence(piece), -1);
}

// A percent sign followed by 1 to 5 gives that number and later characters do not matter, so %3ab
// is 3. Anything else is 0, including %6, a lone percent sign and plain text such as SA.
TEST_F(LineSwitchPartsTest, RouteSymbolKindsComeFromTheFirstTwoCharacters)
{
    struct Row {
        const wchar_t* text;
        int kind;
    };
    for (const Row& row : {Row{L"%1", 1}, Row{L"%5", 5}, Row{L"%3ab", 3}, Row{L"%6", 0},
                           Row{L"%", 0}, Row{L"SA", 0}, Row{L"", 0}}) {
        SCOPED_TRACE(host::ToUtf8(row.text));
        EXPECT_EQ(annotation::RouteSymbolKind(row.text), row.kind);
    }
}

// Weights are held in hundredths of a millimetre: 0.5 in the file becomes 50. Slot 0 is for text
// symbols and slots 1 to 5 are for %1 to %5.
TEST_F(LineSwitchPartsTest, RouteSymbolWeightsComeFromTheSymbolSettingsInMillimetres)
{
    UseSettingsText("");
    const annotation::RouteSymbolWeights defaults = LoadRouteSymbolWeights();
    EXPECT_EQ(std::vector<int>(defaults.weight, defaults.weight + 6),
              (std::vector<int>{15, 30, 30, 30, 30, 30}));
    // SIGN sets slots 1 to 5 together and a key such as %2 then replaces its own slot. So
    // TEXT=0.25 gives 25 in slot 0, %2=0.2 gives 20 in slot 2, and the others take 50 from SIGN.
    WriteCp932(SystemDir() / "経路記号.ini", L"[線幅]\nSIGN=0.5\n%2=0.2\nTEXT=0.25\n%4=abc\n");
    const annotation::RouteSymbolWeights read = LoadRouteSymbolWeights();
    // A word is no width: %4 keeps SIGN's, and the key is said.
    EXPECT_EQ(std::vector<int>(read.weight, read.weight + 6),
              (std::vector<int>{25, 50, 20, 50, 50, 50}));
    // Falling back to SIGN's width is not silent: the report names the file, the section, the key
    // and the rejected text.
    const std::vector<std::wstring> said = host::DataProblemsReported();
    EXPECT_TRUE(std::any_of(said.begin(), said.end(), [](const std::wstring& line) {
        return line.find(L"経路記号.ini: [線幅] %4: \"abc\" is no line width") != std::wstring::npos;
    }));
}

class SinglePieceTest : public LineSwitchPartsTest {
protected:
    void SetUp() override
    {
        // A fatal failure in the base SetUp ends only that function, so it is checked here before
        // the settings are written on top of it.
        ASSERT_NO_FATAL_FAILURE(LineSwitchPartsTest::SetUp());
        UseSettingsText("", "SINGLEIZE_MARK=ON");
    }

    // A pipe piece whose KX_LINK field 3 holds symbol, drawn single-line from a to b.
    host::ObjectId DrawPiece(const std::wstring& symbol, const host::Point3d& a,
                             const host::Point3d& b, double* length = nullptr)
    {
        // The running count gives each piece its own name, so several can be placed in one test.
        const host::ObjectId piece = PlacePart(L"RT-" + std::to_wstring(++m_count), a);
        SetLinkText(piece, L"1|配管|給水|" + symbol + L"||ByLayer|13|ByLayer|35|0|");
        host::Line line(a, b);
        host::ObjectId made;
        // The new lines go into the piece itself, where the tests find them through LinesOf and
        // Members; made stays null.
        EXPECT_EQ(ChgeComn_DrawSinglePiece(piece, &line, a, b, &made, length), 0);
        EXPECT_TRUE(made.IsNull());
        return piece;
    }
};

// For the length 14 the middle is 7, so the line is broken from 5.5 to 8.5 and the mark crosses at
// x = 7 from y = -1 to y = 1. The lengths 12 and 14 lie on either side of the limit.
TEST_F(SinglePieceTest, AMarkIsLeftOutOfAPieceTooShortForItsGap)
{
    // "%3" is one line across the piece with a gap of 1.5 on each side: a piece needs 13.
    struct Row {
        double length;
        bool drawn;
    };
    for (const Row& row : {Row{12.0, false}, Row{14.0, true}}) {
        SCOPED_TRACE(row.length);
        double length = 0.0;
        const host::ObjectId piece = DrawPiece(L"%3", {0, 0, 0}, {row.length, 0, 0}, &length);
        // The length handed back is that of the whole piece. The gap for the mark is not taken
        // off.
        EXPECT_DOUBLE_EQ(length, row.length);
        // The mark lies on its own layer and the piece's line on layer 0, which is how the two are
        // told apart.
        const auto marks = LinesOf(piece, KXRTSIGN_LAYER);
        const auto pieceLines = LinesOf(piece, L"0");
        EXPECT_EQ(RouteSymbolPresence(piece), row.drawn ? 0 : -1);
        // Without a mark there must be no gap either: one unbroken line over the full length.
        if (!row.drawn) {
            EXPECT_TRUE(marks.empty());
            ASSERT_EQ(pieceLines.size(), 1u);
            EXPECT_TRUE(Near(pieceLines[0].second, row.length, 0.0));
            continue;
        }
        ASSERT_EQ(marks.size(), 1u);
        const double middle = row.length / 2.0;
        // The mark may be drawn from either end, so its start is accepted at y = -1 or y = 1. The
        // length check below then fixes the other end.
        EXPECT_TRUE(Near(marks[0].first, middle, -1.0) || Near(marks[0].first, middle, 1.0));
        EXPECT_DOUBLE_EQ(std::abs(marks[0].first.y - marks[0].second.y), 2.0);
        ASSERT_EQ(pieceLines.size(), 2u);
        EXPECT_TRUE(Near(pieceLines[0].first, 0.0, 0.0));
        EXPECT_TRUE(Near(pieceLines[0].second, middle - 1.5, 0.0));
        EXPECT_TRUE(Near(pieceLines[1].first, middle + 1.5, 0.0));
        EXPECT_TRUE(Near(pieceLines[1].second, row.length, 0.0));
    }
}

// A text that would stand upside down is turned by half a turn: direction 180 becomes 0 and 225
// becomes 45. Straight down, 270, becomes 90, so vertical text reads upwards whichever way the
// line was drawn.
TEST_F(SinglePieceTest, TextSymbolsReadFromLeftToRight)
{
    struct Row {
        const char* name;
        host::Point3d end;
        double angleDeg;
    };
    const std::vector<Row> rows = {
        {"left to right", {100, 0, 0}, 0.0},   {"right to left", {-100, 0, 0}, 0.0},
        {"upwards", {0, 100, 0}, 90.0},        {"downwards", {0, -100, 0}, 90.0},
        {"rising at 45", {100, 100, 0}, 45.0}, {"falling back at 225", {-100, -100, 0}, 45.0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const host::ObjectId piece = DrawPiece(L"SA", {0, 0, 0}, row.end);
        std::vector<double> angles;
        // Members also returns the piece's lines. Opening one of those as a Text gives nothing, so
        // it is skipped.
        for (const host::ObjectId id : Members(piece))
            if (auto text = host::OpenForRead<host::Text>(id))
                angles.push_back(text->RotationRad() * 180.0 / std::numbers::pi);
        ASSERT_EQ(angles.size(), 1u);
        // Adding a full turn before fmod brings a negative angle into the range from 0 to 360, so
        // -270 and 90 compare as equal.
        EXPECT_NEAR(std::fmod(angles[0] + 360.0, 360.0), row.angleDeg, 1e-6);
        EXPECT_EQ(LinesOf(piece, L"0").size(), 2u);  // the line broken around the text
    }
}

// With a record the piece takes fields 5 and 6, here ByLayer and 13. The 35 in field 8 belongs to
// a second pair and must not be used. Without a record nothing may replace what the piece had.
TEST_F(SinglePieceTest, APieceWithoutALinkRecordKeepsItsLinetypeAndWeight)
{
    struct Row {
        const char* name;
        bool withLink;
        std::wstring linetype;
        host::LineWeight weight;
    };
    const std::vector<Row> rows = {
        {"no record", false, L"ByBlock", host::LineWeight::W050},
        {"a full record", true, L"ByLayer", host::LineWeight::W013},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const host::ObjectId piece = PlacePart(L"RT-" + std::to_wstring(++m_count), {0, 0, 0});
        {
            // The piece is open for writing only within this block, so it is closed again before
            // ChgeComn_DrawSinglePiece works on it.
            auto entity = host::OpenForWrite<host::Entity>(piece);
            ASSERT_TRUE(entity);
            ASSERT_EQ(entity->SetLinetype(L"ByBlock"), host::Status::Ok);
            ASSERT_EQ(entity->SetLineWeight(host::LineWeight::W050), host::Status::Ok);
        }
        if (row.withLink)
            SetLinkText(piece, L"1|配管|給水|||ByLayer|13|ByLayer|35|0|");
        host::Line line({0, 0, 0}, {500, 0, 0});
        host::ObjectId made;
        ASSERT_EQ(ChgeComn_DrawSinglePiece(piece, &line, {0, 0, 0}, {500, 0, 0}, &made, nullptr),
                  0);
        auto entity = host::OpenForRead<host::Entity>(piece);
        ASSERT_TRUE(entity);
        // Both names are put in upper case, so a difference in letter case alone does not fail the
        // test.
        EXPECT_EQ(host::ToUpperWide(entity->Linetype()), host::ToUpperWide(row.linetype));
        EXPECT_EQ(entity->GetLineWeight(), row.weight);
    }
}

// A material drawing that is missing, or named outside the material folder, gives the plain
// single line.
TEST_F(SinglePieceTest, APieceWithoutItsMaterialDrawingIsDrawnPlain)
{
    const std::pair<const wchar_t*, const wchar_t*> cases[] = {{L"RT-9", L"SGP-50"},
                                                               {L"RT-10", L"..\\..\\secret"}};
    for (const auto& [name, drawing] : cases) {
        SCOPED_TRACE(host::ToUtf8(drawing));
        const host::ObjectId piece = PlacePart(name, {0, 0, 0});
        // The attribute SDWG names the material drawing. The first name has no file to match it
        // and the second climbs out of the folder; neither makes the call fail.
        SetAttributes(piece, {L"SDWG", drawing});
        host::Line line({0, 0, 0}, {500, 0, 0});
        host::ObjectId made;
        EXPECT_EQ(ChgeComn_DrawSinglePiece(piece, &line, {0, 0, 0}, {500, 0, 0}, &made, nullptr),
                  0);
        // One line ending at 500 shows that the piece was redrawn along the new line, with its
        // former content gone.
        ASSERT_EQ(LinesOf(piece).size(), 1u);
        EXPECT_TRUE(Near(LinesOf(piece)[0].second, 500.0, 0.0)) << "along the new line";
    }
}

// A material drawing of the folder is stretched along the line, its notes hidden.
TEST_F(SinglePieceTest, APieceWithAMaterialDrawingTakesItStretched)
{
    UseSettingsText("");
    fs::create_directories(SystemDir() / "材質");
    // The drawing is copied from the source tree into the test's own system folder, because the
    // maker looks for material drawings there.
    fs::copy_file(fs::path(KX_SOURCE_ROOT) / "data" / "System" / "材質" / "SGP50.dxf",
                  SystemDir() / "材質" / "SGP50.dxf", fs::copy_options::overwrite_existing);
    const host::ObjectId piece = PlacePart(L"RT-11", {0, 0, 0});
    SetAttributes(piece, {L"SDWG", L"SGP50"});
    host::Line line({0, 0, 0}, {500, 0, 0});
    host::ObjectId made;
    ASSERT_EQ(ChgeComn_DrawSinglePiece(piece, &line, {0, 0, 0}, {500, 0, 0}, &made, nullptr), 0);
    // A lower limit is enough here: a plain single line would give 1, so 5 or more can only come
    // from the drawing.
    EXPECT_GE(LinesOf(piece).size(), 5u) << "the drawing's lines";
    // The largest x among the line ends shows how far the drawing was stretched. It must reach the
    // end of the piece, 500.
    double farEnd = 0;
    for (const auto& [start, end] : LinesOf(piece))
        farEnd = std::max(farEnd, end.x);
    EXPECT_NEAR(farEnd, 500.0, 1e-6);
}


// Each drawing holds one line with an end of its own, (100, 0), (0, 77) or (0, 50), so the line
// found in a part tells which file was used.
class FittingSymbolTest : public LineSwitchPartsTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(LineSwitchPartsTest::SetUp());
        UseSettingsText("経路部品索引=C:\\kx\\Parts\\索引\n経路部品=C:\\kx\\Parts\\経路部品");
        WriteBytes(Index() / "RED80x50-01.dxf", LineDxf(100, 0));
        WriteBytes(Index() / "RED50x80-01.dxf", LineDxf(0, 77));
        WriteBytes(Index() / "RED-01.dxf", LineDxf(0, 50));
    }
    // The same folder that the settings above name as C:\kx\Parts\索引, seen from the test's side.
    fs::path Index() const { return Installation() / "Parts" / "索引"; }
};

// The part's sizes are 50x80, and the drawing wanted is the one for 80x50 turned by half a turn,
// which takes (100, 0) to (-100, 0). A drawing for 50x80 exists as well; had it been taken, the
// line would end at a y of 77 or -77.
TEST_F(FittingSymbolTest, AReducerDrawnFromItsSmallerSizeUsesTheTurnedDrawingOfTheSizesSwapped)
{
    struct Row {
        const char* name;
        const wchar_t* key;
        double endX, endY;  // the drawing's line end, turned half a turn
        const wchar_t* flag;
    };
    // The key decides both drawing and flag: SDNM uses the sizes and sets 1, SSNM leaves them out
    // and sets 0. The drawing without sizes is turned too, from (0, 50) to (0, -50).
    const std::vector<Row> rows = {
        {"double-line: the 80x50 drawing", L"SDNM", -100.0, 0.0, L"1"},
        {"single-line: the drawing without sizes", L"SSNM", 0.0, -50.0, L"0"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const host::ObjectId part = PlacePart(L"RBH-" + std::to_wstring(++m_count), {0, 0, 0});
        SetLinkText(part, L"2|角ダクト|0|0|0|01|CONTINUOUS|13|CONTINUOUS|35|0|");
        SetAttributes(part, {L"SDNM", L"RED", L"SSNM", L"RED", L"SSP1", L"50x80"});
        ChgeComn_SwitchFittingSymbol(part, row.key, 1.0);
        const auto lines = LinesOf(part);
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_TRUE(Near(lines[0].first, 0.0, 0.0));
        EXPECT_TRUE(Near(lines[0].second, row.endX, row.endY));
        EXPECT_EQ(host::Split(LinkText(part), L"|")[10], row.flag);
    }
}

TEST_F(FittingSymbolTest, ANameLeavingTheLibraryChangesNothingButTheFlag)
{
    // This file lies just where ..\RED would lead from the index folder. If the name were
    // followed, the part would get a line ending at (0, 50).
    WriteBytes(Installation() / "Parts" / "RED-01.dxf", LineDxf(0, 50));
    const host::ObjectId part = PlacePart(L"RBH-1", {0, 0, 0});
    // The flag starts as 1, so that its change to 0 can be seen.
    SetLinkText(part, L"2|角ダクト|0|0|0|01|CONTINUOUS|13|CONTINUOUS|35|1|");
    SetAttributes(part, {L"SSNM", L"..\\RED"});
    ChgeComn_SwitchFittingSymbol(part, L"SSNM", 1.0);
    const auto lines = LinesOf(part);
    ASSERT_EQ(lines.size(), 1u);
    // The line still ends at (10, 0), which is none of the library drawings' ends: the part kept
    // its own symbol.
    EXPECT_TRUE(Near(lines[0].second, 10.0, 0.0));
    EXPECT_EQ(host::Split(LinkText(part), L"|")[10], L"0");
}

// Holds what RecordParamDraw was last called with, and how often it was called.
struct ParamDraw {
    std::wstring code;
    std::vector<double> values;
    int view = 0;
    int calls = 0;
};
// The drawer is a plain function and cannot reach a test's members, so the record is a static that
// both sides share. It outlives each test, which is why SetUp has to clear it.
ParamDraw& LastParamDraw()
{
    static ParamDraw draw;
    return draw;
}

// Notes its arguments and draws one line to (0, 33), an end by which the test can recognise the
// new block. It returns 0, or -1 if the block cannot be opened.
int RecordParamDraw(const wchar_t* code, host::ObjectId block, const double* values, double,
                    int view)
{
    ParamDraw& draw = LastParamDraw();
    draw.code = code;
    // Twenty values are read whatever the part has, so the caller must pass an array of at least
    // that many.
    draw.values.assign(values, values + 20);
    draw.view = view;
    ++draw.calls;
    auto record = host::OpenForWrite<host::BlockRecord>(block);
    if (!record)
        return -1;
    (void)record->AppendEntity(
        std::make_unique<host::Line>(host::Point3d(0, 0, 0), host::Point3d(0, 33, 0)));
    return 0;
}

class ParametricEquipmentTest : public LineSwitchPartsTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(LineSwitchPartsTest::SetUp());
        UseSettingsText("");
        LastParamDraw() = {};
        // The drawer stays registered beyond this object, so TearDown has to take it back before
        // other tests run.
        progparts::SetParamPartDrawer(&RecordParamDraw);
        // Row 0 names 25 parameters, row 1 two.
        std::string row0 = "BOX|x|y";
        // Each parameter takes three fields, its id and two more, after the three leading ones.
        // The ids thus stand at fields 3, 6, 9 and so on, counted from 0.
        for (int i = 1; i <= 25; ++i)
            row0 += "|P" + std::to_string(i) + "|a|b";
        WriteBytes(Installation() / "Parts" / "param" / "pattern.csv",
                   row0 + "\nBOX2|x|y|P1|a|b|P2\n");
    }
    void TearDown() override
    {
        progparts::ResetParamPartDrawer();
        LineSwitchPartsTest::TearDown();
    }
};

// Row 1 ends right after P2, without the two fields that would follow it, and P2 still counts.
TEST_F(ParametricEquipmentTest, TheParameterIdsAreEveryThirdFieldFromTheFourth)
{
    const std::wstring table = L"C:\\kx\\Parts\\param\\pattern.csv";
    host::StringList ids;
    ASSERT_EQ(ChgeComn_ReadParamIds(table, 0, ids), 0);
    ASSERT_EQ(ids.size(), 25u);
    EXPECT_EQ(ids.front(), L"P1");
    EXPECT_EQ(ids.back(), L"P25");
    ASSERT_EQ(ChgeComn_ReadParamIds(table, 1, ids), 0);
    EXPECT_EQ(ids, (host::StringList{L"P1", L"P2"}));
    // The table has rows 0 and 1. Asking for row 2 gives -1 and also empties the list filled by
    // the call before.
    EXPECT_EQ(ChgeComn_ReadParamIds(table, 2, ids), -1);
    EXPECT_TRUE(ids.empty());
    EXPECT_EQ(ChgeComn_ReadParamIds(table + L".none", 0, ids), -1);
}

TEST_F(ParametricEquipmentTest, APatternRowOfTwentyFiveParametersDrawsWithTheFirstTwenty)
{
    const host::ObjectId part = PlacePart(L"KK-BOX", {0, 0, 0});
    // The record names the pattern table by its path below the parts folder, then row 0, then the
    // view 03, which reaches the drawer as 3.
    SetLinkText(part, L"0|\\param\\pattern.csv|0|03||0|");
    host::StringList attributes = {L"SDNM", L"PBOX"};
    // P1 is 10, P2 is 20 and so on up to 250, so a value in the wrong place or from the wrong
    // parameter would be noticed.
    for (int i = 1; i <= 25; ++i) {
        attributes.push_back(L"P" + std::to_wstring(i));
        attributes.push_back(std::to_wstring(i * 10));
    }
    SetAttributes(part, attributes);
    host::ObjectId oldBlock;
    // The block is noted before the switch, for comparison afterwards. The reference is closed
    // again at the end of the if.
    if (auto reference = host::OpenForRead<host::BlockReference>(part))
        oldBlock = reference->BlockRecordId();

    std::wstring out = L"x";
    ChgeComn_SwitchEquipmentSymbol(part, L"SDNM", out);

    EXPECT_TRUE(out.empty());
    const ParamDraw& draw = LastParamDraw();
    ASSERT_EQ(draw.calls, 1);
    EXPECT_EQ(draw.code, L"PBOX");
    EXPECT_EQ(draw.view, 3);
    // The values must be 10 to 200. P21 to P25 are in the row and on the part, but they are
    // dropped without making the draw fail.
    std::vector<double> expected;
    for (int i = 1; i <= 20; ++i)
        expected.push_back(i * 10.0);
    EXPECT_EQ(draw.values, expected);
    auto reference = host::OpenForRead<host::BlockReference>(part);
    ASSERT_TRUE(reference);
    // The symbol is drawn into a different block, to which the part is then pointed; its old block
    // is not redrawn in place.
    EXPECT_NE(reference->BlockRecordId(), oldBlock);
    const auto lines = LinesOf(part);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_TRUE(Near(lines[0].second, 0.0, 33.0));
    // This record is shorter than a fitting's, so the flag, second to last again, is field 5 here
    // and not 10.
    EXPECT_EQ(host::Split(LinkText(part), L"|")[5], L"1");
}

TEST_F(ParametricEquipmentTest, AFailedDrawKeepsThePartsBlock)
{
    progparts::ResetParamPartDrawer();  // PBOX is drawn by no one: the library knows no code yet
    const host::ObjectId part = PlacePart(L"KK-BOX", {0, 0, 0});
    // Row 1 of the table asks for P1 and P2, and the part has both, so the missing drawer is what
    // makes the draw fail.
    SetLinkText(part, L"0|\\param\\pattern.csv|1|01||0|");
    SetAttributes(part, {L"SDNM", L"PBOX", L"P1", L"1", L"P2", L"2"});
    host::ObjectId oldBlock;
    if (auto reference = host::OpenForRead<host::BlockReference>(part))
        oldBlock = reference->BlockRecordId();
    std::wstring out;
    ChgeComn_SwitchEquipmentSymbol(part, L"SDNM", out);
    auto reference = host::OpenForRead<host::BlockReference>(part);
    ASSERT_TRUE(reference);
    // The part must not be moved to a new block before the draw has succeeded, or a failure would
    // leave it empty. The one line it had is still there.
    EXPECT_EQ(reference->BlockRecordId(), oldBlock);
    EXPECT_EQ(LinesOf(part).size(), 1u);
}

}  // namespace
}  // namespace tarvo::testing
