// The settings fixture with Tarvo.arx loaded into the test program, so that the exports the NF
// export binds by name (KXAddinGetIniFile and the floor height) are there as in the host. The
// module is unloaded again after each case, so every case starts from the same state.
#pragma once

#include "AddIn/KXRVMNFFILE/records/nf_module_state.h"
#include "AddIn/KXRVMNFFILE/tests/nf_drawing_fixture.h"

#include "kxcomn/data/process_state.h"

#include "hostutil/process_state.h"

#include "host/base/modules.h"
#include "host/base/process_state.h"

#include <optional>

namespace nf_test {

class NfMainPlugInFixture : public NfSettingsFixture {
protected:
    void SetUp() override
    {
        NfSettingsFixture::SetUp();
        kxrvmnf::ResetModuleState();
        auto tarvo = host::LoadModule(KX_TARVO_MODULE_PATH);
        ASSERT_TRUE(tarvo) << host::ToUtf8(tarvo.error().message);
        m_tarvo = *tarvo;
    }
    void TearDown() override
    {
        // The drawing goes first: the plug-in's code keeps data of its own on the database.
        m_drawing.reset();
        // What the plug-in's code left in the libraries' caches (shared records whose code is in
        // the plug-in) goes before the plug-in does.
        kxcomn::ResetProcessState();
        hostutil::ResetProcessState();
        host::ResetProcessState();
        if (m_tarvo)
            (void)host::UnloadModule(m_tarvo);
        kxrvmnf::ResetModuleState();
        NfSettingsFixture::TearDown();
    }

    // Writes "<system>\Custom\<project>\RVM.prj" with the floors (name, elevation) in order.
    void WriteProject(const std::wstring& project,
                      const std::vector<std::pair<std::wstring, std::wstring>>& floors)
    {
        const fs::path file = SystemFolder() / "Custom" / project / "RVM.prj";
        fs::create_directories(file.parent_path());
        ASSERT_TRUE(host::WriteProfileString(file, L"PROJECT", L"NAME", project));
        int n = 1;
        for (const auto& [name, elevation] : floors) {
            const std::wstring section = L"KIKI-" + std::wstring(n < 10 ? L"00" : L"0") +
                                         std::to_wstring(n);
            ASSERT_TRUE(host::WriteProfileString(file, section, L"FLOOR", name));
            ASSERT_TRUE(host::WriteProfileString(file, section, L"ELEV", elevation));
            ++n;
        }
    }

    std::optional<NfDrawing> m_drawing{std::in_place};
    NfDrawing& drawing = *m_drawing;
    host::ModuleHandle m_tarvo;
};

}  // namespace nf_test
