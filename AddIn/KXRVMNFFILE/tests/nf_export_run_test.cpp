// The export run from the dialog's category to the converted files: the sample duct drawing opened
// as a document, its line files written into the NF folder equal to their goldens and converted
// in line order; a drawing without the category, a missing converter, the file prefix of saved,
// unsaved and oddly named drawings, and the message of every result code.
#include "AddIn/KXRVMNFFILE/run/nf_export_run.h"

#include "AddIn/KXRVMNFFILE/dialog/nf_export_dialog.h"
#include "AddIn/KXRVMNFFILE/records/nf_system_names.h"
#include "AddIn/KXRVMNFFILE/run/nf_converter_run.h"
#include "AddIn/KXRVMNFFILE/run/nf_folder.h"
#include "AddIn/KXRVMNFFILE/run/nf_result_messages.h"
#include "AddIn/KXRVMNFFILE/services/nf_shared_texts.h"
#include "AddIn/KXRVMNFFILE/tests/nf_main_plugin_fixture.h"

#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/editor/redraw.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"
#include "host/ui/transcript.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace nf_export_run_test {

namespace fs = std::filesystem;

// Read in binary, so that line ends count in the comparison with a golden. A file that cannot be
// opened gives an empty string, just as an empty file does.
std::string Bytes(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// Splits at line feeds only, so a carriage return would stay at the end of its line. A missing
// file gives no lines, which is why the tests assert the count before they index.
std::vector<std::string> Lines(const fs::path& file)
{
    std::vector<std::string> lines;
    std::ifstream in(file, std::ios::binary);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// Twelve texts for fields 1 to 12, in field order, which are the fields the duct category shows.
const wchar_t* const kHeaderItems[] = {L"MODEL1",    L"DWG-0001", L"A",  L"YAMADA",
                                       L"20240401",  L"20240402", L"1",  L"PLANTABBR",
                                       L"SUBMODEL1", L"PL",       L"BL", L"2F"};

class NfExportRun : public nf_test::NfMainPlugInFixture {
protected:
    void TearDown() override
    {
        // The dialog is destroyed before the documents are closed, and both before the base
        // fixture goes.
        m_dialog.reset();
        host::DocumentManager::Get().CloseAll();
        NfMainPlugInFixture::TearDown();
    }
    // Opens a copy of the sample drawing as the current document, saved under name.
    void OpenCopy(const char* sample, const std::string& name)
    {
        // The name given to the copy matters, since the file prefix is taken from the drawing's
        // name. It may hold folders, which are created below.
        const fs::path copy = Folder() / name;
        fs::create_directories(copy.parent_path());
        // The copy throws when the target exists, so a test needs a different name for each call.
        fs::copy_file(fs::path(KX_SAMPLE_DATA_DIR) / "Drawings" / sample, copy);
        auto opened = host::DocumentManager::Get().Open(copy);
        ASSERT_TRUE(opened);
        ASSERT_EQ(host::DocumentManager::Get().SetCurrent(**opened), host::Status::Ok);
    }
    CKXNFDlg& Dialog(int kind, std::vector<std::wstring> items = {std::begin(kHeaderItems),
                                                                  std::end(kHeaderItems)})
    {
        // In a loop the new dialog is constructed before the assignment destroys the previous one,
        // and the reference returned for that one is then dangling.
        m_dialog = std::make_unique<CKXNFDlg>();
        m_dialog->SetKind(kind);
        EXPECT_TRUE(m_dialog->CreateModeless());
        int n = 0;
        // Items go in from field 1 on; fields past the end of the list keep what the dialog
        // loaded.
        for (const std::wstring& item : items)
            EXPECT_TRUE(m_dialog->Item(kxrvmnf::export_dialog::kFirstEdit + n++).SetText(item));
        EXPECT_TRUE(m_dialog->Item(kxrvmnf::export_dialog::kTolerance).SetText(L"25"));
        // NfExport_Run is called without the output button in several tests, so the fields are
        // taken here by hand after the last text is set.
        EXPECT_TRUE(m_dialog->TakeFields());
        kxrvmnf::Shared().systemFolder = host::PathToText(SystemFolder());
        return *m_dialog;
    }
    fs::path Nf() const { return SystemFolder() / "Custom" / "NFFILE"; }
    void InstallConverter()
    {
        fs::create_directories(Nf());
        // Throws if the converter is already there, so it is called at most once in a test.
        fs::copy_file(KX_NF_CONVERTER_STUB, Nf() / "Adds01.exe");
    }
    std::vector<std::string> NfFiles() const
    {
        std::vector<std::string> names;
        if (fs::exists(Nf()))
            for (const auto& entry : fs::directory_iterator(Nf()))
                names.push_back(entry.path().filename().string());
        // A directory is listed in no fixed order, so the names are sorted before tests compare
        // whole lists. A missing folder counts as an empty one.
        std::sort(names.begin(), names.end());
        return names;
    }

    std::unique_ptr<CKXNFDlg> m_dialog;
};

TEST_F(NfExportRun, DuctLinesAreWrittenAsTheirGoldensAndConvertedInLineOrder)
{
    OpenCopy("nf_duct_lines.dxf", "nf_duct.dxf");
    CKXNFDlg& dialog = Dialog(1);
    InstallConverter();
    ASSERT_EQ(kxrvmnf::NfExport_Run(dialog), 0);
    for (const char* line : {"D-1 -001", "D-1 -002"}) {
        SCOPED_TRACE(line);
        const std::string file = std::string("nf_duct_") + line + ".csv";
        EXPECT_EQ(Bytes(Nf() / file), Bytes(fs::path(KX_TEST_DATA_DIR) /
                                            (std::string("nf_duct_") + line + ".golden")));
        EXPECT_EQ(Bytes(Nf() / ("[Convert]" + file)), "[Convert]" + file + "\n");
    }
    const std::vector<std::string> calls = Lines(Nf() / "converter_calls.txt");
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0], "DUCT\t" + (Nf() / "nf_duct_D-1 -001.csv").string() + "\t" +
                            (Nf() / "[Convert]nf_duct_D-1 -001.csv").string());
    EXPECT_TRUE(calls[1].starts_with("DUCT\t" + (Nf() / "nf_duct_D-1 -002.csv").string()));
}

