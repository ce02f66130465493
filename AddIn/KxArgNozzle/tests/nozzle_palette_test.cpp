// KX_ARG_NOZZLE and its nozzle list dialog on settings and files of the case's own: the refusals
// without nozzle folder or B sizes (also with the palette hidden), a second run that leaves the
// palette as it is, the initial and saved rows, the cell checks at the end of an in-place edit,
// the deletion order, "配置"'s checks and hand-over, the size list, and the dialog's picture.
#include "AddIn/KxArgNozzle/app/nozzle_palette.h"

#include "AddIn/KxArgNozzle/app/nozzle_settings.h"
#include "AddIn/KxArgNozzle/app/nozzle_work.h"
#include "AddIn/KxArgNozzle/records/last_values_file.h"
#include "AddIn/KxArgNozzle/ui/arg_nozzle_dlg.h"
#include "AddIn/KxArgNozzle/ui/nozzle_combo.h"

#include "host/base/modules.h"
#include "host/base/paths.h"
#include "host/base/process_state.h"
#include "host/base/text.h"
#include "host/editor/command_line.h"
#include "host/editor/document_manager.h"
#include "host/ui/combo_box.h"
#include "host/ui/list_view.h"
#include "host/ui/pump.h"
#include "host/ui/transcript.h"
#include "host/ui/window_render.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;
using kxnozzle::NozzleRow;

using SetRequestFn = void (*)(const wchar_t* number);
using ClearsFn = int (*)();
using SetPipeSystemsFn = void (*)(const std::vector<std::wstring>* systems);

// Kept with the line breaks it is printed with; the search in the transcript trims them.
constexpr wchar_t kNoBSizes[] = L"\nＢサイズ.csvからデータを読み込めませんでした。\n";

