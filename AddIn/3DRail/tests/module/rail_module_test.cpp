// 3DRail.arx as the host loads it: refused without Tarvo.arx, and by hostcad after the real
// Tarvo.arx on a copy of the sample data: no stand-in listed, the template's line, the parameter
// dialog cancelled and confirmed with nothing written to KxConfig.ini until a handrail is placed.
#include "AddIn/Steel3D/tests/module/steel_module_support.h"

#include "host/base/encoding.h"
#include "host/base/text.h"
#include "host/editor/command_stack.h"
#include "host/editor/plugin.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

TEST(RailModule, TheLoadIsRefusedWithoutTheMainPlugIn)
{
    // Stops the test if the main plug-in is already loaded, since the refusal below would then
    // prove nothing.
    ASSERT_FALSE(host::FindPlugIn(L"Tarvo.arx"));
    EXPECT_FALSE(host::LoadPlugIn(KX_RAIL_MODULE_PATH));
    // A refused load must leave neither the plug-in nor its command registered.
    EXPECT_FALSE(host::FindPlugIn(L"3DRail.arx"));
    EXPECT_EQ(host::CommandStack::Get().Find(L"KX_3DRAIL"), nullptr);
}

// Binary mode keeps line ends and encoding as they are, so two results can be compared byte for
// byte. A file that cannot be opened gives an empty string.
std::string Bytes(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Moves on by one character after a match, so overlapping matches count: "aa" is found twice in
// "aaa".
std::size_t Count(const std::string& text, const std::string& part)
{
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

class RailHostcad : public steel3d::test::SteelHostcadTest {
protected:
    RailHostcad() : SteelHostcadTest({KX_RAIL_MODULE_PATH}) {}
    fs::path Config() const { return m_root / "data" / "System" / "KxConfig.ini"; }
    static std::string Utf8(const wchar_t* text) { return host::ToUtf8(text); }
};

TEST_F(RailHostcad, ItListsNoStandIn)
{
    const auto run = Run("", {"--stand-ins", (m_root / "stand-ins.tsv").string()});
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    // The tab after the name limits the match to places where the name ends a column.
    const std::string listing = Bytes(m_root / "stand-ins.tsv");
    EXPECT_EQ(Count(listing, "3DRail.arx\t"), 0u) << listing;
}

TEST_F(RailHostcad, WithoutTheTemplateTheCommandSaysSo)
{
    // Removed before the run so that the command cannot find it. The message must then appear once
    // in the command output, not in a message box, and the run must still end with code 0.
    fs::remove(Template());
    const auto run = Run("KX_3DRAIL\n");
    EXPECT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_EQ(Count(run.out, Utf8(L"鋼材ｶﾀﾛｸﾞﾃﾞｰﾀを取得できませんでした。")), 1u) << run.out;
    EXPECT_EQ(Count(run.out, "message box"), 0u) << run.out;
}

TEST_F(RailHostcad, OnlyAPlacedHandrailWritesTheSettings)
{
    const std::string before = Bytes(Config());
    // Control 2 cancels the parameter dialog, so the drag command must not appear and the ini file
    // must stay identical.
    auto run = Run("KX_3DRAIL\n@picture #102 rail-dialog.png\n@ui #102 2 click\n");
    EXPECT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_TRUE(fs::exists(m_root / "rail-dialog.png")) << run.out;
    EXPECT_EQ(Count(run.out, "KX_3DRAIL_DRAG"), 0u) << run.out;
    EXPECT_EQ(Bytes(Config()), before) << "Cancel writes nothing";

    // Enters a left width of 1500 and an upper height of 900, then confirms. Both runs below start
    // with it and differ only in whether a point is given.
    const std::string design =
        "KX_3DRAIL\n@ui #102 108 set \"1500\"\n@ui #102 110 set \"900\"\n@ui #102 1 click\n";
    run = Run(design + "@esc\n");
    EXPECT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_EQ(Count(run.out, "message box"), 0u) << run.out;
    // One drag: Esc cancels it, and no second one is left asking when the script ends.
    EXPECT_NE(run.out.find(Utf8(L"配置点を指定して下さい")), std::string::npos) << run.out;
    EXPECT_EQ(Count(run.out, "*Cancel*"), 1u) << run.out;
    EXPECT_EQ(Bytes(Config()), before) << "the settings are written after a placed handrail";

    // The point 0,0 places one handrail before Esc ends the drag, and this placement is what
    // writes the section.
    run = Run(design + "0,0\n@esc\n");
    EXPECT_EQ(run.exitCode, 0) << run.out << run.err;
    const std::string after = host::ToUtf8(host::ReadTextFile(Config())->text);
    // Numbers are written with two decimals, hence 1500.00; the line end in the search text makes
    // sure nothing follows the value.
    EXPECT_NE(after.find(Utf8(L"左手摺幅=1500.00\r\n")), std::string::npos) << after;
    EXPECT_NE(after.find(Utf8(L"手摺上高=900.00\r\n")), std::string::npos);
    // Writing the keys must leave the file in its Cp932 encoding.
    EXPECT_EQ(host::ReadTextFile(Config())->encoding, host::TextEncoding::Cp932);
}

}  // namespace
