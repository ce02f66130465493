// Names derived from part drawing paths.
#include "kxcomn/data/part_paths.h"

#include "kxcomn/data/settings.h"

#include "host/base/encoding.h"
#include "host/base/paths.h"
#include "host/base/profile.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

namespace fs = std::filesystem;

TEST(KxComn_ExtractFileName, SplitsAPathIntoItsNames)
{
    struct Case {
        const wchar_t* path;
        int depth;
        const wchar_t* folder;
        const wchar_t* fileName;
        const wchar_t* baseName;
        const wchar_t* ext;
    };
    const Case cases[] = {
        {L"C:\\parts\\std\\機器A-01.dxf", 512, L"C:\\parts\\std", L"機器A-01.dxf", L"機器A-01",
         L"dxf"},
        {L"C:\\parts\\std\\a.dxf", 0, L"C:", L"a.dxf", L"a", L"dxf"},
        {L"C:\\parts\\std\\a.dxf", 1, L"C:\\parts", L"a.dxf", L"a", L"dxf"},
        {L"C:\\dir.d\\name", 512, L"C:\\dir.d", L"name", L"", L"d\\name"},
        {L"a.dxf", 512, L"", L"", L"", L"dxf"},
        {L".profile", 512, L"", L"", L"", L""},
        {L"C:\\x\\", 512, L"C:\\x", L"", L"", L""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.path) + " depth " + std::to_string(c.depth));
        wchar_t folder[260] = L"?", fileName[260] = L"?", baseName[260] = L"?", ext[260] = L"?";
        KxComn_ExtractFileName(folder, fileName, baseName, ext, c.path, c.depth);
        EXPECT_STREQ(folder, c.folder);
        EXPECT_STREQ(fileName, c.fileName);
        EXPECT_STREQ(baseName, c.baseName);
        EXPECT_STREQ(ext, c.ext);
    }
}

TEST(KxComn_ExtractFileName, WritesOnlyGivenBuffersAndNeverPastThem)
{
    wchar_t fileName[260];
    KxComn_ExtractFileName(nullptr, fileName, nullptr, nullptr, L"C:\\a\\b.txt", 512);
    EXPECT_STREQ(fileName, L"b.txt");

    const std::wstring longPath = L"C:\\" + std::wstring(400, L'x') + L".txt";
    wchar_t guarded[261];
    guarded[260] = L'!';
    KxComn_ExtractFileName(nullptr, guarded, nullptr, nullptr, longPath.c_str(), 512);
    EXPECT_EQ(std::wcslen(guarded), 259u);
    EXPECT_EQ(guarded[260], L'!');
}

TEST(KxComn_GetPartsInfo, ReadsNameAndViewFromTheFileName)
{
    std::wstring name, csv, view, fileBase;
    int viewNumber = -1;
    KxComn_GetPartsInfo(L"C:\\parts\\std\\機器A-01.dxf", &name, &csv, &view, &viewNumber,
                        &fileBase);
    EXPECT_EQ(name, L"機器A");
    EXPECT_EQ(csv, L"C:\\parts\\std\\機器A.csv");
    EXPECT_EQ(view, L"平面");
    EXPECT_EQ(viewNumber, 1);
    EXPECT_EQ(fileBase, L"機器A-01");

    KxComn_GetPartsInfo(L"C:\\p\\B-07.dxf", &name, nullptr, &view, &viewNumber, nullptr);
    EXPECT_EQ(view, L"その他");
    EXPECT_EQ(viewNumber, 7);

    KxComn_GetPartsInfo(L"C:\\p\\B-12.dxf", &name, nullptr, &view, &viewNumber, nullptr);
    EXPECT_EQ(name, L"B");
    EXPECT_EQ(view, L"");
    EXPECT_EQ(viewNumber, 12);

    // Without a dash the view is left as it was.
    view = L"keep";
    viewNumber = 5;
    KxComn_GetPartsInfo(L"C:\\p\\plain.dxf", &name, &csv, &view, &viewNumber, &fileBase);
    EXPECT_EQ(name, L"plain");
    EXPECT_EQ(csv, L"C:\\p\\plain.csv");
    EXPECT_EQ(view, L"keep");
    EXPECT_EQ(viewNumber, 5);
}

class SplitProductTest : public testing::Test {
protected:
    void SetUp() override
    {
        const auto* info = testing::UnitTest::GetInstance()->current_test_info();
        m_root = fs::path(KX_TEST_OUTPUT_DIR) / "part_paths" / info->name();
        fs::remove_all(m_root);
        fs::create_directories(m_root / "std" / "third" / "second" / "first");
    }

    std::wstring PartPath() const
    {
        return host::PathToText(m_root / "std" / "third" / "second" / "first" / "part-01.dxf");
    }

