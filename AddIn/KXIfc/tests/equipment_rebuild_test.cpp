// Imported equipment rebuilt by the real main plug-in: the code table gathered from the parts
// library or read from its file, parts placed by their category code, exploded entities given
// the equipment records, and the list KX_IFC_CGRYCODE writes.
#include "AddIn/KXIfc/rebuild/equipment_codes.h"
#include "AddIn/KXIfc/rebuild/equipment_rebuild.h"

#include "AddIn/KXIfc/tests/rebuild_fixture.h"

#include "AddIn/KXIfc/values/piece_data.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/data_warnings.h"

#include "host/base/encoding.h"
#include "host/ui/transcript.h"
#include "host/editor/command_stack.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace {

using host::StringList;
using ifc_rebuild_fixture::IfcDuctRebuild;
namespace fs = std::filesystem;

// Six letters and eight digits make the 14 characters a code needs to enter the table.
constexpr wchar_t kSharedCode[] = L"KXPUMP00000001";  // in two library files
constexpr wchar_t kShortCode[] = L"KXFAN00000001";    // 13 characters
// EquipmentCode.csv maps this code to NONE.csv, which is not among the installed part lists.
// Looking the code up therefore succeeds, while the file it leads to cannot be read.
constexpr wchar_t kMissingFileCode[] = L"KXGONE00000001";

