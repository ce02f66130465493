// Collecting symbols from a drawing and drawing the table block: rows and counts, the table's
// lines, texts and pictures, the layers it leaves, and a failing picture that leaves nothing.
#include "AddIn/KXLGTList/common/symboltable/table_drawing.h"

#include "AddIn/KXLGTList/common/symboltable/row_order_file.h"
#include "AddIn/KXLGTList/common/symboltable/symbol_collection.h"
#include "AddIn/KXLGTList/common/symboltable/symbol_texts.h"
#include "AddIn/KXLGTList/tests/symbol_table_fixture.h"
#include "kxcomn/data/layer_names.h"

#include "host/base/text_file.h"
#include "host/db/entities/line.h"
#include "host/db/entities/text.h"
#include "host/db/layer_record.h"
#include "host/dxf/dxf_file.h"
#include "host/geom/extents.h"
#include "host/ui/transcript.h"

#include <cmath>
#include <numbers>

namespace {

using symboltable::CollectResult;
using symboltable::DrawOutcome;
using symboltable::ElectricalTable;
using symboltable::SanitaryTable;
using symboltable_test::Symbol;
using symboltable_test::SymbolTableTest;

namespace fs = std::filesystem;

// Checks the path from symbols in a drawing to a finished table block. A test places symbols,
// collects them into rows, may edit those rows, and draws them from a request. The block's
// entities are then copied into plain values, so that lines, texts and pictures can be measured
// without keeping anything open. Coordinates read this way are local to the table block, with the
// table running right and down from its origin. The later tests use the same path to measure the
// small symbol pictures and to see which drawing each one came from.
struct LineInfo {
    host::Point3d start, end;
    std::wstring layer;
    const host::Point3d& Start() const { return start; }
    const host::Point3d& End() const { return end; }
    const std::wstring& Layer() const { return layer; }
};

// Holds the alignment point, not the position, because right-aligned and moved texts are checked
// by the point they are anchored to.
struct TextInfo {
    std::wstring text;
    host::TextHorzMode horizontal;
    host::Point3d alignment;
    double widthFactor;
    std::wstring layer;
    const std::wstring& TextString() const { return text; }
    host::TextHorzMode HorizontalMode() const { return horizontal; }
    const host::Point3d& AlignmentPoint() const { return alignment; }
    double WidthFactor() const { return widthFactor; }
    const std::wstring& Layer() const { return layer; }
};

// Pictures are the block references nested in the table block, kept in entity order. The picture
// tests rely on that order matching the rows.
struct TableContents {
    std::vector<LineInfo> lines;
    std::vector<TextInfo> texts;
    std::vector<host::ObjectId> pictures;
};

class TableDrawing : public SymbolTableTest {
protected:
    // Queues the Enter that selects the whole drawing, so symbols must be placed before the call.
    // It uses EXPECT because a fatal assertion cannot be used in a function that returns a value.
    symboltable::SymbolRowTable Collect(const symboltable::TableKind& kind)
    {
        symboltable::SymbolRowTable rows;
        Queue(host::EnterKey{});
        EXPECT_EQ(symboltable::CollectSymbols(kind, rows), CollectResult::Collected);
        return rows;
    }
    // The request stores a pointer to the kind, so the kind must outlive it. The insertion point
    // is away from the origin, which keeps the reference's position distinct from the block's
    // local coordinates.
    symboltable::TableRequest Request(const symboltable::TableKind& kind)
    {
        symboltable::TableRequest request;
        request.kind = &kind;
        request.settings = symboltable::ReadTableSettings(kind);
        request.scale = 100;
        request.title = kind.title;
        request.insertion = {1000, 5000, 0};
        request.partsFolder = host::PathToText(PartsDir());
        return request;
    }
    // Opens the block definition behind the reference, so the insertion point (1000, 5000) does
    // not enter the values. Entities of other types are skipped.
    TableContents Contents(host::ObjectId table)
    {
        TableContents contents;
        auto reference = host::OpenForRead<host::BlockReference>(table);
        auto block = host::OpenForRead<host::BlockRecord>(reference->BlockRecordId());
        for (host::ObjectId id : block->EntityIds()) {
            if (auto line = host::OpenForRead<host::Line>(id))
                contents.lines.push_back({line->Start(), line->End(), line->Layer()});
            else if (auto text = host::OpenForRead<host::Text>(id))
                contents.texts.push_back({text->TextString(), text->HorizontalMode(),
                                          text->AlignmentPoint(), text->WidthFactor(),
                                          text->Layer()});
            else if (host::OpenForRead<host::BlockReference>(id))
                contents.pictures.push_back(id);
        }
        return contents;
    }
    // Needs an exact match and gives the first one, or null. The pointer leads into the contents
    // passed in and is good only as long as they live.
    static const TextInfo* TextOf(const TableContents& contents, const std::wstring& text)
    {
        for (const TextInfo& t : contents.texts)
            if (t.TextString() == text)
                return &t;
        return nullptr;
    }
    void Save(const char* name)
    {
        EXPECT_EQ(host::dxf::Write(Db(), Folder() / name).status(), host::Status::Ok);
    }
    void AddLayer(const wchar_t* name, bool frozen, bool locked)
    {
        auto table = host::OpenForWrite<host::SymbolTable>(Db().LayerTableId());
        auto layer = std::make_unique<host::LayerRecord>(name);
        (void)layer->SetFrozen(frozen);
        (void)layer->SetLocked(locked);
        ASSERT_TRUE(table->Add(std::move(layer)));
    }
    // Returns frozen first, then locked. The layer must exist.
    std::pair<bool, bool> StateOf(const std::wstring& name)
    {
        auto table = host::OpenForRead<host::SymbolTable>(Db().LayerTableId());
        auto layer = host::OpenForRead<host::LayerRecord>(*table->GetId(name));
        return {layer->IsFrozen(), layer->IsLocked()};
    }
};

TEST_F(TableDrawing, CountsEachKindOnceWithItsRemarkRule)
{
    // Five electrical symbols give four rows: DL with A1, DL with A2 counted twice, BR and SP. A
    // remark that is just one hyphen, half-width or full-width, becomes empty, while "-ab" and
    // "a-" are kept whole. The "x" of the third symbol is lost because its row already took the
    // remark of the second.
    Place({.category = L"照明", .name = L"DL", .code = L"A1", .remark = L"-"});
    Place({.category = L"照明", .name = L"DL", .code = L"A2", .remark = L"－"});
    Place({.category = L"照明", .name = L"DL", .code = L"A2", .remark = L"x"});
    Place({.category = L"照明", .name = L"BR", .remark = L"-ab"});
    Place({.category = L"照明", .name = L"SP", .remark = L"a-"});
    Place({.s502 = L"P020", .category = L"衛生", .name = L"洗面器"});
    const auto rows = Collect(ElectricalTable());
    ASSERT_EQ(rows.Count(), 4);
    EXPECT_EQ(rows[0].groupingCode, L"A1");
    EXPECT_EQ(rows[0].remark, L"");
    EXPECT_EQ(rows[1].count, 2);
    EXPECT_EQ(rows[1].remark, L"") << "the first symbol's remark";
    EXPECT_EQ(rows[2].remark, L"-ab");
    EXPECT_EQ(rows[3].remark, L"a-");
    // The same drawing is collected again with the other kind, so the difference comes from the
    // kind's own filter on S502.
    const auto fixtures = Collect(SanitaryTable());
    ASSERT_EQ(fixtures.Count(), 1) << "P020 kept, E010 dropped";
    EXPECT_EQ(fixtures[0].fixtureName, L"洗面器");
}

TEST_F(TableDrawing, TheSanitaryTableJoinsSymbolsOfDifferentCodes)
{
    // Only the codes differ. In the electrical table such a pair makes two rows, as A1 and A2 do
    // in the test above.
    Place({.s502 = L"P020", .category = L"衛生", .name = L"便器", .code = L"1"});
    Place({.s502 = L"P020", .category = L"衛生", .name = L"便器", .code = L"2"});
    const auto rows = Collect(SanitaryTable());
    ASSERT_EQ(rows.Count(), 1);
    EXPECT_EQ(rows[0].count, 2);
}

TEST_F(TableDrawing, TellsWhyNothingWasCollected)
{
    symboltable::SymbolRowTable rows;
    Queue(host::EscapeKey{});
    EXPECT_EQ(symboltable::CollectSymbols(ElectricalTable(), rows), CollectResult::Cancelled);
    Queue(host::EnterKey{});
    // Nothing has been placed yet, so the whole-drawing selection is empty. This has to run before
    // the fixture below is added.
    EXPECT_EQ(symboltable::CollectSymbols(ElectricalTable(), rows), CollectResult::NoneInDrawing);
    const host::ObjectId fixture = Place({.s502 = L"P020", .name = L"便器"});
    // Picking an object of the wrong kind is told apart from an empty drawing.
    Queue(host::PickByHandle{{fixture.GetHandle().ToText()}});
    Queue(host::EnterKey{});
    EXPECT_EQ(symboltable::CollectSymbols(ElectricalTable(), rows), CollectResult::NoneSelected);
}

TEST_F(TableDrawing, OrdersByTheRowOrderFileAndWithoutItKeepsTheSelectionOrderWithANote)
{
    // The names are out of alphabetical order, so selection order (A, C, B) and file order (A, B,
    // C) give different rows.
    for (const wchar_t* name : {L"A", L"C", L"B"})
        Place({.name = name});
    auto rows = Collect(ElectricalTable());
    EXPECT_EQ(rows[0].fixtureName, L"A");
    EXPECT_EQ(rows[1].fixtureName, L"C");
    // With no file to read, collecting still succeeds and prints a note naming it.
    EXPECT_NE(Printed().find("LightSort.csv"), std::string::npos) << Printed();
    // The writer makes the missing file, in CP932.
    ASSERT_TRUE(symboltable::WriteRowOrder(symboltable::RowOrderFilePath(), rows));
    ASSERT_TRUE(fs::exists(RowOrderFile()));
    {
        host::TextFile out;
        // Replaces the order just written, A, C, B, with A, B, C so that the next collection has
        // something to change.
        ASSERT_EQ(out.Open(RowOrderFile(), L"w", host::TextFile::kAnsi), host::Status::Ok);
        ASSERT_EQ(out.Write(L"A\nB\nC\n"), host::Status::Ok);
        ASSERT_EQ(out.Close(), host::Status::Ok);
    }
    // Without this the note from the first collection would still be in the transcript and the
    // last check would fail.
    host::Transcript::Get().Clear();
    rows = Collect(ElectricalTable());
    EXPECT_EQ(rows[1].fixtureName, L"B");
    EXPECT_EQ(rows[2].fixtureName, L"C");
    EXPECT_EQ(Printed().find("LightSort.csv"), std::string::npos) << Printed();
}

TEST_F(TableDrawing, WritesTheRowOrderInTableOrderInCp932)
{
    // One name has full-width characters, so a file in another encoding would give different
    // bytes.
    for (const wchar_t* name : {L"Ｃ灯", L"A", L"B"})
        Place({.name = name});
    const auto rows = Collect(ElectricalTable());
    ASSERT_TRUE(symboltable::WriteRowOrder(symboltable::RowOrderFilePath(), rows));
    // Binary mode keeps the line ends as written, so the CR LF pairs can be compared.
    std::ifstream in(RowOrderFile(), std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), {});
    // The two full-width characters take two bytes each in CP932, while A and B take one.
    EXPECT_EQ(bytes, "\x82\x62\x93\x94\r\nA\r\nB\r\n");
    // Reading the file back must give the same names, so writer and reader agree on encoding and
    // line ends.
    EXPECT_EQ(symboltable::ReadRowOrder(symboltable::RowOrderFilePath()),
              (std::vector<std::wstring>{L"Ｃ灯", L"A", L"B"}));
}

