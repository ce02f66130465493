// Every test program starts with its host root inside its own output folder, so a test that
// does not choose a root (the key store, settings files, the temporary folder) never writes
// into the source tree or the build folder. A root set by the caller is kept.
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

const bool g_hostRootChosen = [] {
    const std::string root = std::string(KX_TEST_OUTPUT_DIR) + "/host-root";
    std::error_code ignored;
    std::filesystem::create_directories(root, ignored);
    return ::setenv("KX_HOST_ROOT", root.c_str(), /*overwrite=*/0) == 0;
}();

}  // namespace
