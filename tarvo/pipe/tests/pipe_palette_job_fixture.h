// A hostcad job with the plug-in on an installation that holds the sample pipe library: the route
// library, the system folders the pipe palette reads, and the launcher's hand-over for each run.
#pragma once

#include "tarvo/app/tests/tarvo_fixture.h"
#include "tools/testing/hostcad_run.h"

#include <filesystem>
#include <string>

namespace tarvo::testing {

class PipePaletteJobFixture : public TarvoTest {
protected:
    void SetUp() override
    {
        TarvoTest::SetUp();
        const fs::path data = fs::path(KX_SOURCE_ROOT) / "data";
        fs::copy(data / "Parts" / "経路", Installation() / "Parts" / "経路",
                 fs::copy_options::recursive);
        for (const char* folder : {"材質", "単線配管", "プロジェクト定義データ", "立管接続"})
            fs::copy(data / "System" / folder, SystemDir() / folder,
                     fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    }
    // Runs the script with the [環境設定] lines and [ｵﾌﾟｼｮﾝ] lines given.
    host::test::HostcadRun RunJob(const std::string& environment, const std::string& options,
                                  const std::string& script)
    {
        // The launcher's hand-over goes with each run.
        const fs::path handOver = Root() / "Temp" / "Kx_Edition.ekx";
        WriteBytes(handOver, "QZMEAEEEE2017.ini\r\n");
        fs::permissions(handOver, fs::perms::owner_read | fs::perms::owner_write);
        UseSettingsText(environment, options);
        const fs::path scriptPath = Root() / "job.scr";
        WriteBytes(scriptPath, script);
        return host::test::RunHostcad({"--root", Root().string(), "--load", KX_TARVO_MODULE_PATH,
                                       "--script", scriptPath.string()},
                                      Root() / "stderr.txt");
    }
};

}  // namespace tarvo::testing
