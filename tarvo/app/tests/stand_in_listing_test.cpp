// The stand-ins: declared where they stand, listed with their owners, checked against the engines
// the load declares; and the listing the loaded plug-in gives hostcad.
#include "tarvo_fixture.h"

#include "suite_job.h"

#include "tarvo/standin/owners.h"
#include "tarvo/standin/pending_calls.h"
#include "tarvo/standin/stand_ins.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace tarvo::testing {
namespace {

bool testRegistryFilled = false;

const unsigned kTestRecorderLine = __LINE__ + 1;
const StandInDeclaration kTestRecorder{StandInKind::Recorder, "Test_RecordedRoutine", "Tests"};
const StandInDeclaration kTestRegistry{StandInKind::Registry, "Test_RegisteredRoutine",
                                       "Test engine of registries", [] { return testRegistryFilled; }};
const EngineDeclaration kTestEngine{"Test engine built in"};

std::vector<std::string> Fields(const std::string& line)
{
    std::vector<std::string> fields;
    std::stringstream in(line);
    for (std::string field; std::getline(in, field, '\t');)
        fields.push_back(field);
    return fields;
}

// The listing's line for the named stand-in, split; empty when none has that name.
std::vector<std::string> ListedAs(const std::string& name)
{
    for (const std::string& line : StandInListing()) {
        auto fields = Fields(line);
        if (fields.size() > 1 && fields[1] == name)
            return fields;
    }
    return {};
}

class StandInListingTest : public TarvoTest {
protected:
    void TearDown() override
    {
        testRegistryFilled = false;
        ResetLoadedOwners();
        TarvoTest::TearDown();
    }
};

TEST_F(StandInListingTest, ADeclarationIsListedWithWhereItStandsAndItsOwner)
{
    const std::vector<std::string> fields = ListedAs("Test_RecordedRoutine");
    ASSERT_EQ(fields.size(), 6u);
    EXPECT_EQ(fields[0], "recorder");
    EXPECT_EQ(fields[2],
              "tarvo/app/tests/stand_in_listing_test.cpp:" + std::to_string(kTestRecorderLine));
    EXPECT_EQ(fields[3], "Tests");
    EXPECT_EQ(fields[4], "absent");
    EXPECT_EQ(fields[5], "-");
}

TEST_F(StandInListingTest, ARegistryIsListedEmptyOrFilledAndItsOwnerLoadedOnceDeclared)
{
    struct Case {
        bool filled;
        bool ownerLoaded;
        const char* fill;
        const char* owner;
    };
    const Case cases[] = {
        {false, false, "empty", "absent"},
        {true, false, "filled", "absent"},
        {false, true, "empty", "loaded"},
        {true, true, "filled", "loaded"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.fill) + " " + c.owner);
        ResetLoadedOwners();
        testRegistryFilled = c.filled;
        if (c.ownerLoaded)
            DeclareOwnerLoaded("Test engine of registries");
        const std::vector<std::string> fields = ListedAs("Test_RegisteredRoutine");
        ASSERT_EQ(fields.size(), 6u);
        EXPECT_EQ(fields[0], "registry");
        EXPECT_EQ(fields[4], c.owner);
        EXPECT_EQ(fields[5], c.fill);
    }
}

void ListTwoCommands(std::vector<StandIn>& into)
{
    into.push_back(StandInAt(StandInKind::Command, "TEST_FIRST", "Test engine of commands"));
    into.push_back(StandInAt(StandInKind::Command, "TEST_SECOND", ""));
}

TEST_F(StandInListingTest, AnEngineDeclaredInItsOwnFolderIsLoadedWithTheModule)
{
    const std::vector<std::string_view>& built = BuiltEngines();
    EXPECT_EQ(std::count(built.begin(), built.end(), "Test engine built in"), 1);
    EXPECT_FALSE(IsOwnerLoaded("Test engine built in"));
    DeclareBuiltEnginesLoaded();
    EXPECT_TRUE(IsOwnerLoaded("Test engine built in"));
    // Every engine of the plug-in declares itself, the pipe and route-edit engines among them.
    EXPECT_TRUE(IsOwnerLoaded(owner::kPipeDrawing));
    EXPECT_TRUE(IsOwnerLoaded(owner::kRouteRework));
    EXPECT_TRUE(IsOwnerLoaded(owner::kTakeOffReport));
}

