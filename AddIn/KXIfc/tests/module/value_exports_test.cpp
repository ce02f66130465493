// KXIfc.arx exports its frame functions and exactly the property-value functions of the names
// file (the list the property-set tables may name), undecorated; the writer finds each by name.
#include "host/base/modules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The functions the module's dynamic symbol table defines, sorted.
std::vector<std::string> ExportedFunctions(const std::string& module)
{
    std::vector<std::string> names;
    // The -D option reads the dynamic symbol table and --defined-only drops the symbols the module
    // merely imports. The quotes keep a path with spaces one shell argument.
    const std::string command = "nm -D --defined-only '" + module + "'";
    FILE* pipe = popen(command.c_str(), "r");
    // A command that cannot be started gives an empty list, which the comparison with the expected
    // names then reports as a failure.
    if (pipe == nullptr)
        return names;
    std::array<char, 512> line{};
    while (fgets(line.data(), static_cast<int>(line.size()), pipe) != nullptr) {
        std::istringstream fields(line.data());
        std::string address, type, name;
        // nm prints a defined symbol as address, type letter and name. T marks a global symbol in
        // the code section, so exported data is left out. Names come as stored, so a C++-mangled
        // export would not match its plain name in the names file.
        if (fields >> address >> type >> name && type == "T")
            names.push_back(name);
    }
    pclose(pipe);
    std::sort(names.begin(), names.end());
    return names;
}

std::vector<std::string> ValueNames()
{
    std::vector<std::string> names;
    std::ifstream in(KX_IFC_VALUE_NAMES_FILE);
    // Apart from blank lines and those starting with #, a line is taken whole: a trailing space
    // would become part of the name.
    for (std::string line; std::getline(in, line);)
        if (!line.empty() && line[0] != '#')
            names.push_back(line);
    return names;
}

TEST(IfcValueExports, AreTheFrameAndTheNamesFileExactly)
{
    const std::vector<std::string> values = ValueNames();
    // An unreadable names file gives an empty list, and the loop in the next test would then pass
    // without looking anything up.
    ASSERT_GT(values.size(), 100u) << "the names file is read";
    std::vector<std::string> expected = values;
    for (const char* frame :
         {"HostModuleEntry", "HostModuleApiVersion", "KxAddIn_$$6525dim"})
        expected.push_back(frame);
    // With both lists sorted, equality means the same names the same number of times, so a
    // missing, extra or repeated name fails.
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(ExportedFunctions(KX_IFC_MODULE_PATH), expected);
}

TEST(IfcValueExports, EachIsFoundByNameInTheLoadedModule)
{
    auto module = host::LoadModule(KX_IFC_MODULE_PATH);
    ASSERT_TRUE(module);
    using Value = const wchar_t* (*)(host::ObjectId) noexcept;
    for (const std::string& name : ValueNames())
        EXPECT_NE(host::FindExport(*module, name), nullptr) << name;
    // This look-up takes no module handle, so it has to come while the module loaded above is
    // still loaded.
    EXPECT_NE(host::FindLoadedExport(L"KxIfc.arx", "Common_setting_basis_point"), nullptr)
        << "the writer's look-up by the module's file name, in its own spelling";
    const auto constant = host::FindExportAs<Value>(*module, "RectangularDuctThreeWayJunction_fgs");
    ASSERT_NE(constant, nullptr);
    EXPECT_STREQ(constant(host::ObjectId{}), L"1");
    const auto use = host::FindExportAs<Value>(*module, "DuctCommon_use");
    ASSERT_NE(use, nullptr);
    EXPECT_STREQ(use(host::ObjectId{}), L"0") << "no piece: the default";
    EXPECT_EQ(host::UnloadModule(*module), host::Status::Ok);
}

}  // namespace
