// The settings add-in's cases on the frame fixture's host root: options written to the main
// settings file, values to KxConfig.ini of its system folder, and the recording receivers of the
// hand-over loaded as Tarvo.arx and KXTA.arx when a case reads exactly what arrived.
#pragma once

#include "AddIn/shared/tests/frame_fixture.h"

#include "host/ui/input_queue.h"

namespace kxconfig_test {

namespace fs = std::filesystem;

class ConfigFixture : public kxaddin_test::FrameFixture {
protected:
    void SetUp() override
    {
        FrameFixture::SetUp();
        host::InputQueue::Get().Clear();
    }
    void TearDown() override
    {
        host::SetModalDialogWaitHook({});
        host::InputQueue::Get().Clear();
        if (host::FindPlugIn(L"KXConfig.arx"))
            (void)host::UnloadPlugIn(L"KXConfig.arx");
        if (host::FindPlugIn(L"KXTA.arx"))
            (void)host::UnloadPlugIn(L"KXTA.arx");
        for (host::ModuleHandle module : m_recorders)
            (void)host::UnloadModule(module);
        FrameFixture::TearDown();
    }

    // The two recording receivers, the main one answering the case's main settings file.
    void LoadRecorders()
    {
        for (const char* path : {KX_MAIN_RECORDER_PATH, KX_KXTA_RECORDER_PATH}) {
            auto module = host::LoadModule(fs::path(path));
            ASSERT_TRUE(module) << host::ToUtf8(module.error().message);
            m_recorders.push_back(*module);
        }
        using SetFn = void (*)(const wchar_t*) noexcept;
        const auto set = host::FindExportAs<SetFn>(m_recorders[0], "HandOverSetIniFile");
        ASSERT_NE(set, nullptr);
        set(host::PathToText(MainFile()).c_str());
    }
    // What the receivers heard: Tarvo.arx's lines, then KXTA.arx's.
    std::vector<std::wstring> Heard() const
    {
        using LogFn = const std::vector<std::wstring>* (*)() noexcept;
        std::vector<std::wstring> lines;
        for (host::ModuleHandle module : m_recorders)
            if (const auto log = host::FindExportAs<LogFn>(module, "HandOverLog"))
                lines.insert(lines.end(), log()->begin(), log()->end());
        return lines;
    }

    void Option(const wchar_t* key, const wchar_t* text) const
    {
        ASSERT_TRUE(host::WriteProfileString(MainFile(), L"ｵﾌﾟｼｮﾝ", key, text));
    }
    fs::path SystemFolder() const { return Folder() / "drive-c" / "kx" / "System"; }
    fs::path ConfigFile() const { return SystemFolder() / "KxConfig.ini"; }
    void Store(const wchar_t* section, const wchar_t* key, const wchar_t* text) const
    {
        ASSERT_TRUE(host::WriteProfileString(ConfigFile(), section, key, text));
    }
    // The stored value; "<missing>" when absent.
    std::wstring Stored(const wchar_t* section, const wchar_t* key) const
    {
        return host::ReadProfileString(ConfigFile(), section, key, L"<missing>");
    }
    std::wstring MainText() const { return host::PathToText(MainFile()); }

private:
    std::vector<host::ModuleHandle> m_recorders;
};

}  // namespace kxconfig_test
