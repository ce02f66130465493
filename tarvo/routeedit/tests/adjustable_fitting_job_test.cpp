// The rectangular-duct edit (個別編集 of the route-edit menu) as a user meets it in hostcad with
// the plug-in loaded on the sample installation: a supply duct 400 x 300 drawn from the duct
// palette with a hopper where its size was changed; the piece before the hopper is dragged
// across by its side, and the hopper, read back from the saved drawing with an independent
// reader, has taken an arm across to the moved piece into its KX_DUCTPARA list: ARM2 the arm's
// direction, HFLG the offset form 4, HLE1 and HLE3 the distance moved, HLE2 the hopper's run;
// its direction ARM1 is kept.
#include "tarvo/app/tests/sample_installation_job.h"

#include "host/base/format.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace tarvo::testing {
namespace {

// A rectangular duct along (0,0), (4000,0), (8000,0), (8000,4000): the palette's width changed
// after the first piece puts a hopper at (4000,0), an elbow turns at (8000,0).
constexpr char kDuctWithHopper[] =
    "@new \"Template/kx.dxf\"\n@key ESC\n_ERASE\nALL\n\n"
    "KX_VIEW_DUCT\n@esc\n"
    "@ui \"ﾀﾞｸﾄ\" 401 select \"角ダクト\"\n@ui \"ﾀﾞｸﾄ\" 402 select \"給気\"\n"
    "@ui \"ﾀﾞｸﾄ\" 430 select \"低圧\"\n@ui \"ﾀﾞｸﾄ\" 435 select \"GI\"\n"
    "@ui \"ﾀﾞｸﾄ\" 409 select \"400\"\n@ui \"ﾀﾞｸﾄ\" 410 select \"300\"\n"
    "@ui \"ﾀﾞｸﾄ\" 406 set \"2700\"\n@ui \"ﾀﾞｸﾄ\" 431 select \"下端\"\n@ui \"ﾀﾞｸﾄ\" 412 check 1\n"
    "@ui \"ﾀﾞｸﾄ\" 413 click\n0,0\n@move 3000,0\n@move 4000,0\n4000,0\n"
    "@ui \"ﾀﾞｸﾄ\" 409 select \"600\"\n@move 5000,0\n@move 8000,0\n8000,0\n"
    "@move 8000,2000\n@move 8000,4000\n8000,4000\n\n";

class AdjustableFittingJobTest : public SampleInstallationJobTest {
protected:
    // The items of the part's KX_DUCTPARA that begin with key.
    static std::vector<std::string> Items(const std::set<std::string>& facts,
                                          const std::string& part, const std::string& key)
    {
        std::vector<std::string> items;
        const std::string head = "para " + part + " " + key;
        for (const std::string& fact : facts)
            if (fact.starts_with(head))
                items.push_back(fact.substr(head.size() - key.size()));
        return items;
    }
    static std::string Real(const char* key, double value)
    {
        return key + host::ToUtf8(host::Format(L"%f", value));
    }
};

TEST_F(AdjustableFittingJobTest, TheHopperTakesAnArmAcrossToThePieceMovedBesideIt)
{
    const auto drawn = Run(kDuctWithHopper, Root() / "drawn.dxf");
    ASSERT_EQ(drawn.exitCode, 0) << drawn.out << drawn.err;
    const std::set<std::string> before = Describe(Root() / "drawn.dxf");
    const std::vector<std::string> hoppers = Handles(before, "RBHP");
    ASSERT_EQ(hoppers.size(), 1u) << ::testing::PrintToString(before);
    const std::string hopper = hoppers.front();
    ASSERT_EQ(Items(before, hopper, "HFLG:"), std::vector<std::string>{"HFLG:0"});
    const std::vector<std::string> direction = Items(before, hopper, "ARM1:");
    ASSERT_EQ(direction.size(), 1u);

    // The first piece picked on its side line 200 off its axis and dragged across by the case's
    // distance: its axis, and the hopper's end at it, move that far.
    for (const double across : {100.0, 250.0}) {
        SCOPED_TRACE(across);
        const std::string to = host::ToUtf8(host::Format(L"2000,%g", 200.0 + across));
        const std::string name = host::ToUtf8(host::Format(L"moved-%g.dxf", across));
        const auto run =
            Run("@key ESC\nKX_ROOT_EDIT\n@ui #10000 10002 click\n@pick 2000,200\n"
                "@move 2000,250\n@move " +
                    to + "\n" + to + "\n",
                Root() / "out" / name, Root() / "drawn.dxf");
        ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
        EXPECT_NE(run.out.find("経路編集"), std::string::npos) << run.out;
        const std::set<std::string> after = Describe(Root() / "out" / name);
        // The piece meets the hopper at its own second point and the hopper at its first: the
        // arm goes up.
        EXPECT_EQ(Items(after, hopper, "ARM2:"), std::vector<std::string>{"ARM2:90.000000"});
        EXPECT_EQ(Items(after, hopper, "HFLG:"), std::vector<std::string>{"HFLG:4"});
        EXPECT_EQ(Items(after, hopper, "HLE1:"), std::vector<std::string>{Real("HLE1:", across)});
        EXPECT_EQ(Items(after, hopper, "HLE2:"),
                  std::vector<std::string>{Real("HLE2:", 138.564064606)});
        EXPECT_EQ(Items(after, hopper, "HLE3:"), std::vector<std::string>{Real("HLE3:", across)});
        EXPECT_EQ(Items(after, hopper, "ARM1:"), direction);
    }
}

}  // namespace
}  // namespace tarvo::testing