class IfcEquipmentRebuild : public IfcDuctRebuild {
protected:
    void SetUp() override
    {
        IfcDuctRebuild::SetUp();
        const fs::path data = fs::path(KX_SOURCE_ROOT) / "data";
        // The folder name is Japanese and given as UTF-8, hence u8path; a plain narrow string
        // would be read in the platform's own encoding. overwrite_existing accepts files already
        // in place, whereas the copy_file calls below throw if their target exists.
        fs::copy(data / "Parts" / fs::u8path("機器"), Installed() / "Parts" / fs::u8path("機器"),
                 fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        fs::create_directories(Installed() / "System" / "IFC");
        fs::copy_file(data / "System" / "DrawManager.csv",
                      Installed() / "System" / "DrawManager.csv");
        fs::copy_file(data / "System" / "IFC" / "Equipment.csv",
                      Installed() / "System" / "IFC" / "Equipment.csv");
    }
    // Plays the part of C:\kx: a file put below drive-c/kx/Parts here comes back from the plug-in
    // as C:\kx\Parts\...
    fs::path Installed() const { return m_folder / "drive-c" / "kx"; }
    // Call it before LoadEquipmentCodeTable, which takes the codes from this file when it is
    // present. Once per test is the limit, as copy_file throws on an existing target.
    void UseCodeTableFile() const
    {
        fs::copy_file(fs::path(KX_SOURCE_ROOT) / "data" / "System" / "IFC" / "EquipmentCode.csv",
                      Installed() / "System" / "IFC" / "EquipmentCode.csv");
    }
};

// Builds a flat property list: a set name starting with Pset_, then name and value pairs up to the
// next set name. The data class K and the CGRYCODE pair decide whether PlaceEquipment accepts it.
StringList EquipmentObject(const std::wstring& code)
{
    return {L"Pset_BE-Bridge_Common", L"data_class", L"K", L"setting_basis_point", L"3000,3000,0",
            L"Pset_BE-Bridge_EquipmentData", L"CGRYCODE", code};
}

TEST_F(IfcEquipmentRebuild, TheLibraryGivesTheFirstFileOfEachFourteenCharacterCode)
{
    const kxifc::EquipmentCodeTable table = kxifc::LoadEquipmentCodeTable();
    EXPECT_EQ(kxifc::EquipmentPartListOf(table, kSharedCode),
              L"C:\\kx\\Parts\\機器\\空調機器\\AC-A.csv")
        << "the first file found, not the one in the fan folder below it";
    EXPECT_EQ(kxifc::EquipmentPartListOf(table, L"kxpump00000001"),
              kxifc::EquipmentPartListOf(table, kSharedCode))
        << "codes compare without case";
    EXPECT_TRUE(kxifc::EquipmentPartListOf(table, kShortCode).empty()) << "13 characters";
    // Counts the rows of the shared code, because a look-up alone would not show a second row left
    // behind by the other library file.
    std::size_t shared = 0;
    for (const StringList& row : table.rows)
        shared += row[0] == kSharedCode ? 1 : 0;
    EXPECT_EQ(shared, 1u);
}

TEST_F(IfcEquipmentRebuild, EquipmentIsPlacedByItsCategoryCode)
{
    struct Case {
        const char* what;
        StringList list;
        bool placed;
    };
    const Case cases[] = {
        {"a code of the library", EquipmentObject(kSharedCode), true},
        {"an unknown code", EquipmentObject(L"KXNONE00000001"), false},
        {"a 13-character code", EquipmentObject(kShortCode), false},
        {"not of data class K",
         {L"Pset_BE-Bridge_Common", L"data_class", L"P", L"Pset_BE-Bridge_EquipmentData",
          L"CGRYCODE", kSharedCode},
         false},
    };
    // Starts empty and is handed to every call: PlaceEquipment fills it when first needed, and the
    // later cases reuse the rows.
    kxifc::EquipmentCodeTable table;
    for (const Case& c : cases) {
        const host::ObjectId id = kxifc::PlaceEquipment(c.list, table);
        EXPECT_EQ(!id.IsNull(), c.placed) << c.what;
        if (!id.IsNull()) {
            EXPECT_EQ(kxifc::RouteKind(id), 0) << c.what;
            // Comparing with the shared code is enough, since the single case that gets placed
            // carries it.
            EXPECT_EQ(kxifc::AttrText(id, L"SNET"), kSharedCode) << c.what;
        }
    }
    EXPECT_FALSE(table.rows.empty()) << "loaded once for the run";
}

// A damaged code table: a row that is not "code|part list" below the parts folder is skipped and
// named with its line; a table cut short or without a row gives no code and is named.
TEST_F(IfcEquipmentRebuild, ADamagedCodeTableIsNamedWithItsLine)
{
    const fs::path file = Installed() / "System" / "IFC" / "EquipmentCode.csv";
    struct Case {
        const char* what;
        const char* text;
        std::size_t rows;
        const wchar_t* message;  // empty: none
    };
    // Line numbers in the messages count from 1, so the lone code on the second line is reported
    // as :2:. Padding before the bar is accepted, and the # line is no row. The table cut inside
    // its row gives 0 rows although its first row is whole: a missing last line end rejects the
    // entire table.
    const Case cases[] = {
        {"a sound table", "# code|list\nKXPUMP00000001   |a\\b\nKXFAN000000001|c\n", 2, L""},
        {"a row of two fields more", "KXPUMP00000001|a\\b|x|x\nKXFAN000000001|c\n", 1,
         L"EquipmentCode.csv:1: 4 fields, not 2 (code|part list); the row is skipped"},
        {"a code alone", "KXPUMP00000001|a\nKXFAN000000001\n", 1,
         L"EquipmentCode.csv:2: 1 fields, not 2"},
        {"a list above the parts folder", "KXPUMP00000001|..\\..\\a\n", 0,
         L"EquipmentCode.csv:1: \"..\\..\\a\" leads out of the parts folder"},
        {"a list from the drive's top", "KXPUMP00000001|\\a\n", 0,
         L"\"\\a\" leads out of the parts folder"},
        {"a table cut inside its row", "KXPUMP00000001|a\nKXFAN", 0,
         L"EquipmentCode.csv: the last line has no line end"},
        {"an empty table", "", 0, L"EquipmentCode.csv: no code row"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // the load. Opening it also empties the file of the previous case.
        std::ofstream(file, std::ios::binary) << c.text;
        const kxifc::EquipmentCodeTable table = kxifc::LoadEquipmentCodeTable();
        EXPECT_EQ(table.rows.size(), c.rows);
        if (*c.message == L'\0') {
            EXPECT_TRUE(table.messages.empty());
        } else {
            // ASSERT, not EXPECT: the next line indexes the first message and must not run on an
            // empty list.
            ASSERT_EQ(table.messages.size(), 1u);
            EXPECT_NE(table.messages[0].find(c.message), std::wstring::npos)
                << host::ToUtf8(table.messages[0]);
        }
    }
}

TEST_F(IfcEquipmentRebuild, ExplodedEntitiesTakeTheRecordsOfTheirCode)
{
    UseCodeTableFile();
    // Loaded from the file just installed. The gathered library codes would not do here, as
    // NONE.csv has no file to be found by.
    kxifc::EquipmentCodeTable table = kxifc::LoadEquipmentCodeTable();
    EXPECT_EQ(kxifc::EquipmentPartListOf(table, kMissingFileCode),
              L"C:\\kx\\Parts\\機器\\ポンプ\\NONE.csv");
    struct Case {
        const char* what;
        const wchar_t* code;
        const wchar_t* snet;
        const wchar_t* folder;
        bool said;  // the missing part list named on the command line
    };
    // Both cases place the same shared code first. In the first, SNET must then change to the
    // missing code; in the second it keeps the value placing gave it.
    const Case cases[] = {
        {"a code whose part list is missing: Equipment.csv and the code", kMissingFileCode,
         kMissingFileCode, L"C:\\KX\\SYSTEM\\IFC", true},
        {"a code whose part list exists: its records, no code written", kSharedCode,
         kSharedCode, L"\\機器\\空調機器", false},
    };
    for (const Case& c : cases) {
        // Warnings and transcript are cleared per case, so that the line about NONE.csv from the
        // first case cannot count for the second.
        kxcomn::ResetDataWarnings();
        host::Transcript::Get().Clear();
        // A separate empty table for placing, so that the one under test is used by the
        // registration alone.
        kxifc::EquipmentCodeTable placing;
        const host::ObjectId entity = kxifc::PlaceEquipment(EquipmentObject(kSharedCode), placing);
        ASSERT_FALSE(entity.IsNull()) << c.what;
        ASSERT_TRUE(kxifc::RegisterExplodedEquipment(entity, c.code, table)) << c.what;
        EXPECT_EQ(kxifc::AttrText(entity, L"SNET"), c.snet) << c.what;
        EXPECT_EQ(kxifc::AttrText(entity, L"S401"), L"0") << c.what;
        const std::optional<StringList> link = hostutil::XDataStrings(entity, kxcomn::kLinkApp);
        ASSERT_TRUE(link && link->size() == 1) << c.what;
        // The folder must follow directly after the |01| field; finding it elsewhere in the link
        // text is not enough.
        EXPECT_NE(link->front().find(std::wstring(L"|01|") + c.folder), std::wstring::npos)
            << c.what << ": " << host::ToUtf8(link->front());
        bool said = false;
        // Both fragments have to stand in the same transcript line.
        for (const std::wstring& line : host::Transcript::Get().Lines())
            said = said || (line.find(L"NONE.csv: the part list of the equipment code is not a "
                                      L"file") != std::wstring::npos &&
                            line.find(L"taken from Equipment.csv") != std::wstring::npos);
        EXPECT_EQ(said, c.said) << c.what;
    }
}

TEST_F(IfcEquipmentRebuild, CodeListIsWrittenToTheHostRootsCDrive)
{
    const fs::path list = m_folder / "drive-c" / "EquipmentCode.csv";
    {
        // The inner scope closes this stream before the list is written over it. The old text must
        // be gone afterwards, which the header check on the first line shows.
        std::ofstream old(list, std::ios::binary);
        old << "old list\r\n";
    }
    ASSERT_TRUE(kxifc::WriteEquipmentCodeList());
    const auto text = host::ReadTextFile(list);
    ASSERT_TRUE(text);
    EXPECT_EQ(text->encoding, host::TextEncoding::Cp932);
    std::wistringstream lines(text->text);
    std::wstring header, rule, row, extra;
    std::getline(lines, header);
    std::getline(lines, rule);
    std::getline(lines, row);
    // getline splits at the line feed, so the \r left at the end of each line proves CRLF line
    // ends.
    EXPECT_EQ(header, L"# CGRYCODE              |Tarvoのファイル\r");
    // The bar stands in the same column throughout: # and 23 signs make 24 characters, as do the
    // 14-character code and 10 blanks in the row below.
    EXPECT_EQ(rule, L"#" + std::wstring(23, L'=') + L"+" + std::wstring(118, L'=') + L"\r");
    EXPECT_EQ(row, std::wstring(kSharedCode) + L"          |機器\\空調機器\\AC-A\r");
    EXPECT_FALSE(std::getline(lines, extra)) << "one code";
    EXPECT_FALSE(fs::exists(fs::path(list) += ".tmp"));

    // The list read back as a code table gives the library's part list.
    fs::copy_file(list, Installed() / "System" / "IFC" / "EquipmentCode.csv");
    // The list holds the path without the parts folder and without .csv; loading it puts both
    // back.
    EXPECT_EQ(kxifc::EquipmentPartListOf(kxifc::LoadEquipmentCodeTable(), kSharedCode),
              L"C:\\kx\\Parts\\機器\\空調機器\\AC-A.csv");
}

TEST_F(IfcEquipmentRebuild, ShortRowsAreSkippedWithOneMessageEach)
{
    // The first row has 2 fields and is reported. The second is long enough but of kind 1, so it
    // is passed over without a message.
    std::ofstream(Installed() / "System" / "DrawManager.csv", std::ios::binary)
        << "short|row\r\nx|y|1\r\n";
    const kxifc::EquipmentCodeTable gathered = kxifc::GatherEquipmentCodes();
    EXPECT_TRUE(gathered.rows.empty()) << "no row of kind 0";
    ASSERT_EQ(gathered.messages.size(), 1u);
    EXPECT_NE(gathered.messages[0].find(L"DrawManager.csv: row 1 has 2 fields"),
              std::wstring::npos);
    std::ofstream(Installed() / "System" / "IFC" / "EquipmentCode.csv", std::ios::binary)
        << "lonely\r\nKXPUMP00000001|X\r\n";
    const kxifc::EquipmentCodeTable read = kxifc::LoadEquipmentCodeTable();
    ASSERT_EQ(read.rows.size(), 1u);
    // One message, about EquipmentCode.csv: the damaged DrawManager.csv from above adds none when
    // the code file is read.
    ASSERT_EQ(read.messages.size(), 1u);
    EXPECT_NE(read.messages[0].find(L"EquipmentCode.csv:1: 1 fields, not 2"), std::wstring::npos);
}

}  // namespace
