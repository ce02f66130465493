// The line layout of host-written DXF, which the exchange compares whole line by whole line: group
// codes right-aligned in three columns ("  0", " 10", "330", "1001"), $HANDSEED in the header, the
// APPID table with its entry count, then BLOCK_RECORD, BLOCKS and ENTITIES in the writer's order.
// Golden files of one small drawing pin it for every version the host writes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/base/text.h"
#include "host/dxf/dxf_file.h"
#include "host/dxf/tests/dxf_test_support.h"
#include "host/dxf/tests/small_drawing.h"

namespace host::dxf {
namespace {

std::string GoldenText(const Database& db, const wchar_t* version)
{
    WriteOptions options;
    options.version = version;
    auto text = WriteText(db, options);
    EXPECT_TRUE(text) << std::string(version, version + 6);
    return text ? *text : std::string();
}

// On a difference the written text is left beside the run's outputs for a look.
void ExpectGolden(const std::string& written, const char* golden)
{
    const std::string expected = testing::ReadBytes(testing::DataDir() / golden);
    EXPECT_FALSE(expected.empty()) << golden;
    if (written != expected)
        testing::WriteBytes(testing::OutputDir() / golden, written);
    EXPECT_TRUE(written == expected) << golden << " differs (the written text is beside the "
                                                  "run's outputs)";
}

std::vector<std::string> LinesOf(const std::string& text)
{
    std::vector<std::string> lines;
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t end = text.find('\n', at);
        if (end == std::string::npos)
            end = text.size();
        lines.push_back(text.substr(at, end - at));
        at = end + 1;
    }
    return lines;
}

std::size_t IndexOf(const std::vector<std::string>& lines, const std::string& line,
                    std::size_t from = 0)
{
    for (std::size_t i = from; i < lines.size(); ++i) {
        if (lines[i] == line)
            return i;
    }
    return lines.size();
}

TEST(DxfLineLayout, EveryVersionWritesItsGoldenFile)
{
    const Database db = testing::SmallExchangeDrawing();
    ExpectGolden(GoldenText(db, L"AC1032"), "layout_small_ac1032.dxf");
    ExpectGolden(GoldenText(db, L"AC1027"), "layout_small_ac1027.dxf");
    ExpectGolden(GoldenText(db, L"AC1018"), "layout_small_ac1018.dxf");
    ExpectGolden(GoldenText(db, L"AC1015"), "layout_small_ac1015.dxf");
    ExpectGolden(GoldenText(db, L"AC1009"), "layout_small_ac1009.dxf");
}

TEST(DxfLineLayout, The2004GoldenFileHasThePinnedLayout)
{
    const auto lines = LinesOf(testing::ReadBytes(testing::DataDir() / "layout_small_ac1018.dxf"));
    ASSERT_GT(lines.size(), 100u);
    // Group codes are the even lines: right-aligned in three columns, four digits as they are.
    for (std::size_t i = 2; i < lines.size(); i += 2) {
        const std::string& code = lines[i];
        ASSERT_GE(code.size(), 3u) << i;
        const std::size_t digits = code.size() - code.find_first_not_of(' ');
        EXPECT_TRUE(code.size() == 3 || (code.size() == 4 && digits == 4)) << i << ": " << code;
    }
    EXPECT_EQ(lines.at(IndexOf(lines, "$ACADVER") + 2), "AC1018");
    const std::size_t seed = IndexOf(lines, "$HANDSEED");
    EXPECT_LT(seed, IndexOf(lines, "ENDSEC")) << "$HANDSEED in the header";
    EXPECT_EQ(lines.at(seed + 1), "  5");
    // The APPID table names its entries' count: ACAD and KX_LINK.
    const std::size_t appid = IndexOf(lines, "APPID");
    ASSERT_LT(appid, lines.size());
    const std::size_t count = IndexOf(lines, " 70", appid);
    EXPECT_EQ(lines.at(count + 1), "2");
    EXPECT_LT(IndexOf(lines, "KX_LINK", appid), IndexOf(lines, "ENDTAB", appid));
    // BLOCK_RECORD, then BLOCKS, then ENTITIES.
    const std::size_t records = IndexOf(lines, "BLOCK_RECORD");
    const std::size_t blocks = IndexOf(lines, "BLOCKS");
    const std::size_t entities = IndexOf(lines, "ENTITIES");
    EXPECT_LT(records, blocks);
    EXPECT_LT(blocks, entities);
    EXPECT_LT(entities, lines.size());
    EXPECT_EQ(lines.at(IndexOf(lines, "1001", entities) + 1), "KX_LINK");
}

}  // namespace
}  // namespace host::dxf
