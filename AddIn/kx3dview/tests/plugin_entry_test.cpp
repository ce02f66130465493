// kx3dview.arx loaded into this process as the host loads a plug-in, beside the tests' Tarvo.arx:
// the commands of its table registered once per load, also after an unload and a reload, its
// exports, the menu it hands to the main plug-in, and the caseless look-up of its file name.
#include "AddIn/kx3dview/tests/modules/main_plugin_stub.h"

#include "host/base/modules.h"
#include "host/base/paths.h"
#include "host/base/result.h"
#include "host/base/text.h"
#include "host/db/system_registry.h"
#include "host/editor/command_stack.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/editor/plugin.h"
#include "host/ui/icon.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

// Loads the plug-in binary beside a stub of the main plug-in and checks what the host and the stub
// then see of it. The fixture builds a small settings tree on disk, starts the command stack,
// loads the stub and hands it the settings file, in that order, before a test calls Load. The
// tests read the effects from the host's registries (commands, exports, live icons, the class
// dictionary) or from the stub's record of menu calls. That state belongs to the process and
// outlives a test, so TearDown takes out the plug-in and then the stub.
struct ExpectedCommand {
    const wchar_t* name;
    host::CommandFlags flags;
};
// In the order of registration: the command map, then the modal commands of the load's end.
constexpr ExpectedCommand kCommands[] = {
    {L"print2dParts", host::CommandFlags::Transparent},
    {L"insert3dParts", host::CommandFlags::Transparent},
    {L"insert3dPartsAll", host::CommandFlags::Transparent},
    {L"kx_create3dParts", host::CommandFlags::Transparent},
    {L"kx_interfere3d", host::CommandFlags::Transparent},
    {L"insert3dPartsIdentity", host::CommandFlags::Transparent},
    {L"delete3dParts", host::CommandFlags::Transparent},
    {L"toggleRealTime", host::CommandFlags::Transparent},
    {L"toggleRealTimeOn", host::CommandFlags::Transparent},
    {L"showDisp", host::CommandFlags::Transparent},
    {L"toggleFlush", host::CommandFlags::Transparent},
    {L"toggleViewSelect", host::CommandFlags::Transparent},
    {L"delete3dlayer", host::CommandFlags::Transparent},
    {L"delete3dPartsAll", host::CommandFlags::Transparent},
    {L"refresh", host::CommandFlags::Transparent},
    {L"makeElement", host::CommandFlags::Transparent},
    {L"fusedModel", host::CommandFlags::Session},
    {L"modelStep1", host::CommandFlags::Transparent},
    {L"modelStep2", host::CommandFlags::Transparent},
    {L"modelStep3", host::CommandFlags::Transparent},
    {L"modelStep4", host::CommandFlags::Transparent},
    {L"makePartsFromXML", host::CommandFlags::Modal},
    {L"kx_mngLayer", host::CommandFlags::Modal},
    {L"attPlane", host::CommandFlags::Modal},
    {L"makeMDocument", host::CommandFlags::Modal},
    {L"mdiTile", host::CommandFlags::Modal},
};
// The first test checks only that these names are present; TheExportsThroughTheLoad calls five of
// them, with the signatures it writes out itself.
constexpr const char* kExports[] = {"HostModuleEntry", "HostModuleApiVersion", "kx3DRealTime",
                                    "setkx3DRealTime", "setkx3DReactor",       "KxAddIn_$$6525dim",
                                    "kx3dAddPipes",    "KX3D_AddModDel"};

class PlugInEntryTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The folder carries the test's name, so tests do not share settings; clearing it first
        // keeps files of an earlier run out of this one.
        m_root = fs::path(KX_TEST_OUTPUT_DIR) / "entry" /
                 ::testing::UnitTest::GetInstance()->current_test_info()->name();
        fs::remove_all(m_root);
        fs::create_directories(m_root);
        fs::copy(fs::path(KX_SAMPLE_DATA_DIR) / "System", m_root / "System",
                 fs::copy_options::recursive);
        const fs::path ini = m_root / "main.ini";
        // The stream is a temporary: it is flushed and closed at the end of this statement, so the
        // file is complete before the stub is given its path below.
        std::ofstream(ini) << "[LANGUAGE]\nLCID=1041\n[環境設定]\nｼｽﾃﾑ=" << (m_root / "System").string()
                           << "\n標準部品=" << (m_root / "Parts").string() << "\n";

        // The host adds its own commands at the stack's first use and gives them to the plug-in
        // it serves then: the first use is made here, before any plug-in is loaded.
        (void)host::CommandStack::Get();
        auto stub = host::LoadModule(KX_MAIN_STUB_PATH);
        ASSERT_TRUE(stub) << host::ToUtf8(stub.error().message);
        // The handle is kept before the exports are checked. A failed assertion ends SetUp and
        // skips the test body, but gtest still runs TearDown, which can then unload the stub.
        m_stub = *stub;
        const auto use = host::FindExportAs<MainStubUseSettingsFn>(m_stub, "MainStubUseSettings");
        m_menu = host::FindExportAs<MainStubMenuFn>(m_stub, "MainStubMenu");
        ASSERT_NE(use, nullptr);
        ASSERT_NE(m_menu, nullptr);
        use(host::PathToText(ini).c_str());
    }
    void TearDown() override
    {
        // Some tests unload the plug-in themselves, and a load may have failed, so the host is
        // asked first. The stub goes last because the plug-in hands its menu to it and was loaded
        // after it.
        if (host::FindPlugIn(L"kx3dview.arx"))
            (void)host::UnloadPlugIn(L"kx3dview.arx");
        if (m_stub)
            (void)host::UnloadModule(m_stub);
    }
    // A failed load is recorded as a non-fatal failure and gives an empty handle, since gtest's
    // fatal assertions need a function returning void. Callers therefore assert the result before
    // they use it.
    host::ModuleHandle Load()
    {
        auto loaded = host::LoadPlugIn(KX_3DVIEW_MODULE_PATH);
        EXPECT_TRUE(loaded) << host::ToUtf8(loaded.error().message);
        return loaded ? *loaded : host::ModuleHandle{};
    }

    fs::path m_root;
    host::ModuleHandle m_stub;
    MainStubMenuFn m_menu = nullptr;
};