TEST_F(TableDrawing, DrawsTheFrameTextsAndPicturesOfThreeRows)
{
    Place({.category = L"照明", .name = L"ダウンライト"});
    // Five alike symbols at different places form one row with a count of 5, so seven symbols give
    // three rows.
    for (int i = 0; i < 5; ++i)
        Place({.category = L"照明", .name = L"ブラケット", .at = {1000.0 * i, 0, 0}});
    Place({.category = L"照明",
           .name = L"とても長い器具名称の照明器具でこの欄には到底入りきらない名前です"});
    auto rows = Collect(ElectricalTable());
    // Longer than a record holds: a remark typed in the dialog.
    rows[2].remark = std::wstring(300, L'a');
    host::ObjectId table;
    ASSERT_EQ(symboltable::DrawTable(Request(ElectricalTable()), rows, &table), DrawOutcome::Drawn);
    ASSERT_EQ(Tables().size(), 1u);
    const TableContents contents = Contents(table);
    // Three rows and the two bands above them make five bands, bounded by six horizontal lines.
    // Five columns need six vertical ones.
    EXPECT_EQ(contents.lines.size(), 6u + 6u);
    EXPECT_EQ(contents.pictures.size(), 3u);
    // Both start at 0 because the table's upper-left corner is the block's origin: x grows to the
    // right and y falls below zero.
    double maxX = 0, minY = 0;
    for (const LineInfo& line : contents.lines) {
        maxX = std::max({maxX, line.Start().x, line.End().x});
        minY = std::min({minY, line.Start().y, line.End().y});
        EXPECT_EQ(line.Layer(), KXTABLE_LAYER);
    }
    EXPECT_DOUBLE_EQ(maxX, 14400);
    // Five bands of 700 each reach down to -3500.
    EXPECT_DOUBLE_EQ(minY, -3500);
    const TextInfo* count = TextOf(contents, L"５");
    ASSERT_NE(count, nullptr) << "a count of 5 in a full-width digit";
    EXPECT_EQ(count->HorizontalMode(), host::TextHorzMode::Right);
    // The text ends at x = 12260, a margin of 140 to the left of 12400.
    EXPECT_NEAR(count->AlignmentPoint().x, 12400 - 140, 1e-9);
    const TextInfo* title = TextOf(contents, L"電気シンボル表");
    ASSERT_NE(title, nullptr);
    EXPECT_DOUBLE_EQ(title->WidthFactor(), 0.8) << "the title is never squeezed";
    EXPECT_EQ(title->Layer(), KXTABLE_TEXTLAYER);
    // Cell texts are drawn in full-width form, so the search text needs the same conversion or it
    // might not match.
    const TextInfo* longName = TextOf(
        contents,
        host::ToFullWidth(L"とても長い器具名称の照明器具でこの欄には到底入りきらない名前です"));
    ASSERT_NE(longName, nullptr);
    // 0.8 is the normal width factor. A text too long for its cell gets a smaller one instead of
    // being cut.
    EXPECT_LT(longName->WidthFactor(), 0.8);
    const TextInfo* longRemark = TextOf(contents, std::wstring(300, L'ａ'));
    ASSERT_NE(longRemark, nullptr) << "a 300-character text converted and drawn whole";
    auto reference = host::OpenForRead<host::BlockReference>(table);
    EXPECT_EQ(reference->Layer(), symboltable::kSymbolLayer);
    EXPECT_DOUBLE_EQ(reference->Position().x, 1000);
    Save("electrical_table.dxf");
}

