#include "tools/testing/test_paths.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

namespace kx::testing {

namespace {

// "<program>.paths" holds one "KEY=folder" per line.
std::map<std::string, std::string> LoadTestPaths() {
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    std::map<std::string, std::string> paths;
    std::ifstream file(program.string() + ".paths");
    std::string line;
    while (std::getline(file, line)) {
        const auto equals = line.find('=');
        if (equals != std::string::npos) {
            paths.emplace(line.substr(0, equals), line.substr(equals + 1));
        }
    }
    return paths;
}

}  // namespace

const char* TestPath(const char* key) {
    static const std::map<std::string, std::string> paths = LoadTestPaths();
    const auto found = paths.find(key);
    if (found == paths.end()) {
        std::fprintf(stderr, "test paths: no folder for %s beside this program (<program>.paths)\n",
                     key);
        std::abort();
    }
    return found->second.c_str();
}

}  // namespace kx::testing
