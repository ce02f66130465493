// Running the suite as `./kx run` does, from a test's own host root: the launcher's hand-over of
// the settings file, the suite's modules found in the build tree, and hostcad with the loader list
// on a new drawing from the sample template.
#pragma once

#include "tools/testing/hostcad_run.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace tarvo::testing {

// The hand-over file the launcher leaves in the root's Temp folder, readable by the user only.
inline void HandOverSettingsFile(const std::filesystem::path& root)
{
    const std::filesystem::path handOver = root / "Temp" / "Kx_Edition.ekx";
    std::filesystem::create_directories(handOver.parent_path());
    std::ofstream(handOver, std::ios::binary) << "QZMEAEEEE2017.ini\r\n";
    std::filesystem::permissions(handOver, std::filesystem::perms::owner_read |
                                               std::filesystem::perms::owner_write);
}

// The data the suite's add-ins read when they load (the 3D view's settings and its rule tables),
// copied from the sample installation into a test's own installation that lacks it.
inline void InstallAddInLoadData(const std::filesystem::path& installation)
{
    const std::filesystem::path sample = std::filesystem::path(KX_SOURCE_ROOT) / "data";
    for (const char* item : {"System/kx3denv.xml", "System/KX3D"}) {
        const std::filesystem::path to = installation / item;
        if (std::filesystem::exists(to))
            continue;
        std::filesystem::create_directories(to.parent_path());
        std::filesystem::copy(sample / item, to, std::filesystem::copy_options::recursive);
    }
}

// The suite list names its modules bare: hostcad finds them in the build tree's module folders,
// the main plug-in's, the fitting sheet's and each add-in's under AddIn/. The installation gets
// the data the add-ins load with.
inline bool FindSuiteModulesInBuildTree(const std::filesystem::path& installation)
{
    InstallAddInLoadData(installation);
    const std::filesystem::path tarvo = std::filesystem::path(KX_TARVO_MODULE_PATH).parent_path();
    std::string folders = tarvo.string() + ":" + (tarvo.parent_path() / "ductform").string();
    std::error_code error;
    for (const auto& addIn :
         std::filesystem::directory_iterator(tarvo.parent_path() / "AddIn", error))
        if (addIn.is_directory())
            folders += ":" + addIn.path().string();
    return setenv("KX_MODULE_PATH", folders.c_str(), 1) == 0;
}

// hostcad on a new drawing from the sample template with the suite loaded, running script (saved
// as root/job.scr), with the further options given; stderr goes to root/stderr.txt.
inline host::test::HostcadRun RunSuiteJob(const std::filesystem::path& root,
                                          const std::string& script,
                                          const std::vector<std::string>& more = {})
{
    HandOverSettingsFile(root);
    std::ofstream(root / "job.scr", std::ios::binary) << script;
    const std::filesystem::path source(KX_SOURCE_ROOT);
    std::vector<std::string> args{"--root", root.string(), "--new",
                                  (source / "data" / "Template" / "kx.dxf").string(),
                                  "--loader-list", (source / "examples" / "suite.lst").string(),
                                  "--script", (root / "job.scr").string()};
    args.insert(args.end(), more.begin(), more.end());
    return host::test::RunHostcad(args, root / "stderr.txt");
}

}  // namespace tarvo::testing
