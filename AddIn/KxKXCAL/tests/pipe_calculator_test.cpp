// The pipe calculator's command on a drawn pipe run with the real Tarvo.arx: the size chosen in
// the dialog onto the run from the picked piece towards both its ends (S120 and check texts on the
// pipes, SSP1 on the fittings, a tee passed straight through keeping its middle), the refused
// start piece, the direct run, and the undo group around the whole command.
#include "AddIn/KxKXCAL/commands/pipe_calculator.h"

#include "AddIn/KxKXCAL/app/main_plugin.h"
#include "AddIn/KxKXCAL/app/module_state.h"
#include "AddIn/KxKXCAL/dialogs/pipe_calc_dialog.h"
#include "AddIn/KxKXCAL/tests/cal_tables_fixture.h"
#include "hostutil/xdata_core.h"

#include "host/editor/command_loop.h"
#include "host/ui/messages.h"

namespace {

namespace pipe = kxcal::pipe_ids;

class PipeCalculatorTest : public kxcal_test::CalTablesFixture {
protected:
    void SetUp() override
    {
        CalTablesFixture::SetUp();
        if (HasFatalFailure())
            return;
        const auto system = OwnSystemFolder();
        const auto calc = system / "Addin" / "計算機能";
        WriteTable(calc / "配管管種.csv", L"CU,130\n");
        WriteTable(calc / "配管流量.csv", L"100\n");
        WriteTable(calc / "配管単位圧損.csv", L"800\n");
        WriteTable(calc / "配管許容流速.csv", L"2.0\n");
        WriteTable(system / "材質" / "CU-RT.csv",
                   L"20|CU|0|0|0|a|b\n25|CU|0|0|0|a|b\n32|CU|0|0|0|a|b\n40|CU|0|0|0|a|b\n");
        // A run along x through a tee (a branch up from it) to an elbow and up again.
        first = Pipe(L"RT-1", {0, 0, 0}, {1000, 0, 0}, 1, {{L"S040", L"CU"}, {L"S120", L"20"}});
        // The main plug-in's fittings carry their route's pipe kind as well.
        tee = Fitting(L"RBT-1", {1000, 0, 0}, 3, 1,
                      {{L"S040", L"CU"}, {L"S120", L"20x15x20"}, {L"SSP1", L"20x15x20"}});
        second = Pipe(L"RT-2", {1000, 0, 0}, {2000, 0, 0}, 1, {{L"S040", L"CU"}, {L"S120", L"20"}});
        branch =
            Pipe(L"RT-3", {1000, 0, 0}, {1000, 800, 0}, 1, {{L"S040", L"CU"}, {L"S120", L"15"}});
        elbow = Fitting(L"RBE-1", {2000, 0, 0}, 2, 1, {{L"SSP1", L"20x20"}});
        last = Pipe(L"RT-4", {2000, 0, 0}, {2000, 800, 0}, 1, {{L"S040", L"CU"}, {L"S120", L"20"}});
        RouteGroup({first, tee, second, branch, elbow, last});
    }
    std::wstring Attribute(host::ObjectId id, const wchar_t* code)
    {
        std::wstring value;
        (void)kxcal::CalMain_GetAttData(id, code, value);
        return value;
    }
    static void Click(int control)
    {
        host::InputQueue::Get().Push(
            host::UiAction{.windowId = pipe::kResource, .controlId = control});
    }

    host::ObjectId first, tee, second, branch, elbow, last;
};

TEST(TeeSizeText, PutsTheSizeAtBothEndsOfARunPassedStraightThroughAndKeepsTheMiddle)
{
    struct Case {
        const wchar_t* value;
        bool straight;
        const wchar_t* expected;
    };
    const Case cases[] = {
        {L"20x15x20", true, L"40x15x40"},
        {L"20x15x10x20", true, L"40x15x10x40"},  // every middle part kept
        {L"20x20", true, L"40x40"},
        {L"20x15x20", false, L"20x40x20"},  // the branch gets the size, part 1 stays
        {L"25x15x20x25", false, L"25x40x25"},
        {L"20x15", false, L"40x40"},
        {L"20", false, L"40x40"},
        {L"", true, L""},  // no SSP1: left alone
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.value));
        EXPECT_EQ(kxcal::TeeSizeText(c.value, L"40", c.straight), c.expected);
    }
}

