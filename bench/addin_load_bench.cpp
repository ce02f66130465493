// The add-in frame: the nine customer and drawing-aid add-ins and the nine utility add-ins loaded
// and unloaded beside the real Tarvo.arx (loaded as a plain module, so that their binders find its
// exports), and one call of a Tarvo.arx export through the frame's binder, which looks the export
// up at every call.
#include "AddIn/shared/frame_state.h"
#include "AddIn/shared/main_plugin_binder.h"
#include "bench/bench_targets.h"
#include "kxcomn/data/settings.h"

#include "host/base/modules.h"
#include "host/editor/plugin.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

namespace {

const kx_bench::Targets kTargets{
    kx_bench::AtMostMs("BM_LoadAndUnloadNineAddIns", 2.0),
    kx_bench::AtMostMs("BM_LoadAndUnloadNineUtilityAddIns", 3.0),
    kx_bench::AtMostMs("BM_BoundCall", 0.001),
};

const char* const kAddIns[] = {"KXEC",  "KxKXMSL",     "KXExtract", "KxKXDSR",  "KXOKikiNo",
                               "KxBox", "KXSetMlevel", "KxDim",     "GuideLine"};
const char* const kUtilityAddIns[] = {"KXPid",     "KXRVMAttrEdit", "KXOinfo",
                                      "KxArgNozzle", "KxLinkFile", "KXJWTrans",
                                      "KXConfig",  "1KXBlockRepair", "KXInterFace"};

// Tarvo.arx for the scope, with a main settings file named.
class MainPlugIn {
public:
    MainPlugIn()
    {
        KxComn_SetIniFile(L"/kx/Windows/QZMEAEEEE2017.ini");
        auto loaded = host::LoadModule(KX_TARVO_MODULE_PATH);
        if (loaded)
            m_module = *loaded;
    }
    ~MainPlugIn()
    {
        if (m_module)
            (void)host::UnloadModule(m_module);
        KxComn_SetIniFile(L"");
    }
    bool Loaded() const { return static_cast<bool>(m_module); }

private:
    host::ModuleHandle m_module{};
};

// Loads and unloads the add-ins of the list, in order, once per iteration.
template <std::size_t N>
void LoadAndUnload(benchmark::State& state, const char* const (&names)[N])
{
    const MainPlugIn tarvo;
    if (!tarvo.Loaded()) {
        state.SkipWithError("Tarvo.arx does not load");
        return;
    }
    std::vector<std::filesystem::path> modules;
    for (const char* name : names)
        modules.push_back(std::filesystem::path(KX_ADDIN_BUILD_DIR) / name /
                          (std::string(name) + ".arx"));
    for (auto _ : state) {
        for (const auto& module : modules)
            if (!host::LoadPlugIn(module)) {
                state.SkipWithError("an add-in refused to load");
                return;
            }
        for (const auto& module : modules)
            (void)host::UnloadPlugIn(module.filename().wstring());
    }
}

void BM_LoadAndUnloadNineAddIns(benchmark::State& state)
{
    LoadAndUnload(state, kAddIns);
}
BENCHMARK(BM_LoadAndUnloadNineAddIns)->Unit(benchmark::kMillisecond);

void BM_LoadAndUnloadNineUtilityAddIns(benchmark::State& state)
{
    LoadAndUnload(state, kUtilityAddIns);
}
BENCHMARK(BM_LoadAndUnloadNineUtilityAddIns)->Unit(benchmark::kMillisecond);

void BM_BoundCall(benchmark::State& state)
{
    const MainPlugIn tarvo;
    kxaddin::ResetFrameState();
    std::wstring settingsFile;
    for (auto _ : state) {
        benchmark::DoNotOptimize(kxaddin::MainIniFile(settingsFile));
        benchmark::DoNotOptimize(settingsFile.data());
    }
    if (settingsFile.empty())
        state.SkipWithError("the binder found no KXAddinGetIniFile");
}
BENCHMARK(BM_BoundCall)->Unit(benchmark::kMicrosecond);

}  // namespace
