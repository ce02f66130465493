// The palette's tables read from the shipped data: the work items, the shape rows that name a
// drawing and both spec tables; a folder without them gives each table's message.
#include "AddIn/KxAinKikiNo/palette/palette_lists.h"
#include "AddIn/KxAinKikiNo/palette/palette_tables.h"

#include "host/base/paths.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

namespace fs = std::filesystem;
using kikino::Category;
using Strings = std::vector<std::wstring>;

// The tables are read from the source tree, so an edit to the shipped data can change what these
// tests see.
const fs::path kData = fs::path(KX_SOURCE_ROOT) / "data";

TEST(PaletteTables, TheShippedTables)
{
    const auto tables = kikino::ReadPaletteTables(kData / "Parts", kData / "System");
    // The streamed text is evaluated only when the check fails, that is when there is at least one
    // message, so front() is not called on an empty list.
    EXPECT_TRUE(tables.messages.empty()) << host::ToUtf8(tables.messages.front());
    EXPECT_EQ(kikino::WorkItemsOf(tables.attributes, Category::Electrical),
              (Strings{L"電灯", L"動力"}));
    // This must stop the test on a mismatch, since the lines below index both rows.
    ASSERT_EQ(tables.shapes.size(), 2u) << "the row without a drawing is left out";
    EXPECT_EQ(tables.shapes[0][0], L"丸.dxf");
    EXPECT_EQ(tables.shapes[1][0], L"角.dxf");
    EXPECT_EQ(tables.shapes[1][1], L"1") << "the later row keeps its own layout";
    // The first field of a row is a file name relative to the number tables' folder; each drawing
    // named there has to exist on disk.
    for (const auto& row : tables.shapes)
        EXPECT_TRUE(fs::exists(kikino::NumberTablesFolder(kData / "System") / host::ToPath(row[0])));
    EXPECT_EQ(kikino::SymbolsOf(tables.SpecsOf(Category::Mechanical)),
              (Strings{L"PAC", L"P", L"FAN"}));
    EXPECT_EQ(kikino::SymbolsOf(tables.SpecsOf(Category::Electrical)), (Strings{L"L", L"M"}));
}

TEST(PaletteTables, MissingTablesGiveTheirMessages)
{
    // The two folders are missing in different ways, one an empty path and the other a name that
    // does not exist.
    const auto tables = kikino::ReadPaletteTables({}, kData / "no-such-folder");
    // All four messages come back, so a table that fails does not stop the reading of the next.
    // The comparison also fixes their order and the leading line breaks.
    const Strings expected = {L"\n属性IDパラメータ.csvを読み込めません", L"\n形状.csvを読み込めません",
                              L"\n機器番号設定仕様テーブル.csvを読み込めません",
                              L"\n機器番号設定電気仕様テーブル.csvを読み込めません"};
    EXPECT_EQ(tables.messages, expected);
    EXPECT_TRUE(tables.attributes.empty());
    EXPECT_TRUE(tables.shapes.empty());
}

}  // namespace