TEST_F(PipeCalculatorTest, ARunPassesATeeStraightThroughByTwoLinkedPiecesOrAParallelOne)
{
    struct Case {
        const char* what;
        host::ObjectIdList run;
        bool straight;
    };
    const Case cases[] = {
        {"both pieces on the line", {first, tee, second}, true},
        {"the run ends at the tee, in line with the piece beyond", {first, tee}, true},
        {"the branch alone, across the line", {branch, tee}, false},
        {"no linked piece in the run", {tee, last}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(kxcal::RunPassesStraightThrough(tee, c.run), c.straight);
    }
}

TEST_F(PipeCalculatorTest, TheSizeGoesOntoThePipesWithCheckTextsAndOntoTheFittings)
{
    cKXCAL_ComFunc calc(4);
    kxcal::WritePipeSizeToRun(calc, {first, tee, second, elbow, last}, 40);
    EXPECT_EQ(Attribute(first, L"S120"), L"40");
    EXPECT_EQ(Attribute(second, L"S120"), L"40");
    EXPECT_EQ(Attribute(last, L"S120"), L"40");
    EXPECT_EQ(Attribute(tee, L"SSP1"), L"40x15x40") << "passed straight through";
    EXPECT_EQ(Attribute(tee, L"S120"), L"20x15x20") << "a fitting with a pipe kind is no pipe";
    EXPECT_EQ(Attribute(elbow, L"SSP1"), L"40x40") << "a fitting of class 1";
    EXPECT_EQ(Attribute(branch, L"S120"), L"15") << "not in the run";
    const auto checks = TextsOnLayer(L"_KX_SIZECHECK");
    ASSERT_EQ(checks.size(), 3u) << "one check text per sized pipe";
    for (const host::ObjectId id : checks)
        EXPECT_EQ(host::OpenForRead<host::Text>(id)->TextString().rfind(L"40", 0), 0u);
    // The branch run: the tee's branch end gets the size.
    kxcal::WritePipeSizeToRun(calc, {branch, tee}, 25);
    EXPECT_EQ(Attribute(branch, L"S120"), L"25");
    EXPECT_EQ(Attribute(tee, L"SSP1"), L"40x25x40");
}

TEST_F(PipeCalculatorTest, AnApplicationWithoutAStartPieceOrWithARefusedOneChangesNothing)
{
    cKXCAL_ComFunc calc(4);
    EXPECT_FALSE(kxcal::ApplyPipeSize(calc, 40)) << "the pick is cancelled";
    EXPECT_NE(Said().find("サイズ設定を行う開始図形を指示:"), std::string::npos);
    // A double-line piece is refused, and the direct run's switch is used up.
    const host::ObjectId doubleLine = Pipe(L"RT-9", {0, 500, 0}, {1000, 500, 0}, 1);
    {
        host::StringList link;
        ASSERT_EQ(hostutil::ReadXDataStrings(doubleLine, L"KX_LINK", link),
                  hostutil::XDataRead::Found);
        std::vector<std::wstring> fields = host::Split(link.front(), L"|");
        ASSERT_GE(fields.size(), 2u);
        fields[fields.size() - 2] = L"1";
        link.front() = host::Join(fields, L"|");
        ASSERT_EQ(hostutil::WriteXDataStrings(doubleLine, L"KX_LINK", link),
                  hostutil::XDataWrite::Written);
    }
    kxcal::CalModuleState& state = kxcal::ModuleState();
    state.directRun = true;
    state.prePicked = doubleLine;
    state.directRepeatGuard = true;
    EXPECT_FALSE(kxcal::ApplyPipeSize(calc, 40));
    EXPECT_NE(Said().find("本機能は単線経路に対してのみ行えます。"), std::string::npos);
    EXPECT_FALSE(state.directRun);
    EXPECT_TRUE(state.prePicked.IsNull());
    EXPECT_FALSE(state.directRepeatGuard);
    EXPECT_EQ(Attribute(first, L"S120"), L"20");
}

TEST_F(PipeCalculatorTest, ADirectRunAppliesTheFirstSizeUnseenAndThenShowsTheDialog)
{
    kxcal::CalModuleState& state = kxcal::ModuleState();
    state.directRun = true;
    state.prePicked = first;
    // Only the second dialog takes input: the user cancels it.
    Click(host::kIdCancel);
    kxcal::RunPipeCalculator();
    EXPECT_EQ(host::InputQueue::Get().Size(), 0u) << "the second dialog took the cancel";
    EXPECT_EQ(Said().find("サイズ設定を行う開始図形を指示"), std::string::npos)
        << "the pre-picked piece was taken";
    EXPECT_FALSE(state.directRun);
    EXPECT_TRUE(state.prePicked.IsNull());
    EXPECT_FALSE(state.directRepeatGuard);
    const std::string said = Said();
    const std::size_t begin = said.find("BE");
    EXPECT_NE(begin, std::string::npos) << said;
    EXPECT_NE(said.find(": E", begin), std::string::npos) << "the group is ended: " << said;
}

}  // namespace
