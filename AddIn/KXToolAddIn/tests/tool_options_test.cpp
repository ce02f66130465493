// The options read once at load: DXFDRAW only when "ON", dynamic tooltips unless "OFF".
#include "AddIn/KXToolAddIn/app/tool_options.h"

#include "host/base/paths.h"
#include "host/base/profile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

TEST(ToolOptionsTest, DxfDrawNeedsOnAndOnlyOffSwitchesTooltipsOff)
{
    // Each key has one deciding word. DXFDRAW=1 is not "ON" and leaves the gallery off;
    // DYNAMIC_TOOLTIP=0 is not "OFF" and leaves the tooltips at 2.
    struct Case {
        const char* name;
        const char* text;
        bool dxfDraw;
        int tooltip;
    } cases[] = {
        {"empty file", "", false, 2},
        {"both set on", "[環境設定]\nDXFDRAW=ON\n[ｵﾌﾟｼｮﾝ]\nDYNAMIC_TOOLTIP=ON\n", true, 2},
        {"tooltips off", "[ｵﾌﾟｼｮﾝ]\nDYNAMIC_TOOLTIP=OFF\n", false, 0},
        {"other values", "[環境設定]\nDXFDRAW=1\n[ｵﾌﾟｼｮﾝ]\nDYNAMIC_TOOLTIP=0\n", false, 2},
    };
    const fs::path folder = fs::path(KX_TEST_OUTPUT_DIR) / "ToolOptionsTest";
    fs::create_directories(folder);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path file = folder / "QZMEAEEEE2017.ini";
        // Opening without append truncates the file, so no case sees the keys of the one before.
        // The temporary closes it before the options are read.
        std::ofstream(file) << c.text;
        const kxtool::ToolOptions options = kxtool::ReadToolOptions(host::PathToText(file));
        EXPECT_EQ(options.dxfDraw, c.dxfDraw);
        EXPECT_EQ(options.dynamicTooltip, c.tooltip);
    }
}

// The defaults are the same as for a file without keys, false and 2, so a caller needs no separate
// path for a missing file.
TEST(ToolOptionsTest, NoSettingsFileLeavesTooltipsOnAndTheGalleryOff)
{
    const kxtool::ToolOptions options = kxtool::ReadToolOptions(L"");
    EXPECT_FALSE(options.dxfDraw);
    EXPECT_EQ(options.dynamicTooltip, 2);
}

}  // namespace