// The same checks run for two loads in one process, so a command left over from the first unload,
// or one not registered again, shows up in the second pass.
TEST_F(PlugInEntryTest, EveryRowIsRegisteredOnceAfterAnUnloadAndAReload)
{
    std::vector<std::wstring> names;
    for (const ExpectedCommand& command : kCommands)
        names.push_back(command.name);
    for (int load = 1; load <= 2; ++load) {
        SCOPED_TRACE("load " + std::to_string(load));
        const host::ModuleHandle module = Load();
        ASSERT_TRUE(module);
        // The whole list is compared, so a missing, additional, repeated or reordered command
        // fails here, before the details of each one are looked at.
        EXPECT_EQ(host::CommandStack::Get().CommandsOwnedBy(module), names);
        for (const ExpectedCommand& command : kCommands) {
            const host::CommandSpec* spec = host::CommandStack::Get().Find(command.name);
            ASSERT_NE(spec, nullptr) << host::ToUtf8(command.name);
            EXPECT_EQ(spec->group, L"kx3dview");
            // A command without a local name is compared by its global name instead.
            EXPECT_EQ(spec->localName.empty() ? spec->globalName : spec->localName, command.name);
            EXPECT_EQ(spec->flags, command.flags) << host::ToUtf8(command.name);
        }
        for (const char* name : kExports)
            EXPECT_NE(host::FindExport(module, name), nullptr) << name;
        // The stub stays loaded across both passes and its count is not reset: 1 after the first
        // load, 2 after the second.
        EXPECT_EQ(m_menu()->calls, load) << "the menu is offered once per load";

        ASSERT_EQ(host::UnloadPlugIn(L"kx3dview.arx"), host::Status::Ok);
        // None is left; a built-in command of the same name (MDITILE) serves again.
        for (const ExpectedCommand& command : kCommands) {
            const host::CommandSpec* left = host::CommandStack::Get().Find(command.name);
            EXPECT_TRUE(left == nullptr || left->group != L"kx3dview") << host::ToUtf8(command.name);
        }
    }
}

TEST_F(PlugInEntryTest, TheLoadHandsItsFourMenuEntriesToTheMainPlugIn)
{
    // Counted before the load, so the comparison at the end covers just the icons that the load
    // itself created. The plug-in is still loaded at that point: the icons must be gone without
    // waiting for the unload.
    const std::size_t icons = host::LiveIconCount();
    ASSERT_TRUE(Load());
    const MainStubMenuCalls& menu = *m_menu();
    EXPECT_EQ(menu.calls, 1);
    EXPECT_EQ(menu.group, L"3D");
    struct Entry {
        const wchar_t* caption;
        const wchar_t* command;
    } entries[] = {{L"３Ｄ変換", L"insert3dParts"},
                   {L"３Ｄ削除", L"delete3dlayer"},
                   {L"リアルタイム３Ｄ", L"toggleRealTime"},
                   {L"３Ｄ表示", L"showDisp"}};
    // This one is fatal because the loop indexes entries by the recorded size; a fifth item would
    // read past the array.
    ASSERT_EQ(menu.items.size(), std::size(entries));
    for (std::size_t i = 0; i < menu.items.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(menu.items[i].caption, entries[i].caption);
        EXPECT_EQ(menu.items[i].command, entries[i].command);
        // The ids run from 0 in the order of the entries, so moving an entry changes its id as
        // well.
        EXPECT_EQ(menu.items[i].id, static_cast<int>(i));
    }
    EXPECT_EQ(host::LiveIconCount(), icons) << "the entries' icons go with the array";
}