TEST_F(TableDrawing, FreezesTheScaleLayersThatAreNotLockedAndKeepsAFrozenFrameLayer)
{
    // Layers 6 and 12 are open to change and 11 is locked, so the drawing should freeze the first
    // two and pass over the third.
    AddLayer(L"6", false, false);
    AddLayer(L"11", false, true);
    AddLayer(L"12", false, false);
    // The frame layer is frozen beforehand to show that drawing lines on it does not thaw it.
    AddLayer(KXTABLE_LAYER.c_str(), true, false);
    Place({.name = L"DL"});
    const auto rows = Collect(ElectricalTable());
    ASSERT_EQ(symboltable::DrawTable(Request(ElectricalTable()), rows), DrawOutcome::Drawn);
    EXPECT_EQ(StateOf(L"6"), std::make_pair(true, false));
    EXPECT_EQ(StateOf(L"11"), std::make_pair(false, true)) << "locked: left alone";
    EXPECT_EQ(StateOf(L"12"), std::make_pair(true, false));
    EXPECT_EQ(StateOf(KXTABLE_LAYER), std::make_pair(true, false));
}

TEST_F(TableDrawing, TheSanitaryTableHasFourColumnsRowsOf400AndItsReferenceOnTheFrameLayer)
{
    Place({.s502 = L"P020", .category = L"衛生", .name = L"洗面器"});
    Place({.s502 = L"P020", .category = L"衛生", .name = L"便器"});
    // The layer has to exist for its state to be read afterwards. The electrical table would
    // freeze it.
    AddLayer(L"6", false, false);
    const auto rows = Collect(SanitaryTable());
    host::ObjectId table;
    ASSERT_EQ(symboltable::DrawTable(Request(SanitaryTable()), rows, &table), DrawOutcome::Drawn);
    const TableContents contents = Contents(table);
    // Four columns need five vertical lines. Two rows and the two bands above them make four
    // bands, so five horizontal lines.
    EXPECT_EQ(contents.lines.size(), 5u + 5u);
    EXPECT_TRUE(contents.pictures.empty());
    double minY = 0;
    for (const LineInfo& line : contents.lines)
        minY = std::min({minY, line.Start().y, line.End().y});
    // Four bands of 400 each.
    EXPECT_DOUBLE_EQ(minY, -1600);
    // There is no symbol column, which is also why the block holds no pictures.
    EXPECT_EQ(TextOf(contents, L"シンボル"), nullptr);
    EXPECT_NE(TextOf(contents, L"衛生器具表"), nullptr);
    EXPECT_EQ(host::OpenForRead<host::BlockReference>(table)->Layer(), KXTABLE_LAYER);
    EXPECT_EQ(StateOf(L"6"), std::make_pair(false, false)) << "the sanitary table freezes none";
    Save("sanitary_table.dxf");
}