TEST_F(NfExportRun, AMissingNfFolderIsCreatedAndWithoutConverterTheFilesStay)
{
    OpenCopy("nf_duct_lines.dxf", "nf_duct.dxf");
    CKXNFDlg& dialog = Dialog(1);
    // Makes sure that the folder found afterwards was created by the run and not by opening the
    // dialog.
    ASSERT_FALSE(fs::exists(Nf()));
    EXPECT_EQ(kxrvmnf::NfExport_Run(dialog), -5);
    // The result -5 comes after the writing: both line files stay in the folder although nothing
    // could convert them.
    EXPECT_EQ(NfFiles(), (std::vector<std::string>{"nf_duct_D-1 -001.csv", "nf_duct_D-1 -002.csv"}));
}

TEST_F(NfExportRun, ADrawingWithoutTheCategoryGivesMinusOneAndNoFile)
{
    OpenCopy("nf_duct_lines.dxf", "nf_duct.dxf");
    InstallConverter();
    // Every category but ducts, since the sample holds ducts alone.
    for (int kind : {2, 4, 5, 6, 7, 8, 9}) {
        SCOPED_TRACE(kind);
        EXPECT_EQ(kxrvmnf::NfExport_Run(Dialog(kind)), -1);
        // The converter being the only entry also rules out a call list, so it was not started
        // either.
        EXPECT_EQ(NfFiles(), std::vector<std::string>{"Adds01.exe"});
    }
}