// The add-in list names the module "KX3DView.arx", the editing add-in "Kx3dView.arx".
TEST_F(PlugInEntryTest, TheModuleIsFoundByItsFileNameInAnyCase)
{
    const host::ModuleHandle module = Load();
    ASSERT_TRUE(module);
    for (const wchar_t* name : {L"KX3DView.arx", L"Kx3dView.arx", L"kx3dview.arx"}) {
        SCOPED_TRACE(host::ToUtf8(name));
        EXPECT_EQ(host::FindPlugIn(name), module);
        EXPECT_NE(host::FindLoadedExport(name, "kx3DRealTime"), nullptr);
    }
    // Unloaded by one spelling and looked up by another, so the unload is shown to ignore case
    // too.
    EXPECT_EQ(host::UnloadPlugIn(L"KX3DView.arx"), host::Status::Ok);
    EXPECT_FALSE(host::FindPlugIn(L"kx3dview.arx"));
}

TEST_F(PlugInEntryTest, TheExportsThroughTheLoad)
{
    const host::ModuleHandle module = Load();
    ASSERT_TRUE(module);
    const auto realTime = host::FindExportAs<bool (*)()>(module, "kx3DRealTime");
    const auto setRealTime = host::FindExportAs<void (*)(bool)>(module, "setkx3DRealTime");
    const auto addPipes = host::FindExportAs<bool (*)(const wchar_t*)>(module, "kx3dAddPipes");
    using Callback = void (*)(int, const void*);
    const auto setReactor = host::FindExportAs<Callback (*)(Callback)>(module, "setkx3DReactor");
    const auto marker = host::FindExportAs<const wchar_t* (*)()>(module, "KxAddIn_$$6525dim");
    // All five pointers are checked before the first call, since calling a null one would crash
    // the test process instead of failing the test.
    ASSERT_TRUE(realTime && setRealTime && addPipes && setReactor && marker);

    EXPECT_FALSE(realTime()) << "off at load";
    setRealTime(true);
    EXPECT_TRUE(realTime());
    setRealTime(false);
    EXPECT_FALSE(realTime());

    // Divided at the bars, this text has four fields, of which the second is empty. Without the
    // last one three remain, and the call returns false, as it does for null.
    EXPECT_TRUE(addPipes(L"直管/chokkan_01.kxx||SBNM|X"));
    EXPECT_FALSE(addPipes(L"直管/chokkan_01.kxx||SBNM"));
    EXPECT_FALSE(addPipes(nullptr));

    const Callback callback = [](int, const void*) {};
    // The setter returns the callback now in place, not the one it replaced: clearing it gives
    // null, although a callback was set just before.
    EXPECT_EQ(setReactor(callback), callback);
    EXPECT_EQ(setReactor(nullptr), nullptr);
    EXPECT_STREQ(marker(), L"KX Add In Application");
}

// What the host logs while a test runs.
std::vector<std::wstring>& LoggedLines()
{
    // Static, so that the log sink, a lambda without captures, can reach the list. It keeps its
    // lines between uses and has to be cleared before each one.
    static std::vector<std::wstring> lines;
    return lines;
}

TEST_F(PlugInEntryTest, UnloadingLeavesNoReactorWithTheOpenDrawings)
{
    host::DocumentManager::Get().CloseAll();
    // These drawings are open before the plug-in arrives, so the load has to deal with drawings it
    // did not see being opened.
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(host::DocumentManager::Get().New());
    LoggedLines().clear();
    host::SetLogSink([](const std::wstring& line) { LoggedLines().push_back(line); });
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round == 0 ? "first load" : "reload");
        ASSERT_TRUE(Load());
        const auto* classes =
            host::Cast<host::ClassDictionary>(host::SystemRegistryEntry(L"ClassDictionary"));
        ASSERT_NE(classes, nullptr);
        EXPECT_NE(classes->At(L"EditorReactor"), nullptr) << "the load made its editor reactor";
        EXPECT_NE(classes->At(L"DatabaseReactor"), nullptr) << "and watches the open drawings";
        // A drawing opened while loaded is watched as well, and one closed lets its reactor go.
        ASSERT_TRUE(host::DocumentManager::Get().New());
        // One drawing is opened and one closed in each round, so the count stays at three and the
        // reload also meets open drawings.
        ASSERT_EQ(host::DocumentManager::Get().Close(*host::DocumentManager::Get().All()[0], true),
                  host::Status::Ok);
        ASSERT_EQ(host::UnloadPlugIn(L"kx3dview.arx"), host::Status::Ok);
    }
    // The sink is taken away before the lines are walked, because a line logged during the loop
    // would grow the vector being iterated.
    host::SetLogSink(nullptr);
    for (const std::wstring& line : LoggedLines())
        EXPECT_EQ(line.find(L"removed at unload"), std::wstring::npos) << host::ToUtf8(line);
    host::DocumentManager::Get().CloseAll();
}

}  // namespace