TEST_F(TableDrawing, AFailingPictureLeavesNoTableBlock)
{
    Place({.name = L"DL"});
    auto rows = Collect(ElectricalTable());
    // A row whose symbol is no block reference cannot be pictured.
    auto space = host::OpenForWrite<host::BlockRecord>(Db().ModelSpaceId());
    // The row keeps a valid object id, but of a line, so the failure comes while the picture is
    // made and not from a missing object.
    rows[0].symbol = *space->AppendEntity(
        std::make_unique<host::Line>(host::Point3d{0, 0, 0}, host::Point3d{1, 1, 0}));
    // Gives up the write access to model space before DrawTable, which has to work with the same
    // record.
    space = {};
    EXPECT_EQ(symboltable::DrawTable(Request(ElectricalTable()), rows), DrawOutcome::PictureFailed);
    EXPECT_TRUE(Tables().empty());
    // Looking for references alone would miss a definition left behind without one, so the block
    // table is searched too.
    EXPECT_FALSE(HasTableBlock());
}

// Adds measuring of the pictures in the symbol column. Sizes and positions are in the table
// block's units, where an electrical row is 700 high.
class SymbolPictures : public TableDrawing {
protected:
    // The index is the picture's place in the block, counted from 0 in row order. An index past
    // the end throws, which fails the test.
    host::Extents3d PictureExtents(host::ObjectId table, int index = 0)
    {
        const TableContents contents = Contents(table);
        auto picture = host::OpenForRead<host::BlockReference>(
            contents.pictures.at(static_cast<std::size_t>(index)));
        return *picture->GeomExtents();
    }
    // Collects anew at each call and draws another table, so a test can change the files on disk
    // between two calls and compare the pictures.
    host::ObjectId DrawnTable()
    {
        const auto rows = Collect(ElectricalTable());
        host::ObjectId table;
        EXPECT_EQ(symboltable::DrawTable(Request(ElectricalTable()), rows, &table),
                  DrawOutcome::Drawn);
        return table;
    }
    static double Width(const host::Extents3d& e) { return e.Max().x - e.Min().x; }
    static double Height(const host::Extents3d& e) { return e.Max().y - e.Min().y; }
};