TEST_F(NfExportRun, ASupportOrStandFileWithoutTextsIsNeitherWrittenNorNamed)
{
    fs::create_directories(Nf());
    const std::wstring folder = host::PathToText(Nf());
    for (const wchar_t* part : {L"SUPT", L"GDAI"}) {
        SCOPED_TRACE(host::ToUtf8(part));
        host::StringList names;
        // An empty list of texts counts as success, and names stays empty. The names are what the
        // converter step works from, so a file named without being written would make that step
        // fail.
        EXPECT_TRUE(kxrvmnf::NfExport_WriteOneFile(folder, L"P", part, {}, names));
        EXPECT_TRUE(names.empty());
        EXPECT_TRUE(NfFiles().empty());
        // Nothing named: the converter has no file to run on, and the run succeeds.
        EXPECT_TRUE(kxrvmnf::RunNfConverter(part == std::wstring(L"SUPT") ? 2 : 9, names));
        EXPECT_FALSE(fs::exists(Nf() / "converter_calls.txt"));
        // With texts the file is written and named.
        EXPECT_TRUE(kxrvmnf::NfExport_WriteOneFile(folder, L"P", part, {L"LINE"}, names));
        const std::string file = "P_" + host::ToUtf8(part) + ".csv";
        EXPECT_EQ(names, host::StringList{host::FromUtf8(file)});
        // One text gives one line, with no header or blank line added.
        EXPECT_EQ(Lines(Nf() / file).size(), 1u);
        // The next part starts by expecting an empty folder, so the file of this one has to go.
        fs::remove(Nf() / file);
    }
}

TEST_F(NfExportRun, TheFilePrefixIsTheDrawingNameKeptInsideTheFolder)
{
    struct Case {
        const char* saved;  // null: a new drawing never saved
        const wchar_t* prefix;
    };
    // Folders and the extension drop out, a colon becomes an underscore, and a name that begins
    // with dots leaves an empty prefix. For "sub/B 2.dxf" that gives "B 2", with the space kept.
    const Case cases[] = {
        {nullptr, L"NFFile"},
        {"A1.dxf", L"A1"},
        {"sub/B 2.dxf", L"B 2"},
        {"x\\..\\y.dxf", L"y"},  // "\\" ends a folder as "/" does
        {"..a.dxf", L""},
        {"c:d.dxf", L"c_d"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.saved != nullptr ? c.saved : "new");
        // Closes the drawing of the case before, so that the current document can only be the one
        // this case opens.
        host::DocumentManager::Get().CloseAll();
        if (c.saved == nullptr) {
            auto made = host::DocumentManager::Get().New();
            ASSERT_TRUE(made);
            ASSERT_EQ(host::DocumentManager::Get().SetCurrent(**made), host::Status::Ok);
        } else {
            OpenCopy("nf_duct_lines.dxf", std::string("prefix/") + c.saved);
        }
        // A value that no case expects, so a prefix left untouched would fail even where an empty
        // one is right.
        std::wstring prefix = L"?";
        NfExport_FilePrefix(prefix);
        EXPECT_EQ(prefix, c.prefix);
        const fs::path file = Nf() / host::ToPath(prefix + L"_KANN.csv");
        // A separator left in the prefix would move the file into another folder, and its parent
        // would then differ from the NF folder.
        EXPECT_EQ(file.parent_path(), Nf());
    }
}

TEST_F(NfExportRun, TheOutputButtonSavesTheValuesSilentlyThenShowsTheSuccess)
{
    OpenCopy("nf_duct_lines.dxf", "nf_duct.dxf");
    CKXNFDlg& dialog = Dialog(1);
    InstallConverter();
    // The count of boxes below must cover the button press alone.
    host::Transcript::Get().Clear();
    (void)host::Send(dialog.Handle(), host::msg::kCommand,
                     host::MakeWParam(kxrvmnf::export_dialog::kOutput, host::notify::kButtonClicked));
    const auto& boxes = host::Transcript::Get().MessageBoxes();
    // Exactly one box: the values are saved on this path too, but without the message that the
    // save button shows.
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, L"NFファイルを出力し、コンバートしました。");
    EXPECT_EQ(boxes[0].icon, host::MessageBoxIcon::Information);
    const fs::path values = host::NormalizePath(dialog.PreviousValuesFile());
    // The default "?" tells a missing key from one with an empty value. Fields 13 to 18 were never
    // filled and must still have their keys.
    for (int n = 1; n <= 18; ++n)
        EXPECT_TRUE(host::ReadProfileString(values, L"ＮＦファイル", L"ダクト項目" + std::to_wstring(n),
                                            L"?") != L"?")
            << n;
    EXPECT_EQ(host::ReadProfileString(values, L"ＮＦファイル", L"ダクト項目1", L""), L"MODEL1");
}

