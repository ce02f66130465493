// The riser at the end of a flexible-duct route as a user builds it in hostcad with the plug-in
// loaded on the sample installation: a round flexible duct (丸ダクト, フレキ, アルミ) of D 150 at
// FL 2500, double-line, drawn from the flexible-duct palette and ended with the drag's menu item
// 下向 (a downward riser) or 中 (a branch riser). Read back from the saved drawing with an
// independent reader, the riser's fitting carries the palette's choice in its records as the
// route's pieces do (size, use, material, the drawing's line style), its parameter list the
// route's diameter, and in double line the branch riser's tee is turned with the route.
#include "tarvo/app/tests/sample_installation_job.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace tarvo::testing {
namespace {

class KDuctRiserEndJobTest : public SampleInstallationJobTest {
protected:
    // The value of the fact "KIND HANDLE ID VALUE" (or "KIND HANDLE VALUE" with an empty id);
    // "(none)" when there is none.
    static std::string Fact(const std::set<std::string>& facts, const std::string& kind,
                            const std::string& handle, const std::string& id)
    {
        const std::string head = kind + " " + handle + " " + (id.empty() ? "" : id + " ");
        for (const std::string& fact : facts)
            if (fact.starts_with(head))
                return fact.substr(head.size());
        return "(none)";
    }
};

TEST_F(KDuctRiserEndJobTest, TheRisersFittingTakesTheRoutesChoiceAndTurnsWithTheRoute)
{
    struct Case {
        const char* name;
        const char* end;     // the route from (0,0) to here
        const char* cursor;  // where the menu is asked for
        const char* item;
        const char* fitting;  // its part name begins so
        const char* turn;
    };
    const Case cases[] = {
        {"downward riser along x", "3000,0", "3000,1000", "下向", "RBSLU", "0"},
        {"branch riser along y", "0,3000", "1000,3000", "中", "RBSTR", "90"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string drawing = std::string(c.fitting) + ".dxf";
        const auto run = Run(std::string("@new \"Template/kx.dxf\"\n@key ESC\n_ERASE\nALL\n\n"
                                         "KX_VIEW_KATOU\n@key ESC\n"
                                         "@ui #11000 11022 select \"丸ダクト\"\n"
                                         "@ui #11000 11023 select \"フレキ\"\n"
                                         "@ui #11000 11033 select \"アルミ\"\n"
                                         "@ui #11000 11026 select \"150\"\n"
                                         "@ui #11000 11027 set \"2500\"\n"
                                         "@ui #11000 11021 check 1\n"
                                         "@ui #11000 11001 click\n0,0\n") +
                                 c.end + "\n@move " + c.cursor + "\n@click " + c.cursor +
                                 " right\n@menu \"" + c.item + "\"\n",
                             Root() / "out" / drawing);
        ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
        const std::set<std::string> facts = Describe(Root() / "out" / drawing);
        const std::vector<std::string> fittings = Handles(facts, c.fitting);
        const std::vector<std::string> pieces = Handles(facts, "RT");
        ASSERT_EQ(fittings.size(), 1u) << ::testing::PrintToString(facts);
        ASSERT_EQ(pieces.size(), 1u) << ::testing::PrintToString(facts);
        const std::string& fitting = fittings.front();
        const std::string& piece = pieces.front();
        EXPECT_EQ(Fact(facts, "attr", fitting, "S120"), "150");
        for (const char* id : {"S120", "S303", "STYP", "SZAI", "S401", "$P0K"})
            EXPECT_EQ(Fact(facts, "attr", fitting, id), Fact(facts, "attr", piece, id)) << id;
        for (const char* id : {"S013", "S014"}) {
            const std::string style = Fact(facts, "attr", fitting, id);
            EXPECT_NE(style, "(none)") << id;
            EXPECT_NE(style, "") << id;
        }
        EXPECT_NE(facts.count("para " + fitting + " D1:150.000000"), 0u)
            << ::testing::PrintToString(facts);
        EXPECT_EQ(Fact(facts, "turn", fitting, ""), c.turn);
    }
}

}  // namespace
}  // namespace tarvo::testing
