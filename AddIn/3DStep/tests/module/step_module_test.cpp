// 3DStep.arx as the host loads it: refused without Tarvo.arx or its settings-file query, and by
// hostcad after the real Tarvo.arx on a copy of the sample data: no stand-in listed, the template
// refusals of KX_3DSTEP, the parameter dialog cancelled (nothing written) and confirmed (the
// settings written, the placement window shown and the drag run once).
#include "AddIn/Steel3D/tests/module/steel_module_support.h"

#include "host/base/encoding.h"
#include "host/base/modules.h"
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

TEST(StepModule, TheLoadIsRefusedWithoutTheMainPlugInOrItsSettingsFileQuery)
{
    ASSERT_FALSE(host::FindPlugIn(L"Tarvo.arx"));
    for (const char* main : {static_cast<const char*>(nullptr), KX_BARE_MAIN_PATH}) {
        SCOPED_TRACE(main != nullptr ? "a Tarvo.arx without KXAddinGetIniFile" : "no Tarvo.arx");
        host::ModuleHandle module{};
        if (main != nullptr) {
            auto loaded = host::LoadModule(main);
            ASSERT_TRUE(loaded) << host::ToUtf8(loaded.error().message);
            module = *loaded;
            ASSERT_TRUE(host::FindLoadedModule(L"Tarvo.arx")) << "found by its file name";
        }
        EXPECT_FALSE(host::LoadPlugIn(KX_STEP_MODULE_PATH));
        EXPECT_FALSE(host::FindPlugIn(L"3DStep.arx"));
        EXPECT_EQ(host::CommandStack::Get().Find(L"KX_3DSTEP"), nullptr);
        EXPECT_EQ(host::CommandStack::Get().Find(L"KX_3DSTEP_DRAG"), nullptr);
        if (module)
            (void)host::UnloadModule(module);
    }
}

std::string Bytes(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::size_t Count(const std::string& text, const std::string& part)
{
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

class StepHostcad : public steel3d::test::SteelHostcadTest {
protected:
    StepHostcad() : SteelHostcadTest({KX_STEP_MODULE_PATH}) {}
    fs::path Config() const { return m_root / "data" / "System" / "KxConfig.ini"; }
    static std::string Utf8(const wchar_t* text) { return host::ToUtf8(text); }
};

TEST_F(StepHostcad, ItListsNoStandIn)
{
    const auto run = Run("", {"--stand-ins", (m_root / "stand-ins.tsv").string()});
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    const std::string listing = Bytes(m_root / "stand-ins.tsv");
    EXPECT_EQ(Count(listing, "3DStep.arx\t"), 0u) << listing;
}

TEST_F(StepHostcad, EachMissingPieceEndsTheCommandWithItsMessage)
{
    const struct {
        const char* what;
        const wchar_t* message;
    } cases[] = {
        {"no unreadable template", L"鋼材カタログデータの読込みに失敗しました。"},
        {"no template", L"鋼材カタログデータが見つかりません。"},
    };
    // Each case takes one more piece away from the copy of the sample data.
    std::ofstream(Template(), std::ios::binary) << "0\nSECTION\n2\nOBJECTS\nbroken";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (std::string(c.what) == "no template")
            fs::remove(Template());
        const auto run = Run("KX_3DSTEP\n");
        EXPECT_EQ(run.exitCode, 0) << run.out << run.err;
        EXPECT_EQ(Count(run.out, "(error): " + Utf8(c.message)), 1u) << run.out;
        EXPECT_EQ(Count(run.out, "message box"), 1u) << "the command ends there\n" << run.out;
    }
}

TEST_F(StepHostcad, CancelWritesNothingAndPlaceWritesTheStoolAndSendsTheDragOnce)
{
    const std::string before = Bytes(Config());
    auto run = Run("KX_3DSTEP\n@picture #102 stool-dialog.png\n@ui #102 2 click\n");
    EXPECT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_TRUE(fs::exists(m_root / "stool-dialog.png")) << run.out;
    EXPECT_EQ(Bytes(Config()), before) << "Cancel writes nothing";
    EXPECT_EQ(Count(run.out, "KX_3DSTEP_DRAG"), 0u) << run.out;

    // The sample's stool has no kind; choosing one takes its first size.
    run =
        Run("KX_3DSTEP\n@ui #102 103 select 0\n@ui #102 105 set \"850\"\n@ui #102 106 click\n"
            "@esc\n");
    EXPECT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_EQ(Count(run.out, "message box"), 0u) << run.out;
    // One drag: Esc cancels it, and no second one is left asking when the script ends.
    EXPECT_NE(run.out.find(Utf8(L"配置点を指定して下さい")), std::string::npos) << run.out;
    EXPECT_EQ(Count(run.out, "*Cancel*"), 1u) << run.out;
    const std::string after = host::ToUtf8(host::ReadTextFile(Config())->text);
    EXPECT_NE(after.find("KIND=0\r\n"), std::string::npos);
    EXPECT_NE(after.find("SIZE=L50x50x6\r\n"), std::string::npos) << "the first L-angle";
    EXPECT_NE(after.find("HEIGHT=850\r\n"), std::string::npos);
    EXPECT_EQ(host::ReadTextFile(Config())->encoding, host::TextEncoding::Cp932);
}

}  // namespace