    fs::path m_root;
};

TEST_F(SplitProductTest, WithoutAProductFileLeavesTheProductEmpty)
{
    std::wstring key;
    host::StringList pieces{L"x"};
    KxComn_SplitProduct(key, 2, PartPath().c_str(), &pieces, 2);
    EXPECT_EQ(key, L"2|second|first||");
    EXPECT_EQ(pieces, (host::StringList{L"x", L"2", L"second", L"first"}));
}

TEST_F(SplitProductTest, ReadsTheProductAfterTwoLines)
{
    ASSERT_EQ(
        host::WriteTextFile(m_root / "std" / "third" / "second" / "first" / "part-01.pro",
                            L"header\r\n\r\n製品X|other\r\n製品Y\r\n", host::TextEncoding::Cp932),
        host::Status::Ok);
    std::wstring key;
    KxComn_SplitProduct(key, 7, PartPath().c_str(), nullptr, 3);
    EXPECT_EQ(key, L"7|third|second|first|製品X|");
}

// The product file is named after the part's file name; a dot in its folder's name is never taken
// for the extension. "k.pro/part" is where such a dot in "k.abc/part" would lead.
TEST_F(SplitProductTest, TakesTheExtensionFromTheFileNameOnly)
{
    fs::create_directories(m_root / "k.abc");
    fs::create_directories(m_root / "k.pro");
    const auto write = [](const fs::path& path, const wchar_t* product) {
        ASSERT_EQ(host::WriteTextFile(path, std::wstring(L"h\r\n\r\n") + product + L"|x\r\n",
                                      host::TextEncoding::Utf8),
                  host::Status::Ok);
    };
    write(m_root / "k.pro" / "part", L"wrong");
    write(m_root / "k.abc" / "part-02.pro", L"right");
    struct Case { const char* file; const wchar_t* product; };
    const Case cases[] = {
        {"part", L""},             // no extension: no product file
        {"part-02.dxf", L"right"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        std::wstring key;
        KxComn_SplitProduct(key, 1, host::PathToText(m_root / "k.abc" / c.file).c_str(), nullptr, 2);
        EXPECT_EQ(key.substr(key.find(L"|k.abc|")), L"|k.abc|" + std::wstring(c.product) + L"|");
    }
}

}  // namespace

namespace {

TEST(SplitPartDrawingPath, SplitsTableViewAndFoldersByTheKindOfPath)
{
    struct Case {
        const wchar_t* path;
        const wchar_t* table;
        const wchar_t* suffix;
        const wchar_t* folder;
        const wchar_t* relative;
    };
    const Case cases[] = {
        {L"C:\\kx\\Parts\\照明\\LT-A.csv", L"C:\\kx\\Parts\\照明\\LT-A.csv", L"", L"", L""},
        {L"C:\\kx\\Parts\\照明\\LT-A-01.kxf", L"C:\\kx\\Parts\\照明\\LT-A-01.csv", L"", L"", L""},
        {L"C:\\kx\\Parts\\機器\\照明\\LT-A-01.dxf", L"C:\\kx\\Parts\\機器\\照明\\LT-A.csv", L"-01",
         L"C:\\kx\\Parts\\機器\\照明\\", L"機器\\照明\\"},
        {L"C:\\kx\\Parts\\照明\\LT-A.DXF", L"C:\\kx\\Parts\\照明\\LT-A.csv", L"",
         L"C:\\kx\\Parts\\照明\\", L"照明\\"},
        {L"C:\\kx\\Parts\\照明\\LT-1a.dxf", L"C:\\kx\\Parts\\照明\\LT-1a.csv", L"",
         L"C:\\kx\\Parts\\照明\\", L"照明\\"},
        {L"D:\\other\\P-02.dxf", L"D:\\other\\P.csv", L"-02", L"D:\\other\\", L""},
    };
    KxComn_SetIniFile(L"");
    KXCE_INIFILE.clear();
    const fs::path ini = fs::path(KX_TEST_OUTPUT_DIR) / "SplitPartDrawingPath" / "main.ini";
    fs::create_directories(ini.parent_path());
    ASSERT_TRUE(host::WriteProfileString(ini, L"環境設定", L"標準部品", L"C:\\kx\\Parts\\"));
    KXCE_INIFILE = host::PathToText(ini);
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.path));
        std::wstring table = L"?", suffix = L"?", folder = L"?", relative = L"?";
        SplitPartDrawingPath(c.path, table, suffix, folder, relative);
        EXPECT_EQ(table, c.table);
        EXPECT_EQ(suffix, c.suffix);
        EXPECT_EQ(folder, c.folder);
        EXPECT_EQ(relative, c.relative);
    }
    KXCE_INIFILE.clear();
}

}  // namespace
