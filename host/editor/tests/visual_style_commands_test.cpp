// The visual style of the current viewport (VSCURRENT) and its edge mode (VSEDGES), kept per
// drawing, and the orbit (3DORBIT), recorded in the transcript.
#include "host/editor/sysvars.h"
#include "host/editor/tests/host_commands_fixture.h"
#include "host/ui/transcript.h"

#include <algorithm>

namespace host::testing {
namespace {

// Types VSCURRENT, VSEDGES, SHADEMODE and 3DORBIT at the prompt and checks the variables or the
// transcript. Each Type only queues its answers; RunQueued has to follow before a result can be
// read.
class VisualStyleCommandsTest : public HostCommandFixture {};

TEST_F(VisualStyleCommandsTest, StyleAndEdgesAreSetByNameAndNumber)
{
    // The style is a string variable and the edge mode an integer. The style keeps the answer as
    // typed, so "r" reads back in lower case.
    EXPECT_EQ(GetVarString(L"VSCURRENT"), L"2") << "a new drawing shows the 2D wireframe";
    EXPECT_EQ(GetVarInt(L"VSEDGES"), 1);
    Type({L".VSCURRENT", L"r"});
    RunQueued();
    Type({L"VSEDGES", L"0"});
    RunQueued();
    EXPECT_EQ(GetVarString(L"VSCURRENT"), L"r");
    EXPECT_EQ(GetVarInt(L"VSEDGES"), 0);
    Type({L"VSCURRENT", L""});
    RunQueued();
    EXPECT_EQ(GetVarString(L"VSCURRENT"), L"r") << "an empty answer keeps the style";
}

TEST_F(VisualStyleCommandsTest, ShadeModeSetsTheStyleByItsOlderNames)
{
    struct Case {
        const wchar_t* answer;
        const wchar_t* style;
    };
    // The order matters: the empty answer comes last and expects "3", the style that "_3D" set
    // just before. Longer answers are cut to the style's short name, "2d" to "2", and the leading
    // underscore is dropped.
    for (const Case& c : {Case{L"R", L"R"}, Case{L"2d", L"2"}, Case{L"_3D", L"3"}, Case{L"", L"3"}}) {
        Type({L"_SHADEMODE", c.answer});
        RunQueued();
        EXPECT_EQ(GetVarString(L"VSCURRENT"), c.style) << ::testing::PrintToString(std::wstring(c.answer));
    }
}

TEST_F(VisualStyleCommandsTest, OrbitIsRecorded)
{
    Type({L"_3DORBIT"});
    RunQueued();
    const auto& lines = Transcript::Get().Lines();
    // Looks for part of a line, so text around the message doesn't matter.
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::wstring& line) {
        return line.find(L"3DORBIT: the view is turned") != std::wstring::npos;
    }));
}

}  // namespace
}  // namespace host::testing
