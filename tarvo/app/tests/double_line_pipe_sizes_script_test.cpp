// A double-line steel water pipe of size 65 drawn from the pipe palette in hostcad on a copy of the
// sample installation: its elbow is the library's 65 elbow, and no drawing any candidate of the
// bend needs is missing.
#include "tarvo/app/tests/sample_installation_job.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>

namespace tarvo::testing {
namespace {

// Size 65, double-line, along (0,0), (6000,0) and (6000,4000): one elbow at the corner.
constexpr char kPipe65Job[] = R"(@new "Template/kx.dxf"
@key ESC
KX_VIEW_PIPE
@esc
KX_VIEW_PIPE
@esc
@ui "配管" 353 select "給水"
@ui "配管" 354 select "鋼管"
@ui "配管" 359 select "SGP"
@ui "配管" 357 select "65"
@ui "配管" 358 set "2500"
@ui "配管" 352 check 1
@ui "配管" 351 check 0
@ui "配管" 362 click
0,0
@move 3000,0
@move 6000,0
6000,0
@move 6000,2000
6000,4000
@esc
)";

// One line per fitting of the saved drawing (a reference with port sizes SSP1): its SDNM and SSP1.
constexpr char kPipe65Fittings[] =
    "import sys, ezdxf\n"
    "doc = ezdxf.readfile(sys.argv[1])\n"
    "def strings(e, app):\n"
    "    return [str(v) for c, v in e.get_xdata(app) if c == 1000] if e.has_xdata(app) else []\n"
    "for e in doc.modelspace().query('INSERT'):\n"
    "    attr = dict(r.split('|')[:2] for r in strings(e, 'KX_ATTR') if '|' in r)\n"
    "    if 'x' not in attr.get('SSP1', ''):\n"
    "        continue\n"
    "    print('fitting', attr.get('SDNM'), attr.get('SSP1'))\n";

std::string FittingLines(const std::set<std::string>& facts)
{
    std::ostringstream out;
    for (const std::string& fact : facts)
        out << fact << '\n';
    return out.str();
}

std::size_t TimesSaid(const std::string& text, const std::string& what)
{
    std::size_t count = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        ++count;
    return count;
}

class DoubleLinePipeSizesScriptTest : public SampleInstallationJobTest {};

TEST_F(DoubleLinePipeSizesScriptTest, ASixtyFiveRunGetsTheSixtyFiveElbow)
{
    const fs::path saved = Root() / "out" / "pipe65.dxf";
    const auto run = Run(kPipe65Job, saved, {}, true);
    ASSERT_EQ(run.exitCode, 0) << run.out;
    std::ofstream(Root() / "fittings.py", std::ios::binary) << kPipe65Fittings;
    const std::set<std::string> facts =
        host::test::DescribedFacts(Root() / "fittings.py", saved, Root() / "fittings.txt");
    ASSERT_EQ(facts.size(), 1u) << FittingLines(facts) << run.out;
    EXPECT_EQ(*facts.begin(), "fitting 複線/L 65x65");
    EXPECT_EQ(TimesSaid(run.out, "not found"), 0u) << "the run's drawings are all there\n"
                                                   << run.out;
}

}  // namespace
}  // namespace tarvo::testing