TEST_F(SymbolPictures, AWideSymbolShrinksAndASmallOneGrows)
{
    // One symbol is too big for its cell and one is very small, so scaling is tested in both
    // directions.
    Place({.name = L"wide", .width = 2000, .height = 300});
    Place({.name = L"small", .width = 100, .height = 50});
    const host::ObjectId table = DrawnTable();
    // A width of 2000 comes down to 525 at most, a factor of about 0.26.
    EXPECT_LE(Width(PictureExtents(table, 0)), 525 + 1e-6);
    // A width of 100 becomes 300, so the small symbol is enlarged three times.
    EXPECT_NEAR(Width(PictureExtents(table, 1)), 300, 1e-6);
    // Centred in the symbol column (0 to 2000) of its row.
    const host::Extents3d small = PictureExtents(table, 1);
    EXPECT_NEAR((small.Min().x + small.Max().x) / 2, 1000, 1e-6);
    // Two bands and the first row lie above this one, so its middle is 3.5 bands down, at -2450.
    EXPECT_NEAR((small.Min().y + small.Max().y) / 2, -3.5 * 700, 1e-6);
}

TEST_F(SymbolPictures, ARotatedSymbolIsShownUnrotated)
{
    // Turned by 90 degrees, the symbol covers 100 by 200 in the plan. A picture wider than high
    // shows that the turn was taken out.
    Place({.name = L"turned", .width = 200, .height = 100, .rotationDeg = 90});
    const host::Extents3d box = PictureExtents(DrawnTable());
    EXPECT_GT(Width(box), Height(box));
}

