// Where hostcad keeps its key store: under the host root it was given, else in the user's
// configuration folder; a job run in any folder leaves nothing in that folder.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace host {
namespace {

namespace fs = std::filesystem;

std::string Quoted(const fs::path& path)
{
    std::string out = "'";
    for (char c : path.string())
        out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

TEST(HostcadKeyStore, LivesUnderTheRootOrTheUsersConfigurationNeverInTheWorkingFolder)
{
    const fs::path dir = fs::path(KX_TEST_OUTPUT_DIR) / "hostcad_key_store";
    fs::remove_all(dir);
    const fs::path drawing = fs::path(KX_TEST_DATA_DIR) / "one_line.dxf";
    struct Case {
        const char* what;
        std::string environment;  // besides KX_HOST_ROOT unset and HOME set to <case>/home
        std::string options;      // before --open
        fs::path store;           // relative to the case's folder
    };
    const Case cases[] = {
        {"no root, XDG_CONFIG_HOME set", "XDG_CONFIG_HOME=\"$PWD/../config\"", "",
         "config/hostcad/Registry"},
        {"no root, only HOME", "", "", "home/.config/hostcad/Registry"},
        {"a root on the command line", "", "--root ../root", "root/Registry"},
        {"a root in KX_HOST_ROOT", "KX_HOST_ROOT=\"$PWD/../root\"", "", "root/Registry"},
    };
    int number = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path folder = dir / std::to_string(++number);
        for (const char* sub : {"work", "home", "config", "root"})
            fs::create_directories(folder / sub);
        const std::string command =
            "cd " + Quoted(folder / "work") +
            " && env -u KX_HOST_ROOT -u XDG_CONFIG_HOME HOME=" + Quoted(folder / "home") + " " +
            c.environment + " " + Quoted(KX_HOSTCAD_PATH) + " " + c.options + " --open " +
            Quoted(drawing) + " --quiet >" + Quoted(folder / "out.txt") + " 2>&1";
        const int status = std::system(("sh -c " + Quoted(command)).c_str());
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << command;
        EXPECT_TRUE(fs::is_empty(folder / "work")) << "the working folder holds nothing";
        EXPECT_TRUE(fs::exists(folder / c.store / "CurrentUser.txt")) << (folder / c.store);
    }
}

}  // namespace
}  // namespace host