TEST_F(NfExportRun, AFailedRunShowsItsWarningAndSavesNothing)
{
    OpenCopy("nf_duct_lines.dxf", "nf_duct.dxf");
    CKXNFDlg& dialog = Dialog(5);  // no penetration in the drawing
    host::Transcript::Get().Clear();
    (void)host::Send(dialog.Handle(), host::msg::kCommand,
                     host::MakeWParam(kxrvmnf::export_dialog::kOutput, host::notify::kButtonClicked));
    const auto& boxes = host::Transcript::Get().MessageBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, L"処理対象の要素が図面内にありません。");
    EXPECT_EQ(boxes[0].icon, host::MessageBoxIcon::Warning);
    // The values are saved only once a run has succeeded, so a failed first run leaves no file
    // behind.
    EXPECT_FALSE(fs::exists(host::NormalizePath(dialog.PreviousValuesFile())));
}

TEST_F(NfExportRun, ADuplicatedLineNumberHighlightsOnlyTheEntitiesOfTheReturnedCode)
{
    // The line fixtures drawing has two lone ducts numbered 7.
    OpenCopy("nf_duct_line_fixtures.dxf", "nf_duct.dxf");
    CKXNFDlg& dialog = Dialog(1);
    host::Transcript::Get().Clear();
    (void)host::Send(dialog.Handle(), host::msg::kCommand,
                     host::MakeWParam(kxrvmnf::export_dialog::kOutput, host::notify::kButtonClicked));
    const auto& boxes = host::Transcript::Get().MessageBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    // The refusal names the parts of the lines that carry the number.
    EXPECT_TRUE(boxes[0].text.starts_with(
        L"ﾗｲﾝ番号 [7] が重複しているため、出力できませんでした。\n対象の要素: "))
        << host::ToUtf8(boxes[0].text);
    int duplicated = 0;
    // The list may hold problems of several codes, while the highlight belongs only to those of
    // the code the run returned, here -6.
    for (const NfProblem& problem : dialog.Problems()) {
        EXPECT_EQ(host::IsHighlighted(problem.entity), problem.code == -6) << problem.code;
        duplicated += problem.code == -6 ? 1 : 0;
    }
    // Without this count the loop would also pass on an empty list. Two ducts share the number 7,
    // so at least two entities are expected.
    EXPECT_GE(duplicated, 2);
    // Two lines with the same number refuse the whole export, so no line file is written, not even
    // for the lines that are in order.
    EXPECT_TRUE(NfFiles().empty());
}

TEST_F(NfExportRun, EachMiscCategoryWritesItsOneFileAndConvertsItWithItsKeyword)
{
    const std::vector<std::wstring> items(16, L"X1");  // enough header items for every category
    struct Case {
        int kind;
        const char* file;
        const char* keyword;
    };
    const Case cases[] = {
        {2, "nf_misc_SUPT.csv", "SUPT"}, {4, "nf_misc_UMEK.csv", "UMEK"},
        {5, "nf_misc_KANN.csv", "KANN"}, {6, "nf_misc_TURI.csv", "TURI"},
        {7, "nf_misc_KIKI.csv", "KIKI"}, {8, "nf_misc_KEIS.csv", "KEIS"},
        {9, "nf_misc_GDAI.csv", "GDAI"},
    };
    OpenCopy("nf_misc.dxf", "nf_misc.dxf");
    InstallConverter();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        fs::remove(Nf() / "converter_calls.txt");
        // A new dialog is made for each category over the same open drawing, and each run must
        // find its own elements in it.
        ASSERT_EQ(kxrvmnf::NfExport_Run(Dialog(c.kind, items)), 0);
        EXPECT_TRUE(fs::exists(Nf() / c.file));
        const std::vector<std::string> calls = Lines(Nf() / "converter_calls.txt");
        ASSERT_EQ(calls.size(), 1u);
        // The keyword equals the last part of the file name in each of these categories, and the
        // target is the source name with [Convert] in front, in the same folder.
        EXPECT_EQ(calls[0], std::string(c.keyword) + "\t" + (Nf() / c.file).string() + "\t" +
                                (Nf() / ("[Convert]" + std::string(c.file))).string());
    }
}