TEST_F(StandInListingTest, ASourceAddsItsStandInsOnceHoweverOftenItIsAdded)
{
    AddStandInSource(&ListTwoCommands);
    AddStandInSource(&ListTwoCommands);
    const std::vector<std::string> lines = StandInListing();
    const auto count = std::count_if(lines.begin(), lines.end(), [](const std::string& line) {
        return line.starts_with("command\tTEST_FIRST\t");
    });
    EXPECT_EQ(count, 1);
    const std::vector<std::string> second = ListedAs("TEST_SECOND");
    ASSERT_EQ(second.size(), 6u);
    EXPECT_EQ(second[2].rfind("tarvo/app/tests/stand_in_listing_test.cpp:", 0), 0u) << second[2];
    EXPECT_EQ(second[3], "");  // listed as it is: the check reports the missing owner
}

TEST_F(StandInListingTest, ARecorderRecordsItsCallsUnderTheDeclaredName)
{
    ClearPendingCalls();
    RecordPendingCall(kTestRecorder, {});
    ASSERT_EQ(PendingCalls().size(), 1u);
    EXPECT_EQ(PendingCalls()[0].routine, L"Test_RecordedRoutine");
    ClearPendingCalls();
}

// The plug-in as hostcad loads it: its listing names every stand-in with an owner, the commands
// without a handler among them, and the registries its own engines fill at load are filled.
TEST_F(StandInListingTest, TheLoadedPlugInListsItsStandInsWithTheirOwners)
{
    UseSettingsFixture("debug");
    HandOverSettingsFile(Root());
    const fs::path script = Root() / "job.scr";
    WriteBytes(script, "");
    const fs::path listing = Root() / "stand-ins.tsv";
    const auto run = host::test::RunHostcad({"--root", Root().string(), "--load",
                                             KX_TARVO_MODULE_PATH, "--script", script.string(),
                                             "--stand-ins", listing.string()});
    ASSERT_EQ(run.exitCode, 0) << run.out;
    std::ifstream in(listing);
    std::vector<std::vector<std::string>> rows;
    for (std::string line; std::getline(in, line);)
        rows.push_back(Fields(line));
    ASSERT_FALSE(rows.empty());
    const auto row = [&](const std::string& kind, const std::string& name) {
        const auto found = std::find_if(rows.begin(), rows.end(), [&](const auto& fields) {
            return fields.size() == 7 && fields[1] == kind && fields[2] == name;
        });
        return found == rows.end() ? std::vector<std::string>{} : *found;
    };
    for (const auto& fields : rows) {
        ASSERT_EQ(fields.size(), 7u);
        EXPECT_EQ(fields[0], "Tarvo.arx");
        EXPECT_FALSE(fields[4].empty()) << fields[2];
    }
    // A command with its own handler is no stand-in.
    EXPECT_TRUE(row("command", "KX_VIEW_DUCT").empty());
    EXPECT_TRUE(row("command", "KX_REPORT").empty());
    // The take-off reads the drawing's floor through the shared routines, filled at load.
    const auto floor = row("registry", "KxceComn_GetFloor");
    ASSERT_FALSE(floor.empty());
    EXPECT_EQ(floor[5], "loaded");
    EXPECT_EQ(floor[6], "filled");
    // The pipe engine's registries are listed under its name, loaded and filled.
    const auto dragStart = row("registry", "PipeComn_DragStart");
    ASSERT_FALSE(dragStart.empty());
    EXPECT_EQ(dragStart[4], std::string(owner::kPipeDrawing));
    EXPECT_EQ(dragStart[5], "loaded");
    EXPECT_EQ(dragStart[6], "filled");
    // The equipment parts command has its handler: it is no stand-in.
    EXPECT_TRUE(row("command", "KX_KIKI_PARTS").empty());
    const auto viewBlock = row("registry", "MakeViewBlock");
    ASSERT_FALSE(viewBlock.empty());
    EXPECT_EQ(viewBlock[5], "loaded");
    EXPECT_EQ(viewBlock[6], "filled");
    EXPECT_EQ(row("registry", "DuctCore_EvenConnect").at(6), "filled");
}

}  // namespace
}  // namespace tarvo::testing
