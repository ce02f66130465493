// The duct batch change between two picked pieces as a user runs it: hostcad with the suite's
// plug-ins (examples/suite.lst) on the sample installation with the two-pick option CHDUCT on,
// the duct route of examples/duct-route.scr drawn from the duct palette (a double-line 400 x 300
// supply duct along (0,0), (6000,0), (6000,4000) with an elbow at the corner and a branch on a
// tee at (3000,0)), then the palette's use set to 排気 and KX_DUCT_CHANGE with two picks. The job
// runs as `./kx run` runs it (tools/testing/run_example.py, which also audits what it saves); the
// saved drawing is described by an independent reader (describe_duct_uses.py, ezdxf).
#include "tarvo_fixture.h"
#include "tools/testing/hostcad_run.h"

#include <cstdlib>
#include <set>
#include <sstream>
#include <string>

namespace tarvo::testing {
namespace {

class DuctBatchChangeScriptTest : public TarvoTest {
protected:
    // The sample installation with CHDUCT=ON among its options.
    fs::path InstallationWithTwoPicks()
    {
        const fs::path data = Root() / "data";
        if (fs::exists(data))
            return data;
        fs::copy(fs::path(KX_SOURCE_ROOT) / "data", data, fs::copy_options::recursive);
        const fs::path settings = data / "Windows" / "QZMEAEEEE2017.ini";
        std::string text = ReadBytes(settings);
        const std::string anchor = "AMARK_TEXT_COUNTUP=ON\r\n";
        const std::size_t at = text.find(anchor);
        EXPECT_NE(at, std::string::npos);
        if (at != std::string::npos)
            text.insert(at + anchor.size(), "CHDUCT=ON\r\n");
        fs::remove(settings);
        WriteBytes(settings, text);
        return data;
    }
    // The route of examples/duct-route.scr, its pictures left out, then the change with the
    // picks; runs it as ./kx run does and describes the saved drawing.
    std::set<std::string> Run(const std::string& name, const std::string& picks)
    {
        std::istringstream example(
            ReadBytes(fs::path(KX_SOURCE_ROOT) / "examples" / "duct-route.scr"));
        std::string script;
        for (std::string line; std::getline(example, line);)
            if (!line.starts_with("@picture"))
                script += line + "\n";
        script += "@ui \"ﾀﾞｸﾄ\" 402 select \"排気\"\n"
                  "@ui \"ﾀﾞｸﾄ\" 430 select \"低圧\"\n"
                  "@ui \"ﾀﾞｸﾄ\" 435 select \"亜鉛鉄板\"\n"
                  "KX_DUCT_CHANGE\n" +
                  picks;
        const fs::path job = Root() / (name + ".scr");
        WriteBytes(job, script);
        const fs::path out = Root() / name;
        const std::string command =
            "/usr/bin/python3 -B " +
            host::test::ShellQuoted(
                (fs::path(KX_SOURCE_ROOT) / "tools" / "testing" / "run_example.py").string()) +
            " " + host::test::ShellQuoted(fs::path(KX_HOSTCAD_PATH).string()) + " " +
            host::test::ShellQuoted(InstallationWithTwoPicks().string()) + " " +
            host::test::ShellQuoted(job.string()) + " " + host::test::ShellQuoted(out.string()) +
            " " +
            host::test::ShellQuoted(
                (fs::path(KX_SOURCE_ROOT) / "examples" / "suite.lst").string()) +
            " " + host::test::ShellQuoted(fs::path(KX_BUILD_ROOT).string()) + " > " +
            host::test::ShellQuoted((Root() / (name + ".log")).string()) + " 2>&1";
        EXPECT_EQ(std::system(command.c_str()), 0) << ReadBytes(Root() / (name + ".log"));
        return host::test::DescribedFacts(TestData() / "drawings" / "describe_duct_uses.py",
                                          out / (name + ".dxf"), Root() / (name + ".txt"));
    }
};

// Two picks along the run, in either order: exactly the parts from one pick to the other take the
// new use; the branch on the tee, and the parts beyond the picks, keep theirs.
TEST_F(DuctBatchChangeScriptTest, ExactlyThePartsBetweenTheTwoPicksTakeTheNewUse)
{
    struct Case {
        const char* name;
        const char* picks;
        std::set<std::string> expected;
    };
    const Case cases[] = {
        {"first-piece-to-rise-job",
         "1400,0\n6000,2000\n",
         {"RTM 0,0 2475,0 排気", "RBT 2475,0 3000,-375 3375,0 排気", "RTM 3375,0 5600,0 排気",
          "RBL 5600,0 6000,400 排気", "RTM 6000,400 6000,4000 排気",
          "RTM 3000,-3000 3000,-375 給気"}},
        {"rise-back-to-run-piece-job",
         "6000,2000\n4300,0\n",
         {"RTM 0,0 2475,0 給気", "RBT 2475,0 3000,-375 3375,0 給気", "RTM 3375,0 5600,0 排気",
          "RBL 5600,0 6000,400 排気", "RTM 6000,400 6000,4000 排気",
          "RTM 3000,-3000 3000,-375 給気"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Run(c.name, c.picks), c.expected);
    }
}

}  // namespace
}  // namespace tarvo::testing
