#include "AddIn/KxPipeTool/library/definition_files.h"

#include "AddIn/KxPipeTool/tests/library_fixture.h"

#include <filesystem>
#include <fstream>

namespace kxpipetool::testing {
namespace {
namespace fs = std::filesystem;

class DefinitionFilesTest : public LibraryTest {
protected:
    void SetUp() override
    {
        LibraryTest::SetUp();
        m_templates = m_root / host::ToPath(L"KX");
        fs::copy(Source(L"data/System/Custom/配管"), m_root, fs::copy_options::recursive);
    }
    void TearDown() override
    {
        SetHeldFileCheckForTest(nullptr);
        LibraryTest::TearDown();
    }
    static fs::path Source(std::wstring_view relative)
    {
        return fs::path(KX_SOURCE_ROOT) / host::ToPath(relative);
    }
    static fs::path Golden(std::wstring_view name)
    {
        return Source(L"AddIn/KxPipeTool/tests/data") / host::ToPath(name);
    }
    fs::path Template(const char* suffix) const
    {
        fs::path path = m_templates;
        path += suffix;
        return path;
    }
    fs::path m_templates;
};

TEST_F(DefinitionFilesTest, AProFileTakesTheTemplateRowsAndTheNewLineSettings)
{
    const fs::path target = m_root / host::ToPath(L"use.pro");
    EXPECT_FALSE(WriteProFile(Golden(L"template.pro"), target, L"SW", L"HIDDEN", L"30"));
    EXPECT_EQ(Bytes(target), Bytes(Golden(L"use.pro")));

    // Itself as its template: the first rows stay, the settings are replaced again.
    EXPECT_FALSE(WriteProFile(target, target, L"SW", L"HIDDEN", L"30"));
    EXPECT_EQ(Bytes(target), Bytes(Golden(L"use.pro")));

    EXPECT_FALSE(WriteProFile(m_root / host::ToPath(L"none.pro"), target, L"SW", L"HIDDEN", L"30"));
    EXPECT_EQ(Bytes(target), Bytes(Golden(L"default.pro")));

    EXPECT_EQ(
        WriteProFile(Template(".pro"), m_root / host::ToPath(L"gone/x.pro"), L"S", L"C", L"25"),
        L"ファイル作成に失敗しました。");
}

TEST_F(DefinitionFilesTest, TheAttributeTableGetsTheUseNameAndTheLineSymbol)
{
    const fs::path target = m_root / host::ToPath(L"雑用水.csv");
    ASSERT_FALSE(WriteAttributeCsv(Template(".csv"), target, L"雑用水", L"SW"));
    const auto rows = ReadTemplateRows(target);
    ASSERT_TRUE(rows);
    EXPECT_EQ(rows->size(), 17u);
    EXPECT_EQ(rows->at(15), (host::StringList{L"KX", L"KX", L"SBNM", L"雑用水     ", L"0", L"0",
                                              L"16", L"1", L""}));
    EXPECT_EQ(rows->at(16)[3], L"SW  ");

    ASSERT_FALSE(WriteAttributeCsv(Template(".csv"), target, L"とても長い用途の名前", L"SW"));
    EXPECT_EQ(ReadTemplateRows(target)->at(15)[3], L"とても長い用途の名前");

    // A name outside CP932 is escaped on disk and reads back whole.
    ASSERT_FALSE(WriteAttributeCsv(Template(".csv"), target, L"caf\u00E9", L"SW"));
    EXPECT_NE(Bytes(target).find("|SBNM|caf\\U+00E9    |"), std::string::npos);
    EXPECT_EQ(ReadTemplateRows(target)->at(15)[3], L"caf\u00E9    ");

    EXPECT_EQ(WriteAttributeCsv(m_root / host::ToPath(L"none.csv"), target, L"a", L"b"),
              std::wstring());
}

TEST_F(DefinitionFilesTest, TheMaterialFileIsTheTemplateOrSus)
{
    const fs::path target = m_root / host::ToPath(L"材質定義.mtl");
    EXPECT_FALSE(WriteMaterialFile(Template(".mtl"), target));
    EXPECT_EQ(Bytes(target), Bytes(Template(".mtl")));
    fs::remove(Template(".mtl"));
    EXPECT_FALSE(WriteMaterialFile(Template(".mtl"), target));
    EXPECT_EQ(Bytes(target), "SUS\r\n");
}

bool HoldsProFiles(const fs::path& file)
{
    return file.extension() == ".pro";
}

TEST_F(DefinitionFilesTest, ATreeIsRemovedOnlyWhenEveryFileCanBeTaken)
{
    const fs::path use = m_route / host::ToPath(L"給水/鋼管");
    SetHeldFileCheckForTest(&HoldsProFiles);
    EXPECT_FALSE(RemoveTree(use));
    EXPECT_TRUE(fs::exists(use / host::ToPath(L"材質定義.mtl")));
    EXPECT_TRUE(fs::exists(use / host::ToPath(L"鋼管.csv")));

    SetHeldFileCheckForTest(nullptr);
    EXPECT_TRUE(RemoveTree(use));
    EXPECT_FALSE(fs::exists(use));
    EXPECT_FALSE(RemoveTree(use));
}

TEST_F(DefinitionFilesTest, TheStartCheckNamesTheFirstMissingFile)
{
    const fs::path table = m_root / host::ToPath(L"pipe.csv");
    EXPECT_EQ(CheckStart(table, m_templates),
              L"３Ｄ用の配管.csvに書込むことができません。\n確認してください。");
    std::ofstream(table) << "x\n";
    EXPECT_FALSE(CheckStart(table, m_templates));
    fs::remove(Template(".pro"));
    EXPECT_EQ(CheckStart(table, m_templates),
              L"テンプレートKX.proファイルがありません。\n確認してください。");
}

}  // namespace
}  // namespace kxpipetool::testing
