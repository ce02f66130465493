// The box-route slope dialog as a user runs it in hostcad with Tarvo.arx on a copy of the sample
// installation: a route of three pits and two pipes drawn with the box-route palette, KX_BOX_SLOPE
// over its pits, the dialog's forms and buttons; the saved drawings are read back by an
// independent reader.
#include "tarvo/app/tests/tarvo_fixture.h"
#include "tools/testing/hostcad_run.h"

#include <set>
#include <string>
#include <vector>

namespace tarvo::testing {
namespace {

// Three pits at (0,0), (5000,0) and (5000,8000) joined by VU 100 pipes falling 1/100 from -300,
// single line; then KX_BOX_SLOPE over the three pits (picked on their outlines, away from the
// pipes).
const std::string kRouteAndSlopeDialog =
    "KX_VIEW_BOX\n@esc\n@ui \"桝\" 353 select \"雨水\"\n@ui \"桝\" 354 select \"雨水桝\"\n"
    "@ui \"桝\" 359 select \"VU\"\n@ui \"桝\" 357 select \"100\"\n"
    "@ui \"桝\" 390 select \"BOP\"\n@ui \"桝\" 355 select \"1/100\"\n"
    "@ui \"桝\" 358 select \"-300\"\n@ui \"桝\" 352 check 0\n@ui \"桝\" 362 click\n"
    "@move 0,0\n0,0\n@move 5000,0\n5000,0\n@move 5000,8000\n5000,8000\n\n"
    "KX_BOX_SLOPE\n@pick -150,0\n@pick 5000,-150\n@pick 5150,8000\n\n@wait 100\n";

class BoxSlopeHostcadTest : public TarvoTest {
protected:
    void SetUp() override
    {
        TarvoTest::SetUp();
        fs::create_directories(Data().parent_path());
        fs::copy(fs::path(KX_SOURCE_ROOT) / "data", Data(), fs::copy_options::recursive);
        fs::create_directories(Out());
    }
    fs::path Data() const { return Root() / "root" / "data"; }
    fs::path Out() const { return Root() / "out"; }
    fs::path Saved() const { return Out() / "saved.dxf"; }

    host::test::HostcadRun Run(const std::string& script)
    {
        WriteBytes(Data() / "Temp" / "Kx_Edition.ekx", "QZMEAEEEE2017.ini\r\n");
        WriteBytes(Root() / "root" / "job.scr", script);
        fs::remove(Saved());
        const std::vector<std::string> args{
            "--root",   Data().string(), "--new", (Data() / "Template" / "kx.dxf").string(),
            "--load",   KX_TARVO_MODULE_PATH, "--script", (Root() / "root" / "job.scr").string(),
            "--save-as", Saved().string()};
        const fs::path was = fs::current_path();
        fs::current_path(Root() / "root");
        setenv("KX_OUT_DIR", Out().c_str(), 1);
        const host::test::HostcadRun run = host::test::RunHostcad(args, Root() / "stderr.txt");
        unsetenv("KX_OUT_DIR");
        fs::current_path(was);
        return run;
    }

