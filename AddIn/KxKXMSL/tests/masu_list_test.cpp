// The pit-list table: its texts, column widths and block, and KX_MSL_CREATEMASULIST run as a
// user runs it (the size dialog, the drag, Esc, UNDO).
#include "AddIn/KxKXMSL/table/masu_list_block.h"
#include "AddIn/KxKXMSL/table/masu_list_size_dialog.h"
#include "AddIn/KxKXMSL/tests/masu_fixture.h"
#include "kxcomn/data/layer_names.h"

#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/entities/text.h"
#include "host/db/open.h"
#include "host/db/undo_history.h"
#include "host/dxf/dxf_file.h"
#include "host/editor/command_loop.h"
#include "host/ui/transcript.h"

#include <algorithm>
#include <map>

namespace {

using kxmsl::MasuRow;
using kxmsl_test::MasuFixture;

// The three text builders work without a drawing, so they are tested on plain values.
TEST(MasuListTexts, DimensionsLevelsAndBenchmark)
{
    // depthInPlan stays at 0, which is what marks a pit as circular; setting it to 450 below
    // switches to the three-part form.
    MasuRow circular;
    circular.width = 300;
    circular.depth = 600;
    EXPECT_EQ(kxmsl::DimensionText(circular), L"300φx600D");
    MasuRow square = circular;
    square.depthInPlan = 450;
    EXPECT_EQ(kxmsl::DimensionText(square), L"300x450x600D");
    struct Case {
        double level;
        const wchar_t* expected;
    };
    // Zero has a sign of its own, ±, and a fraction is kept, so 0.5 does not become 1 or 0.
    for (const Case& c :
         {Case{-150, L"GL-150"}, Case{0, L"GL±0"}, Case{1200, L"GL+1200"}, Case{0.5, L"GL+0.5"}}) {
        SCOPED_TRACE(c.level);
        EXPECT_EQ(kxmsl::LevelText(c.level), c.expected);
    }
    EXPECT_EQ(kxmsl::BenchmarkText(L"-300"), L"BM:-300基準");
    EXPECT_EQ(kxmsl::BenchmarkText(L"1500"), L"BM:+1500基準");
    EXPECT_EQ(kxmsl::BenchmarkText(L"+20"), L"BM:+20基準");
    // An empty level has no sign, so the plus is still added.
    EXPECT_EQ(kxmsl::BenchmarkText(L""), L"BM:+基準");
}

// Here one width unit is scale 1 times text width 2, so a column is 2 for each byte its text
// needs: 10 bytes give 20 and 11 give 22.
TEST(MasuListWidths, ARemarkWiderThanTheTitleWidensItsColumn)
{
    EXPECT_EQ(kxmsl::AnsiTextLength(L"桝A"), 3) << "CP932 bytes";
    EXPECT_EQ(kxmsl::AnsiTextLength(L"ｱ"), 1) << "a half-width katakana is one byte";
    kxmsl::ColumnWidths widths{};
    EXPECT_FALSE(kxmsl::ComputeColumnWidths({}, 2.4, 1, widths)) << "no rows, no table";
    MasuRow row;
    row.remarks = L"0123456789";  // ten bytes: the title's width
    // With exactly ten bytes the remark and the title tie, and the column keeps its 20.
    ASSERT_TRUE(kxmsl::ComputeColumnWidths({row}, 2, 1, widths));
    EXPECT_DOUBLE_EQ(widths[11], 20);
    // Two blanks and two double-byte characters: 1 + 2 + 2 + 1 = 6 bytes, times 2.
    EXPECT_DOUBLE_EQ(widths[0], 12) << "\" 記号 \" is six bytes";
    // This width does not come from the header text: 14 units times 2.
    EXPECT_DOUBLE_EQ(widths[4], 28) << "the dimension column is 14 units";
    row.remarks = L"0123456789A";
    ASSERT_TRUE(kxmsl::ComputeColumnWidths({row}, 2, 1, widths));
    EXPECT_DOUBLE_EQ(widths[11], 22);
    // Counting characters would give 5 here; counting bytes gives 10, the same as the title.
    row.remarks = L"側溝桝備考";  // ten bytes in five characters
    ASSERT_TRUE(kxmsl::ComputeColumnWidths({row}, 2, 1, widths));
    EXPECT_DOUBLE_EQ(widths[11], 20);
}

// The entities of a table block, read back.
struct TableBlock {
    // Holds the alignment point, because right-aligned and centred texts are placed by it.
    struct TextItem {
        std::wstring text;
        host::Point3d at;
        host::TextHorzMode mode;
        std::wstring layer;
    };
    host::Point3d origin;
    std::vector<std::pair<host::Point3d, host::Point3d>> lines;
    std::vector<std::wstring> lineLayers;
    std::vector<TextItem> texts;

