// KX_KIKI_GUIDELINE as the user runs it in hostcad with Tarvo.arx loaded, on a new drawing with
// one line from (0,0) to (10000,0) as the reference: distances add up, "U" takes the last line
// back, Enter repeats the distance, a direction on the reference ends the command, the delete-all
// question answered No keeps the lines and Yes erases them, and a pass of 300 lines. The saved
// drawings are read with ezdxf.
#include "tarvo/addin/tests/probe_hostcad_fixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The y of every line on the construction-line layer, in order of y, and their count.
constexpr char kGuidelineFacts[] = R"(import sys, ezdxf
doc = ezdxf.readfile(sys.argv[1])
ys = sorted(round(e.dxf.start.y) for e in doc.modelspace().query('LINE')
            if e.dxf.layer == '_KX_作図線' and round(e.dxf.start.y) == round(e.dxf.end.y))
print(len(ys), ' '.join(str(y) for y in ys[:4]), ys[-1] if ys else '')
)";

constexpr char kReference[] = "LINE\n0,0\n10000,0\n\n";
constexpr char kStart[] = "KX_KIKI_GUIDELINE\n@pick 5000,0\n5000,1000\n";

class GuidelineHostcadTest : public tarvo::addin::testing::ProbeHostcadTest {
protected:
    std::string Run(const std::string& script, const std::string& name)
    {
        const fs::path saved = m_root / (name + ".dxf");
        const host::test::HostcadRun run =
            RunWithProbe(kReference + script + "@esc\n@save \"" + saved.string() + "\"\n");
        EXPECT_EQ(run.exitCode, 0) << run.out << run.err;
        EXPECT_EQ(run.out.find("not available yet"), std::string::npos) << run.out;
        std::ofstream(m_root / "facts.py", std::ios::binary) << kGuidelineFacts;
        const auto facts = host::test::DescribedFacts(m_root / "facts.py", saved,
                                                      m_root / (name + ".facts.txt"));
        return facts.empty() ? std::string("unread") : *facts.begin();
    }
};

TEST_F(GuidelineHostcadTest, TheLinesOfAPassFollowTheAnswers)
{
    struct Case {
        const char* name;
        std::string script;
        const char* facts;  // count, the first four y, the last y
    };
    std::string many = std::string(kStart) + "10\n";
    for (int i = 1; i < 300; ++i)
        many += "\n";  // Enter draws the next line at the same distance
    const Case cases[] = {
        {"three distances", std::string(kStart) + "1000\n1000\n1000\nE\n", "3 1000 2000 3000 3000"},
        {"undo then 500", std::string(kStart) + "1000\n1000\n1000\nU\n500\nE\n",
         "3 1000 2000 2500 2500"},
        {"Enter repeats", std::string(kStart) + "1000\n\nE\n", "2 1000 2000 2000"},
        {"a direction on the reference", "KX_KIKI_GUIDELINE\n@pick 5000,0\n2000,0\n", "0  "},
        {"delete-all answered No", std::string(kStart) + "1000\n1000\nE\nKX_KIKI_GUIDELINE\nD\nNo\n",
         "2 1000 2000 2000"},
        {"delete-all answered Yes", std::string(kStart) + "1000\n1000\nE\nKX_KIKI_GUIDELINE\nD\nYes\n",
         "0  "},
        {"300 lines in one pass", many + "E\n", "300 10 20 30 40 3000"},
    };
    int run = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Run(c.script, "guidelines" + std::to_string(++run)), c.facts);
    }
}

}  // namespace
