// KxSpec.arx loaded into this process as the host loads a plug-in: without the main plug-in, and
// beside the tests' Tarvo.arx whose settings-file name it copies at load; its one command
// registered once per load; KxSpecRegister's refusals and start checks through the export.
#include "kxspec/tests/spec_test_support.h"

#include "host/base/modules.h"
#include "host/base/paths.h"
#include "host/editor/command_stack.h"
#include "host/editor/plugin.h"
#include "host/ui/transcript.h"
#include "host/ui/window_handle.h"

namespace kxspec::testing {
namespace {

using RegisterFn = int (*)(int, const wchar_t*, host::WindowHandle) noexcept;
using StubSetFn = void (*)(const wchar_t*, int);

// Loads the built plug-in into the test process, calls KxSpecRegister through its export and
// checks return values, the command stack and the message boxes. A test that needs a settings file
// calls LoadStub before Load, because the plug-in copies the name while it loads; TearDown unloads
// in the reverse order. Lookups go by this file name, loads by the path macros.
constexpr wchar_t kModule[] = L"KxSpec.arx";

class PlugInLoadTest : public SpecTest {
protected:
    void SetUp() override
    {
        SpecTest::SetUp();
        (void)host::CommandStack::Get();  // the host's own commands before any plug-in
        m_root = FreshFolder("load");
    }
    void TearDown() override
    {
        // A test may end with the plug-in loaded or not. It goes before the stub, whose exports it
        // binds.
        if (host::FindPlugIn(kModule))
            (void)host::UnloadPlugIn(kModule);
        if (m_stub)
            (void)host::UnloadModule(m_stub);
        SpecTest::TearDown();
    }
    void LoadStub(const std::wstring& settingsFile)
    {
        // A failed ASSERT ends this helper only; the calling test runs on.
        auto stub = host::LoadModule(KX_SPEC_MAIN_STUB_PATH);
        ASSERT_TRUE(stub) << host::ToUtf8(stub.error().message);
        m_stub = *stub;
        const auto set = host::FindExportAs<StubSetFn>(m_stub, "SpecStubSet");
        ASSERT_NE(set, nullptr);
        set(settingsFile.c_str(), 0);
    }
    void Load()
    {
        auto loaded = host::LoadPlugIn(KX_SPEC_MODULE_PATH);
        ASSERT_TRUE(loaded) << host::ToUtf8(loaded.error().message);
    }
    int Register(int mode, const wchar_t* name)
    {
        const auto run = host::FindLoadedExportAs<RegisterFn>(kModule, "KxSpecRegister");
        EXPECT_NE(run, nullptr);
        // A missing export is recorded as a failure and answered with 0, a result no test here
        // expects.
        return run != nullptr ? run(mode, name, {}) : 0;
    }
    std::size_t CommandsNamed(const wchar_t* name)
    {
        const host::ModuleHandle module = host::FindPlugIn(kModule);
        // Without a loaded module there is no owner to ask, so the whole command stack is searched
        // by name and the answer is at most 1. With a module its own commands are counted, and a
        // double registration would give 2.
        if (module == host::ModuleHandle{})
            return host::CommandStack::Get().Find(name) != nullptr ? 1u : 0u;
        const auto owned = host::CommandStack::Get().CommandsOwnedBy(module);
        return static_cast<std::size_t>(std::count(owned.begin(), owned.end(), name));
    }
    fs::path m_root;
    host::ModuleHandle m_stub;
};

TEST_F(PlugInLoadTest, LoadsWithoutTheMainPlugInAndRefusesToRegister)
{
    Load();
    host::Transcript::Get().Clear();
    // No stub is loaded, so there is no settings file to take the system path from.
    EXPECT_EQ(Register(1, L"STD"), -1);
    ASSERT_FALSE(host::Transcript::Get().MessageBoxes().empty());
    EXPECT_EQ(host::Transcript::Get().MessageBoxes().back().text,
              L"システムパスが取得出来ません。\n処理を継続出来ません。");
}

TEST_F(PlugInLoadTest, TheCommandIsRegisteredOnceAfterAnUnloadAndAReload)
{
    Load();
    EXPECT_EQ(CommandsNamed(L"KX_SPEC"), 1u);
    // The plain, the transparent (') and the global-name (_) spelling must all lead to the same
    // command.
    for (const wchar_t* typed : {L"KX_SPEC", L"'KX_SPEC", L"_KX_SPEC"}) {
        SCOPED_TRACE(host::ToUtf8(typed));
        const host::CommandSpec* spec = host::CommandStack::Get().LookupTyped(typed);
        ASSERT_NE(spec, nullptr);
        EXPECT_EQ(spec->group, L"KX");
        EXPECT_EQ(spec->flags, host::CommandFlags::Transparent);
        spec->run();  // does nothing: no box, no line
    }
    EXPECT_TRUE(host::Transcript::Get().MessageBoxes().empty());
    ASSERT_EQ(host::UnloadPlugIn(kModule), host::Status::Ok);
    EXPECT_EQ(CommandsNamed(L"KX_SPEC"), 0u);
    Load();
    EXPECT_EQ(CommandsNamed(L"KX_SPEC"), 1u);
}

TEST_F(PlugInLoadTest, TheSettingsNameIsCopiedAtLoadAndNamesTheFolders)
{
    fs::create_directories(m_root / "System" / "スペック" / "Info");
    const fs::path ini = m_root / "main.ini";
    WriteCp932(ini, L"[環境設定]\r\nｼｽﾃﾑ=" + Text(m_root / "System") + L"\r\n標準部品=" +
                        Text(m_root / "Parts") + L"\r\n");
    LoadStub(Text(ini));
    Load();
    // The folders were read from the copied settings name: the empty information folder has
    // no size list.
    host::Transcript::Get().Clear();
    // The same -1 as without the main plug-in; only the text of the box tells the two refusals
    // apart.
    EXPECT_EQ(Register(1, L"STD"), -1);
    ASSERT_FALSE(host::Transcript::Get().MessageBoxes().empty());
    EXPECT_EQ(host::Transcript::Get().MessageBoxes().back().text, L"サイズ情報が取得出来ません。");
}

}  // namespace
}  // namespace kxspec::testing
