// System names of duct elements from their attributes and the project's system table, the NF file
// prefix, the problem codes a run reports and the check of name lists.
#include "AddIn/KXRVMNFFILE/records/nf_system_names.h"

#include "AddIn/KXRVMNFFILE/records/nf_export_data.h"
#include "AddIn/KXRVMNFFILE/records/nf_problems.h"
#include "AddIn/KXRVMNFFILE/services/nf_shared_texts.h"
#include "AddIn/KXRVMNFFILE/tests/nf_main_plugin_fixture.h"

#include "kxcomn/data/data_warnings.h"

#include "host/base/profile.h"
#include "host/base/result.h"
#include "host/editor/data_problems.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string_view>

namespace {

namespace fs = std::filesystem;
using nf_test::NfDrawing;

// Starts each test with a drawing whose frame names project PJ1 and floor 2F, and points the
// shared system folder at the fixture's own, so look-ups read the Custom files that the tests may
// rewrite.
class NfSystemNames : public nf_test::NfMainPlugInFixture {
protected:
    void SetUp() override
    {
        NfMainPlugInFixture::SetUp();
        kxrvmnf::Shared().systemFolder = host::PathToText(SystemFolder());
        drawing.Frame(L"PJ1|現場", L"2F");
    }

    host::ObjectId Duct(const std::vector<std::pair<std::wstring, std::wstring>>& attributes)
    {
        const host::ObjectId duct = drawing.Reference(m_block, {});
        NfDrawing::Attributes(duct, attributes);
        return duct;
    }

    void WriteTable(const std::string& rows)
    {
        // Opening without append empties the file, so each call replaces the whole table. Binary
        // mode keeps \r\n and \n as the test wrote them, and the temporary stream closes the file
        // at the end of the statement, before the next look-up reads it.
        std::ofstream(SystemFolder() / "Custom" / "PJ1" / "系統テーブル.txt", std::ios::binary) << rows;
    }

    host::ObjectId m_block = drawing.Block(L"RT-DUCT", {});
};

TEST_F(NfSystemNames, LineNumbersOfThreeDigitsAtMost)
{
    struct Case { const wchar_t* s037; int result; const wchar_t* line; };
    // S008 is the same in each case, so only S037 decides the result. "7" is padded to "007"; four
    // digits, a sign without digits and an empty text each give -8 and leave the line number
    // empty.
    const Case cases[] = {{L"7", 0, L"007"}, {L"1234", -8, L""}, {L"-", -8, L""}, {L"", -8, L""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.s037));
        NfDuctNames names;
        EXPECT_EQ(NfDuct_ReadNames(Duct({{L"S037", c.s037}, {L"S008", L"SA1"}}), names), c.result);
        EXPECT_EQ(names.lineNumber, c.line);
    }
}

TEST_F(NfSystemNames, SystemLettersFromS031)
{
    struct Case { const wchar_t* s031; const wchar_t* letter; };
    // The special letters need the whole value: "sah" gives X even in small letters and "RAH"
    // gives Y, but "RAH01" falls back to its first letter R. An empty value gives one blank, which
    // keeps the letter's place in the name.
    const Case cases[] = {{L"sah", L"X"}, {L"RAH", L"Y"}, {L"RAH01", L"R"}, {L"EA", L"E"}, {L"", L" "}};
    for (const auto& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.s031));
        NfDuctNames names;
        (void)NfDuct_ReadNames(Duct({{L"S037", L"1"}, {L"S031", c.s031}, {L"S008", L"SA1"}}), names);
        EXPECT_EQ(names.systemLetter, c.letter);
    }
}

TEST_F(NfSystemNames, TheSampleTableGivesPaddedAndCutCodes)
{
    NfDuctNames names;
    const host::ObjectId duct =
        Duct({{L"S037", L"7"}, {L"S031", L"SA"}, {L"S008", L"SA1"}, {L"SFLN", L"2F"}});
    ASSERT_EQ(NfDuct_ReadNames(duct, names), 0);
    EXPECT_EQ(names.systemCode, L"1 ");
    EXPECT_EQ(names.code2, L"AB  ");
    EXPECT_EQ(names.code3, L"CDEF");
    EXPECT_EQ(names.floorCode, L"1");  // 2F is the second floor of PJ1
    kxrvmnf::ExportData().names = {names};
    std::wstring name;
    NfDuct_SystemName(name, 0, 1);
    EXPECT_EQ(name, L"DS1 1007");
    NfDuctNames unknown;
    EXPECT_EQ(NfDuct_ReadNames(Duct({{L"S037", L"7"}, {L"S008", L"XX"}}), unknown), -9);
    EXPECT_EQ(unknown.lineNumber, L"007");  // set before the look-up
}