    std::set<std::string> Facts(const fs::path& drawing)
    {
        return host::test::DescribedFacts(
            fs::path(KX_SOURCE_ROOT) / "tarvo" / "rack" / "tests" / "box_slope_check.py", drawing,
            Root() / "facts.txt");
    }
};

std::string Ui(const std::string& rest)
{
    return "@ui \"桝勾配設定\" " + rest + "\n";
}

// The drawn route before the dialog writes anything: inverts -300, -350 and -430 at the pits,
// pipes centred at -268 and -333 (VU 100's outer diameter 114), both falling 1/100.
const std::set<std::string> kDrawnRoute{
    "audit 0",          "groups 5",          "parts 5",
    "pit 0 0 0 -300 450 -450", "pit 5000 0 0 -350 500 -500", "pit 5000 8000 0 -430 580 -580",
    "pipe line 1 -0.01 -268 5000", "pipe line 1 -0.01 -333 8000",
    "pipe at 0 0 -0.01", "pipe at 5000 0 -0.01"};

std::set<std::string> With(std::set<std::string> facts, const std::set<std::string>& dropped,
                           const std::set<std::string>& added)
{
    for (const std::string& f : dropped)
        facts.erase(f);
    facts.insert(added.begin(), added.end());
    return facts;
}

TEST_F(BoxSlopeHostcadTest, TheFormsWriteThePipeAndItsPitsFollowTheDeepestPipe)
{
    struct Case {
        const char* what;
        std::string dialog;
        std::set<std::string> facts;
        const char* said = nullptr;
    };
    // -500/-600 on the first pipe (5000): ratio -0.02, centre (-443 - 543) / 2 = -493; its start
    // pit goes to -500; the middle pit to -600, deeper than the second pipe's -350 there.
    const std::set<std::string> firstSet = With(
        kDrawnRoute,
        {"pit 0 0 0 -300 450 -450", "pit 5000 0 0 -350 500 -500", "pipe line 1 -0.01 -268 5000",
         "pipe at 0 0 -0.01"},
        {"pit 0 0 0 -500 650 -650", "pit 5000 0 0 -600 750 -750", "pipe line 1 -0.02 -493 5000",
         "pipe at 0 0 -0.02"});
    const Case cases[] = {
        {"the shown texts: the first pipe's inverts and slope, in red",
         "",
         With(kDrawnRoute, {}, {"slope text DC 255,0,0 \"-300\"", "slope text DD 255,0,0 \"-350\"",
                                "slope text DE 255,0,0 \"-1/100\""})},
        {"start and end level: the next pipe is shown in the same three texts",
         Ui("265 set \"-500\"") + Ui("276 set \"-600\"") + Ui("235 click"),
         With(firstSet, {}, {"slope text DC 255,0,0 \"-350\"", "slope text DD 255,0,0 \"-430\"",
                             "slope text DE 255,0,0 \"-1/100\""})},
        {"back on the first pipe its slope reads -1/50; ▲ there stays",
         Ui("265 set \"-500\"") + Ui("276 set \"-600\"") + Ui("235 click") + Ui("239 click") +
             Ui("239 click"),
         With(firstSet, {}, {"slope text DC 255,0,0 \"-500\"", "slope text DD 255,0,0 \"-600\"",
                             "slope text DE 255,0,0 \"-1/50\""})},
        {"▼ on the last pipe shows it again",
         Ui("240 click") + Ui("240 click") + Ui("240 click"),
         With(kDrawnRoute, {}, {"slope text DC 255,0,0 \"-350\"", "slope text DD 255,0,0 \"-430\"",
                                "slope text DE 255,0,0 \"-1/100\""})},
        {"a slope without \"/\" is 1/n whatever the sign says: 100 rises 0.01",
         Ui("281 set \"-500\"") + Ui("282 select \"-\"") + Ui("283 set \"100\"") + Ui("236 click"),
         With(kDrawnRoute,
              {"pit 0 0 0 -300 450 -450", "pit 5000 0 0 -350 500 -500",
               "pipe line 1 -0.01 -268 5000", "pipe at 0 0 -0.01"},
              {"pit 0 0 0 -500 650 -650", "pit 5000 0 0 -450 600 -600",
               "pipe line 1 0.01 -418 5000", "pipe at 0 0 0.01",
               "slope text DC 255,0,0 \"-350\"", "slope text DD 255,0,0 \"-430\"",
               "slope text DE 255,0,0 \"-1/100\""})},
        {"1/50 with \"-\" falls 0.02 from the start level",
         Ui("281 set \"-500\"") + Ui("282 select \"-\"") + Ui("283 set \"1/50\"") + Ui("236 click"),
         With(firstSet, {}, {"slope text DC 255,0,0 \"-350\"", "slope text DD 255,0,0 \"-430\"",
                             "slope text DE 255,0,0 \"-1/100\""})},
        {"a slope n/0 is refused and nothing changes",
         Ui("281 set \"-500\"") + Ui("283 set \"1/0\"") + Ui("236 click"),
         With(kDrawnRoute, {}, {"slope text DC 255,0,0 \"-300\"", "slope text DD 255,0,0 \"-350\"",
                                "slope text DE 255,0,0 \"-1/100\""}),
         "勾配 1/0 は設定できません。"},
        {"勾配参照 keeps the texts as notes; the next pipe gets new ones; 文字クリア erases the kept",
         Ui("237 click") + Ui("240 click") + "@save \"kept.dxf\"\n" + Ui("238 click"),
         With(kDrawnRoute, {}, {"slope text DF 255,0,0 \"-350\"", "slope text E0 255,0,0 \"-430\"",
                                "slope text E1 255,0,0 \"-1/100\""})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const host::test::HostcadRun run =
            Run(kRouteAndSlopeDialog + c.dialog + "@save \"open.dxf\"\n" + Ui("2 click"));
        ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
        EXPECT_EQ(Facts(Out() / "open.dxf"), c.facts) << run.out;
        // Closing the dialog erases its temporary texts.
        std::set<std::string> closed = c.facts;
        std::erase_if(closed, [](const std::string& f) { return f.starts_with("slope text"); });
        EXPECT_EQ(Facts(Saved()), closed) << run.out;
        if (c.said != nullptr)
            EXPECT_NE(run.out.find(c.said), std::string::npos) << run.out;
    }
}

TEST_F(BoxSlopeHostcadTest, APipeDrawnTowardsTheStartPitIsTurnedBeforeItsLevelsAreWritten)
{
    // The run picked from the last pit back: the second pipe runs from its end pit towards its
    // start pit. -500/-600 falls 0.02 from the start pit, so the pipe is rebuilt from (5000,8000).
    const std::string script =
        std::string(kRouteAndSlopeDialog)
            .replace(kRouteAndSlopeDialog.find("KX_BOX_SLOPE"), std::string::npos,
                     "KX_BOX_SLOPE\n@pick 5150,8000\n@pick 5000,-150\n@pick -150,0\n\n@wait 100\n") +
        Ui("265 set \"-500\"") + Ui("276 set \"-600\"") + Ui("235 click") + Ui("2 click");
    const host::test::HostcadRun run = Run(script);
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    // Centre (-443 - 543) / 2 = -493 over 8000; the top pit at -500, the middle one at -600.
    EXPECT_EQ(Facts(Saved()),
              With(kDrawnRoute,
                   {"pit 5000 8000 0 -430 580 -580", "pit 5000 0 0 -350 500 -500",
                    "pipe line 1 -0.01 -333 8000", "pipe at 5000 0 -0.01"},
                   {"pit 5000 8000 0 -500 650 -650", "pit 5000 0 0 -600 750 -750",
                    "pipe line 1 -0.0125 -493 8000", "pipe at 5000 8000 -0.0125"}));
}

TEST_F(BoxSlopeHostcadTest, APipeWithoutASizeRowKeepsItsLevels)
{
    // The material route table lost its row for 100 after the route was drawn.
    const std::string script = kRouteAndSlopeDialog + Ui("265 set \"-500\"") +
                               Ui("276 set \"-600\"") + Ui("235 click") + Ui("2 click");
    WriteBytes(Data() / "System" / "材質" / "VU-RT.csv", "150|VU|165|0|0|VU150|VU150|150\r\n");
    const host::test::HostcadRun run = Run(script);
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_NE(run.out.find("管の材質 VU にサイズ 100 の行がないため、高さを設定できません。"),
              std::string::npos)
        << run.out;
    EXPECT_EQ(Facts(Saved()), kDrawnRoute);
}

TEST_F(BoxSlopeHostcadTest, TheDialogClosesWithItsTexts)
{
    struct Case {
        const char* what;
        std::string ending;
        bool asksAgain;  // the new run's prompt follows the dialog
    };
    const Case cases[] = {
        // The close box (WM_CLOSE) finishes as Cancel does; the dialog is gone after it.
        {"close box", Ui("close cancel"), false},
        // An erased pipe of the run closes the dialog at its next button.
        {"erased pipe", "ERASE\n@pick 2500,0\n\n" + Ui("240 click") + "@wait 100\n", false},
        // 選択 finishes and asks for a new run, which Escape ends.
        {"選択", Ui("1 click") + "@esc\n", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The dialog gone, a further press finds no window and stops the script.
        const host::test::HostcadRun run =
            Run(kRouteAndSlopeDialog + c.ending + "@save \"closed.dxf\"\n" + Ui("240 click"));
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_NE(run.err.find("no prompt waits for a window action"), std::string::npos)
            << run.out << run.err;
        if (c.asksAgain) {
            const std::size_t again = run.out.rfind("桝を選択:");
            ASSERT_NE(again, std::string::npos) << run.out;
            EXPECT_GT(again, run.out.find("接続している桝を選択:")) << run.out;
        }
        std::set<std::string> texts = Facts(Out() / "closed.dxf");
        std::erase_if(texts, [](const std::string& f) { return !f.starts_with("slope text"); });
        EXPECT_TRUE(texts.empty()) << run.out;
    }
}

TEST_F(BoxSlopeHostcadTest, OnePitOpensNoDialog)
{
    const std::string script =
        std::string(kRouteAndSlopeDialog)
            .replace(kRouteAndSlopeDialog.find("KX_BOX_SLOPE"), std::string::npos,
                     "KX_BOX_SLOPE\n@pick -150,0\n\n@wait 100\n@save \"closed.dxf\"\n") +
        Ui("235 click");
    const host::test::HostcadRun run = Run(script);
    EXPECT_NE(run.err.find("no prompt waits for a window action"), std::string::npos) << run.err;
    EXPECT_EQ(Facts(Out() / "closed.dxf"), kDrawnRoute);
}

TEST_F(BoxSlopeHostcadTest, ThePictureOfTheOpenDialog)
{
    const host::test::HostcadRun run =
        Run(kRouteAndSlopeDialog + "@picture \"桝勾配設定\" \"box-slope.png\"\n" + Ui("2 click"));
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_GT(fs::file_size(Out() / "box-slope.png"), 1000u);
}

TEST_F(BoxSlopeHostcadTest, TheDialogWaitsWhileADragRuns)
{
    // The palette's draw button starts a box-route drag; 設定 pressed meanwhile writes nothing.
    const host::test::HostcadRun run =
        Run(kRouteAndSlopeDialog + "@ui \"桝\" 362 click\n@move 9000,9000\n" +
            Ui("265 set \"-500\"") + Ui("276 set \"-600\"") + Ui("235 click") + "@esc\n" +
            Ui("2 click"));
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_EQ(Facts(Saved()), kDrawnRoute) << run.out;
}

TEST_F(BoxSlopeHostcadTest, ALaterRunIsAddedToTheOpenDialog)
{
    // The first run is the first pipe alone; the second, picked while the dialog is open, adds
    // the second pipe after it: ▼ reaches it.
    const std::string script =
        std::string(kRouteAndSlopeDialog)
            .replace(kRouteAndSlopeDialog.find("KX_BOX_SLOPE"), std::string::npos,
                     "KX_BOX_SLOPE\n@pick -150,0\n@pick 5000,-150\n\n@wait 100\n"
                     "KX_BOX_SLOPE\n@pick 5000,-150\n@pick 5150,8000\n\n@wait 100\n") +
        Ui("240 click") + "@save \"open.dxf\"\n" + Ui("2 click");
    const host::test::HostcadRun run = Run(script);
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_EQ(Facts(Out() / "open.dxf"),
              With(kDrawnRoute, {}, {"slope text DC 255,0,0 \"-350\"",
                                     "slope text DD 255,0,0 \"-430\"",
                                     "slope text DE 255,0,0 \"-1/100\""}))
        << run.out;
}

}  // namespace
}  // namespace tarvo::testing
