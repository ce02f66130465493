// The stand-in main plug-in (probe/main_plugin_probe.cpp) loaded into the test program as
// "Tarvo.arx", for the cases that need a known scale or settings file, or watch the menu hand-over.
#pragma once

#include "AddIn/KxKXCAL/app/main_plugin.h"

#include "host/base/modules.h"
#include "host/base/text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kxcal_test {

class ProbeMainPlugIn {
public:
    ~ProbeMainPlugIn() { Unload(); }
    bool Load(const std::wstring& iniFile = L"", double scale = 1.0)
    {
        auto module = host::LoadModule(KX_CAL_PROBE_MODULE_PATH);
        if (!module) {
            ADD_FAILURE() << host::ToUtf8(module.error().message);
            return false;
        }
        m_module = *module;
        Set(iniFile, scale);
        return true;
    }
    void Unload()
    {
        if (m_module)
            (void)host::UnloadModule(m_module);
        m_module = {};
    }
    void Set(const std::wstring& iniFile, double scale)
    {
        using SetFn = void (*)(const wchar_t*, double) noexcept;
        host::FindExportAs<SetFn>(m_module, "TarvoProbeSet")(iniFile.c_str(), scale);
    }
    void SetScale(double scale) { Set(L"", scale); }
    // The number of hand-overs; the last one's group and entries.
    int Menu(std::wstring& group, std::vector<KXMenuParam>& entries) const
    {
        using MenuFn = int (*)(std::wstring*, std::vector<KXMenuParam>*) noexcept;
        return host::FindExportAs<MenuFn>(m_module, "TarvoProbeMenu")(&group, &entries);
    }

private:
    host::ModuleHandle m_module{};
};

}  // namespace kxcal_test