// Builds a small installation for each test: a System folder with B sizes and specs, a Parts
// folder with one nozzle kind and standard, settings that point to them, and a module that answers
// for the main program. Tests change files or settings first and then call Open, since the dialog
// takes its rows and equipment number when it is made.
class NozzlePalette : public ::testing::Test {
protected:
    void SetUp() override
    {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        m_folder = fs::path(KX_TEST_OUTPUT_DIR) / info->test_suite_name() / info->name();
        // Saved rows or part files from an earlier run would otherwise turn up in the dialog's
        // lists.
        fs::remove_all(m_folder);
        fs::create_directories(m_folder / "System" / "スペック");
        fs::create_directories(m_folder / "Parts" / "ノズル" / "フランジ" / "JIS10K");
        fs::create_directories(m_folder / "Parts" / "配管" / "ノズル");
        host::SetHostRoot(m_folder);
        host::DocumentManager::Get().CloseAll();
        ASSERT_TRUE(host::DocumentManager::Get().New());
        // Each line gives a size and its B size. These two lines are the two entries that the test
        // of the second run counts.
        Write(m_folder / "System" / "Ｂサイズ.csv", "15x15|1/2\r\n50x50|2\r\n");
        // The index line carries the path and the beginning of the part file names, "配管/ノズル/NZ-".
        // The size list test creates its files to match it.
        Write(m_folder / "Parts" / "ノズル" / "フランジ" / "JIS10K" / "ノズル.csv",
              "ノズル||SDNM|配管/ノズル/NZ-|0|0|1|1|\r\n");
        const std::wstring root = host::PathToText(m_folder) + L"\\";
        kxnozzle::NozzleSettings& settings = kxnozzle::Settings();
        // The settings are shared by the whole process, so values from another test are wiped
        // before the new ones go in.
        settings = {};
        settings.routePartsIndex = root + L"Parts\\";
        settings.nozzlePartsIndex = L"ノズル\\";
        settings.specFolder = root + L"System\\スペック";
        // One empty row unless a test sets another number before Open.
        settings.initialRows = 1;
        settings.lastValuesFile = root + L"System\\ノズル前回値.dat";
        settings.bSizeFile = root + L"System\\Ｂサイズ.csv";
        host::Transcript::Get().Clear();
        // The module supplies the pending equipment request and the project's pipe systems, so it
        // has to be loaded before a test runs the command.
        auto stub = host::LoadModule(KX_MAIN_STUB_PATH);
        ASSERT_TRUE(stub);
        m_stub = *stub;
    }
    void TearDown() override
    {
        // The handle is still empty when SetUp stopped before loading the module.
        if (m_stub)
            (void)host::UnloadModule(m_stub);
        // The palette goes first, while the working data, the settings and the document are still
        // there.
        kxnozzle::DestroyNozzlePalette();
        kxnozzle::Work() = {};
        kxnozzle::ForgetSettings();
        host::DocumentManager::Get().CloseAll();
        host::ResetProcessState();
    }
    static void Write(const fs::path& file, const std::string& text)
    {
        // Binary mode keeps "\r\n" as written where text mode would expand the line feed again.
        // The temporary stream closes at the end of the statement, so the file is complete before
        // anything reads it.
        std::ofstream(file, std::ios::binary) << text;
    }
    CArgNozzleDlg& Open()
    {
        kxnozzle::ArgNozzleCommand();
        CArgNozzleDlg* dialog = kxnozzle::NozzleDialog();
        // ASSERT needs a function that returns void, so a missing dialog is reported with EXPECT
        // here.
        EXPECT_NE(dialog, nullptr);
        return *dialog;
    }
    static std::vector<std::wstring> Boxes()
    {
        std::vector<std::wstring> texts;
        for (const auto& box : host::Transcript::Get().MessageBoxes())
            texts.push_back(box.text);
        // Reading also empties the transcript, so each call returns the boxes shown since the
        // previous one. Other texts in the transcript are lost with it.
        host::Transcript::Get().Clear();
        return texts;
    }
    // Writes the cells directly, without the edit box and therefore without the checks at the end
    // of an edit. Cells beyond the given ones keep their text.
    static void SetRow(CArgNozzleDlg& dialog, int row, const std::vector<std::wstring>& cells)
    {
        for (std::size_t c = 0; c < cells.size(); ++c)
            ASSERT_TRUE(dialog.List().SetItemText(row, static_cast<int>(c), cells[c]));
    }
    // Types text into the cell's edit box and ends the edit by giving the focus to the list.
    static void EditCell(CArgNozzleDlg& dialog, int row, int column, const std::wstring& text)
    {
        const host::WindowHandle editor = dialog.OpenEditor(row, column);
        ASSERT_FALSE(editor.IsNull());
        ASSERT_TRUE(editor.SetText(text));
        (void)dialog.List().Handle().TakeFocus();
        // The edit ends through window messages, so they have to be worked off before a test looks
        // at the cell or the boxes.
        host::PumpUntilIdle();
    }

    void SetRequest(const wchar_t* number) const
    {
        // The function types declared above must match the module's exports, because a lookup by
        // name cannot check the signature.
        host::FindExportAs<SetRequestFn>(m_stub, "MainStubSetRequest")(number);
    }
    int Clears() const { return host::FindExportAs<ClearsFn>(m_stub, "MainStubClears")(); }
    void SetPipeSystems(const std::vector<std::wstring>& systems) const
    {
        host::FindExportAs<SetPipeSystemsFn>(m_stub, "MainStubSetPipeSystems")(&systems);
    }

    fs::path m_folder;
    host::ModuleHandle m_stub;
};

TEST_F(NozzlePalette, WithoutANozzleFolderNothingIsShown)
{
    // SetUp filled the setting, so this missing folder is the one thing that differs from a run
    // that succeeds.
    kxnozzle::Settings().nozzlePartsIndex.clear();
    kxnozzle::ArgNozzleCommand();
    EXPECT_EQ(kxnozzle::NozzleDialog(), nullptr);
    EXPECT_NE(host::Transcript::Get().Text().find(L"ノズル部品ディレクトリが見つかりません。"),
              std::wstring::npos);
}

