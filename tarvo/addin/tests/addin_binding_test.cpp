// Add-ins reach Tarvo.arx through its exports only: every name of the interface's table binds
// through the probe add-in, the module exports no KXAddin name the table lacks, the probe refuses
// to load without the plug-in, and once the plug-in is gone each probe call reports "not done".
#include "tarvo/addin/addin_interface.h"
// The shell's own declarations of the exports the interface header declares again: compiled
// together, any difference between the two fails to build.
#include "tarvo/addin/custom_object_exports.h"
#include "tarvo/app/setup/drawing_setup.h"
#include "tarvo/common/windows/menu_palette.h"

#include "host/base/modules.h"
#include "host/editor/plugin.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <type_traits>

namespace {

// The names of the table Tarvo.arx does not export yet, one family a line.
const std::set<std::string> kStillToCome = {
    // The duct reducer.
    "KXAddinDuctCreateHopper",
};

// The table of names: name -> group.
std::map<std::string, std::string> AddinTable()
{
    std::map<std::string, std::string> table;
    std::ifstream in(KX_ADDIN_TABLE_PATH);
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#')
            continue;
        std::istringstream fields(line);
        std::string name, group;
        fields >> name >> group;
        table[name] = group;
    }
    return table;
}

// The function names the module's dynamic symbol table defines.
std::set<std::string> DefinedFunctions(const std::string& module)
{
    std::set<std::string> names;
    FILE* pipe = popen(("nm -D --defined-only '" + module + "'").c_str(), "r");
    if (pipe == nullptr)
        return names;
    std::array<char, 512> line{};
    while (fgets(line.data(), static_cast<int>(line.size()), pipe) != nullptr) {
        std::istringstream fields(line.data());
        std::string address, type, name;
        if (fields >> address >> type >> name && type == "T")
            names.insert(name);
    }
    pclose(pipe);
    return names;
}

using ProbeBinds = int (*)(const char*);
using ProbeScale = int (*)(double*);

// Tarvo.arx loaded as the host loads a module (no entry message: the exports need none) and the
// probe loaded after it as a plug-in; both go again at the end.
class AddinBindingTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto tarvo = host::LoadModule(KX_TARVO_MODULE_PATH);
        ASSERT_TRUE(tarvo) << tarvo.error().message;
        m_tarvo = *tarvo;
        auto probe = host::LoadPlugIn(KX_ADDIN_PROBE_PATH);
        ASSERT_TRUE(probe) << probe.error().message;
        m_probe = *probe;
        m_binds = host::FindExportAs<ProbeBinds>(m_probe, "probe_binds");
        ASSERT_NE(m_binds, nullptr);
    }
    void TearDown() override
    {
        if (m_probe)
            (void)host::UnloadPlugIn(L"AddinProbe.arx");
        if (m_tarvo)
            (void)host::UnloadModule(m_tarvo);
    }

    host::ModuleHandle m_tarvo, m_probe;
    ProbeBinds m_binds = nullptr;
};

TEST_F(AddinBindingTest, EveryNameOfTheTableBindsButThoseStillToCome)
{
    const auto table = AddinTable();
    ASSERT_EQ(table.size(), 114u) << "the interface has 114 exports";
    for (const auto& [name, group] : table) {
        SCOPED_TRACE(name + " (" + group + ")");
        const bool expected = kStillToCome.count(name) == 0;
        EXPECT_EQ(m_binds(name.c_str()), expected ? 1 : 0);
    }
}

TEST_F(AddinBindingTest, TheModuleExportsNoAddinNameOutsideTheTable)
{
    const auto table = AddinTable();
    const std::set<std::string> exported = DefinedFunctions(KX_TARVO_MODULE_PATH);
    ASSERT_FALSE(exported.empty()) << "nm -D read nothing of " << KX_TARVO_MODULE_PATH;
    for (const std::string& name : exported)
        if (name.starts_with("KXAddin"))
            EXPECT_EQ(table.count(name), 1u) << name << " is exported but not in the table";
}

