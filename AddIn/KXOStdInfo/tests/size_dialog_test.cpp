/*
 * Runs the size dialog on a drawn size table and a workbook copied into the data folder. A test
 * calls Book() and Table() to prepare both, then Open() to create the dialog and load the data,
 * and then works the controls through simulated actions. The checks cover how drawn rows become
 * dialog rows, how the row buttons move, add and delete them, and how registering writes the
 * information groups to the sheet number text. Failing books and failed writes are covered as
 * well.
 */
#include "AddIn/KXOStdInfo/ui/size_dialog.h"

#include "AddIn/KXOStdInfo/info/info_groups.h"
#include "AddIn/KXOStdInfo/tests/stdinfo_fixture.h"
#include "hostutil/xdata_core.h"

#include "host/db/entities/point_entity.h"
#include "host/ui/button.h"
#include "host/ui/combo_box.h"

namespace kxostd_test {
namespace {

namespace sids = kxostd::size_ids;

// The top left corner of the table's data rows, well inside the rectangle of Frame().
constexpr double kTableLeft = 10000, kTableTop = 5000;

class SizeDialogTest : public StdInfoFixture {
protected:
    void SetUp() override
    {
        StdInfoFixture::SetUp();
        ASSERT_TRUE(kxostd::StdDwg_ReadLayerSettings());
        // The starred items are the defaults that new rows show in the tests below: symbol F, size
        // 50 and count 1. The stream is a temporary, so the file is closed and complete when this
        // statement ends.
        std::ofstream(DataFolder() / fs::u8path("記号サイズデータ.dat"))
            << "[記号]\nP\nF*\n[番号]\n1\n2\n[サイズ]\n25\n40\n50*\n[台数]\n1*\n2\n";
        text = AddText(100, 100, L"A-1");
    }
    void TearDown() override
    {
        // A test may already have ended the dialog, so it is ended here only if it is still the
        // open one.
        if (dialog != nullptr && CSizeDlg::Open() == dialog)
            dialog->End(host::kIdCancel);  // deletes itself
        StdInfoFixture::TearDown();
    }
    void Book(const char* fixture = "register.xlsx")
    {
        // The copy's name starts with the sheet number A-1, which is how the dialog finds the
        // book. This has to happen before Open().
        fs::copy_file(fs::path(KX_TEST_DATA_DIR) / "stdinfo" / "books" / fixture,
                      DataFolder() / "A-1 sizes.xlsx");
    }
    // A size table of six column lines (the symbol, two sizes and the count from the second
    // cell on, as the register book's bordered cells say) and a row line per row.
    void Table(const std::vector<std::vector<std::wstring>>& rows)
    {
        Append(std::make_unique<host::PointEntity>(host::Point3d(kTableLeft, kTableTop, 0)), L"4");
        // Rows are 500 high, so three rows end at 3500.
        const double bottom = kTableTop - 500.0 * static_cast<double>(rows.size());
        for (int c = 0; c < 6; ++c)
            AddLine(kTableLeft + c * 1000, kTableTop + 800, kTableLeft + c * 1000, bottom);
        // One more line than there are rows, to close the last one. Without rows only the top line
        // is drawn.
        for (std::size_t i = 0; i <= rows.size(); ++i)
            AddLine(kTableLeft, kTableTop - 500.0 * i, kTableLeft + 5000, kTableTop - 500.0 * i);
        // Text starts in the second cell, since the first is left empty: the symbol of the first
        // row lands at x 11300, y 4575. Empty entries draw no text.
        for (std::size_t i = 0; i < rows.size(); ++i)
            for (std::size_t k = 0; k < rows[i].size(); ++k)
                if (!rows[i][k].empty())
                    AddText(kTableLeft + (k + 1) * 1000 + 300, kTableTop - 500.0 * (i + 1) + 75,
                            rows[i][k], L"0");
    }
    // Creates the dialog and fills it from the table and the workbook. The member is set before
    // anything can fail, so TearDown() can still end a dialog whose set-up went wrong. The
    // controls must exist before InitSizeData() fills them.
    bool Open()
    {
        dialog = new CSizeDlg(text, Frame(), nullptr);
        if (!dialog->CreateModeless())
            return false;
        return dialog->InitSizeData();
    }
    // The sheet frame as a closed outline, with the first corner repeated at the end.
    static std::vector<host::Point3d> Frame()
    {
        return {host::Point3d(0, 0, 0), host::Point3d(28000, 0, 0), host::Point3d(28000, 19800, 0),
                host::Point3d(0, 19800, 0), host::Point3d(0, 0, 0)};
    }
    bool Click(int id) const
    {
        return dialog->ApplyAction({.windowId = sids::kResource, .controlId = id});
    }
    // Reads one field of a row. Field 0 is the symbol, 1 its number, 2 and 3 the first two sizes,
    // and 14 the count.
    std::wstring Field(int row, int field) const
    {
        return dialog->Item(kxostd::RowFieldIds(row)[field]).Text();
    }
    // Sets a field as a user would. A failed assertion leaves only this helper, not the test.
    void Type(int row, int field, const std::wstring& value) const
    {
        ASSERT_TRUE(dialog->ApplyAction({.windowId = sids::kResource,
                                         .controlId = kxostd::RowFieldIds(row)[field],
                                         .verb = host::UiVerb::Set,
                                         .value = value}));
    }
    void Tick(int row) const { ASSERT_TRUE(Click(kxostd::RowCheckId(row))); }
    // The symbols of the shown rows.
    std::vector<std::wstring> Symbols() const
    {
        std::vector<std::wstring> symbols;
        for (int r = 0; r < dialog->Rows(); ++r)
            symbols.push_back(Field(r, 0));
        return symbols;
    }
    host::ObjectId text;
    CSizeDlg* dialog = nullptr;
};

TEST_F(SizeDialogTest, TheDrawnRowsFillTheDialogWithTheirNumbersListed)
{
    Book();
    // P-1 is split at the dash into symbol P and number 1, whereas a text that starts with a dash
    // stays whole as the symbol.
    Table({{L"P-1", L"25", L"４０", L"2"}, {L"-", L"６５", L"", L"1"}, {L"-F", L"", L"", L""}});
    ASSERT_TRUE(Open());
    EXPECT_EQ(dialog->Handle().Text(), L"A-1 - サイズ設定");
    ASSERT_EQ(dialog->Rows(), 3);
    EXPECT_EQ(Field(0, 0), L"P");
    EXPECT_EQ(Field(0, 1), L"1");
    EXPECT_EQ(Field(0, 2), L"25");
    EXPECT_EQ(Field(0, 3), L"40") << "full-width digits select the half-width item";
    EXPECT_EQ(Field(0, 14), L"2");
    EXPECT_EQ(Field(1, 0), L"-") << "a dash alone is a symbol";
    EXPECT_EQ(Field(2, 0), L"-F") << "so is one that starts with a dash";
    EXPECT_EQ(Field(1, 2), L"65");
    // The cast gives null if the control is not a combo box, which the assertion below catches
    // before the items are read.
    host::ComboBox* sizes = dynamic_cast<host::ComboBox*>(
        host::Window::FromHandle(dialog->Item(kxostd::RowFieldIds(1)[2])));
    ASSERT_NE(sizes, nullptr);
    std::vector<std::wstring> items;
    for (int i = 0; i < sizes->Count(); ++i)
        items.push_back(sizes->ItemText(i));
    EXPECT_EQ(items, (std::vector<std::wstring>{L"25", L"40", L"50", L"65"}))
        << "a number not listed is added in order";
}

TEST_F(SizeDialogTest, TwoSizesShowTheirHeadersAndTheCountAtTheThirdPlace)
{
    Book();
    Table({});
    ASSERT_TRUE(Open());
    // The symbol, two sizes and the count. The number that the dialog shows separately is no
    // column of its own.
    EXPECT_EQ(dialog->Definition().Count(), 4);
    EXPECT_EQ(dialog->Item(kxostd::SizeHeaderId(0)).Text(), L"①");
    EXPECT_TRUE(dialog->Item(kxostd::SizeHeaderId(1)).IsVisible());
    EXPECT_FALSE(dialog->Item(kxostd::SizeHeaderId(2)).IsVisible());
    const auto fields = kxostd::RowFieldIds(0);
    EXPECT_FALSE(dialog->Item(fields[4]).IsVisible()) << "the third size is hidden";
    // The count field starts 30 to the right of the place kept for the hidden third size.
    EXPECT_EQ(dialog->Item(fields[14]).PlacedRect().left,
              dialog->Item(fields[4]).PlacedRect().right + 30);
    EXPECT_EQ(dialog->Rows(), 1) << "a table without data rows leaves one row";
    EXPECT_EQ(Field(0, 0), L"F") << "with the default symbol";
    EXPECT_EQ(Field(0, 2), L"50") << "and the default size";
    EXPECT_EQ(Boxes(), (std::vector<std::string>{"ｻｲｽﾞ表が取得出来ません(3)."}))
        << "a top line alone is no table";
}

TEST_F(SizeDialogTest, RowButtonsMoveAddAndDeleteRowsAndChangeNothingOutOfReach)
{
    Book();
    std::vector<std::vector<std::wstring>> drawn;
    for (int i = 1; i <= 8; ++i)
        drawn.push_back({L"P-" + std::to_wstring(i), L"25", L"", L"1"});
    Table(drawn);
    ASSERT_TRUE(Open());
    ASSERT_EQ(dialog->Rows(), 6) << "eight drawn rows fill six";
    const std::vector<std::wstring> six = Symbols();
    ASSERT_TRUE(Click(sids::kAddRow));
    EXPECT_EQ(dialog->Rows(), 6);
    for (int button : {sids::kDeleteRow, sids::kUp, sids::kDown})
        ASSERT_TRUE(Click(button));  // no row ticked
    EXPECT_EQ(Symbols(), six);
    Tick(0);
    ASSERT_TRUE(Click(sids::kUp));
    EXPECT_EQ(Symbols(), six) << "the first row does not move up";
    // Ticking row 5 clears the tick that row 0 had.
    Tick(5);
    EXPECT_EQ(dialog->GetCheckedRow(), 5) << "one tick at a time";
    ASSERT_TRUE(Click(sids::kDown));
    EXPECT_EQ(Symbols(), six) << "the last row does not move down";
    ASSERT_TRUE(Click(sids::kUp));
    // The symbols look alike because the numbers sit in field 1, so the exchange of the last two
    // rows is read from that field.
    EXPECT_EQ(Symbols(), (std::vector<std::wstring>{L"P", L"P", L"P", L"P", L"P", L"P"}));
    EXPECT_EQ(Field(4, 1), L"6");
    EXPECT_EQ(Field(5, 1), L"5");
    // The tick moved up with its row, so a second press would go on moving the same row.
    EXPECT_EQ(dialog->GetCheckedRow(), 4);
    // This deletes the row with number 6, now at index 4. The tick stays at that index and so
    // falls on the row that moved up.
    ASSERT_TRUE(Click(sids::kDeleteRow));
    EXPECT_EQ(dialog->Rows(), 5);
    EXPECT_EQ(Field(4, 1), L"5") << "the row below moved up";
    EXPECT_EQ(dialog->GetCheckedRow(), 4);
}

TEST_F(SizeDialogTest, DeletingTheOnlyRowClearsItAndAddingShowsTheDefaults)
{
    Book();
    Table({{L"P-1", L"25", L"40", L"2"}});
    ASSERT_TRUE(Open());
    ASSERT_EQ(dialog->Rows(), 1);
    // No row was ticked by the test, yet the only row is cleared and then counts as the ticked
    // one. The dialog keeps at least one row.
    ASSERT_TRUE(Click(sids::kDeleteRow));
    EXPECT_EQ(dialog->Rows(), 1);
    EXPECT_EQ(Field(0, 0), L"");
    EXPECT_EQ(Field(0, 2), L"");
    EXPECT_EQ(dialog->GetCheckedRow(), 0);
    ASSERT_TRUE(Click(sids::kAddRow));
    EXPECT_EQ(dialog->Rows(), 2);
    // An added row starts with the marked defaults, unlike the cleared row above it, which stays
    // blank.
    EXPECT_EQ(Field(1, 0), L"F");
    EXPECT_EQ(Field(1, 14), L"1");
}

TEST_F(SizeDialogTest, ABookThatCannotBeOpenedLeavesEmptyListsAfterTheMessage)
{
    std::ofstream(DataFolder() / "A-1 broken.xlsx") << "not a workbook";
    Table({{L"P-1", L"25", L"40", L"2"}});
    // A book that exists but cannot be opened still lets the set-up succeed. A missing book makes
    // it fail, as the next test shows.
    ASSERT_TRUE(Open());
    EXPECT_EQ(Boxes(), (std::vector<std::string>{"Excelﾌｧｲﾙがｵｰﾌﾟﾝ出来ません。"}));
    // The drawn row is not shown and the symbol list stays empty, although the table and the
    // symbol data file are both there.
    EXPECT_EQ(Field(0, 0), L"");
    host::ComboBox* symbols = dynamic_cast<host::ComboBox*>(
        host::Window::FromHandle(dialog->Item(kxostd::RowFieldIds(0)[0])));
    EXPECT_EQ(symbols->Count(), 0);
}

TEST_F(SizeDialogTest, WithoutAWorkbookTheSetUpFails)
{
    Table({});
    EXPECT_FALSE(Open());
    EXPECT_EQ(Boxes(), (std::vector<std::string>{"Excelﾌｧｲﾙが見つかりません."}));
    dialog->End(host::kIdCancel);
    EXPECT_EQ(CSizeDlg::Open(), nullptr);
    // The ended dialog has deleted itself, so the pointer is dropped before TearDown() looks at
    // it.
    dialog = nullptr;
}

TEST_F(SizeDialogTest, RegisterWritesTheGroupsAndRedrawsTheTable)
{
    Book();
    // Replaces the default quantity column AZ with G for this book.
    ASSERT_TRUE(host::WriteProfileString(SettingsFile(), L"EXCEL", L"数量計算セル", L"G"));
    Table({{L"P-1", L"25", L"40", L"2"}});
    ASSERT_TRUE(Open());
    // The new row arrives with default values, so each field that matters is typed over below.
    ASSERT_TRUE(Click(sids::kAddRow));
    Type(1, 0, L"P");
    Type(1, 1, L"2");
    Type(1, 2, L"32");
    Type(1, 3, L"50");
    Type(1, 14, L"1");
    // Drops what opening the dialog may have reported, so the list below holds just the outcome of
    // registering.
    host::Transcript::Get().Clear();
    ASSERT_TRUE(Click(sids::kRegister));
    EXPECT_EQ(Boxes(), (std::vector<std::string>{"登録が完了しました。"}));
    host::StringList first, second;
    // Each dialog row goes to a group of its own on the sheet number text, numbered from 1.
    ASSERT_EQ(hostutil::ReadXDataStrings(text, kxostd::InfoAppName(1), first),
              hostutil::XDataRead::Found);
    ASSERT_EQ(hostutil::ReadXDataStrings(text, kxostd::InfoAppName(2), second),
              hostutil::XDataRead::Found);
    // The third string of the group holds the row's values. Symbol and number are joined again as
    // P-1, the size 25 has become 50 and in the second row 32 has become 64, and the count
    // follows.
    EXPECT_EQ(first[2], L"1,P-1,50,2,,,");
    EXPECT_EQ(second[2], L"1,P-2,64,1,,,");
    EXPECT_EQ(dialog->Rows(), 2);
}

TEST_F(SizeDialogTest, AFailedWriteLeavesTheDrawnTableAsItWas)
{
    Book("no_symbol.xlsx");  // no "記号" header, so the symbol has no input cell
    Table({{L"P-1", L"25", L"40", L"2"}});
    const auto entities = [] {
        return host::OpenForRead<host::BlockRecord>(Db().ModelSpaceId())->EntityIds();
    };
    // Taken before the dialog opens, so the comparison at the end covers opening as well as
    // registering.
    const host::ObjectIdList drawn = entities();
    ASSERT_TRUE(Open());
    // The symbol now has a value to write but no cell to write it to, hence the empty cell name in
    // the message.
    Type(0, 0, L"P-1");
    host::Transcript::Get().Clear();
    ASSERT_TRUE(Click(sids::kRegister));
    EXPECT_EQ(Boxes(),
              (std::vector<std::string>{"ﾃﾞｰﾀの書込みに失敗しました。(7)\nCell=[], Value=[P-1]"}));
    EXPECT_EQ(entities(), drawn) << "no text or line of the table erased or drawn";
    host::StringList group;
    // The failure comes before any group is written, so the sheet number text carries no
    // information either.
    EXPECT_EQ(hostutil::ReadXDataStrings(text, kxostd::InfoAppName(1), group),
              hostutil::XDataRead::None);
}

}  // namespace
}  // namespace kxostd_test