TEST_F(NozzlePalette, AnUnreadableBSizeFileShowsNothingEvenWhenThePaletteWasHidden)
{
    kxnozzle::Settings().bSizeFile = host::PathToText(m_folder / "missing.csv");
    kxnozzle::ArgNozzleCommand();
    EXPECT_EQ(kxnozzle::NozzleDialog(), nullptr);
    EXPECT_NE(host::Transcript::Get().Text().find(host::Trim(kNoBSizes)), std::wstring::npos);

    kxnozzle::Settings().bSizeFile = host::PathToText(m_folder / "System" / "Ｂサイズ.csv");
    // The earlier refusal leaves nothing behind that blocks a later run: with the file back, the
    // palette is made.
    CArgNozzleDlg& dialog = Open();
    ASSERT_TRUE(kxnozzle::IsNozzlePaletteShown());
    dialog.HidePalette();
    ASSERT_FALSE(kxnozzle::IsNozzlePaletteShown());
    // The palette still exists but is hidden. Showing it again without reading the sizes first
    // would miss that the file is gone.
    fs::remove(m_folder / "System" / "Ｂサイズ.csv");
    kxnozzle::ArgNozzleCommand();
    EXPECT_FALSE(kxnozzle::IsNozzlePaletteShown());
    // The failed read also empties the table; the sizes of the earlier run are not kept.
    EXPECT_TRUE(kxnozzle::Work().bSizes.empty());
}

TEST_F(NozzlePalette, ASecondRunReReadsTheTablesAndLeavesThePaletteAsItIs)
{
    CArgNozzleDlg& dialog = Open();
    EXPECT_EQ(kxnozzle::Work().bSizes.size(), 2u);
    // A mark that is saved nowhere. It survives the second run only if the dialog is neither made
    // again nor filled again.
    SetRow(dialog, 0, {L"N9"});
    Write(m_folder / "System" / "Ｂサイズ.csv", "15x15|1/2\r\n20x20|3/4\r\n50x50|2\r\n");
    kxnozzle::ArgNozzleCommand();
    EXPECT_EQ(kxnozzle::NozzleDialog(), &dialog);
    // The third size was added while the palette was open, so the command must have read the file
    // anew.
    EXPECT_EQ(kxnozzle::Work().bSizes.size(), 3u);
    EXPECT_EQ(dialog.List().ItemText(0, 0), L"N9");

    dialog.HidePalette();
    kxnozzle::ArgNozzleCommand();
    EXPECT_TRUE(kxnozzle::IsNozzlePaletteShown());
    // Showing the hidden palette adds no rows; with one initial row, another filling would have
    // given two.
    EXPECT_EQ(dialog.List().Count(), 1);
}

TEST_F(NozzlePalette, TheSavedRowsComeFirstAndTheInitialEmptyRowsFollow)
{
    const std::vector<NozzleRow> saved = {
        {L"N1", L"フランジ", L"JIS10K", L"50", L"150", L"0", kxnozzle::kViewSide, L"1200", L"STD",
         L"0"},
        {L"N2", L"フランジ", L"JIS10K", L"15", L"100", L"90", kxnozzle::kViewTop, L"", L"STD",
         L"0"},
    };
    // The setting is written with backslashes, so the path is normalised before the file is made.
    // A return value of 1 means that the rows were written.
    ASSERT_EQ(kxnozzle::WriteLastValues(host::NormalizePath(kxnozzle::Settings().lastValuesFile),
                                        L"T-1", saved),
              1);
    kxnozzle::Settings().initialRows = 3;
    CArgNozzleDlg& dialog = Open();
    // Two saved rows and three initial ones.
    ASSERT_EQ(dialog.List().Count(), 5);
    EXPECT_EQ(dialog.EquipmentNumber(), L"T-1");
    EXPECT_EQ(dialog.List().ItemText(0, 0), L"N1");
    // The view is stored as a code but shown as text: "U" for the top view and an empty cell for
    // the side view.
    EXPECT_EQ(dialog.List().ItemText(1, 6), L"U");
    EXPECT_EQ(dialog.List().ItemText(0, 6), L"");
    for (int row = 2; row < 5; ++row)
        EXPECT_EQ(dialog.List().ItemText(row, 0), L"");
}

