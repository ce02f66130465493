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
#include "host/db/entity.h"
#include "host/editor/plugin.h"
#include "host/geom/point_vector.h"
#include "host/ui/dib.h"
#include "host/ui/geometry_px.h"
#include "host/ui/window_handle.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

namespace {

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

TEST_F(AddinBindingTest, EveryNameOfTheTableBinds)
{
    const auto table = AddinTable();
    ASSERT_EQ(table.size(), 114u) << "the interface has 114 exports";
    for (const auto& [name, group] : table) {
        SCOPED_TRACE(name + " (" + group + ")");
        EXPECT_EQ(m_binds(name.c_str()), 1);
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
// What the pipe calls of the probe give when their export cannot be bound.
constexpr int kPipeNotBound = -100;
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
    // The creation calls, each with inputs its export refuses without a drawing: done is what
    // is asked here, not what the export makes.
    {"probe_make_duct_att",
     [](host::ModuleHandle p) {
         int result = -7;
         host::ObjectId id;
         const int done = CallProbe<int (*)(const wchar_t*, int, int, host::Point3d, host::Point3d,
                                            double, const wchar_t*, const wchar_t*, const wchar_t*,
                                            const wchar_t*, int*, host::ObjectId*)>(
             p, "probe_make_duct_att", L"", 1, 0, host::Point3d{}, host::Point3d{1, 0, 0}, 0.0,
             L"400", L"300", L"", L"", &result, &id);
         EXPECT_TRUE(done == 1 || result == -7);
         return done;
     }},
    {"probe_make_duct",
     [](host::ModuleHandle p) {
         int result = -7;
         host::ObjectId block;
         const int done = CallProbe<int (*)(host::ObjectId, host::Point3d, int*, host::ObjectId*)>(
             p, "probe_make_duct", host::ObjectId{}, host::Point3d{}, &result, &block);
         EXPECT_TRUE(done == 1 || result == -7);
         return done;
     }},
    {"probe_connect_length",
     [](host::ModuleHandle p) {
         const double a[11] = {};
         double length = -7.0;
         const int done = CallProbe<int (*)(const wchar_t*, int, const double*, double*)>(
             p, "probe_connect_length", L"", 0, a, &length);
         EXPECT_TRUE(done == 1 || length == -7.0);
         return done;
     }},
    {"probe_make_duct_parts",
     [](host::ModuleHandle p) {
         const std::vector<double> parameters;
         int result = -7;
         host::ObjectId id;
         const int done = CallProbe<int (*)(const wchar_t*, const wchar_t*, const wchar_t*,
                                            host::Point3d, double, const std::vector<double>*,
                                            const wchar_t*, int*, host::ObjectId*)>(
             p, "probe_make_duct_parts", L"", L"", L"0", host::Point3d{}, 0.0, &parameters, L"",
             &result, &id);
         EXPECT_TRUE(done == 1 || result == -7);
         return done;
     }},
    {"probe_make_equipment",
     [](host::ModuleHandle p) {
         const host::Point3d point;
         const std::vector<double> overrides;
         host::ObjectId out;
         int result = -7;
         const int done =
             CallProbe<int (*)(const wchar_t*, int, const wchar_t*, const host::Point3d*, double,
                               const std::vector<double>*, const host::ObjectId*, host::ObjectId*,
                               int*)>(p, "probe_make_equipment", L"", 0, L"", &point, 0.0,
                                      &overrides, nullptr, &out, &result);
         EXPECT_TRUE(done == 1 || result == -7);
         return done;
     }},
    {"probe_make_equipment_box",
     [](host::ModuleHandle p) {
         const host::Point3d point;
         const host::StringList ids, values;
         host::ObjectId out;
         int result = -7;
         const int done =
             CallProbe<int (*)(const wchar_t*, int, const wchar_t*, const host::Point3d*, double,
                               const host::StringList*, const host::StringList*,
                               const host::ObjectId*, host::ObjectId*, int*)>(
                 p, "probe_make_equipment_box", L"", 0, L"", &point, 0.0, &ids, &values, nullptr,
                 &out, &result);
         EXPECT_TRUE(done == 1 || result == -7);
         return done;
     }},
    {"probe_dxf_read",
     [](host::ModuleHandle p) {
         const host::Point3d point;
         host::ObjectId id;
         int result = -7;
         const int done = CallProbe<int (*)(const wchar_t*, const wchar_t*, const host::Point3d*,
                                            host::ObjectId*, int*)>(p, "probe_dxf_read", L"", L"",
                                                                    &point, &id, &result);
         EXPECT_TRUE(done == 1 || result == -7);
         return done;
     }},
    {"probe_create_text",
     [](host::ModuleHandle p) {
         std::unique_ptr<host::Entity> text;
         const host::Point3d position;
         const int done = CallProbe<int (*)(std::unique_ptr<host::Entity>*, const host::Point3d*,
                                            const wchar_t*, double, int, double, double, int)>(
             p, "probe_create_text", &text, &position, L"T", 0.0, 5, 100.0, 1.0, 1);
         EXPECT_TRUE(done == 1 || text == nullptr);
         return done;
     }},
    {"probe_make_model",
     [](host::ModuleHandle p) {
         const host::ObjectIdList ids;
         return CallProbe<int (*)(const host::ObjectIdList*, int, int)>(p, "probe_make_model", &ids,
                                                                        0, 0);
     }},
    {"probe_preview_bitmap",
     [](host::ModuleHandle p) {
         const host::RectPx rect{0, 0, 10, 10};
         host::DeviceBitmap bitmap;
         return CallProbe<int (*)(int, const wchar_t*, const host::RectPx*, host::DeviceBitmap*,
                                  std::uint32_t)>(p, "probe_preview_bitmap", 1, L"", &rect, &bitmap,
                                                  0u);
     }},
    {"probe_preview_window",
     [](host::ModuleHandle p) {
         const host::WindowHandle window;
         return CallProbe<int (*)(const wchar_t*, const host::WindowHandle*, std::uint32_t)>(
             p, "probe_preview_window", L"", &window, 0u);
     }},
    {"probe_make_prog_parts_btr",
     [](host::ModuleHandle p) {
         host::StringList parameters;
         int result = -7;
         const int done =
             CallProbe<int (*)(host::ObjectId, host::StringList*, int, int, int, int*)>(
                 p, "probe_make_prog_parts_btr", host::ObjectId{}, &parameters, 0, 1, 1, &result);
         EXPECT_TRUE(done == 1 || result == -7);
         return done;
     }},
    {"probe_make_prog_parts_entity",
     [](host::ModuleHandle p) {
         host::StringList parameters;
         int result = -7;
         const int done =
             CallProbe<int (*)(host::ObjectId, host::StringList*, int, int, int, int*)>(
                 p, "probe_make_prog_parts_entity", host::ObjectId{}, &parameters, 0, 1, 1,
                 &result);
         EXPECT_TRUE(done == 1 || result == -7);
         return done;
     }},
    {"probe_make_dxf_entity",
     [](host::ModuleHandle p) {
         const host::Point3d point;
         host::ObjectId block;
         host::Point3d position;
         int result = -7;
         const int done = CallProbe<int (*)(host::ObjectId, const wchar_t*, const wchar_t*,
                                            const host::Point3d*, int, int, host::ObjectId*,
                                            host::Point3d*, int*)>(
             p, "probe_make_dxf_entity", host::ObjectId{}, L"", L"RB", &point, 0, 0, &block,
             &position, &result);
         EXPECT_TRUE(done == 1 || result == -7);
         return done;
     }},
    // The pipe calls give the export's result, or -100 when it cannot be bound.
    {"probe_make_pipe",
     [](host::ModuleHandle p) {
         host::ObjectId out;
         const int result = CallProbe<int (*)(bool, host::Point3d, host::Point3d, const wchar_t*,
                                              const wchar_t*, const wchar_t*, host::ObjectId*,
                                              const host::Point3d*, const host::Point3d*)>(
             p, "probe_make_pipe", false, host::Point3d{}, host::Point3d{1, 0, 0}, L"", L"", L"",
             &out, nullptr, nullptr);
         return result == kPipeNotBound ? 0 : 1;
     }},
    {"probe_make_pipe_att",
     [](host::ModuleHandle p) {
         host::ObjectId out;
         const int result = CallProbe<int (*)(
             const wchar_t*, int, host::Point3d, host::Point3d, const wchar_t*, const wchar_t*,
             const wchar_t*, host::ObjectId*, const host::Point3d*, const host::Point3d*)>(
             p, "probe_make_pipe_att", L"", 0, host::Point3d{}, host::Point3d{1, 0, 0}, L"", L"",
             L"", &out, nullptr, nullptr);
         return result == kPipeNotBound ? 0 : 1;
     }},
    {"probe_make_pipe_parts",
     [](host::ModuleHandle p) {
         host::ObjectId out;
         const int result = CallProbe<int (*)(const wchar_t*, int, const wchar_t*, const wchar_t*,
                                              host::Point3d, double, host::ObjectId*)>(
             p, "probe_make_pipe_parts", L"", 0, L"", L"", host::Point3d{}, 0.0, &out);
         return result == kPipeNotBound ? 0 : 1;
     }},
    {"probe_make_pipe_vert",
     [](host::ModuleHandle p) {
         const int result =
             CallProbe<int (*)(host::ObjectId)>(p, "probe_make_pipe_vert", host::ObjectId{});
         return result == kPipeNotBound ? 0 : 1;
     }},
    {"probe_duct_create_hopper",
     [](host::ModuleHandle p) {
         const int sizes[6] = {600, 400, 0, 400, 300, 0};
         host::ObjectId first, reducer, second;
         const int done = CallProbe<int (*)(host::ObjectId, host::Point3d, int, const int*,
                                            host::ObjectId*, host::ObjectId*, host::ObjectId*)>(
             p, "probe_duct_create_hopper", host::ObjectId{}, host::Point3d{}, 1, sizes, &first,
             &reducer, &second);
         EXPECT_TRUE(first.IsNull() && reducer.IsNull() && second.IsNull())
             << "a null piece makes nothing";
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
static_assert(
    std::is_same_v<decltype(&KXAddinGetFloor), int (*)(std::wstring*, std::wstring*) noexcept>);

}  // namespace
