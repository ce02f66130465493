// Loading and unloading plug-ins inside the test process: what the host keeps of them and what a
// refusing plug-in leaves behind.
#include "host/base/modules.h"
#include "host/base/text.h"
#include "host/editor/command_stack.h"
#include "host/editor/plugin.h"

namespace {

TEST(PlugInLoading, ARefusingPlugInIsUnloadedAndSaysSo)
{
    auto loaded = host::LoadPlugIn(KX_REFUSING_PLUGIN_PATH);
    ASSERT_FALSE(loaded);
    EXPECT_EQ(loaded.status(), host::Status::Refused);
    EXPECT_NE(loaded.error().message.find(L"refused to load"), std::wstring::npos);
    EXPECT_FALSE(host::FindPlugIn(L"KxRefusingPlugin.arx"));
}

TEST(PlugInLoading, ALoadedPlugInIsFoundByFileNameAndUnloadsCleanly)
{
    auto loaded = host::LoadPlugIn(KX_TEST_PLUGIN_PATH);
    ASSERT_TRUE(loaded) << host::ToUtf8(loaded.error().message);
    const host::ModuleHandle found = host::FindPlugIn(L"kxtestplugin.ARX");
    EXPECT_TRUE(found);
    EXPECT_EQ(found, *loaded);
    EXPECT_NE(host::FindExport(found, "HostModuleEntry"), nullptr);
    EXPECT_NE(host::CommandStack::Get().Lookup(L"KXTESTLINE"), nullptr);

    // Loading again is a no-op that still answers with the same module.
    auto again = host::LoadPlugIn(KX_TEST_PLUGIN_PATH);
    ASSERT_TRUE(again);
    EXPECT_EQ(*again, found);

    EXPECT_EQ(host::UnloadPlugIn(L"KxTestPlugin.arx"), host::Status::Ok);
    EXPECT_FALSE(host::FindPlugIn(L"KxTestPlugin.arx"));
    EXPECT_EQ(host::CommandStack::Get().Lookup(L"KXTESTLINE"), nullptr);
    EXPECT_EQ(host::UnloadPlugIn(L"KxTestPlugin.arx"), host::Status::KeyNotFound);
}

}  // namespace