TEST_F(NozzlePalette, WithoutASystemFolderTheListIsEmptyAndAnySpecIsRefused)
{
    // Replaces what SetUp had set. The nozzle folder and the B size file are given back below, as
    // the command refuses to open the palette without them.
    kxnozzle::Settings() = kxnozzle::ReadNozzleSettings(L"");
    kxnozzle::Settings().nozzlePartsIndex = L"ノズル\\";
    kxnozzle::Settings().bSizeFile = host::PathToText(m_folder / "System" / "Ｂサイズ.csv");
    CArgNozzleDlg& dialog = Open();
    EXPECT_EQ(dialog.List().Count(), 0);
    // The dialog starts without rows here, so one is added for the cell editor and for "配置".
    dialog.AddRow();
    const host::WindowHandle kinds = dialog.OpenEditor(0, 1);
    ASSERT_FALSE(kinds.IsNull());
    // FromHandle returns the base window. The cast relies on the editor of column 1 being a combo
    // box.
    EXPECT_EQ(static_cast<host::ComboBox*>(host::Window::FromHandle(kinds))->Count(), 0);
    (void)dialog.List().Handle().TakeFocus();
    host::PumpUntilIdle();
    (void)dialog.Item(kxnozzle::dlg::kEquipmentNumber).SetText(L"T-1");
    SetRow(dialog, 0,
           {L"N1", L"フランジ", L"JIS10K", L"50", L"150", L"0", L"", L"0", L"STD", L"0"});
    // The row itself is complete; it fails because there is no list of specs to find "STD" in.
    dialog.Place();
    EXPECT_EQ(Boxes(), std::vector<std::wstring>{L"スペックで不正な項目があります。"});
    // A refused placement leaves nothing waiting to be placed.
    EXPECT_TRUE(kxnozzle::Work().pendingRows.empty());
}

TEST_F(NozzlePalette, ACellEditEndsWithTheNumberTestOfItsColumn)
{
    struct Case {
        int column;
        const wchar_t* typed;
        const wchar_t* refusal;  // null: the text stands
    };
    const Case cases[] = {
        {4, L"0.5", L"数値以外の文字列が入力されています。"},
        {4, L"-5", L"数値以外の文字列が入力されています。"},
        {4, L".5", L"入力データは不正です。"},
        {4, L"5.", L"入力データは不正です。"},
        {4, L"0", nullptr},
        {7, L"-5", nullptr},
        {5, L"359.9", nullptr},
        {5, L"360", L"角度の範囲は、0°～ 360°です。"},
        {5, L"365", L"角度の範囲は、0°～ 360°です。"},
        {0, L"abc", nullptr},
    };
    CArgNozzleDlg& dialog = Open();
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.typed));
        // The cell starts from "12" in each case, so a refused edit can be seen to bring the old
        // text back, whatever the case before left there.
        ASSERT_TRUE(dialog.List().SetItemText(0, c.column, L"12"));
        // Drops the boxes of the previous case.
        Boxes();
        EditCell(dialog, 0, c.column, c.typed);
        const std::vector<std::wstring> boxes = Boxes();
        if (c.refusal == nullptr) {
            EXPECT_TRUE(boxes.empty());
            EXPECT_EQ(dialog.List().ItemText(0, c.column), c.typed);
        } else {
            EXPECT_EQ(boxes, std::vector<std::wstring>{c.refusal});
            EXPECT_EQ(dialog.List().ItemText(0, c.column), L"12");
        }
    }
}

TEST_F(NozzlePalette, SelectedRowsAreDeletedFromTheHighestNumberDown)
{
    kxnozzle::Settings().initialRows = 12;
    CArgNozzleDlg& dialog = Open();
    // Each row carries its original number, so the texts left afterwards show which rows went.
    for (int row = 0; row < 12; ++row)
        SetRow(dialog, row, {L"R" + std::to_wstring(row)});
    (void)dialog.List().SetItemState(-1, 0, host::kListStateSelected);
    (void)dialog.List().SetItemState(2, host::kListStateSelected, host::kListStateSelected);
    (void)dialog.List().SetItemState(10, host::kListStateSelected, host::kListStateSelected);
    dialog.DeleteSelectedRows();
    // Rows 2 and 10 are gone from twelve. R3 moves up one place to index 2, and R11 moves up two
    // to index 9.
    ASSERT_EQ(dialog.List().Count(), 10);
    // Row 2 first would have taken row 11 in place of row 10.
    EXPECT_EQ(dialog.List().ItemText(2, 0), L"R3");
    EXPECT_EQ(dialog.List().ItemText(9, 0), L"R11");
}

