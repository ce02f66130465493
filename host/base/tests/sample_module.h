// The test plug-in built beside this test program (see test_modules.cmake) and a scope that keeps
// it loaded for one test.
#pragma once

#include <filesystem>
#include <utility>

#include "host/base/modules.h"

namespace host_test {

inline std::filesystem::path TestModuleDir()
{
    return KX_TEST_MODULE_DIR;
}

inline std::filesystem::path SamplePluginPath()
{
    return TestModuleDir() / "KxSample.arx";
}

// Unloads a loaded module at the end of the scope unless the test did already.
class LoadedModule {
public:
    explicit LoadedModule(host::ModuleHandle module) : m_module(module) {}
    ~LoadedModule() { Unload(); }
    LoadedModule(const LoadedModule&) = delete;
    LoadedModule& operator=(const LoadedModule&) = delete;

    host::ModuleHandle Get() const { return m_module; }
    host::Status Unload()
    {
        if (!m_module)
            return host::Status::Ok;
        return host::UnloadModule(std::exchange(m_module, {}));
    }

private:
    host::ModuleHandle m_module;
};

}  // namespace host_test
