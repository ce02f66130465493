// The duct system dialog on a project S of six duct rows and a parts folder with one duct kind
// (角ダクト), one use (給気) and two types (低圧: GI; 高圧: GI, SUS): the height and base rules,
// where 追加 puts a row, the duplicate keys of both forms, 置換, the moves and batch changes that
// change nothing, the double click, closing and saving, the RVM colour, and each failure message.
#include "AddIn/KXProject/ui/duct_dialog.h"

#include "AddIn/KXProject/project/project_stamp.h"
#include "AddIn/KXProject/tests/system_dialog_fixture.h"
#include "AddIn/KXProject/ui/combo_list_ctrl.h"
#include "AddIn/KXProject/ui/shared.h"
#include "AddIn/shared/xdata_strings.h"

#include "host/base/modules.h"
#include "host/base/numbers.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/ui/messages.h"

namespace {

namespace fs = std::filesystem;
namespace sysids = kxproject::system_ids;
namespace dids = kxproject::duct_ids;
using kxproject_test::DialogClick;
using kxproject_test::DialogSet;
using kxproject_test::ReadBytes;
using kxproject_test::WriteBytes;

host::UiAction DuctClick(int control)
{
    return DialogClick(dids::kDialog, control);
}

host::UiAction DuctSet(int control, const std::wstring& text)
{
    return DialogSet(dids::kDialog, control, text);
}

// Gives one section in the file's own form. MAT1 is the type and MAT2 the material, and the
// section numbers have three digits, so 1 becomes [DUCT-001].
std::string DuctSection(int n, const std::string& use, const std::string& extra = "")
{
    char name[16];
    std::snprintf(name, sizeof name, "[DUCT-%03d]\r\n", n);
    return std::string(name) + "USED=" + use +
           "\r\nKIND=角ダクト\r\nMAT1=高圧\r\nMAT2=GI\r\nHEIGHT=2400\r\n" +
           "HEIGHT-2=0\r\nHEIGHT-3=0\r\nCARDINAL=自階\r\n" + extra;
}

class DuctDialogTest : public kxproject_test::SystemDialogFixture {
protected:
    void SetUp() override
    {
        SystemDialogFixture::SetUp();
        // The folder levels are kind, use and type, and the file's stem is the material. 低圧 offers
        // only GI while 高圧 offers GI and SUS, so the materials depend on the chosen type.
        Touch("経路/ダクト/角ダクト/給気/低圧/GI.csv");
        Touch("経路/ダクト/角ダクト/給気/高圧/GI.csv");
        Touch("経路/ダクト/角ダクト/給気/高圧/SUS.csv");
        std::string file = "[PROJECT]\r\nNAME=S\r\n";
        // The uses U1 to U6 are not the parts folder's 給気, so a row added from the dialog's inputs
        // does not collide with a row from the file.
        for (int n = 1; n <= 6; ++n)
            file += DuctSection(n, "U" + std::to_string(n));
        WriteBytes(ProjectFile(), file);
    }
    // The RVM form with two system names and one layer in the store's RVM.ini.
    void UseRvm()
    {
        UseParts("RVM");
        WriteBytes(System() / "Custom" / "RVM.ini",
                   "[系統]\r\n項目数=2\r\n系統名1=SA\r\n系統名2=RA\r\n[レイヤ]\r\n項目数=1\r\n"
                   "画層1=DSA\r\n[色]\r\nデフォルト色(RGB)=0,128,255\r\n");
    }
    void Run(std::vector<int> rows, std::vector<host::InputEvent> actions,
             const std::function<void(CDuctDlg&)>& atEnd = {})
    {
        // Names the dialog type for the fixture's Run. The first argument holds the rows to
        // select, and atEnd is handed the dialog while its controls can still be read.
        SystemDialogFixture::Run<CDuctDlg>(std::move(rows), std::move(actions), atEnd);
    }
};

// The file's six rows as the fixture joins their cells: use, kind, type, material, three heights
// and base.
std::vector<std::wstring> SixRows()
{
    std::vector<std::wstring> rows;
    for (int n = 1; n <= 6; ++n)
        rows.push_back(L"U" + std::to_wstring(n) + L"/角ダクト/高圧/GI/2400/0/0/自階");
    return rows;
}

TEST_F(DuctDialogTest, HeightsAreStoredAsWholeNumbersAndTheListStaysSorted)
{
    struct Case {
        const wchar_t* typed;
        const wchar_t* stored;
    };
    // The leading number counts and the rest is dropped: "12x" gives 12, leading blanks are
    // skipped, and a text without a number gives 0.
    const Case cases[] = {{L"12x", L"12"}, {L"", L"0"}, {L"-5", L"-5"}, {L"  2600", L"2600"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.typed));
        host::StringList fitting;
        Run({}, {DuctSet(sysids::kFitting, c.typed), DuctClick(sysids::kAdd)},
            [&](CDuctDlg& dialog) { fitting = Items(dialog.Combo(sysids::kFitting)); });
        ASSERT_EQ(m_rows.size(), 7u);
        // The file is never saved here, so each case starts again from six rows and the added one
        // is at index 6. Its other cells are what the inputs showed at opening.
        EXPECT_EQ(m_rows[6], L"給気/角ダクト/低圧/GI/" + std::wstring(c.stored) + L"/0/0/自階");
        // The order is checked by value, because as text 12 would come before 5.
        EXPECT_TRUE(std::is_sorted(fitting.begin(), fitting.end(),
                                   [](const std::wstring& a, const std::wstring& b) {
                                       return host::WtoI(a) < host::WtoI(b);
                                   }));
        EXPECT_NE(std::find(fitting.begin(), fitting.end(), c.stored), fitting.end());
        EXPECT_TRUE(m_modified);
    }
}