TEST_F(NozzlePalette, PlaceChecksTheRowsAndHandsOverThoseWithANumber)
{
    // The file alone does not make "STD" valid: the project must name the system too, and it does
    // not until SetPipeSystems below.
    Write(m_folder / "System" / "スペック" / "STD.spec", "");
    kxnozzle::Settings().initialRows = 3;
    CArgNozzleDlg& dialog = Open();
    (void)dialog.Item(kxnozzle::dlg::kEquipmentNumber).SetText(L"");
    dialog.Place();
    EXPECT_EQ(Boxes(), std::vector<std::wstring>{L"機器番号が入力されていません。"});

    (void)dialog.Item(kxnozzle::dlg::kEquipmentNumber).SetText(L"T-1");
    SetRow(dialog, 0, {L"", L"フランジ", L"JIS10K", L"50", L"150", L"0", L"", L"0", L"STD", L"0"});
    dialog.Place();
    EXPECT_EQ(Boxes(), std::vector<std::wstring>{L"未入力項目があります。"});

    // Only the view empty passes; the empty row 1 is skipped; a spec of no project system is
    // refused.
    SetRow(dialog, 0,
           {L"N1", L"フランジ", L"JIS10K", L"50", L"150", L"0", L"", L"0", L"STD", L"0"});
    // Row 1 stays empty between the two filled rows, so the hand-over has to pass over a gap and
    // not just stop at the first empty row.
    SetRow(dialog, 2,
           {L"N2", L"フランジ", L"JIS10K", L"15", L"100", L"90", L"U", L"0", L"STD", L"5"});
    dialog.Place();
    EXPECT_EQ(Boxes(), std::vector<std::wstring>{L"スペックで不正な項目があります。"});
    SetPipeSystems({L"CW", L"STD"});
    // The same rows now pass in the same dialog, so the project's systems are looked up at each
    // placement and not kept from the opening.
    dialog.Place();
    EXPECT_TRUE(Boxes().empty());
    ASSERT_EQ(kxnozzle::Work().pendingRows.size(), 2u);
    EXPECT_EQ(kxnozzle::Work().equipmentNumber, L"T-1");
    EXPECT_EQ(kxnozzle::Work().pendingRows[0].viewCode, kxnozzle::kViewSide);
    EXPECT_EQ(kxnozzle::Work().pendingRows[1].viewCode, kxnozzle::kViewTop);
    // The offset 5 was typed in list row 2, which is the second row handed over: the order is kept
    // and the gap closed.
    EXPECT_EQ(kxnozzle::Work().pendingRows[1].offset, L"5");
}

TEST_F(NozzlePalette, TheSizeListOffersTheStandardsSizesAsNumbers)
{
    // Both endings, dxf and kxf, give a size. 50 is missing from the expected list although a file
    // of that size exists, since its name ends in 05 and not in 01.
    for (const char* name :
         {"NZ-15x15-01.dxf", "NZ-100x100-01.dxf", "NZ-20x20-01.kxf", "NZ-50x50-05.dxf"})
        Write(m_folder / "Parts" / "配管" / "ノズル" / name, "");
    CArgNozzleDlg& dialog = Open();
    // The kind and the standard decide which sizes are offered, so they must be in the row before
    // the size editor opens.
    SetRow(dialog, 0, {L"", L"フランジ", L"JIS10K", L"20"});
    const host::WindowHandle sizes = dialog.OpenEditor(0, 3);
    ASSERT_FALSE(sizes.IsNull());
    const auto* combo = static_cast<host::ComboBox*>(host::Window::FromHandle(sizes));
    ASSERT_EQ(combo->Count(), 3);
    EXPECT_EQ(combo->ItemText(0), L"15");
    EXPECT_EQ(combo->ItemText(1), L"20");
    EXPECT_EQ(combo->ItemText(2), L"100");
    // The list opens on the size already in the cell: 20 is the second of 15, 20 and 100.
    EXPECT_EQ(combo->Selection(), 1);
    (void)dialog.List().Handle().TakeFocus();
    host::PumpUntilIdle();
    // Leaving the list without a choice keeps the cell's text.
    EXPECT_EQ(dialog.List().ItemText(0, 3), L"20");

    // The kinds' list drops down wider than its cell, as wide as its widest name needs.
    fs::create_directories(m_folder / "Parts" / "ノズル" / "サニタリーフェルール継手");
    const host::WindowHandle kinds = dialog.OpenEditor(0, 1);
    ASSERT_FALSE(kinds.IsNull());
    auto* kindBox = static_cast<CNozzleComboInListView*>(host::Window::FromHandle(kinds));
    // The kind's folder was created after the dialog opened, and it is still listed: the names are
    // read when the editor opens.
    ASSERT_EQ(kindBox->Count(), 2);
    EXPECT_EQ(kindBox->ItemText(0), L"サニタリーフェルール継手");
    kindBox->ShowDropDown(true);
    EXPECT_EQ(kindBox->DroppedWidth(), kindBox->DropDownWidth());
    EXPECT_GT(kindBox->DroppedWidth(), dialog.List().ColumnWidth(1));
    (void)dialog.List().Handle().TakeFocus();
    host::PumpUntilIdle();
}

