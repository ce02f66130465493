// The names of an exchange's files: kinds, pairs, targets of single and batch runs, and the free
// name of the import's 2004 copy with the files it must not take.
#include "AddIn/KXCeq/drive/exchange_names.h"
#include "AddIn/KXCeq/drive/normalize_import_dxf.h"
#include "AddIn/KXCeq/exchange_state.h"

#include "host/base/paths.h"
#include "host/base/tests/test_files.h"
#include "host/base/text.h"
#include "host/db/database.h"
#include "host/dxf/dxf_file.h"
#include "host/ui/transcript.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

namespace fs = std::filesystem;

// A DXF cut off in its header: the host cannot read it. Its first line is no group code, so the
// audit of the drawings the tests leave passes it over as no drawing.
constexpr const char* kDamagedDxf = "SECTION\n  2\nHEADER\n  9\n$ACADVER\n";
using kxceq::ExchangeFileKind;

TEST(ExchangeNames, AFilesKindIsItsLastExtensionWithoutRegardToCase)
{
    const struct {
        const wchar_t* path;
        ExchangeFileKind kind;
    } cases[] = {
        {L"C:\\a\\plan.dxf", ExchangeFileKind::Dxf}, {L"plan.DxF", ExchangeFileKind::Dxf},
        {L"plan.ceq", ExchangeFileKind::Ceq},         {L"plan.dxf.CEQ", ExchangeFileKind::Ceq},
        {L"plan.dwg", ExchangeFileKind::Other},       {L"plan", ExchangeFileKind::Other},
        {L"plan.dxfx", ExchangeFileKind::Other},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.path));
        EXPECT_EQ(kxceq::GetFileKind(c.path), c.kind);
    }
}

TEST(ExchangeNames, TargetsOfEachRunAreFormedFromTheirSource)
{
    kxceq::ExchangeState state;
    // A single export takes off only ".dxf" and ".ceq" in small letters.
    const struct {
        const wchar_t* chosen;
        const wchar_t* dxf;
        const wchar_t* ceq;
    } single[] = {
        {L"out\\plan.dxf", L"out\\plan.dxf", L"out\\plan.ceq"},
        {L"out\\plan.ceq", L"out\\plan.dxf", L"out\\plan.ceq"},
        {L"out\\plan", L"out\\plan.dxf", L"out\\plan.ceq"},
        {L"out\\plan.DXF", L"out\\plan.DXF.dxf", L"out\\plan.DXF.ceq"},
    };
    for (const auto& c : single) {
        SCOPED_TRACE(host::ToUtf8(c.chosen));
        const auto targets = kxceq::SingleExportTargets(c.chosen);
        EXPECT_EQ(targets.dxf, c.dxf);
        EXPECT_EQ(targets.ceq, c.ceq);
    }
    EXPECT_EQ(kxceq::WithExtension(L"d\\a.b.CEQ", L"dxf"), L"d\\a.b.dxf");
    EXPECT_EQ(kxceq::WithExtension(L"d\\a", L"dwg"), L"d\\a.dwg");

    // Batches beside the source, or in the save folder (a trailing "\" not doubled).
    auto exportTargets = kxceq::BatchExportTargets(state, L"C:\\w\\sub\\A.DWG");
    EXPECT_EQ(exportTargets.dxf, L"C:\\w\\sub\\A.dxf");
    EXPECT_EQ(exportTargets.ceq, L"C:\\w\\sub\\A.ceq");
    EXPECT_EQ(kxceq::BatchImportTarget(state, L"C:\\w\\b.ceq"), L"C:\\w\\b.DWG");
    state.BatchSaveToFolder = 1;
    state.BatchSaveFolder = L"D:\\save\\";
    exportTargets = kxceq::BatchExportTargets(state, L"C:\\w\\sub\\A.DWG");
    EXPECT_EQ(exportTargets.dxf, L"D:\\save\\A.dxf");
    EXPECT_EQ(kxceq::BatchImportTarget(state, L"C:\\w\\b.ceq"), L"D:\\save\\b.DWG");

    // Our host writes a drawing name as the DXF beside it.
    EXPECT_EQ(kxceq::WrittenDrawingName(L"a\\b.DWG"), L"a\\b.dxf");
    EXPECT_EQ(kxceq::WrittenDrawingName(L"a\\b.dxf"), L"a\\b.dxf");
}