    // Copies everything out while the record is open, so the tests can compare plain values
    // afterwards. An entity that does not open as a line is tried as a text, and other kinds are
    // ignored.
    explicit TableBlock(host::ObjectId block)
    {
        auto record = host::OpenForRead<host::BlockRecord>(block);
        EXPECT_TRUE(record);
        origin = record->Origin();
        for (const host::ObjectId id : record->EntityIds()) {
            if (auto line = host::OpenForRead<host::Line>(id)) {
                lines.emplace_back(line->Start(), line->End());
                lineLayers.push_back(line->Layer());
            } else if (auto text = host::OpenForRead<host::Text>(id)) {
                texts.push_back({text->TextString(), text->AlignmentPoint(), text->HorizontalMode(),
                                 text->Layer()});
            }
        }
    }
    // The texts of the row whose baseline is at y, by x.
    std::vector<const TextItem*> RowAt(double y) const
    {
        // The pointers lead into texts, so they hold only as long as this TableBlock. Baselines
        // are computed values, hence the small tolerance in place of an exact match.
        std::vector<const TextItem*> row;
        for (const TextItem& t : texts)
            if (std::abs(t.at.y - y) < 1e-9)
                row.push_back(&t);
        std::sort(row.begin(), row.end(), [](auto* a, auto* b) { return a->at.x < b->at.x; });
        return row;
    }
    double Bottom() const
    {
        // Starts at the top edge and moves down with each line end, so a block without lines has a
        // height of 0.
        double bottom = origin.y;
        for (const auto& [a, b] : lines)
            bottom = std::min({bottom, a.y, b.y});
        return bottom;
    }
};

// Calls the block builder directly, with no dialog or drag, and reads the result through
// TableBlock.
class MasuListBlock : public MasuFixture {
protected:
    host::ObjectId Build(const std::vector<host::ObjectId>& pits, std::wstring benchmark = L"")
    {
        host::ObjectId block;
        const kxmsl::TableInputs inputs{1.0, std::move(benchmark), kxmsl_test::RecordAttributes()};
        // The empty braces mean the default sizes: text height 3, text width 2.4 and line spacing
        // 6. With scale 1 the tests can use these numbers as they are.
        EXPECT_TRUE(kxmsl::BuildMasuListBlock({}, pits, inputs, block));
        return block;
    }
};

TEST_F(MasuListBlock, RowsOfEachKindWithTheirMarksAndLevels)
{
    // The pits are given in the order rain water, sewage, drainage, so the sorted rows cannot
    // match by chance.
    const host::ObjectId rain = Pit(L"1", L"1", {{L"SM06", L"-150"}, {L"SM05", L"0"}});
    const host::ObjectId sewage = Pit(L"2", L"2", {{L"SM06", L"1200"}});
    const host::ObjectId drainage = Pit(L"3", L"3", {{L"SM04", L"2"}});
    const TableBlock table(Build({rain, sewage, drainage}));
    const double row = 6, h = 3;
    // 18 + 12 + 1.5 = 31.5 in block coordinates.
    const double top = 3 * row + 2 * row + 0.5 * h;
    EXPECT_DOUBLE_EQ(table.origin.y, top) << "the origin is the top-left corner";
    // 36 in all: one title row, two header rows and three pit rows, so the lowest line lies at
    // 31.5 - 36 = -4.5.
    EXPECT_DOUBLE_EQ(table.origin.y - table.Bottom(), (3 + 3) * 6) << "(n + 3) rows tall";
    const wchar_t* numbers[] = {L"2", L"3", L"1"};  // sewage, drainage, rain water
    // The column that must hold the circle in each row: sewage 1, drainage 2, rain water 3.
    const int markColumn[] = {1, 2, 3};
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        // Row k ends 4 + k rows below the top, after the title and header rows, and its baseline
        // lies a quarter of the text height above that line. For k = 0 this is 31.5 - 24 + 0.75 =
        // 8.25.
        const auto cells = table.RowAt(top - (k + 4) * row + 0.25 * h);
        // Cells without content get an empty text too, which lets the indexes below stand for
        // columns.
        ASSERT_EQ(cells.size(), 12u) << "every cell has a text";
        EXPECT_EQ(cells[0]->text, numbers[k]);
        for (int kind = 1; kind <= 3; ++kind)
            EXPECT_EQ(cells[kind]->text, kind == markColumn[k] ? L"○" : L"");
        EXPECT_EQ(cells[5]->mode, host::TextHorzMode::Right);
        EXPECT_EQ(cells[6]->mode, host::TextHorzMode::Right);
    }
    // The sewage pit has no SM04 item at all and still gets the cover mark; the drainage pit below
    // has the code 2 and gets none.
    const auto sewageRow = table.RowAt(top - 4 * row + 0.25 * h);
    EXPECT_EQ(sewageRow[5]->text, L"GL+1200");
    EXPECT_EQ(sewageRow[10]->text, L"○") << "a cover unless the code is 2";
    const auto drainageRow = table.RowAt(top - 5 * row + 0.25 * h);
    EXPECT_EQ(drainageRow[10]->text, L"");
    const auto rainRow = table.RowAt(top - 6 * row + 0.25 * h);
    // No dimension items were given, so they count as 0, and a depth in plan of 0 selects the
    // circular form.
    EXPECT_EQ(rainRow[4]->text, L"0φx0D");
    // Column 5 shows SM06 and column 6 shows SM05, the reverse of their ID order.
    EXPECT_EQ(rainRow[5]->text, L"GL-150");
    EXPECT_EQ(rainRow[6]->text, L"GL±0");
    for (const std::wstring& layer : table.lineLayers)
        EXPECT_EQ(layer, KXTABLE_LAYER);
    for (const auto& text : table.texts)
        EXPECT_EQ(text.layer, KXTABLE_TEXTLAYER);
}