TEST_F(NozzlePalette, APendingRequestGivesTheEquipmentNumberOnceAndIsCleared)
{
    // The request has to be waiting before the palette is made, because that is when it is taken.
    SetRequest(L"E-7");
    CArgNozzleDlg& dialog = Open();
    EXPECT_EQ(dialog.EquipmentNumber(), L"E-7");
    EXPECT_EQ(Clears(), 1);
    (void)dialog.Item(kxnozzle::dlg::kEquipmentNumber).SetText(L"E-8");
    // The request was used up by the first run, so this one leaves the number typed in the
    // meantime and clears nothing more.
    kxnozzle::ArgNozzleCommand();
    EXPECT_EQ(dialog.EquipmentNumber(), L"E-8");
    EXPECT_EQ(Clears(), 1);

    // A palette made again without a request keeps the saved number.
    kxnozzle::DestroyNozzlePalette();
    // Written after the palette is gone, so that the new one finds T-1 in the file when it is
    // made.
    ASSERT_EQ(kxnozzle::WriteLastValues(host::NormalizePath(kxnozzle::Settings().lastValuesFile),
                                        L"T-1", {}),
              1);
    EXPECT_EQ(Open().EquipmentNumber(), L"T-1");
    EXPECT_EQ(Clears(), 1);
}

TEST_F(NozzlePalette, TheSpecListOffersTheProjectSystemsWithASpecFile)
{
    Write(m_folder / "System" / "スペック" / "STD.spec", "");
    SetPipeSystems({L"CW", L"STD", L"std"});
    CArgNozzleDlg& dialog = Open();
    const host::WindowHandle specs = dialog.OpenEditor(0, kxnozzle::column::kSpec);
    ASSERT_FALSE(specs.IsNull());
    const auto* combo = static_cast<host::ComboBox*>(host::Window::FromHandle(specs));
    // CW is a project system without a spec file and drops out, and "std" does not appear beside
    // "STD".
    ASSERT_EQ(combo->Count(), 1);
    EXPECT_EQ(combo->ItemText(0), L"STD");
    (void)dialog.List().Handle().TakeFocus();
    host::PumpUntilIdle();
}

TEST_F(NozzlePalette, TheDialogShowsItsColumnsAndRows)
{
    const std::vector<NozzleRow> saved = {
        {L"N1", L"フランジ", L"JIS10K", L"50", L"150", L"0", kxnozzle::kViewSide, L"1200", L"STD",
         L"0"},
        {L"N2", L"フランジ", L"JIS10K", L"15", L"100", L"90", kxnozzle::kViewTop, L"", L"STD",
         L"0"},
    };
    ASSERT_EQ(kxnozzle::WriteLastValues(host::NormalizePath(kxnozzle::Settings().lastValuesFile),
                                        L"T-1", saved),
              1);
    CArgNozzleDlg& dialog = Open();
    // Stored beside the tests' own folders and not in one of them, so emptying those in SetUp does
    // not remove it.
    const fs::path png = fs::path(KX_TEST_OUTPUT_DIR) / "nozzle_list_dialog.png";
    ASSERT_EQ(host::RenderWindowToPng(dialog.Handle(), host::PathToText(png)), host::Status::Ok);
    // The size shows that a picture was written; what it shows is not compared here.
    EXPECT_GT(fs::file_size(png), 1000u);
}

}  // namespace
