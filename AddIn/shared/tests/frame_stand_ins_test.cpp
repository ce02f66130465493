// The frame's stand-in listing of an add-in: its commands without a body, then the other parts
// its record declares, one tab-separated line each with the file and the owner.
#include "AddIn/shared/frame_commands.h"
#include "AddIn/shared/frame_policy.h"

#include <gtest/gtest.h>

namespace {

void Body() {}

TEST(FrameStandIns, CommandsWithoutABodyAndTheDeclaredPartsAreListedInOrder)
{
    const kxaddin::FrameCommand commands[] = {
        {L"G", L"BUILT", 0x1, &Body, "", 0},
        {L"G", L"WAITING", 0x1, nullptr, "the waiting work", 0},
    };
    const kxaddin::FrameStandIn parts[] = {{"routine", "WriteIt", "a/b.cpp", "the writer's work"}};
    const kxaddin::AddInPolicy policy = {.moduleName = L"X.arx",
                                         .commands = commands,
                                         .commandFile = "a/table.cpp",
                                         .standIns = parts};
    EXPECT_EQ(
        kxaddin::StandInLines(policy),
        (std::vector<std::string>{"command\tWAITING\ta/table.cpp\tthe waiting work\tabsent\t-",
                                  "routine\tWriteIt\ta/b.cpp\tthe writer's work\tabsent\t-"}));
}

}  // namespace
