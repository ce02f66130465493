// A hostcad job on a prepared drawing: the plug-in loaded from the test's root, root/in.dxf
// opened, the script run after a short wait, the drawing saved as root/out/after.dxf.
#pragma once

#include "tarvo/app/tests/tarvo_fixture.h"
#include "tools/testing/hostcad_run.h"

#include <string>

namespace tarvo::testing {

inline host::test::HostcadRun RunJobOnDrawing(const fs::path& root, const std::string& script)
{
    // The hand-over file is taken by the plug-in at each load.
    WriteBytes(root / "Temp" / "Kx_Edition.ekx", "QZMEAEEEE2017.ini\r\n");
    WriteBytes(root / "job.scr", "@wait 100\n" + script);
    return host::test::RunHostcad(
        {"--root", root.string(), "--open", (root / "in.dxf").string(), "--load",
         KX_TARVO_MODULE_PATH, "--script", (root / "job.scr").string(), "--save-as",
         (root / "out" / "after.dxf").string()},
        root / "stderr.txt");
}

}  // namespace tarvo::testing