TEST_F(SymbolPictures, APanelDrawsItsLibraryDrawingAndWithoutItItsOwnSymbol)
{
    // The symbol is square and the library panel is twice as wide as high, so the ratio alone
    // tells which of them was drawn.
    Place(
        {.s502 = L"E050", .category = L"電灯分電盤", .name = L"L-1", .width = 100, .height = 100});
    const host::Extents3d own = PictureExtents(DrawnTable());
    EXPECT_NEAR(Width(own), Height(own), 1e-6) << "without the library file: its own square";
    const fs::path folder = PartsDir() / "機器" / "電気設備" / "03 盤類";
    fs::create_directories(folder);
    // The file arrives only after the first table is drawn, so the first call covers the fallback
    // and the second the library drawing. It is found by the symbol's category followed by "-01".
    fs::copy_file(fs::path(KX_SOURCE_ROOT) / "data" / "Parts" / "機器" / "電気設備" / "03 盤類" /
                      "電灯分電盤-01.dxf",
                  folder / "電灯分電盤-01.dxf");
    const host::ObjectId table = DrawnTable();
    const host::Extents3d library = PictureExtents(table);
    EXPECT_NEAR(Width(library) / Height(library), 2, 1e-6) << "the 300 x 150 panel";
    {
        auto picture = host::OpenForRead<host::BlockReference>(Contents(table).pictures.at(0));
        auto block = host::OpenForRead<host::BlockRecord>(picture->BlockRecordId());
        EXPECT_TRUE(block->IsAnonymous()) << host::ToUtf8(block->Name());
    }
    {
        // The library drawing's block is made as "KK-" and a number, then renamed.
        auto blocks = host::OpenForRead<host::SymbolTable>(Db().BlockTableId());
        for (host::ObjectId id : blocks->Records())
            if (auto block = host::OpenForRead<host::BlockRecord>(id)) {
                // Matches names with nothing but digits after "KK-", such as "KK-12". The size
                // check excludes a bare "KK-", and the placed symbol's own "KK-L-1" does not match
                // because of its letter.
                const std::wstring name = block->Name();
                EXPECT_FALSE(name.size() > 3 && name.starts_with(L"KK-") &&
                             name.find_first_not_of(L"0123456789", 3) == std::wstring::npos)
                    << host::ToUtf8(name);
            }
    }
    Save("panel_table.dxf");
}