TEST_F(NfSystemNames, BlankPiecesBecomeDashesInModeOne)
{
    kxrvmnf::ExportData().names = {NfDuctNames{L" ", L"  ", L" ", L"012", L"", L""}};
    std::wstring name;
    // Mode zero has to go first: mode one writes its dashes back into the stored record, as the
    // check of systemCode below shows.
    NfDuct_SystemName(name, 0, 0);
    EXPECT_EQ(name, L"D    012");
    NfDuct_SystemName(name, 0, 1);
    EXPECT_EQ(name, L"D----012");
    EXPECT_EQ(kxrvmnf::ExportData().names[0].systemCode, L"--");
    // An index past the one record clears the text instead of leaving the previous name.
    NfDuct_SystemName(name, 5, 1);
    EXPECT_EQ(name, L"");
}

TEST_F(NfSystemNames, ARowWithAnEmptyColumnCountsOnlyWhenALaterRowCompletesIt)
{
    const host::ObjectId duct = Duct({{L"S008", L"SB1"}});
    std::wstring code2, code3, systemCode;
    WriteTable("SB1|3||X\r\n");
    EXPECT_EQ(NfDuct_LookupSystem(duct, code2, code3, systemCode), -1);
    WriteTable("SB1|3||X\r\nSC1|1\r\nSB1|4|CD|EF\r\n");
    std::vector<std::wstring>& log = nf_test::CapturedLog();
    log.clear();
    host::SetLogSink(&nf_test::CaptureLogLine);
    EXPECT_EQ(NfDuct_LookupSystem(duct, code2, code3, systemCode), 0);
    host::SetLogSink(nullptr);
    EXPECT_EQ(systemCode, L"4 ");
    EXPECT_EQ(code2, L"CD  ");
    // The short row is named with its file and line.
    bool named = false;
    for (const std::wstring& line : log)
        named = named || line.find(L"系統テーブル.txt:2: fewer than 4 fields") != std::wstring::npos;
    EXPECT_TRUE(named);
}

TEST_F(NfSystemNames, ASettingOrTableThatGivesNoSystemTableIsNamed)
{
    const fs::path settings = SystemFolder() / "Custom" / "RVM.ini";
    const fs::path table = SystemFolder() / "Custom" / "PJ1" / "系統テーブル.txt";
    struct Case {
        const char* what;
        const wchar_t* project;  // null: the key removed
        const char* table;       // null: the table removed
        int result;
        const wchar_t* said;  // empty: nothing said
    };
    // The said texts are fragments, looked for anywhere in the message. The last table has all
    // four fields but no line end; it is refused, since CD could be the front part of a longer
    // code such as CDEF.
    const Case cases[] = {
        {"the sample", L"PJ1", "SA1|1|AB|CDEF\n", 0, L""},
        {"no project", nullptr, "SA1|1|AB|CDEF\n", -1, L"RVM.ini: [プロジェクト] カレント: no project set"},
        {"a project above the folder", L"..\\PJ1", "SA1|1|AB|CDEF\n", -1,
         L"RVM.ini: [プロジェクト] カレント: \"..\\PJ1\" is no folder name below Custom"},
        {"an absolute project", L"/PJ1", "SA1|1|AB|CDEF\n", -1,
         L"RVM.ini: [プロジェクト] カレント: \"/PJ1\" is no folder name below Custom"},
        {"no table", L"PJ1", nullptr, -1,
         L"系統テーブル.txt: not found (its project is set in "},
        {"a project of a folder not there", L"PJ1|x|x", "SA1|1|AB|CDEF\n", -1,
         L"RVM.ini: [プロジェクト] カレント)"},
        {"an empty table", L"PJ1", "", -1, L"系統テーブル.txt: no data line"},
        {"a table cut in its row", L"PJ1", "SA1|1|AB|CD", -1,
         L"系統テーブル.txt: the last line has no line end"},
    };
    const fs::path kept = SystemFolder() / "Custom" / "RVM.kept";
    // Each case edits the settings file, so a copy is set aside and put back before every case; no
    // edit carries over to the next.
    fs::copy_file(settings, kept, fs::copy_options::overwrite_existing);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::copy_file(kept, settings, fs::copy_options::overwrite_existing);
        const std::optional<std::wstring_view> project =
            c.project != nullptr ? std::optional<std::wstring_view>(c.project) : std::nullopt;
        ASSERT_TRUE(host::WriteProfileString(settings, L"プロジェクト", L"カレント", project));
        fs::remove(table);
        if (c.table != nullptr)
            WriteTable(c.table);
        kxcomn::ResetDataWarnings();
        // The list of reported problems keeps growing, so its size here marks where this case's
        // own reports begin.
        const std::size_t before = host::DataProblemsReported().size();
        std::wstring code2, code3, systemCode;
        EXPECT_EQ(NfDuct_LookupSystem(Duct({{L"S008", L"SA1"}}), code2, code3, systemCode),
                  c.result);
        const std::vector<std::wstring> reported = host::DataProblemsReported();
        const std::vector<std::wstring> said(reported.begin() + static_cast<long>(before),
                                             reported.end());
        if (*c.said == L'\0') {
            EXPECT_TRUE(said.empty());
        } else {
            ASSERT_EQ(said.size(), 1u);
            EXPECT_NE(said[0].find(c.said), std::wstring::npos) << host::ToUtf8(said[0]);
        }
    }
    fs::copy_file(kept, settings, fs::copy_options::overwrite_existing);
    fs::remove(kept);
    kxcomn::ResetDataWarnings();
}