TEST_F(MasuListBlock, TheTitleBandNamesTheBenchmarkLevel)
{
    const TableBlock table(Build({Pit(L"1", L"1")}, L"-300"));
    // The band is one row of 6, with its baseline 0.75 above the row's lower edge.
    const auto band = table.RowAt(table.origin.y - 6 + 0.25 * 3);
    ASSERT_EQ(band.size(), 2u);
    EXPECT_EQ(band[0]->text, L"桝リスト");
    EXPECT_EQ(band[1]->text, L"BM:-300基準");
}

TEST_F(MasuListBlock, NoPitsBuildNoBlock)
{
    host::ObjectId block;
    EXPECT_FALSE(
        kxmsl::BuildMasuListBlock({}, {}, {1.0, L"", kxmsl_test::RecordAttributes()}, block));
    // The id passed in must stay untouched when the build fails.
    EXPECT_TRUE(block.IsNull());
}

// KX_MSL_CREATEMASULIST typed at the prompt after KX_MSL_MASU, with the module loaded.
class MasuListCommand : public MasuFixture {
protected:
    void SetUp() override
    {
        MasuFixture::SetUp();
        // Comes after the base SetUp, which writes the settings and loads the main plug-in first.
        ASSERT_TRUE(LoadAddIn(kxaddin_test::AddInModule("KxKXMSL")));
    }
    // Hides the fixture's OpenList, which calls the command function directly. Here the name is
    // typed, so the loaded module runs it.
    void OpenList(const host::ObjectIdList& pits)
    {
        Queue(host::TypedText{L"KX_MSL_MASU"});
        QueuePicks(pits);
        (void)host::RunCommandPromptUntilIdle();
    }
    static host::UiAction OnSizes(int control, host::UiVerb verb,
                                  std::variant<std::monostate, int, std::wstring> value = {})
    {
        // Names the size dialog by its resource id, because the pit list may be open at the same
        // time.
        return host::UiAction{.windowId = kxmsl::size_ids::kResource,
                              .controlId = control,
                              .verb = verb,
                              .value = std::move(value)};
    }
    // Types the command with the answers queued behind it and runs until idle.
    static void RunTable(std::vector<host::InputEvent> answers)
    {
        // Everything is queued before the loop starts: the size dialog and the drag take their
        // input from the queue while the command is still running.
        Queue(host::TypedText{L"KX_MSL_CREATEMASULIST"});
        for (auto& answer : answers)
            Queue(std::move(answer));
        (void)host::RunCommandPromptUntilIdle();
    }
    std::vector<host::ObjectId> References()
    {
        std::vector<host::ObjectId> found;
        host::Database& db = Doc().GetDatabase();
        auto space = host::OpenForRead<host::BlockRecord>(db.ModelSpaceId());
        // The pits are block references in model space as well; the layer tells the table from
        // them.
        for (const host::ObjectId id : space->EntityIds())
            if (auto reference = host::OpenForRead<host::BlockReference>(id))
                if (reference->Layer() == KXTABLE_LAYER)
                    found.push_back(id);
        return found;
    }
    // 0 means that every undo group opened by a command was closed again.
    int UndoGroups() { return host::UndoGroupDepth(Doc().GetDatabase()); }
};