TEST_F(DuctDialogTest, AddPutsTheRowByTheLastSelectedRowOrAtTheEnd)
{
    struct Case {
        const char* what;
        std::vector<int> selected;
        int radio;
        std::size_t index;
    };
    // Indexes count from 0. With rows 2 and 5 selected, 5 is the anchor: below it is index 6,
    // above it is index 5, which pushes the old row 5 down.
    const Case cases[] = {{"nothing selected", {}, sysids::kBelow, 6},
                          {"rows 2 and 5, below", {2, 5}, sysids::kBelow, 6},
                          {"rows 2 and 5, above", {2, 5}, sysids::kAbove, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Run(c.selected, {DuctClick(c.radio), DuctClick(sysids::kAdd)});
        ASSERT_EQ(m_rows.size(), 7u);
        EXPECT_EQ(m_rows[c.index], L"給気/角ダクト/低圧/GI/0/0/0/自階");
    }
}

TEST_F(DuctDialogTest, RowsDifferingOnlyInNonKeyCellsAreDuplicates)
{
    // Standard form: 天井から is no key.
    Run({}, {DuctSet(dids::kUse, L"給気"), DuctSet(sysids::kFitting, L"0"),
             DuctSet(dids::kFromCeiling, L"300"), DuctClick(sysids::kAdd),
             DuctSet(dids::kFromCeiling, L"-300"), DuctClick(sysids::kAdd)});
    // The first add makes seven rows. The second differs only in 天井から, 300 against -300, and is
    // refused, so the count stays at seven.
    ASSERT_EQ(m_rows.size(), 7u);
    EXPECT_EQ(Failures(), std::vector<std::wstring>{L"同一情報が存在します。"});

    // RVM: the colour is no key.
    host::Transcript::Get().Clear();
    UseRvm();
    // Each colour answer is queued right after the click that opens the colour choice, since the
    // input is used up in this order.
    Run({}, {DuctClick(dids::kColour), host::ColorAnswer{3}, DuctClick(sysids::kAdd),
             DuctClick(dids::kColour), host::ColorAnswer{256}, DuctClick(sysids::kAdd)});
    // The RVM project starts without rows, so one row means that the second add was refused
    // although its colour was another.
    ASSERT_EQ(m_rows.size(), 1u);
    EXPECT_EQ(Failures(), std::vector<std::wstring>{L"同一情報が存在します。"});
}

TEST_F(DuctDialogTest, ReplaceTakesEmptyTypeAndMaterial)
{
    Run({0}, {DuctClick(sysids::kReplace)}, {});
    // The inputs show 低圧/GI at opening: replaced with those.
    EXPECT_EQ(m_rows[0], L"給気/角ダクト/低圧/GI/0/0/0/自階");

    // The two combos can only be emptied while the dialog is open, so the replace command is sent
    // from here instead of being queued.
    Run({1}, {}, [&](CDuctDlg& dialog) {
        dialog.Combo(dids::kType).ResetContent();
        dialog.Combo(dids::kMaterial).ResetContent();
        (void)host::Send(dialog.Handle(), host::msg::kCommand,
                         host::MakeWParam(sysids::kReplace, host::notify::kButtonClicked));
        // Overwrites the captured row with cells 0, 2 and 3 as they stand after the replace, so
        // "給気//" means that type and material were stored empty.
        m_rows[1] = dialog.List().ItemText(1, 0) + L"/" + dialog.List().ItemText(1, 2) + L"/" +
                    dialog.List().ItemText(1, 3);
    });
    EXPECT_EQ(m_rows[1], L"給気//");
}

TEST_F(DuctDialogTest, MovesAtTheEndsAndABatchChangeToTheSameBaseChangeNothing)
{
    const std::vector<std::vector<host::InputEvent>> runs = {
        {DuctClick(sysids::kUp)},
        {DuctClick(sysids::kDown)},
        {DuctSet(sysids::kAllBases, L"自階"), DuctClick(sysids::kChangeAll)},
        {DuctSet(sysids::kSelectedBases, L"自階"), DuctClick(sysids::kChangeSelected)}};
    // Runs in step with the list above: the top row is moved up, the bottom row down, then 自階 is
    // set for all rows and for row 1, which have it already.
    const std::vector<std::vector<int>> selections = {{0}, {5}, {}, {1}};
    for (std::size_t i = 0; i < runs.size(); ++i) {
        SCOPED_TRACE(i);
        Run(selections[i], runs[i]);
        EXPECT_EQ(m_rows, SixRows());
        EXPECT_FALSE(m_modified);
    }
    // A real change does set the flag: 天井 on the selected row.
    Run({1}, {DuctSet(sysids::kSelectedBases, L"天井"), DuctClick(sysids::kChangeSelected)});
    EXPECT_EQ(m_rows[1], L"U2/角ダクト/高圧/GI/2400/0/0/天井");
    EXPECT_TRUE(m_modified);
    // Starts from the file again, as the 天井 change was not saved. Row 4 trades places with the
    // last one, so U5 is found at index 5.
    Run({4}, {DuctClick(sysids::kDown)});
    EXPECT_EQ(m_rows[5], L"U5/角ダクト/高圧/GI/2400/0/0/自階");
    EXPECT_TRUE(m_modified);
}

TEST_F(DuctDialogTest, ADoubleClickAddsAMaterialTheListLacks)
{
    // ZINC has no file under 高圧, and the three values 1234, 上階 and ZINC differ from what the
    // inputs show at opening, so they can only come from the row.
    WriteBytes(ProjectFile(),
               "[PROJECT]\r\nNAME=S\r\n[DUCT-001]\r\nUSED=給気\r\nKIND=角ダクト\r\n"
               "MAT1=高圧\r\nMAT2=ZINC\r\nHEIGHT=1234\r\nCARDINAL=上階\r\n");
    host::StringList materials;
    std::wstring shown;
    std::wstring fitting;
    std::wstring base;
    Run({0}, {}, [&](CDuctDlg& dialog) {
        (void)host::Send(dialog.Handle(), UM_LIST_DBLCLK);
        materials = Items(dialog.Combo(dids::kMaterial));
        shown = dialog.Combo(dids::kMaterial).Handle().Text();
        fitting = dialog.Combo(sysids::kFitting).Handle().Text();
        base = dialog.Combo(sysids::kBase).Handle().Text();
    });
    // The row's material joins the folder's two instead of being dropped, so a row whose part has
    // gone can still be shown and edited.
    EXPECT_EQ(materials, (host::StringList{L"GI", L"SUS", L"ZINC"}));
    EXPECT_EQ(shown, L"ZINC");
    EXPECT_EQ(fitting, L"1234");
    EXPECT_EQ(base, L"上階");
}

TEST_F(DuctDialogTest, ClosingWithYesAndNoProjectNameWritesNothing)
{
    const std::string before = ReadBytes(ProjectFile());
    // The hook runs once the dialog waits for input and must be set before RunModal, which does
    // not return until the dialog closes. The add makes a change, so that closing asks the
    // question.
    host::SetModalDialogWaitHook([](host::Dialog& dialog) {
        (void)host::Send(dialog.Item(sysids::kName), host::msg::kSetText, 0,
                         host::LParamFromPointer(L""));
        (void)host::Send(dialog.Handle(), host::msg::kCommand,
                         host::MakeWParam(sysids::kAdd, host::notify::kButtonClicked));
        host::InputQueue::Get().Push(DuctClick(host::kIdCancel));
        host::InputQueue::Get().Push(host::MessageBoxAnswer{host::kIdYes});
        // The hook takes itself out, or the next wait would add a row and queue the same answers
        // again.
        host::SetModalDialogWaitHook({});
    });
    CDuctDlg dialog(StoreText(), L"S");
    (void)dialog.RunModal();
    EXPECT_EQ(ReadBytes(ProjectFile()), before);
    // The question is the only box: after Yes the dialog closes without a message about the name
    // or a saved notice.
    EXPECT_EQ(Boxes(), std::vector<std::wstring>{L"データが変更されています。保存しますか？"});
}

TEST_F(DuctDialogTest, RvmByLayerIsWritten256AndReadBackAsByLayer)
{
    UseRvm();
    // The second row gets the height 100 because its colour alone would not make it a different
    // row, and the add would be refused.
    Run({}, {DuctClick(dids::kColour), host::ColorAnswer{256}, DuctClick(sysids::kAdd),
             DuctClick(dids::kColour), host::ColorAnswer{3}, DuctSet(sysids::kFitting, L"100"),
             DuctClick(sysids::kAdd), DuctClick(sysids::kSave)});
    const fs::path file = System() / "Custom" / "S" / "RVM.prj";
    const std::string text = ReadBytes(file);
    EXPECT_NE(text.find("[DUCT-001]"), std::string::npos);
    EXPECT_NE(text.find("COLORNUMBER=256"), std::string::npos) << text;
    // The line end is part of the search, so a longer number beginning with 3 would not match.
    EXPECT_NE(text.find("COLORNUMBER=3\r\n"), std::string::npos) << text;
    // Every row keeps a colour entry, ByLayer's in the window colour, so entries follow rows.
    std::vector<host::Rgb> backs;
    // A second dialog reads the saved file back, so this checks the reading and not what the first
    // dialog still held.
    Run({}, {}, [&](CDuctDlg& dialog) {
        for (int row = 0; row < dialog.List().Count(); ++row) {
            std::vector<int> entries;
            EXPECT_EQ(dialog.List().FindCellColors(row, 5, entries), 1) << row;
            // Starts from a colour no row has. GetCellBackColor leaves the value alone when there
            // is no entry, so a missing one would show up in the comparison.
            host::Rgb back{1, 2, 3};
            dialog.List().GetCellBackColor(row, 5, back);
            backs.push_back(back);
        }
    });
    EXPECT_EQ(backs,
              (std::vector<host::Rgb>{{255, 255, 255}, kxproject::PrjDlg_ColourFromIndex(L"3")}));
    ASSERT_EQ(m_rows.size(), 2u);
    // A ByLayer row names its colour in the cell, while a numbered colour leaves the text empty
    // and shows only as the cell's back colour.
    EXPECT_EQ(m_rows[0], L"給気/角ダクト/低圧/GI/SA/ByLayer/DSA/0/0/0/自階");
    EXPECT_EQ(m_rows[1], L"給気/角ダクト/低圧/GI/SA//DSA/100/0/0/自階");
}

TEST_F(DuctDialogTest, EachFailureIsNamedOnce)
{
    // A case has up to three steps: prepare changes the files before the dialog is built, before
    // changes the open dialog, and then the actions are queued. Empty steps are skipped.
    struct Case {
        const char* what;
        std::function<void()> prepare;
        std::vector<host::InputEvent> actions;
        std::function<void(CDuctDlg&)> before;
        const wchar_t* message;
    };
    // Makes the step that empties one combo, both its choices and its shown text. The id is
    // captured by value because the inner function is called after the outer one has returned.
    const auto empty = [](int id) {
        return [id](CDuctDlg& dialog) {
            dialog.Combo(id).ResetContent();
            (void)dialog.Combo(id).Handle().SetText(L"");
        };
    };
    const Case cases[] = {
        {"no duct kinds",
         [&] { fs::remove_all(Parts()); },
         {},
         {},
         L"ダクト種別が取得出来ません。"},
        {"no uses",
         [&] { fs::remove_all(Parts() / fs::u8path("経路/ダクト/角ダクト/給気")); },
         {},
         {},
         L"用途が取得出来ません。"},
        {"no types",
         [&] {
             // The use's folder is removed and made again empty, so the use is still found and the
             // lack of types is the first thing to fail.
             fs::remove_all(Parts() / fs::u8path("経路/ダクト/角ダクト/給気"));
             fs::create_directories(Parts() / fs::u8path("経路/ダクト/角ダクト/給気"));
         },
         {},
         {},
         L"タイプが取得出来ません。"},
        {"no use", {}, {DuctClick(sysids::kAdd)}, empty(dids::kUse), L"用途が入力されていません。"},
        {"no kind",
         {},
         {DuctClick(sysids::kAdd)},
         empty(dids::kKind),
         L"管種が入力されていません。"},
        {"no type",
         {},
         {DuctClick(sysids::kAdd)},
         empty(dids::kType),
         L"タイプが入力されていません。"},
        {"no material",
         {},
         {DuctClick(sysids::kAdd)},
         empty(dids::kMaterial),
         L"材質が入力されていません。"},
        {"the same row",
         {},
         {DuctSet(dids::kType, L"高圧"), DuctSet(sysids::kFitting, L"2400"),
          DuctSet(dids::kUse, L"給気"), DuctClick(sysids::kAdd), DuctClick(sysids::kAdd)},
         {},
         L"同一情報が存在します。"},
        {"saved", {}, {DuctClick(sysids::kSave)}, {}, L"データを保存しました。"},
        {"no RVM.ini",
         [&] {
             // UseRvm has to come first: it switches the parts to the RVM form and writes the very
             // file that is then removed.
             UseRvm();
             fs::remove(System() / "Custom" / "RVM.ini");
         },
         {},
         {},
         L"系統名が取得出来ません。"},
        {"no layers",
         [&] {
             // The file has system names but no layer section, so the dialog gets past the check
             // for names and stops at the layers.
             UseParts("RVM");
             WriteBytes(System() / "Custom" / "RVM.ini", "[系統]\r\n項目数=1\r\n系統名1=SA\r\n");
         },
         {},
         {},
         L"レイヤが取得出来ません。"},
        {"no system name",
         [&] { UseRvm(); },
         {DuctClick(sysids::kAdd)},
         empty(dids::kSystemName),
         L"系統名が入力されていません。"},
        {"no layer",
         [&] { UseRvm(); },
         {DuctClick(sysids::kAdd)},
         empty(dids::kLayer),
         L"レイヤが入力されていません。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // All cases share one test, so the fixture is rebuilt by hand for each; otherwise a folder
        // deleted for one case would be missing in the next. The preparation works on the new
        // folders and so comes after.
        TearDown();
        SetUp();
        if (c.prepare)
            c.prepare();
        bool first = true;
        // Called each time the dialog waits. The first call queues the case's actions and returns
        // so that they are worked off; the next one closes the dialog. A case without actions goes
        // on to the closing at once.
        host::SetModalDialogWaitHook([&](host::Dialog& dialog) {
            auto& duct = static_cast<CDuctDlg&>(dialog);
            if (first) {
                first = false;
                if (c.before)
                    c.before(duct);
                for (const auto& action : c.actions)
                    host::InputQueue::Get().Push(action);
                if (!c.actions.empty())
                    return;
            }
            host::InputQueue::Get().Push(DuctClick(host::kIdCancel));
            // Closing asks about saving only when something changed, so the No is queued only then
            // and is not left over in the input queue.
            if (duct.Modified())
                host::InputQueue::Get().Push(host::MessageBoxAnswer{host::kIdNo});
        });
        CDuctDlg dialog(m_store, L"S");
        (void)dialog.RunModal();
        // The hook refers to locals of this pass, so it is removed before they go out of scope.
        host::SetModalDialogWaitHook({});
        // Failures also picks up the notice of a successful save, but not the question asked on
        // closing, so one message is expected in each case.
        EXPECT_EQ(Failures(), std::vector<std::wstring>{c.message});
    }
}

TEST_F(DuctDialogTest, ASaveWritesTheRowsAndTellsTheMainPlugIn)
{
    auto recorder = host::LoadModule(KX_MAIN_RECORDER_PATH);
    ASSERT_TRUE(recorder) << host::ToUtf8(recorder.error().message);
    using LinesFn = std::vector<std::wstring>* (*)();
    // The recorder takes the main plug-in's place and notes what it is told. The vector belongs to
    // the module, so it must be read before the module is unloaded, and it is cleared of lines
    // from earlier use.
    std::vector<std::wstring>* told = host::FindExportAs<LinesFn>(*recorder, "MainRecorderLines")();
    told->clear();
    host::Database& db = *host::WorkingDatabase();
    host::ObjectId block;
    {
        // The inner scope lets go of the block table, which is open for writing, before the next
        // object is opened; the model space below is handled in the same way.
        auto blocks = db.OpenForWrite<host::BlockTable>(db.BlockTableId());
        block = blocks->Add(std::make_unique<host::BlockRecord>(L"KX_WAKU")).value();
    }
    auto reference = std::make_unique<host::BlockReference>();
    ASSERT_EQ(reference->SetBlockRecordId(block), host::Status::Ok);
    host::ObjectId frame;
    {
        auto space = db.OpenForWrite<host::BlockRecord>(db.ModelSpaceId());
        frame = space->AppendEntity(std::move(reference)).value();
    }
    // The two strings make the block reference a drawing frame that belongs to project S. They are
    // written after the frame is in the model space, since they are addressed by its object id.
    ASSERT_TRUE(kxaddin::WriteXDataStrings(frame, {L"A3"}, kxproject::kFrameApp));
    ASSERT_TRUE(kxaddin::WriteXDataStrings(frame, {L"S|0|0"}, kxproject::kProjectApp));

    // Deleting all rows first leaves a single row to save, so the file must lose its six old
    // sections as well as gain the new one.
    Run({}, {DuctClick(sysids::kDeleteAll), DuctClick(sysids::kAdd), DuctClick(sysids::kSave)});
    EXPECT_FALSE(m_modified);
    EXPECT_EQ(Boxes(), std::vector<std::wstring>{L"データを保存しました。"});
    // One line is expected, with the project's name, so a save tells the plug-in exactly once.
    EXPECT_EQ(*told, std::vector<std::wstring>{L"project:S"});
    const std::string text = ReadBytes(ProjectFile());
    EXPECT_NE(text.find("[DUCT-001]\r\nUSED=給気\r\nKIND=角ダクト\r\nMAT1=低圧\r\nMAT2=GI\r\n"
                        "HEIGHT=0\r\nHEIGHT-2=0\r\nHEIGHT-3=0\r\nCARDINAL=自階\r\n"),
              std::string::npos)
        << text;
    EXPECT_EQ(text.find("[DUCT-002]"), std::string::npos);
    (void)host::UnloadModule(*recorder);
}

}  // namespace

namespace {

TEST_F(DuctDialogTest, AFailedSaveSaysSoAndKeepsTheChangedFlag)
{
    // A folder where the project file should be: the new file cannot take its place.
    fs::remove(ProjectFile());
    // Run opens the dialog on this folder all the same, so the add works and only the save fails.
    fs::create_directories(ProjectFile());
    Run({}, {DuctClick(sysids::kAdd), DuctClick(sysids::kSave)});
    // The flag has to survive the failure, because closing asks about unsaved rows only while it
    // is set.
    EXPECT_TRUE(m_modified);
    const std::vector<std::wstring> failures = Failures();
    ASSERT_EQ(failures.size(), 2u);
    // Only the beginning is compared, since the text after the bracket belongs to the particular
    // error. The writer's message comes first, then the dialog's own.
    EXPECT_EQ(failures[0].rfind(L"ファイル書込みエラー(", 0), 0u);  // the writer's own message
    EXPECT_EQ(failures[1], L"データの保存に失敗しました。");
    EXPECT_TRUE(fs::is_directory(ProjectFile()));
}

}  // namespace