class ImportCopy : public ::testing::Test {
protected:
    void SetUp() override
    {
        root = host::test::FreshFolder();
        host::Transcript::Get().Clear();
    }
    void Touch(const char* name) { std::ofstream(root / name) << "x"; }
    void WriteDrawing(const char* name)
    {
        host::Database db = host::Database::CreateDefault();
        host::dxf::WriteOptions options;
        options.version = L"AC1032";
        ASSERT_TRUE(host::dxf::Write(db, root / name, options));
    }
    std::wstring Path(const char* name) const { return host::PathToText(root / name); }
    fs::path root;
};

TEST_F(ImportCopy, TheCopyTakesTheFirstNameNeitherItsDxfNorItsDrawingTwinHolds)
{
    const struct {
        const char* sentence;
        std::vector<const char*> present;
        const char* copy;
    } cases[] = {
        {"no earlier copy", {}, "planbak.dxf"},
        {"planbak.dxf taken", {"planbak.dxf"}, "planbak0.dxf"},
        {"planbak.dxf and the twin planbak0.dwg taken", {"planbak.dxf", "planbak0.dwg"}, "planbak1.dxf"},
        {"a drawing twin alone blocks", {"planbak.dwg"}, "planbak0.dxf"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sentence);
        for (const auto& entry : fs::directory_iterator(root))
            fs::remove(entry.path());
        WriteDrawing("Plan.DXF");
        for (const char* name : c.present)
            Touch(name);
        std::wstring path = Path("Plan.DXF");
        ASSERT_EQ(kxceq::CeqImport_NormalizeDxf(path), 0);
        EXPECT_TRUE(path.ends_with(L"/" + host::FromUtf8(c.copy))) << host::ToUtf8(path);
        // The copy is the 2004 format written by our host; the source stays as it was.
        std::ifstream copy(root / c.copy, std::ios::binary);
        const std::string text(std::istreambuf_iterator<char>(copy), {});
        EXPECT_NE(text.find("$ACADVER\n  1\nAC1018"), std::string::npos) << text.substr(0, 200);
        EXPECT_TRUE(host::dxf::Read(root / c.copy));
        for (const char* name : c.present) {
            std::ifstream in(root / name);
            EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "x") << name;
        }
    }
}

TEST_F(ImportCopy, ADamagedDxfGivesTheReadMessageNamingTheFileAndNoCopy)
{
    std::ofstream(root / "bad.dxf") << kDamagedDxf;
    std::wstring path = Path("bad.dxf");
    EXPECT_EQ(kxceq::CeqImport_NormalizeDxf(path), -1);
    ASSERT_EQ(host::Transcript::Get().MessageBoxes().size(), 1u);
    const auto& box = host::Transcript::Get().MessageBoxes().front();
    EXPECT_TRUE(box.text.starts_with(L"DXFファイルの読み込みが失敗。errcode = ")) << host::ToUtf8(box.text);
    EXPECT_NE(box.text.find(L"bad.dxf"), std::wstring::npos) << host::ToUtf8(box.text);
    EXPECT_EQ(box.icon, host::MessageBoxIcon::Error);
    EXPECT_FALSE(fs::exists(root / "badbak.dxf"));
    EXPECT_EQ(path, host::ToLowerAscii(Path("bad.dxf"))) << "lower-cased, otherwise as given";

    std::wstring empty;
    EXPECT_EQ(kxceq::CeqImport_NormalizeDxf(empty), -1);
    EXPECT_EQ(host::Transcript::Get().MessageBoxes().size(), 1u) << "no message for no path";
}

}  // namespace