TEST_F(MasuListCommand, PlacesTheTableWhereTheUserPicksAndOneUndoTakesItBack)
{
    OpenList({Pit(L"1", L"1"), Pit(L"2", L"2")});
    // OK accepts the default sizes, and the typed point then answers the drag.
    RunTable({OnSizes(host::kIdOk, host::UiVerb::Click), host::TypedText{L"100,200"}});
    const auto placed = References();
    ASSERT_EQ(placed.size(), 1u);
    auto reference = host::OpenForRead<host::BlockReference>(placed.front());
    // The block's origin is the table's top-left corner, so the picked point needs no offset.
    EXPECT_TRUE(reference->Position().IsEqualTo({100, 200, 0}));
    const host::ObjectId block = reference->BlockRecordId();
    // Ends the read open before the undo below has to remove this reference.
    reference.Close();
    EXPECT_EQ(UndoGroups(), 0);
    const fs::path dxf = Folder() / "masu_list.dxf";
    ASSERT_TRUE(host::dxf::Write(Doc().GetDatabase(), dxf));
    const TableBlock table(block);
    // 41 texts: 2 in the title band, 12 and 3 in the two header rows and 12 for each of the two
    // pits.
    EXPECT_EQ(table.texts.size(), 2u + 12u + 3u + 2u * 12u);

    Queue(host::TypedText{L"U"});
    (void)host::RunCommandPromptUntilIdle();
    EXPECT_TRUE(References().empty()) << "one undo removes the table";
}

// Covers both places where the user can stop: Cancel in the size dialog, before a drag begins, and
// Esc during the drag. The second run uses the same pit list, so a cancelled run does not use it
// up.
TEST_F(MasuListCommand, CancelOrEscLeavesNoTableAndClosesTheUndoGroup)
{
    OpenList({Pit(L"1", L"1")});
    RunTable({OnSizes(host::kIdCancel, host::UiVerb::Click)});
    EXPECT_TRUE(References().empty());
    EXPECT_EQ(UndoGroups(), 0);
    RunTable({OnSizes(host::kIdOk, host::UiVerb::Click), host::EscapeKey{}});
    EXPECT_TRUE(References().empty());
    EXPECT_EQ(UndoGroups(), 0);
}