// A part drawing of one rectangle, written where a part's table can name it.
void WriteRectangleDrawing(const fs::path& path, double w, double h)
{
    // The drawing is built in a database of its own, so nothing is added to the current drawing.
    host::Database drawing = host::Database::CreateDefault();
    {
        auto space = host::OpenForWrite<host::BlockRecord>(drawing.ModelSpaceId());
        const host::Point3d corners[] = {{0, 0, 0}, {w, 0, 0}, {w, h, 0}, {0, h, 0}};
        // The remainder joins the last corner back to the first: for i = 3 the line runs from (0,
        // h) to (0, 0).
        for (int i = 0; i < 4; ++i)
            ASSERT_TRUE(space->AppendEntity(
                std::make_unique<host::Line>(corners[i], corners[(i + 1) % 4])));
    }
    // The block above has ended by now, so model space is closed again before the database is
    // written.
    fs::create_directories(path.parent_path());
    ASSERT_EQ(host::dxf::Write(drawing, path).status(), host::Status::Ok);
}

// Writes one line for each of the two ids, both naming the same drawing, for example
// "A|機器|SSNM|AX|1|0|1|1|". The folder must already exist, so WriteRectangleDrawing is called first
// for each part.
void WritePartTable(const fs::path& path, const std::wstring& part, const std::wstring& drawing)
{
    host::TextFile out;
    ASSERT_EQ(out.Open(path, L"w", host::TextFile::kAnsi), host::Status::Ok);
    for (const wchar_t* id : {L"SSNM", L"SDNM"})
        ASSERT_EQ(out.Write(part + L"|機器|" + id + L"|" + drawing + L"|1|0|1|1|\n"),
                  host::Status::Ok);
    ASSERT_EQ(out.Close(), host::Status::Ok);
}

TEST_F(SymbolPictures, TwoPartsReadTheirOwnTables)
{
    WriteRectangleDrawing(PartsDir() / "A" / "AX-01.dxf", 200, 100);
    WritePartTable(PartsDir() / "A" / "A.csv", L"A", L"AX");
    WriteRectangleDrawing(PartsDir() / "B" / "BX-01.dxf", 100, 200);
    WritePartTable(PartsDir() / "B" / "B.csv", L"B", L"BX");
    // Both symbols are square, so a picture made from a symbol itself would have a ratio of 1 and
    // fail both checks.
    Place({.name = L"A", .width = 50, .height = 50});
    Place({.name = L"B", .width = 50, .height = 50});
    auto rows = Collect(ElectricalTable());
    // No A-01.dxf is written. The path leads to the folder whose A.csv names AX, and so to
    // AX-01.dxf.
    rows[0].drawingPath = host::PathToText(PartsDir() / "A" / "A-01.dxf");
    rows[1].drawingPath = host::PathToText(PartsDir() / "B" / "B-01.dxf");
    host::ObjectId table;
    // Both rows are drawn in one call, so a part table kept from the first row and used for the
    // second would show up in the ratios.
    ASSERT_EQ(symboltable::DrawTable(Request(ElectricalTable()), rows, &table), DrawOutcome::Drawn);
    const host::Extents3d a = PictureExtents(table, 0), b = PictureExtents(table, 1);
    EXPECT_NEAR(Width(a) / Height(a), 2, 1e-6) << "AX-01.dxf, named by A.csv";
    EXPECT_NEAR(Width(b) / Height(b), 0.5, 1e-6) << "BX-01.dxf, named by B.csv";
}

