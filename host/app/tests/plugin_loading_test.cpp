// Loading and unloading plug-ins inside the test process: what the host keeps of them and what a
// refusing plug-in leaves behind.
#include "host/base/modules.h"
#include "host/base/result.h"
#include "host/base/text.h"
#include "host/db/entity.h"
#include "host/db/ids.h"
#include "host/editor/command_loop.h"
#include "host/editor/command_stack.h"
#include "host/editor/context_menus.h"
#include "host/editor/document_manager.h"
#include "host/editor/double_click.h"
#include "host/editor/input_points.h"
#include "host/editor/plugin.h"
#include "host/editor/selection_filter.h"
#include "host/ui/transcript.h"

#include <gtest/gtest.h>

namespace {

// Loads real plug-in modules into the test process and checks what the host's process-wide
// registries hold while a module is in and after it has gone. A module goes either through
// UnloadPlugIn or because its own start-up returns an error inside LoadPlugIn, and both ways have
// to leave the same clean state. The tests share those registries, so each one ends with its
// plug-in out. For the plug-ins that take nothing back, the evidence comes from the registries,
// the captured log and the transcript.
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
    // The case differs from the file's own name on purpose: the look-up has to ignore it.
    const host::ModuleHandle found = host::FindPlugIn(L"kxtestplugin.ARX");
    EXPECT_TRUE(found);
    EXPECT_EQ(found, *loaded);
    EXPECT_NE(host::FindExport(found, "HostModuleEntry"), nullptr);
    EXPECT_NE(host::CommandStack::Get().Lookup(L"KXTESTLINE"), nullptr);

    // Loading again is a no-op that still answers with the same module.
    auto again = host::LoadPlugIn(KX_TEST_PLUGIN_PATH);
    ASSERT_TRUE(again);
    EXPECT_EQ(*again, found);

    // One unload is enough after two loads, since loads are not counted; the second unload below
    // finds nothing.
    EXPECT_EQ(host::UnloadPlugIn(L"KxTestPlugin.arx"), host::Status::Ok);
    EXPECT_FALSE(host::FindPlugIn(L"KxTestPlugin.arx"));
    EXPECT_EQ(host::CommandStack::Get().Lookup(L"KXTESTLINE"), nullptr);
    EXPECT_EQ(host::UnloadPlugIn(L"KxTestPlugin.arx"), host::Status::KeyNotFound);
}

// Static, so that the log sink, a lambda without captures, can reach it. It outlives each case and
// has to be cleared between them.
std::vector<std::wstring>& LoggedLines()
{
    static std::vector<std::wstring> lines;
    return lines;
}

bool AnyLineHas(const std::vector<std::wstring>& lines, std::wstring_view text)
{
    for (const auto& line : lines)
        if (line.find(text) != std::wstring::npos)
            return true;
    return false;
}

host::TypedObject* DoubleClickOfEntities()
{
    return host::Entity::Type().QueryExtension(host::DoubleClickHandler::Type());
}

TEST(PlugInLoading, WhatAPlugInLeftRegisteredGoesWithIt)
{
    struct Case {
        const char* path;
        const wchar_t* fileName;
        // True when OnInit returns an error after registering everything; LoadPlugIn then does the
        // clean-up and no unload call follows.
        bool refuses;
    };
    const Case cases[] = {
        {KX_LEAKY_PLUGIN_PATH, L"KxLeakyPlugin.arx", false},
        {KX_LEAKY_REFUSING_PLUGIN_PATH, L"KxLeakyRefusingPlugin.arx", true},
    };
    auto& commands = host::CommandStack::Get();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        // The plug-in adds its database reactor only if a drawing is current, so without this one
        // the count in the log would fall short.
        ASSERT_TRUE(host::DocumentManager::Get().New());
        LoggedLines().clear();
        host::SetLogSink([](const std::wstring& line) { LoggedLines().push_back(line); });

        auto loaded = host::LoadPlugIn(host::ToPath(host::FromUtf8(c.path)));
        if (c.refuses) {
            ASSERT_FALSE(loaded);
            EXPECT_EQ(loaded.status(), host::Status::Refused);
        } else {
            ASSERT_TRUE(loaded) << host::ToUtf8(loaded.error().message);
            const host::CommandSpec* one = commands.Find(L"KXLEAKYONE");
            ASSERT_NE(one, nullptr);
            EXPECT_EQ(one->owner, *loaded);
            EXPECT_NE(one->menu, nullptr);
            // The commands sit in two groups, LEAKA and LEAKB, so this list can only come from the
            // owning module.
            EXPECT_EQ(commands.CommandsOwnedBy(*loaded),
                      (std::vector<std::wstring>{L"KXLEAKYONE", L"KXLEAKYTWO"}));
            EXPECT_EQ(host::InvokeContextMenu(host::ObjectId{}, L"Leaky item"), host::Status::Ok);
            EXPECT_NE(DoubleClickOfEntities(), nullptr);
            EXPECT_EQ(host::UnloadPlugIn(c.fileName), host::Status::Ok);
        }
        host::SetLogSink(nullptr);

        EXPECT_EQ(commands.Find(L"KXLEAKYONE"), nullptr);
        EXPECT_EQ(commands.Find(L"KXLEAKYTWO"), nullptr);
        EXPECT_EQ(host::InvokeContextMenu(host::ObjectId{}, L"Leaky item"),
                  host::Status::KeyNotFound);
        EXPECT_EQ(DoubleClickOfEntities(), nullptr);
        // The two context menus are the object and default ones; the menu passed with KXLEAKYONE
        // is not counted. One monitor and one filter make the 2 input-point entries. A change to
        // what the plug-in registers has to be matched here.
        EXPECT_TRUE(AnyLineHas(LoggedLines(),
                               std::wstring(c.fileName) +
                                   L": removed at unload: 2 context menus, 1 editor reactor, 1 "
                                   L"document reactor, 1 database reactor, 1 selection filter, "
                                   L"2 input-point monitors and filters, 1 window-message "
                                   L"filter, 1 double-click handler"));
        EXPECT_TRUE(host::CurrentSelectionFilters().empty());
        EXPECT_EQ(host::InputPoints().CurrentFilter(), nullptr);
        // A monitor still registered would set the tooltip to KX_LEAKY.
        EXPECT_TRUE(
            host::InputPoints().Process(host::DescribePoint({1, 2, 0}, L"")).tooltip.empty());
        // Nothing of the module is called any more: a command and a new drawing go unheard.
        host::Transcript::Get().Clear();
        // A surviving document reactor would print "KX_LEAKY: current" here.
        ASSERT_TRUE(host::DocumentManager::Get().New());
        ASSERT_EQ(commands.Add(L"TEST", L"KXPROBE", L"", host::CommandFlags::Modal, [] {}),
                  host::Status::Ok);
        // A surviving editor reactor would print "KX_LEAKY: heard KXPROBE".
        EXPECT_EQ(host::RunCommandTokens(std::vector<std::wstring>{L"KXPROBE"}), host::Status::Ok);
        (void)commands.RemoveGroup(L"TEST");
        EXPECT_FALSE(AnyLineHas(host::Transcript::Get().Lines(), L"KX_LEAKY"));
        host::DocumentManager::Get().CloseAll();
    }
}

}  // namespace