TEST_F(MasuListCommand, TheSizeDialogKeepsBadValuesOpenWithTheirMessage)
{
    OpenList({Pit(L"1", L"1")});
    struct Case {
        int field;
        const wchar_t* text;
        const wchar_t* message;
    };
    // One field is spoiled at a time while the others keep their defaults, so the message must
    // belong to that field. Empty text gives the 未設定 message; 0 and text without a number give 不正.
    const Case cases[] = {
        {kxmsl::size_ids::kTextHeight, L"", L"文字高さが未設定です"},
        {kxmsl::size_ids::kTextWidth, L"", L"文字幅が未設定です"},
        {kxmsl::size_ids::kLineSpacing, L"", L"行間隔が未設定です"},
        {kxmsl::size_ids::kTextHeight, L"0", L"文字高さが不正です"},
        {kxmsl::size_ids::kTextWidth, L"abc", L"文字幅が不正です"},
        {kxmsl::size_ids::kLineSpacing, L"0", L"行間隔が不正です"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.message));
        // The transcript collects boxes across runs, so it is emptied to let the count of 1 speak
        // for this case alone.
        host::Transcript::Get().Clear();
        // OK raises the box, the third answer closes it, and the dialog is then still open, so a
        // Cancel is needed to end the command.
        RunTable({OnSizes(c.field, host::UiVerb::Set, std::wstring(c.text)),
                  OnSizes(host::kIdOk, host::UiVerb::Click), host::MessageBoxAnswer{host::kIdOk},
                  OnSizes(host::kIdCancel, host::UiVerb::Click)});
        const auto& boxes = host::Transcript::Get().MessageBoxes();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].text, c.message);
        EXPECT_EQ(boxes[0].buttons, host::MessageBoxButtons::Ok);
        EXPECT_TRUE(References().empty());
        EXPECT_EQ(UndoGroups(), 0);
    }
}

TEST_F(MasuListCommand, AClosedListStillDrawsItsPits)
{
    OpenList({Pit(L"1", L"1")});
    // Addressed by caption: 桝リスト is the pit list, while the size dialog is called 桝リスト計算.
    Queue(host::UiAction{
        .windowCaption = L"桝リスト", .verb = host::UiVerb::Close, .value = host::kIdCancel});
    (void)host::RunCommandPromptUntilIdle();
    RunTable({OnSizes(host::kIdOk, host::UiVerb::Click), host::TypedText{L"0,0"}});
    // Closing destroys the list's window but keeps the dialog as the current one, so the command
    // still finds its pits.
    EXPECT_EQ(References().size(), 1u);
}

TEST_F(MasuListCommand, TheTableDrawsThePitsOfTheNewestList)
{
    // Pit 1 stays in the drawing, so its absence from the table shows that the pits come from the
    // newest list and not from the whole drawing.
    OpenList({Pit(L"1", L"1")});
    OpenList({Pit(L"7", L"2"), Pit(L"8", L"2")});
    RunTable({OnSizes(host::kIdOk, host::UiVerb::Click), host::TypedText{L"0,0"}});
    const auto placed = References();
    ASSERT_EQ(placed.size(), 1u);
    const TableBlock table(
        host::OpenForRead<host::BlockReference>(placed.front())->BlockRecordId());
    // Collects only the three pit numbers in question, in the order the block holds them; a 1 from
    // the first list would make the comparison fail.
    std::vector<std::wstring> numbers;
    for (const auto& text : table.texts)
        if (text.text == L"1" || text.text == L"7" || text.text == L"8")
            numbers.push_back(text.text);
    EXPECT_EQ(numbers, (std::vector<std::wstring>{L"7", L"8"}));
}

TEST_F(MasuListCommand, WithoutAListTheCommandDoesNothing)
{
    // No answers are queued, because the command has to end before it asks for sizes or a point.
    RunTable({});
    EXPECT_TRUE(References().empty());
    EXPECT_EQ(UndoGroups(), 0);
}

}  // namespace

namespace {

TEST(MasuListSizes, TheSizeDialogOpensWithItsDefaults)
{
    cKXMSL_MasuTxtSizeDlg dialog;
    // Created without a modal loop, so OnInit has filled the fields and the test can read them
    // straight away.
    ASSERT_TRUE(dialog.CreateModeless());
    EXPECT_EQ(dialog.Item(kxmsl::size_ids::kTextHeight).Text(), L"3.0");
    EXPECT_EQ(dialog.Item(kxmsl::size_ids::kTextWidth).Text(), L"2.4");
    EXPECT_EQ(dialog.Item(kxmsl::size_ids::kLineSpacing).Text(), L"6.0");
    // No OK was pressed, so this is the built-in default and not a value read from the field.
    EXPECT_DOUBLE_EQ(dialog.GetSizes().textWidth, 2.4);
    (void)dialog.Handle().Destroy();
}

}  // namespace
