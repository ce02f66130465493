// The exchange's runs on files of the test's own: the pair check, a single import with its
// overwrite question, and both batches through their file list, confirmation and overwrite
// dialogs, answered from the input queue as a user answers them.
#include "AddIn/KXCeq/drive/conversion_drivers.h"
#include "AddIn/KXCeq/tests/ceq_test_support.h"
#include "AddIn/KXCeq/ui/ceq_dialog.h"
#include "AddIn/KXCeq/ui/file_list_dialog.h"
#include "AddIn/KXCeq/ui/small_dialogs.h"

#include "host/base/tests/test_files.h"
#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/dxf/dxf_file.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/ui/combo_box.h"
#include "host/ui/input_queue.h"
#include "host/ui/list_view.h"
#include "host/ui/transcript.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <regex>
#include <sstream>

namespace {

namespace fs = std::filesystem;

// A DXF cut off in its header: the host cannot read it. Its first line is no group code, so the
// audit of the drawings the tests leave passes it over as no drawing.
constexpr const char* kDamagedBatchDxf = "SECTION\n  2\nHEADER\n  9\n$ACADVER\n";
using host::InputQueue;
using host::UiAction;
using host::UiVerb;

std::string Bytes(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

class ExchangeRuns : public kxceq_test::CeqFixture {
protected:
    void SetUp() override
    {
        CeqFixture::SetUp();
        host::DocumentManager::Get().CloseAll();
        ASSERT_TRUE(host::DocumentManager::Get().New());
        InputQueue::Get().Clear();
        host::Transcript::Get().Clear();
        work = root / "work";
        fs::create_directories(work);
    }
    void TearDown() override
    {
        InputQueue::Get().Clear();
        host::DocumentManager::Get().CloseAll();
        CeqFixture::TearDown();
    }
    // The sample pair as our host writes its DXF, under the base name in folder.
    void SamplePair(const fs::path& folder, const std::string& base)
    {
        fs::create_directories(folder);
        auto read = host::dxf::Read(fs::path(KX_SAMPLE_DATA_DIR) / "Drawings" / "ceq" / "plan.dxf");
        ASSERT_TRUE(read);
        host::dxf::WriteOptions options;
        options.version = L"AC1018";
        ASSERT_TRUE(host::dxf::Write(read.value().db, folder / (base + ".dxf"), options));
        fs::copy_file(fs::path(KX_SAMPLE_DATA_DIR) / "Drawings" / "ceq" / "plan.ceq",
                      folder / (base + ".ceq"), fs::copy_options::overwrite_existing);
    }
    static void Queue(host::InputEvent event) { InputQueue::Get().Push(std::move(event)); }
    static void Click(int dialog, int control)
    {
        Queue(UiAction{.windowId = dialog, .controlId = control, .verb = UiVerb::Click});
    }
    static void Answer(int id) { Queue(host::MessageBoxAnswer{id}); }
    // The file list searching folder, then 一括変換 and the confirmation's OK.
    static void ListAndConvertAll(const fs::path& folder, int confirm)
    {
        Queue(UiAction{.windowId = kxceq::file_list_ids::kDialog,
                       .controlId = kxceq::file_list_ids::kSearchFolder,
                       .verb = UiVerb::Set,
                       .value = host::PathToText(folder)});
        Click(kxceq::file_list_ids::kDialog, kxceq::file_list_ids::kSearch);
        Click(kxceq::file_list_ids::kDialog, kxceq::file_list_ids::kConvertAll);
        Click(confirm, host::kIdOk);
    }
    std::vector<std::wstring> BoxTexts() const
    {
        std::vector<std::wstring> texts;
        for (const auto& box : host::Transcript::Get().MessageBoxes())
            texts.push_back(box.text);
        return texts;
    }
    std::wstring Text(const char* name) const { return host::PathToText(work / name); }

    fs::path work;
};

TEST_F(ExchangeRuns, ThePairCheckFindsThePartnerOrSaysWhichFileIsMissing)
{
    std::ofstream(work / "a.ceq") << "x";
    std::ofstream(work / "b.dxf") << "x";
    std::ofstream(work / "c.ceq") << "x";
    std::ofstream(work / "c.DXF") << "x";
    const struct {
        const char* file;
        int result;
        const wchar_t* message;  // the start of the box's text; null: no box
        host::MessageBoxIcon icon;
        const char* pathAfter;
    } cases[] = {
        {"a.ceq", -1, L"DXFファイル（", host::MessageBoxIcon::Error, "a.ceq"},
        {"b.dxf", 1, L"属性ファイル（", host::MessageBoxIcon::Warning, "b.dxf"},
        {"c.ceq", 0, nullptr, host::MessageBoxIcon::None, "c.dxf"},
        {"c.txt", -1, nullptr, host::MessageBoxIcon::None, "c.txt"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        host::Transcript::Get().Clear();
        std::wstring path = Text(c.file);
        std::wstring ceq;
        EXPECT_EQ(kxceq::CheckFilePair(path, ceq), c.result);
        EXPECT_EQ(path, Text(c.pathAfter));
        const auto& boxes = host::Transcript::Get().MessageBoxes();
        if (c.message == nullptr) {
            EXPECT_TRUE(boxes.empty());
            continue;
        }
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_TRUE(boxes[0].text.starts_with(c.message)) << host::ToUtf8(boxes[0].text);
        EXPECT_TRUE(boxes[0].text.ends_with(L"）が存在しない!"));
        EXPECT_EQ(boxes[0].icon, c.icon);
    }
}

TEST_F(ExchangeRuns, ACeqWithoutItsDxfImportsNothing)
{
    std::ofstream(work / "a.ceq") << "x";
    state.BatchDirection = 4;
    EXPECT_EQ(kxceq::ImportPair(state, Text("a.ceq")), -1);
    EXPECT_EQ(BoxTexts(), std::vector<std::wstring>{L"DXFファイル（" + Text("a.dxf") + L"）が存在しない!"});
    EXPECT_EQ(std::distance(fs::directory_iterator(work), {}), 1) << "nothing written";
}

TEST_F(ExchangeRuns, ASingleImportAsksBeforeReplacingAndKeepsTheOldDrawingAsBackup)
{
    SamplePair(work, "plan");
    const std::string before = Bytes(work / "plan.dxf");
    state.BatchDirection = 4;
    // Our host writes plan.dwg as plan.dxf, which exists: No writes nothing.
    Answer(host::kIdNo);
    EXPECT_EQ(kxceq::ImportPair(state, Text("plan.ceq")), 1);
    EXPECT_EQ(Bytes(work / "plan.dxf"), before);
    EXPECT_FALSE(fs::exists(work / "planbak.dxf"));
    EXPECT_FALSE(fs::exists(work / "plan.bak"));
    ASSERT_EQ(BoxTexts().size(), 1u);
    EXPECT_EQ(BoxTexts()[0], Text("plan.dxf") + L"既に存在します。上書きしますか。");

    Answer(host::kIdYes);
    ASSERT_EQ(kxceq::ImportPair(state, Text("plan.ceq")), 0);
    EXPECT_EQ(Bytes(work / "plan.bak"), before) << "the old drawing kept";
    const std::string imported = Bytes(work / "plan.dxf");
    EXPECT_NE(imported.find("KX_ELEMENT"), std::string::npos);
    EXPECT_NE(imported.find("KX_DUCTPARA"), std::string::npos);
    for (const auto& entry : fs::directory_iterator(work))
        EXPECT_EQ(entry.path().filename().string().find("bak."), std::string::npos)
            << entry.path() << ": the copies are deleted";
    // The imported drawing is the current document.
    const host::Document* current = host::DocumentManager::Get().Current();
    ASSERT_NE(current, nullptr);
    EXPECT_TRUE(current->FileName().ends_with(L"plan.dxf")) << host::ToUtf8(current->FileName());
    EXPECT_EQ(state.currentDxfPath, Text("plan.dwg"));
}

TEST_F(ExchangeRuns, ADxfWithoutItsCeqIsImportedPlainAfterTheWarning)
{
    SamplePair(work, "plain");
    fs::remove(work / "plain.ceq");
    state.BatchDirection = 4;
    Answer(host::kIdOk);   // the attribute warning
    Answer(host::kIdYes);  // replacing plain.dxf
    ASSERT_EQ(kxceq::ImportPair(state, Text("plain.dxf")), 0);
    ASSERT_EQ(BoxTexts().size(), 2u);
    EXPECT_EQ(BoxTexts()[0], L"属性ファイル（" + Text("plain.ceq") + L"）が存在しない!");
    EXPECT_EQ(Bytes(work / "plain.dxf").find("KX_ELEMENT"), std::string::npos) << "no attributes";
    EXPECT_TRUE(fs::exists(work / "plain.bak"));
}

// Three CEQ files: a and b whole pairs, c with a damaged DXF. The batch import asks for each
// existing drawing; b is answered No, so it is not counted; c fails.
TEST_F(ExchangeRuns, ABatchImportCountsTheFilesItRanAndNamesTheFailedOne)
{
    const fs::path batch = work / "batch";
    SamplePair(batch, "a");
    SamplePair(batch, "b");
    SamplePair(batch, "c");
    std::ofstream(batch / "c.dxf") << kDamagedBatchDxf;
    ListAndConvertAll(batch, kxceq::dialog_ids::kImportConfirm);
    Click(kxceq::dialog_ids::kOverwrite, host::kIdOk);                  // a: はい
    Click(kxceq::dialog_ids::kOverwrite, kxceq::dialog_ids::kOverwriteNo);  // b: いいえ
    Click(kxceq::dialog_ids::kOverwrite, host::kIdOk);                  // c: はい
    EXPECT_EQ(kxceq::RunBatchCeqToDwg(state, nullptr), 0);
    EXPECT_TRUE(InputQueue::Get().IsEmpty()) << "every answer taken";
    EXPECT_NE(Bytes(batch / "a.dxf").find("KX_ELEMENT"), std::string::npos);
    EXPECT_EQ(Bytes(batch / "b.dxf").find("KX_ELEMENT"), std::string::npos) << "skipped";
    const auto texts = BoxTexts();
    ASSERT_GE(texts.size(), 2u);
    EXPECT_TRUE(texts[texts.size() - 3].starts_with(L"DXFファイルの読み込みが失敗。"));
    EXPECT_EQ(texts[texts.size() - 2], host::PathToText(batch) + L"\\c.ceqの変換が失敗しました!");
    EXPECT_EQ(texts.back(), L"変換したいファイルは：2 \nその中で、失敗は：1");
}

// An empty or cut-short CEQ file in a batch is a failed file, named with its reason, and its
// pair is left as it was.
TEST_F(ExchangeRuns, ABatchImportCountsADamagedCeqFileFailed)
{
    const std::string plan = Bytes(fs::path(KX_SAMPLE_DATA_DIR) / "Drawings" / "ceq" / "plan.ceq");
    struct Case {
        const char* what;
        std::string ceq;
        const wchar_t* reason;
    };
    const Case cases[] = {
        {"empty", "", L"要素がありません"},
        {"cut at half", plan.substr(0, plan.size() / 2), L"の途中でファイルが終わっています"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        const fs::path batch = work / "damaged";
        SamplePair(batch, "a");
        SamplePair(batch, "b");
        std::ofstream(batch / "b.ceq", std::ios::binary) << c.ceq;
        const std::string dxf = Bytes(batch / "b.dxf");
        ListAndConvertAll(batch, kxceq::dialog_ids::kImportConfirm);
        Click(kxceq::dialog_ids::kOverwrite, host::kIdOk);  // a: はい
        Click(kxceq::dialog_ids::kOverwrite, host::kIdOk);  // b: はい
        EXPECT_EQ(kxceq::RunBatchCeqToDwg(state, nullptr), 0);
        EXPECT_NE(Bytes(batch / "a.dxf").find("KX_ELEMENT"), std::string::npos);
        EXPECT_EQ(Bytes(batch / "b.dxf"), dxf);
        const auto texts = BoxTexts();
        ASSERT_GE(texts.size(), 3u);
        EXPECT_NE(texts[texts.size() - 3].find(L"b.ceq\n"), std::wstring::npos)
            << host::ToUtf8(texts[texts.size() - 3]);
        EXPECT_NE(texts[texts.size() - 3].find(c.reason), std::wstring::npos)
            << host::ToUtf8(texts[texts.size() - 3]);
        EXPECT_EQ(texts[texts.size() - 2],
                  host::PathToText(batch) + L"\\b.ceqの変換が失敗しました!");
        EXPECT_EQ(texts.back(), L"変換したいファイルは：2 \nその中で、失敗は：1");
    }
}

// Three drawings for the batch export: x1 and x2 of the sample plan, x3 damaged; each target DXF
// is the drawing's own DXF beside it, so each is asked for. x2 answered No still counts.
TEST_F(ExchangeRuns, ABatchExportCountsEveryListedFile)
{
    const fs::path batch = work / "dwg";
    for (const char* base : {"x1", "x2", "x3"}) {
        SamplePair(batch, base);
        fs::remove(batch / (std::string(base) + ".ceq"));
        std::ofstream(batch / (std::string(base) + (base[1] == '2' ? ".Dwg" : ".dwg"))) << "";
    }
    std::ofstream(batch / "x3.dxf") << kDamagedBatchDxf;
    ListAndConvertAll(batch, kxceq::dialog_ids::kExportConfirm);
    Click(kxceq::dialog_ids::kOverwrite, host::kIdOk);
    Click(kxceq::dialog_ids::kOverwrite, kxceq::dialog_ids::kOverwriteNo);
    Click(kxceq::dialog_ids::kOverwrite, host::kIdOk);
    EXPECT_EQ(kxceq::RunBatchDwgToCeq(state, nullptr), 0);
    EXPECT_TRUE(InputQueue::Get().IsEmpty());
    EXPECT_TRUE(fs::exists(batch / "x1.ceq"));
    EXPECT_FALSE(fs::exists(batch / "x2.ceq")) << "answered No";
    EXPECT_FALSE(fs::exists(batch / "x3.ceq"));
    const auto texts = BoxTexts();
    ASSERT_GE(texts.size(), 1u);
    EXPECT_EQ(texts.back(), L"変換したいファイルは：3 \nその中で、失敗は：1");
}

TEST_F(ExchangeRuns, OverwriteAllHoldsForTheRestOfItsRunOnlyAndCancelEndsTheBatchAtOnce)
{
    const fs::path batch = work / "batch";
    SamplePair(batch, "a");
    SamplePair(batch, "b");
    state.BatchFileList = {host::PathToText(batch / "a.ceq"), L"", host::PathToText(batch / "b.ceq")};
    // First run: すべて上書き at a, no question at b.
    Click(kxceq::dialog_ids::kOverwrite, kxceq::dialog_ids::kOverwriteAll);
    EXPECT_EQ(kxceq::ConvertBatchCeqToDwg(state, nullptr), 0);
    EXPECT_TRUE(InputQueue::Get().IsEmpty());
    EXPECT_EQ(state.OverwriteAnswer, 2);
    EXPECT_EQ(BoxTexts().back(), L"CEQ→DWG一括変換処理が正常終了しました");
    EXPECT_NE(Bytes(batch / "b.dxf").find("KX_ELEMENT"), std::string::npos);

    // A later run asks again; Cancel ends it without a summary.
    host::Transcript::Get().Clear();
    Click(kxceq::dialog_ids::kOverwrite, host::kIdCancel);
    EXPECT_EQ(kxceq::ConvertBatchCeqToDwg(state, nullptr), 1);
    EXPECT_TRUE(InputQueue::Get().IsEmpty()) << "the question was shown";
    EXPECT_TRUE(BoxTexts().empty()) << "no summary after Cancel";

    // An empty list ends with the success summary.
    state.BatchFileList.clear();
    EXPECT_EQ(kxceq::ConvertBatchDwgToCeq(state, nullptr), 0);
    EXPECT_EQ(BoxTexts(), std::vector<std::wstring>{L"DWG→CEQ一括変換処理が正常終了しました"});
}

TEST_F(ExchangeRuns, TheSearchListsSubFoldersAfterTheirPlaceAndTakesTheExtensionInAnyCase)
{
    const fs::path top = work / "search";
    fs::create_directories(top / "b_sub");
    for (const char* name : {"a.DWG", "b_sub/c.dwg", "d.Dwg", "e.dxf", "f.ceq", "b_sub/g.CEQ"})
        std::ofstream(top / name) << "";
    const std::wstring folder = host::PathToText(top);
    const std::wstring sub = folder + L"\\b_sub";
    EXPECT_EQ(kxceq::SearchBatchFiles(folder, L"DWG", true),
              (host::StringList{folder + L"\\a.DWG", sub + L"\\c.dwg", folder + L"\\d.Dwg"}));
    EXPECT_EQ(kxceq::SearchBatchFiles(folder + L"\\", L"DWG", false),
              (host::StringList{folder + L"\\a.DWG", folder + L"\\d.Dwg"}))
        << "a folder ended by \\ is not doubled";
    EXPECT_EQ(kxceq::SearchBatchFiles(folder, L"ceq", true),
              (host::StringList{sub + L"\\g.CEQ", folder + L"\\f.ceq"}));
}

// The file list's own messages, each leaving it open; Return does not end it. The version box
// changes the version only when a version is picked.
TEST_F(ExchangeRuns, TheFileListWarnsAndStaysOpenAndReturnDoesNotEndIt)
{
    const fs::path top = work / "list";
    fs::create_directories(top);
    std::ofstream(top / "a.ceq") << "";
    namespace ids = kxceq::file_list_ids;
    state.BatchDirection = 2;
    state.DxfOutVersion = 3;
    const auto set = [](int control, std::wstring text) {
        Queue(UiAction{.windowId = ids::kDialog, .controlId = control, .verb = UiVerb::Set,
                       .value = std::move(text)});
    };
    Click(ids::kDialog, ids::kSearch);  // no folder
    set(ids::kSearchFolder, host::PathToText(top / "none"));
    Click(ids::kDialog, ids::kSearch);
    Click(ids::kDialog, ids::kConvertAll);  // empty list
    Click(ids::kDialog, ids::kConvertSelected);
    Click(ids::kDialog, ids::kRemove);
    set(ids::kSearchFolder, host::PathToText(top));
    Queue(UiAction{.windowId = ids::kDialog, .controlId = ids::kCeqBox, .verb = UiVerb::Check, .value = 0});
    Click(ids::kDialog, ids::kSearch);  // no file type
    Queue(UiAction{.windowId = ids::kDialog, .controlId = ids::kCeqBox, .verb = UiVerb::Check, .value = 1});
    Click(ids::kDialog, ids::kSearch);
    Queue(UiAction{.windowId = ids::kDialog, .controlId = ids::kSaveToFolder, .verb = UiVerb::Check, .value = 1});
    set(ids::kSaveFolder, host::PathToText(top / "nowhere"));
    Click(ids::kDialog, ids::kConvertAll);  // save folder missing
    Queue(host::KeyPress{.virtualKey = 0x0D});
    Click(ids::kDialog, host::kIdCancel);
    kxceq::FileListDialog dialog(state);
    EXPECT_EQ(dialog.RunModal(), host::kIdCancel);
    EXPECT_TRUE(InputQueue::Get().IsEmpty()) << InputQueue::Get().Size() << host::ToUtf8(host::Transcript::Get().Text());
    EXPECT_EQ(BoxTexts(), (std::vector<std::wstring>{
                              L"検索フォルダを指定して下さい。 ", L"検索フォルダが存在しません。 ",
                              L"処理対象のファイルがありません。", L"ファイルが選択されていません。 ",
                              L"ファイルが選択されていません。 ", L"ファイルタイプを指定して下さい。 ",
                              L"保存場所が見つかりません。 "}));
    for (const auto& box : host::Transcript::Get().MessageBoxes())
        EXPECT_EQ(box.icon, host::MessageBoxIcon::Warning);
    EXPECT_EQ(state.BatchFileList, host::StringList{host::PathToText(top) + L"\\a.ceq"});
    EXPECT_EQ(state.DxfOutVersion, 3) << "untouched version box";
}

// 選択変換 of rows 2 and 5 hands over row 5 first; a picked version sets the version.
TEST_F(ExchangeRuns, ConvertingTheSelectionHandsOverTheLastSelectedRowFirst)
{
    const fs::path top = work / "rows";
    fs::create_directories(top);
    for (int n = 0; n < 6; ++n)
        std::ofstream(top / ("f" + std::to_string(n) + ".DWG")) << "";
    namespace ids = kxceq::file_list_ids;
    state.BatchDirection = 1;
    kxceq::FileListDialog dialog(state);
    ASSERT_TRUE(dialog.CreateModeless());
    dialog.Item(ids::kSearchFolder).SetText(host::PathToText(top));
    host::Send(dialog.Handle(), host::msg::kCommand, ids::kSearch);
    ASSERT_EQ(state.BatchFileList.size(), 6u);
    auto* list = dynamic_cast<host::ListView*>(host::Window::FromHandle(dialog.Item(ids::kList)));
    ASSERT_NE(list, nullptr);
    list->SetItemState(2, host::kListStateSelected, host::kListStateSelected);
    list->SetItemState(5, host::kListStateSelected, host::kListStateSelected);
    host::Send(dialog.Item(ids::kVersion), host::msg::kComboSetCurSel, 3);
    host::Send(dialog.Handle(), host::msg::kCommand,
               host::MakeWParam(ids::kVersion, host::notify::kComboSelChange));
    EXPECT_EQ(state.DxfOutVersion, 4);
    Click(kxceq::dialog_ids::kExportConfirm, host::kIdOk);
    host::Send(dialog.Handle(), host::msg::kCommand, ids::kConvertSelected);
    EXPECT_TRUE(InputQueue::Get().IsEmpty());
    const std::wstring folder = host::PathToText(top);
    EXPECT_EQ(state.BatchFileList, (host::StringList{folder + L"\\f5.DWG", folder + L"\\f2.DWG"}));
    EXPECT_EQ(state.BatchSaveToFolder, 0);
    EXPECT_FALSE(dialog.Handle().Exists()) << "ended with OK after the confirmation";
}

}  // namespace

namespace {

// The single export of the sample drawing ceq_src.dxf, read into a side database, as the
// current drawing's database is handed to the driver.
class SingleExport : public ExchangeRuns {
protected:
    void SetUp() override
    {
        ExchangeRuns::SetUp();
        auto read = host::dxf::Read(fs::path(KX_SAMPLE_DATA_DIR) / "Drawings" / "ceq_src.dxf");
        ASSERT_TRUE(read);
        drawing = std::make_unique<host::Database>(std::move(read.value().db));
        state.BatchDirection = 3;
    }
    // The save dialog's answer, then the overwrite question's when one is given.
    int Export(const fs::path& target, int overwriteAnswer = 0)
    {
        InputQueue::Get().Push(host::FileDialogAnswer{{host::PathToText(target)}});
        if (overwriteAnswer != 0)
            Answer(overwriteAnswer);
        return kxceq::ExportCurrentDrawing(state, *drawing, L"C:\\w\\ceq_src.dxf");
    }
    static int Entries(const fs::path& ceq)
    {
        // The id lines: "D" or "P", five digits, "GP" and the stamp.
        std::istringstream lines(Bytes(ceq));
        const std::regex id("^[DP][0-9]{5}GP[0-9]{12}\r?$");
        int count = 0;
        for (std::string line; std::getline(lines, line);)
            count += std::regex_match(line, id) ? 1 : 0;
        return count;
    }
    std::unique_ptr<host::Database> drawing;
};

// The save dialog's R12 file type sets the version list's fourth entry for this export and the
// later ones; the first file type leaves the version as it was.
TEST_F(SingleExport, TheR12FileTypeSetsVersionFourForLaterWrites)
{
    state.DxfOutVersion = 2;
    InputQueue::Get().Push(host::FileDialogAnswer{{host::PathToText(work / "first.dxf")}});
    ASSERT_EQ(kxceq::ExportCurrentDrawing(state, *drawing, L"C:\\w\\ceq_src.dxf"), 0);
    EXPECT_EQ(state.DxfOutVersion, 2);
    InputQueue::Get().Push(host::FileDialogAnswer{{host::PathToText(work / "r12.dxf")}, false, 2});
    ASSERT_EQ(kxceq::ExportCurrentDrawing(state, *drawing, L"C:\\w\\ceq_src.dxf"), 0);
    EXPECT_EQ(state.DxfOutVersion, 4);
    EXPECT_NE(Bytes(work / "r12.dxf").find("AC1009"), std::string::npos) << "written as R12";
    InputQueue::Get().Push(host::FileDialogAnswer{{host::PathToText(work / "later.dxf")}});
    ASSERT_EQ(kxceq::ExportCurrentDrawing(state, *drawing, L"C:\\w\\ceq_src.dxf"), 0);
    EXPECT_EQ(state.DxfOutVersion, 4) << "the choice holds for later writes";
}

TEST_F(SingleExport, ACancelledSaveOrAnOverwriteNoStopsWithResultOneAndNoMessage)
{
    InputQueue::Get().Push(host::FileDialogAnswer{.cancel = true});
    EXPECT_EQ(kxceq::ExportCurrentDrawing(state, *drawing, L"C:\\w\\ceq_src.dxf"), 1);
    EXPECT_TRUE(BoxTexts().empty());
    EXPECT_NE(host::Transcript::Get().Text().find(L"C:\\w\\ceq_src.dxf変換失敗"), std::wstring::npos);

    std::ofstream(work / "taken.ceq") << "old";
    EXPECT_EQ(Export(work / "taken.dxf", host::kIdNo), 1);
    EXPECT_EQ(BoxTexts(), std::vector<std::wstring>{L"ファイル既に存在します。上書きしますか。"});
    EXPECT_EQ(Bytes(work / "taken.ceq"), "old");
    EXPECT_FALSE(fs::exists(work / "taken.dxf"));
}

TEST_F(SingleExport, ATakenBackupNameGivesANumberedTemporaryAndTheFileStaysUntouched)
{
    std::ofstream(work / "pairbak.dxf") << "mine";
    ASSERT_EQ(Export(work / "pair.dxf"), 0);
    EXPECT_EQ(Bytes(work / "pairbak.dxf"), "mine");
    EXPECT_FALSE(fs::exists(work / "pairbak0.dxf")) << "the temporary is deleted";
    EXPECT_TRUE(fs::exists(work / "pair.dxf"));
    EXPECT_EQ(Entries(work / "pair.ceq"), 11);
}

TEST_F(SingleExport, AnUnsavedChangeOfTheDrawingReachesTheExport)
{
    ASSERT_EQ(Export(work / "whole.dxf"), 0);
    ASSERT_EQ(Entries(work / "whole.ceq"), 11);
    // Erase the last part reference, as the user does before exporting without saving.
    auto space = drawing->OpenForRead<host::BlockRecord>(drawing->ModelSpaceId());
    host::ObjectId last;
    for (host::ObjectId id : space->EntityIds()) {
        auto reference = drawing->OpenForRead<host::BlockReference>(id);
        if (reference && !reference->XData(L"KX_LINK").empty())
            last = id;
    }
    space.Close();
    ASSERT_EQ(drawing->OpenForWrite<host::DbObject>(last)->Erase(), host::Status::Ok);
    ASSERT_EQ(Export(work / "changed.dxf"), 0);
    EXPECT_EQ(Entries(work / "changed.ceq"), 10);
}

TEST_F(ExchangeRuns, ExportingADrawingNeverSavedSaysSoAndWritesNothing)
{
    kxceq::CCeqDlg dialog(state, nullptr);
    dialog.OnExport();
    EXPECT_EQ(BoxTexts(), std::vector<std::wstring>{L"図面を保存してから実行して下さい。"});
    EXPECT_EQ(host::Transcript::Get().MessageBoxes()[0].icon, host::MessageBoxIcon::Warning);
    EXPECT_EQ(state.BatchDirection, 3);
    EXPECT_EQ(std::distance(fs::directory_iterator(work), {}), 0);
}

}  // namespace

namespace {

TEST_F(ExchangeRuns, ClosingTheDialogKeepsTheModeAndVersionAndANewOneClearsTheImportOptions)
{
    state.BatchDirection = 2;
    state.DxfOutVersion = 4;
    state.ImportOptionsSet = 1;
    state.PipeOptions[29] = {L"給水"};
    {
        kxceq::CCeqDlg dialog(state, nullptr);
        ASSERT_TRUE(dialog.CreateModeless());
        EXPECT_EQ(state.ImportOptionsSet, 0) << "cleared each time the window is made";
        EXPECT_EQ(state.PipeOptions[29], (host::StringList{L"給水", L"", L""})) << "texts kept";
        EXPECT_EQ(state.RectDuctOptions[0].size(), 4u);
        dialog.End(0);
        EXPECT_FALSE(dialog.Handle().Exists());
    }
    EXPECT_EQ(state.BatchDirection, 2);
    EXPECT_EQ(state.DxfOutVersion, 4);
}

}  // namespace
