// 3DStorey.arx as the host loads it: refused without Tarvo.arx or its settings-file query, and by
// hostcad after the real Tarvo.arx: no stand-in listed, and the element command's chain ended by
// a cancel at its first prompt.
#include "AddIn/Steel3D/tests/module/steel_module_support.h"

#include "host/base/encoding.h"
#include "host/base/modules.h"
#include "host/editor/command_stack.h"
#include "host/editor/plugin.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

TEST(StoreyModule, TheLoadIsRefusedWithoutTheMainPlugInOrItsSettingsFileQuery)
{
    ASSERT_FALSE(host::FindPlugIn(L"Tarvo.arx"));
    for (const char* main : {static_cast<const char*>(nullptr), KX_BARE_MAIN_PATH}) {
        SCOPED_TRACE(main != nullptr ? "a Tarvo.arx without KXAddinGetIniFile" : "no Tarvo.arx");
        host::ModuleHandle module{};
        if (main != nullptr) {
            auto loaded = host::LoadModule(main);
            ASSERT_TRUE(loaded) << host::ToUtf8(loaded.error().message);
            module = *loaded;
        }
        EXPECT_FALSE(host::LoadPlugIn(KX_STOREY_MODULE_PATH));
        EXPECT_FALSE(host::FindPlugIn(L"3DStorey.arx"));
        EXPECT_EQ(host::CommandStack::Get().Find(L"KX_3DSTOREY"), nullptr);
        EXPECT_EQ(host::CommandStack::Get().Find(L"KX_3DSTOREY_CREATE"), nullptr);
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

class StoreyHostcad : public steel3d::test::SteelHostcadTest {
protected:
    StoreyHostcad() : SteelHostcadTest({KX_STOREY_MODULE_PATH}) {}
};

TEST_F(StoreyHostcad, NothingStandsInAndACancelEndsTheElementChain)
{
    const auto run = Run("KX_3DSTOREY_CREATE\n@esc\n", {"--stand-ins", (m_root / "s.tsv").string()});
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    const std::string listing = Bytes(m_root / "s.tsv");
    EXPECT_EQ(listing.find("3DStorey.arx\t"), std::string::npos) << listing;
    const std::string prompt = host::ToUtf8(L"作図開始位置を指定(Sで要素選択)");
    std::size_t prompts = 0;
    for (std::size_t at = run.out.find(prompt); at != std::string::npos;
         at = run.out.find(prompt, at + 1))
        ++prompts;
    EXPECT_EQ(prompts, 1u) << run.out;
}

}  // namespace
