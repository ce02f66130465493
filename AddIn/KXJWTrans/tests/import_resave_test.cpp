/*
 * Writes a default drawing as DXF in a given version, has ResaveImported save it again and reads
 * the version back from the file. The path handed over ends in .DWG or .dwg, while the file on
 * disk is the .dxf of the same name, so the cases also rely on the host finding that file.
 */
#include "AddIn/KXJWTrans/app/import_resave.h"

#include "host/base/tests/test_files.h"
#include "host/db/coded_value.h"
#include "host/dxf/dxf_file.h"

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

// Gives an empty text when the file cannot be read or has no version, which then fails the
// caller's comparison as well.
std::wstring VersionOf(const fs::path& file)
{
    auto read = host::dxf::Read(file);
    EXPECT_TRUE(read) << file;
    const auto version = read ? read->db.HeaderVar(L"ACADVER") : std::nullopt;
    return version ? host::TextOf(version->value).value_or(L"") : L"";
}

TEST(ImportResave, SavesNewerDrawingsIn2004FormatAndOlderOnesIn2000Format)
{
    // The border lies above AC1018: AC1027 is saved as AC1018, but AC1018 itself goes down to
    // AC1015. The older AC1009 is raised to AC1015.
    const std::pair<const wchar_t*, const wchar_t*> cases[] = {
        {L"AC1032", L"AC1018"}, {L"AC1027", L"AC1018"}, {L"AC1018", L"AC1015"},
        {L"AC1015", L"AC1015"}, {L"AC1009", L"AC1015"},
    };
    const fs::path folder = host::test::FreshFolder();
    for (const auto& [given, saved] : cases) {
        SCOPED_TRACE(host::ToUtf8(given));
        const host::Database db = host::Database::CreateDefault();
        ASSERT_TRUE(host::dxf::Write(db, folder / "plan.dxf", {.version = given}));
        ASSERT_EQ(kxjwtrans::ResaveImported(folder / "plan.DWG"), host::Status::Ok);
        EXPECT_EQ(VersionOf(folder / "plan.dxf"), saved);
    }
}

TEST(ImportResave, FailsWithoutTouchingTheFileWhenItCannotBeReadOrIsMissing)
{
    const fs::path folder = host::test::FreshFolder();
    // The header breaks off after the variable's name, before its value.
    host::test::WriteBytes(folder / "broken.dxf", "0\nSECTION\n2\nHEADER\n9\n$ACADVER\n");
    host::test::CapturedLog log;
    EXPECT_NE(kxjwtrans::ResaveImported(folder / "broken.dwg"), host::Status::Ok);
    EXPECT_EQ(host::test::ReadBytes(folder / "broken.dxf"), "0\nSECTION\n2\nHEADER\n9\n$ACADVER\n");
    EXPECT_EQ(kxjwtrans::ResaveImported(folder / "missing.dwg"), host::Status::FileNotFound);
    EXPECT_EQ(kxjwtrans::ResaveImported(""), host::Status::InvalidInput);
}

}  // namespace