TEST(NfFilePrefix, FromTheDrawingNameInsideTheNfFolder)
{
    auto& documents = host::DocumentManager::Get();
    std::wstring prefix = L"old";
    // The state without a document can be checked only if no earlier test left one open. Starting
    // from "old" shows that the prefix is cleared rather than left alone.
    if (documents.Current() == nullptr) {
        NfExport_FilePrefix(prefix);
        EXPECT_EQ(prefix, L"");
    }
    auto made = documents.New();
    ASSERT_TRUE(made);
    host::Document& document = **made;
    NfExport_FilePrefix(prefix);
    EXPECT_EQ(prefix, L"NFFile");  // never saved: no folder part
    document.SetFileName(L"C:\\図面\\A1.dwg");
    NfExport_FilePrefix(prefix);
    EXPECT_EQ(prefix, L"A1");
    // The colon becomes an underscore, and only the last extension is cut off, so the inner ".x"
    // stays.
    document.SetFileName(L"C:\\図面\\a:b.x.dwg");
    NfExport_FilePrefix(prefix);
    EXPECT_EQ(prefix, L"a_b.x");
    document.SetFileName(L"C:\\図面\\A1");
    NfExport_FilePrefix(prefix);
    EXPECT_EQ(prefix, L"");
    (void)documents.Close(document, true);
}

TEST(NfProblemCodes, TheFirstInReportOrderWins)
{
    // -12 stands first in the list, yet -9 is returned: the report order of the codes decides, not
    // their place in the list. -6 alone counts as no problem.
    EXPECT_EQ(NfExport_FirstProblem({{{}, -12}, {{}, -9}}), -9);
    EXPECT_EQ(NfExport_FirstProblem({{{}, -13}}), -13);
    EXPECT_EQ(NfExport_FirstProblem({{{}, -6}}), 0);
    EXPECT_EQ(NfExport_FirstProblem({}), 0);
}

TEST(NfNameLists, NineNamesOfEightCharacters)
{
    struct Case { const wchar_t* list; int result; };
    // A trailing comma adds no name, and the short name ABC gives -2. The last list holds ten
    // names of the right length, one more than allowed, and gives -1.
    const Case cases[] = {
        {L"ABCDEFGH,12345678", 0}, {L"", 0}, {L"ABC", -2}, {L"ABCDEFGH,", 0},
        {L"A1234567,A1234567,A1234567,A1234567,A1234567,A1234567,A1234567,A1234567,A1234567,"
         L"A1234567", -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.list));
        EXPECT_EQ(NfRec_CheckNameList(c.list), c.result);
    }
}

}  // namespace
