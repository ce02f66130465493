/*
 * Checks named variables kept as NAME:value entries, parted by blanks, inside the revision number
 * text of the working drawing's summary info. Each test puts a text there, calls
 * KxComn_SetCustomVar or KxComn_GetCustomVar, and compares the whole text or the value read. Both
 * calls find the drawing through the global working database, which the fixture points at its own
 * member and clears afterwards.
 */
#include "kxcomn/data/settings.h"

#include "host/base/text.h"
#include "host/db/database.h"
#include "host/db/summary_info.h"
#include "host/dxf/dxf_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;

// A new drawing made the working one for each test.
class CustomVariablesTest : public ::testing::Test {
protected:
    void SetUp() override { host::SetWorkingDatabase(&m_db); }
    // Clears the global pointer before m_db is destroyed with the fixture.
    void TearDown() override { host::SetWorkingDatabase(nullptr); }

    void SetRevision(const std::wstring& text)
    {
        // The summary info is read, changed and written back whole, so its other fields stay as
        // they were.
        host::SummaryInfo info = m_db.GetSummaryInfo();
        info.revisionNumber = text;
        ASSERT_EQ(m_db.SetSummaryInfo(info), host::Status::Ok);
    }
    std::wstring Revision() const { return m_db.GetSummaryInfo().revisionNumber; }

    host::Database m_db = host::Database::CreateDefault();
};

TEST_F(CustomVariablesTest, SetReplacesOrAppendsWholeEntries)
{
    struct Case {
        const char* what;
        const wchar_t* before;
        const wchar_t* name;
        const wchar_t* value;
        const wchar_t* after;
    };
    // An entry counts only if its name starts the text or follows a blank, and a colon comes next.
    // In " A:KXANNO:5" the name follows a colon, so it belongs to the value of A and a new entry
    // is appended. Replacing keeps the place of the entry and adds no leading blank.
    const Case cases[] = {
        {"replace", L" KXANNO:1", L"KXANNO", L"0", L" KXANNO:0"},
        {"append to empty", L"", L"KXANNO", L"0", L" KXANNO:0"},
        {"replace between others", L" A:1 KXANNO:1 B:2", L"KXANNO", L"ON", L" A:1 KXANNO:ON B:2"},
        {"append after others", L" A:1", L"KXANNO", L"0", L" A:1 KXANNO:0"},
        {"name inside another name", L" XKXANNO:5", L"KXANNO", L"0", L" XKXANNO:5 KXANNO:0"},
        {"name as another's value", L" A:KXANNO:5", L"KXANNO", L"0", L" A:KXANNO:5 KXANNO:0"},
        {"entry at the very start", L"KXANNO:1 A:2", L"KXANNO", L"0", L"KXANNO:0 A:2"},
        {"names compare exactly", L" kxanno:1", L"KXANNO", L"0", L" kxanno:1 KXANNO:0"},
        {"empty value", L" KXANNO:1", L"KXANNO", L"", L" KXANNO:"},
        {"free text kept", L"rev B", L"KXANNO", L"1", L"rev B KXANNO:1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetRevision(c.before);
        EXPECT_EQ(KxComn_SetCustomVar(c.name, c.value), 0);
        EXPECT_EQ(Revision(), c.after);
    }
}

TEST_F(CustomVariablesTest, GetReadsTheFirstCharacterOfTheWholeEntry)
{
    struct Case {
        const char* what;
        const wchar_t* text;
        int status;
        const wchar_t* value;
    };
    // Reading gives one character, so "ON", which can be stored, comes back as "O". An entry with
    // an empty value still answers 0, which tells it from an absent one at -1.
    const Case cases[] = {
        {"present", L" KXANNO:1", 0, L"1"},
        {"longer value", L" KXANNO:ON", 0, L"O"},
        {"among others", L" A:7 KXANNO:0 B:2", 0, L"0"},
        {"empty value", L" KXANNO: A:1", 0, L""},
        {"absent", L" A:1", -1, L""},
        {"only inside another name", L" XKXANNO:5", -1, L""},
        {"empty text", L"", -1, L""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetRevision(c.text);
        // Filled beforehand to show that a failed read empties the output.
        std::wstring out = L"before";
        EXPECT_EQ(KxComn_GetCustomVar(L"KXANNO", out), c.status);
        EXPECT_EQ(out, c.value);
    }
}

TEST_F(CustomVariablesTest, BadNamesAndValuesChangeNothing)
{
    SetRevision(L" KXANNO:1");
    struct Case {
        const char* what;
        const wchar_t* name;
        const wchar_t* value;
    };
    // Blanks and colons are refused because they part the entries: "0 B:2" stored as a value would
    // read back as a second variable B.
    const Case cases[] = {
        {"value with a blank", L"KXANNO", L"0 B:2"},
        {"name with a blank", L"KX ANNO", L"0"},
        {"name with a colon", L"KX:ANNO", L"0"},
        {"empty name", L"", L"0"},
        {"null name", nullptr, L"0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(KxComn_SetCustomVar(c.name, c.value), -1);
        EXPECT_EQ(Revision(), L" KXANNO:1");
    }
    std::wstring out;
    EXPECT_EQ(KxComn_GetCustomVar(nullptr, out), -1);
}

TEST_F(CustomVariablesTest, WithoutAWorkingDrawingNothingHappens)
{
    host::SetWorkingDatabase(nullptr);
    std::wstring out = L"before";
    // -2 stands for no working drawing, as against -1 for a bad or absent name. The output is
    // emptied here too.
    EXPECT_EQ(KxComn_GetCustomVar(L"KXANNO", out), -2);
    EXPECT_TRUE(out.empty());
    EXPECT_EQ(KxComn_SetCustomVar(L"KXANNO", L"1"), -2);
}

TEST_F(CustomVariablesTest, VariablesSurviveADxfSaveAndReload)
{
    SetRevision(L"rev B");
    ASSERT_EQ(KxComn_SetCustomVar(L"KXANNO", L"1"), 0);
    ASSERT_EQ(KxComn_SetCustomVar(L"KXSCALE", L"5"), 0);

    const fs::path folder = fs::path(KX_TEST_OUTPUT_DIR) / "custom_variables";
    fs::create_directories(folder);
    const fs::path file = folder / "custom_variables.dxf";
    ASSERT_EQ(host::dxf::Write(m_db, file).status(), host::Status::Ok);

    auto reloaded = host::dxf::Read(file);
    ASSERT_TRUE(reloaded) << host::ToUtf8(reloaded.error().message);
    // The reloaded drawing becomes the working one, so the reads below cannot be answered from
    // m_db, which still holds the same entries.
    host::SetWorkingDatabase(&reloaded->db);
    EXPECT_EQ(reloaded->db.GetSummaryInfo().revisionNumber, L"rev B KXANNO:1 KXSCALE:5");
    std::wstring out;
    EXPECT_EQ(KxComn_GetCustomVar(L"KXANNO", out), 0);
    EXPECT_EQ(out, L"1");
    EXPECT_EQ(KxComn_GetCustomVar(L"KXSCALE", out), 0);
    EXPECT_EQ(out, L"5");
    // The global points into a local object, so it is cleared before that object goes out of
    // scope.
    host::SetWorkingDatabase(nullptr);
}

}  // namespace