// Each probe_* export called as the test program calls it; its result (1 done, 0 not done).
struct ProbeCall {
    const char* name;
    int (*call)(host::ModuleHandle probe);
};
template <class Fn, class... Args>
int CallProbe(host::ModuleHandle probe, const char* name, Args... args)
{
    const auto call = host::FindExportAs<Fn>(probe, name);
    return call == nullptr ? -1 : call(args...);
}
const ProbeCall kProbeCalls[] = {
    {"probe_binds",
     [](host::ModuleHandle p) {
         return CallProbe<ProbeBinds>(p, "probe_binds", "KXAddinGetScale");
     }},
    {"probe_scale",
     [](host::ModuleHandle p) {
         double value = -7.0;
         const int done = CallProbe<ProbeScale>(p, "probe_scale", &value);
         EXPECT_TRUE(done == 1 || value == -7.0) << "a call not done leaves its output alone";
         return done;
     }},
    {"probe_ini_file",
     [](host::ModuleHandle p) {
         std::wstring path = L"-";
         const int done = CallProbe<int (*)(std::wstring*)>(p, "probe_ini_file", &path);
         EXPECT_TRUE(done == 1 || path == L"-");
         return done;
     }},
    {"probe_nozzle_names",
     [](host::ModuleHandle p) {
         std::wstring names = L"-";
         const int done = CallProbe<int (*)(const wchar_t*, int, std::wstring*)>(
             p, "probe_nozzle_names", L"N", 2, &names);
         EXPECT_TRUE(done == 1 || names == L"-");
         return done;
     }},
    {"probe_link_fields",
     [](host::ModuleHandle p) {
         std::wstring fields = L"-";
         const int done = CallProbe<int (*)(host::ObjectId, std::wstring*)>(
             p, "probe_link_fields", host::ObjectId{}, &fields);
         EXPECT_TRUE(done == 1 || fields == L"-");
         return done;
     }},
    {"probe_by_value_arrays",
     [](host::ModuleHandle p) {
         std::wstring results = L"-";
         const int done = CallProbe<int (*)(host::ObjectId, host::Point3d, std::wstring*)>(
             p, "probe_by_value_arrays", host::ObjectId{}, host::Point3d{}, &results);
         EXPECT_TRUE(done == 1 || results == L"-");
         return done;
     }},
};

TEST_F(AddinBindingTest, EveryProbeCallIsNotDoneOnceThePlugInIsGone)
{
    // Every probe_* function the probe exports has its row.
    std::set<std::string> rows;
    for (const ProbeCall& c : kProbeCalls)
        rows.insert(c.name);
    std::set<std::string> exported;
    for (const std::string& name : DefinedFunctions(KX_ADDIN_PROBE_PATH))
        if (name.starts_with("probe_"))
            exported.insert(name);
    EXPECT_EQ(exported, rows);

    for (const ProbeCall& c : kProbeCalls) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.call(m_probe), 1) << "done while the plug-in is loaded";
    }
    ASSERT_EQ(host::UnloadModule(m_tarvo), host::Status::Ok);
    m_tarvo = {};
    for (const ProbeCall& c : kProbeCalls) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.call(m_probe), 0);
    }
}

TEST(AddinProbeLoad, IsRefusedWithoutThePlugIn)
{
    const auto probe = host::LoadPlugIn(KX_ADDIN_PROBE_PATH);
    ASSERT_FALSE(probe);
    EXPECT_EQ(probe.error().status, host::Status::Refused);
}

// The interface header gives add-ins the types of the exports they bind.
static_assert(std::is_same_v<decltype(&KXAddinGetAttData),
                             void (*)(host::ObjectId, const wchar_t*, std::wstring&) noexcept>);
static_assert(std::is_same_v<decltype(&KXAddinGetFloor),
                             int (*)(std::wstring*, std::wstring*) noexcept>);

}  // namespace