TEST_F(SymbolPictures, TextsInsideOrOutsideStayAndOverlappingOnesMoveToACorner)
{
    kxcomn_test::PartSpec spec;
    spec.name = L"KK-TEXTS";
    spec.linkKind = 0;
    // The lines start at the origin, so the graphics cover x from 0 to 200 and y from 0 to 100.
    spec.codeLayerLines = {{L"0", {200, 0, 0}}, {L"0", {0, 100, 0}}, {L"0", {200, 100, 0}}};
    // AB lies within the graphics and CD well away from them. The third text starts at x = 190 and
    // runs over the right edge at 200, and the fourth starts at y = 99.5 and crosses the top edge
    // at 100.
    spec.texts = {{L"0", {50, 40, 0}, L"AB"},
                  {L"0", {300, 300, 0}, L"CD"},
                  {L"0", {190, 50, 0}, L"EFGHIJKLMN"},
                  {L"0", {20, 99.5, 0}, L"OPQRSTUVWX"}};
    const host::ObjectId symbol = Builder().Place(spec);
    const host::ObjectId block = host::OpenForRead<host::BlockReference>(symbol)->BlockRecordId();
    // Texts turned a quarter turn, as a symbol placed turned keeps them upright in the plan.
    for (host::ObjectId id : host::OpenForRead<host::BlockRecord>(block)->EntityIds())
        if (auto text = host::OpenForWrite<host::Text>(id))
            ASSERT_EQ(text->SetRotationRad(std::numbers::pi / 2), host::Status::Ok);
    symboltable::StraightenSymbolTexts(block, 0);
    std::map<std::wstring, TextInfo> texts;
    for (host::ObjectId id : host::OpenForRead<host::BlockRecord>(block)->EntityIds())
        if (auto text = host::OpenForRead<host::Text>(id)) {
            EXPECT_DOUBLE_EQ(text->RotationRad(), 0) << "set upright";
            texts[text->TextString()] = {text->TextString(), text->HorizontalMode(),
                                         text->AlignmentPoint(), text->WidthFactor(),
                                         text->Layer()};
        }
    // Reads the position afresh, because the map above keeps alignment points. A missing text
    // gives (-999, -999), which fails the checks.
    auto position = [&](const wchar_t* text) {
        auto found = host::OpenForRead<host::BlockRecord>(block);
        for (host::ObjectId id : found->EntityIds())
            if (auto t = host::OpenForRead<host::Text>(id); t && t->TextString() == text)
                return t->Position();
        return host::Point3d{-999, -999, 0};
    };
    EXPECT_DOUBLE_EQ(position(L"AB").x, 50) << "inside: stays";
    EXPECT_DOUBLE_EQ(position(L"CD").x, 300) << "outside: stays";
    // The first overlapping text hangs below the lower-left corner of the grown graphics.
    EXPECT_DOUBLE_EQ(texts[L"EFGHIJKLMN"].alignment.x, -1);
    // The graphics grow by 1 on each side, from (0, 0)-(200, 100) to (-1, -1)-(201, 101), so the
    // lower-left corner is (-1, -1).
    EXPECT_DOUBLE_EQ(texts[L"EFGHIJKLMN"].alignment.y, -1);
    // The second sits on the lower-right corner.
    EXPECT_DOUBLE_EQ(texts[L"OPQRSTUVWX"].alignment.x, 201);
    // The second text takes the other lower corner, (201, -1), so the two moved texts do not share
    // an anchor point.
    EXPECT_DOUBLE_EQ(texts[L"OPQRSTUVWX"].alignment.y, -1);
}

}  // namespace