TEST(NfResultMessages, EveryCodeShowsItsMessage)
{
    struct Case {
        int code, category;
        const wchar_t* message;
        bool highlights;
    };
    // The message of -8 depends on the category: at most 3 digits for category 1, at most 4 for
    // category 3, exactly 3 for category 8, and the general error text for category 7. A code
    // without a text of its own, such as -99, gets the general one too.
    const Case cases[] = {
        {0, 1, L"NFファイルを出力し、コンバートしました。", false},
        {-1, 1, L"処理対象の要素が図面内にありません。", false},
        {-2, 1, L"ｴﾗｰが発生したため、出力できませんでした。", false},
        {-3, 1, L"ｴﾗｰが発生したため、出力できませんでした。", false},
        {-4, 1, L"出力ﾌﾟﾛｸﾞﾗﾑにてｴﾗｰが発生しました。", false},
        {-5, 1, L"NFファイルは出力しましたが、コンバートに失敗しました。", false},
        {-6, 1, L"ﾗｲﾝ番号 [7] が重複しているため、出力できませんでした。", true},
        {-7, 1, L"ｴﾗｰが発生したため、出力できませんでした。", false},
        {-8, 1, L"ﾗｲﾝ番号が未設定、あるいは4桁以上です。\n3桁以内のﾗｲﾝ番号を設定してください。", true},
        {-8, 3, L"ﾗｲﾝ番号が未設定、あるいは5桁以上です。\n4桁以内のﾗｲﾝ番号を設定してください。", true},
        {-8, 7, L"ｴﾗｰが発生したため、出力できませんでした。", true},
        {-8, 8, L"計装品番号が不正です。\n3桁の計装品番号を設定してください。", true},
        {-9, 2, L"系統名が未設定かの要素があるか、\n設定した系統名が系統テーブルにありません。\n系統名を確認してください。", true},
        {-10, 3, L"内部マクロ番号の取得に失敗しました。\n属性、テーブルを再度確認してください。", true},
        {-11, 5, L"干渉除外に登録されているオブジェクト数が10以上か、\nオブジェクト名が不正です。\n\n干渉除外の登録内容を再度確認してください。", true},
        {-12, 8, L"建屋フロア/フロアコード、機器名コード、\n計装種別が不正です。設定した属性を再度確認してください。", true},
        {-13, 7, L"ストラクチャタイプコード、もしくは機器ナンバー等が不正です。\n設定した属性を再度確認してください。", true},
        {-14, 1, L"処理できる系統数の最大( 3002 )を超えました。", false},
        {-99, 1, L"ｴﾗｰが発生したため、出力できませんでした。", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.code) + " in category " + std::to_string(c.category));
        // The 7 is the line number to name. It appears in the text of -6 and leaves the other
        // messages unchanged.
        EXPECT_EQ(kxrvmnf::ResultMessage(c.code, c.category, 7), c.message);
        EXPECT_EQ(kxrvmnf::HighlightsProblems(c.code), c.highlights);
        // Code -6 is the one exception: its entities are highlighted like the others, but they do
        // not count as elements left out. For -8 both are true, and for -14 both are false.
        EXPECT_EQ(kxrvmnf::LeavesElementsOut(c.code), c.highlights && c.code != -6);
        EXPECT_EQ(kxrvmnf::RefusesOverElements(c.code), c.highlights);
    }
}

}  // namespace nf_export_run_test
