// A hostcad job with the plug-in on a copy of the whole sample installation, run from the test's
// folder, and the saved drawing read back with the independent route-parts reader.
#pragma once

#include "tarvo/app/tests/tarvo_fixture.h"
#include "tools/testing/hostcad_run.h"

#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace tarvo::testing {

class SampleInstallationJobTest : public TarvoTest {
protected:
    void SetUp() override
    {
        TarvoTest::SetUp();
        // The sample settings name their folders from the working folder ("data\\System"):
        // the jobs run in the test's folder, on its copy of the sample data.
        sample = Root() / "data";
        fs::copy(fs::path(KX_SOURCE_ROOT) / "data", sample, fs::copy_options::recursive);
        fs::create_directories(Root() / "out");
    }
    // Runs the script on the sample installation (opening the drawing when given) and saves the
    // drawing as saved. stderr goes to stderr.txt, or with joinedErrors into the output, in the
    // order the lines were written.
    host::test::HostcadRun Run(const std::string& script, const fs::path& saved,
                               const fs::path& open = {}, bool joinedErrors = false)
    {
        const fs::path handOver = sample / "Temp" / "Kx_Edition.ekx";
        WriteBytes(handOver, "QZMEAEEEE2017.ini\r\n");
        fs::permissions(handOver, fs::perms::owner_read | fs::perms::owner_write);
        WriteBytes(Root() / "job.scr", script);
        std::vector<std::string> args{"--root", sample.string(), "--load", KX_TARVO_MODULE_PATH};
        if (!open.empty())
            args.insert(args.end(), {"--open", open.string()});
        args.insert(args.end(),
                    {"--script", (Root() / "job.scr").string(), "--save-as", saved.string()});
        const fs::path before = fs::current_path();
        fs::current_path(Root());
        host::test::HostcadRun run =
            joinedErrors ? host::test::RunHostcad(args)
                         : host::test::RunHostcad(args, Root() / "stderr.txt");
        fs::current_path(before);
        return run;
    }
    // The route parts of the drawing as the independent reader tells them.
    std::set<std::string> Describe(const fs::path& drawing)
    {
        return host::test::DescribedFacts(fs::path(KX_SOURCE_ROOT) / "tarvo" / "pipe" / "tests" /
                                              "data" / "scripts" / "describe_route_parts.py",
                                          drawing, Root() / (drawing.stem().string() + ".txt"));
    }
    // The handles of the parts whose names begin with prefix, in drawing order.
    static std::vector<std::string> Handles(const std::set<std::string>& facts,
                                            const std::string& prefix)
    {
        std::vector<std::string> handles;
        for (const std::string& fact : facts) {
            if (!fact.starts_with("part "))
                continue;
            const std::size_t blank = fact.find(' ', 5);
            if (fact.compare(blank + 1, prefix.size(), prefix) == 0)
                handles.push_back(fact.substr(5, blank - 5));
        }
        return handles;
    }

    fs::path sample;
};

}  // namespace tarvo::testing
