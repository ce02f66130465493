// Tarvo.arx exports its entry function and its documented exports, and no other function.
#include "tarvo_fixture.h"

#include <array>
#include <cstdio>
#include <sstream>

namespace tarvo::testing {
namespace {

// The names of the functions the module's dynamic symbol table defines, sorted.
std::vector<std::string> ExportedFunctions(const std::string& module)
{
    std::vector<std::string> names;
    const std::string command = "nm -D --defined-only '" + module + "'";
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr)
        return names;
    std::array<char, 512> line{};
    while (fgets(line.data(), static_cast<int>(line.size()), pipe) != nullptr) {
        std::istringstream fields(line.data());
        std::string address, type, name;
        if (fields >> address >> type >> name && type == "T")
            names.push_back(name);
    }
    pclose(pipe);
    std::sort(names.begin(), names.end());
    return names;
}

TEST(ModuleExports, AreTheEntryAndTheDocumentedExportsOnly)
{
    std::vector<std::string> expected;
    std::istringstream in(ReadBytes(TestData() / "exports.txt"));
    for (std::string line; std::getline(in, line);)
        if (!line.empty() && line[0] != '#')
            expected.push_back(line);
    EXPECT_EQ(ExportedFunctions(KX_TARVO_MODULE_PATH), expected);
}

}  // namespace
}  // namespace tarvo::testing
