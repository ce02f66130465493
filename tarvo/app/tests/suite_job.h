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

// The suite list names its modules bare: hostcad finds them in the build tree's module folders
// (the main plug-in's, the shape library's and the 3D view add-in's).
inline bool FindSuiteModulesInBuildTree()
{
    const std::filesystem::path tarvo = std::filesystem::path(KX_TARVO_MODULE_PATH).parent_path();
    const std::string folders = tarvo.string() + ":" + (tarvo.parent_path() / "ductform").string() +
                                ":" + (tarvo.parent_path() / "AddIn" / "kx3dview").string();
    return setenv("KX_MODULE_PATH", folders.c_str(), 1) == 0;
}

// The 3D view add-in of the list loads only with its settings file and part-kind tables in the
// system folder: an installation of a test's own (C:\kx of the root) without them gets the
// sample data's.
inline void ProvideThreeDViewSettings(const std::filesystem::path& root)
{
    namespace fs = std::filesystem;
    const fs::path system = root / "drive-c" / "kx" / "System";
    const fs::path sample = fs::path(KX_SOURCE_ROOT) / "data" / "System";
    if (!fs::is_directory(system) || fs::exists(system / "kx3denv.xml"))
        return;
    fs::copy_file(sample / "kx3denv.xml", system / "kx3denv.xml");
    fs::copy(sample / "KX3D", system / "KX3D",
             fs::copy_options::recursive | fs::copy_options::skip_existing);
}

// hostcad on a new drawing from the sample template with the suite loaded, running script (saved
// as root/job.scr), with the further options given; stderr goes to root/stderr.txt.
inline host::test::HostcadRun RunSuiteJob(const std::filesystem::path& root,
                                          const std::string& script,
                                          const std::vector<std::string>& more = {})
{
    HandOverSettingsFile(root);
    ProvideThreeDViewSettings(root);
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
