// The pipe palette's spec parts placement (242 and the context menu's "ｽﾍﾟｯｸ部品"), the
// arbitrary section angle (244) and the route attribute button (240).
#include "pipe_palette_fixture.h"

#include "tarvo/common/records/current_project.h"
#include "tarvo/common/windows/route_attr_pane.h"
#include "tarvo/pipe/palette/pipe_view_section_angle.h"
#include "tarvo/pipe/palette/pipe_view_spec_parts.h"
#include "tarvo/common/section/section_control.h"

#include "host/base/encoding.h"
#include "host/base/file_cache.h"
#include "host/ui/input_events.h"
#include "host/ui/input_queue.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"
#include "host/ui/pump.h"
#include "host/ui/transcript.h"

#include <fstream>
#include <span>
#include <sstream>

namespace tarvo::testing {
namespace {

// Fixture that opens the palette once per test and judges the buttons by what they leave behind:
// commands sent, message boxes in the transcript, the placement file and the angle values.
class PipeSpecPartsTest : public PipePaletteTest {
protected:
    void SetUp() override
    {
        // A fatal failure inside the base set-up returns only from that function; the wrapper
        // makes this one return as well, so no palette is opened on a half-built installation.
        ASSERT_NO_FATAL_FAILURE(PipePaletteTest::SetUp());
        UseOptions("ARBITRARYCORNERSECTION=ON");
        OpenPalette();
        // Messages posted by the opening are run first, then the commands and the transcript are
        // emptied, so a test counts just what it caused itself.
        host::PumpUntilIdle();
        (void)TakeSentCommands();
        host::Transcript::Get().Clear();
    }
    void TearDown() override
    {
        // The spec name, the registered plans and the input queue are reached through global
        // accessors and outlive the fixture, so what is left here would show up in the next test.
        CurrentSpecName().clear();
        CSecCtrl::Clear();
        host::InputQueue::Get().Clear();
        PipePaletteTest::TearDown();
    }
    // Class 4 (parts) of the piping spec: two parts for sizes 15 to 100, one name without a drawing.
    void WriteSpec(const std::wstring& name)
    {
        fs::create_directories(SystemDir() / "スペック");
        // At size 50 the first section becomes the line "バルブ\GV-01.dxf|50|GV": the text before the
        // comma is dropped, the slash turns into a backslash, and size and MATERIAL follow. The
        // second has no path in NAME and gives no line.
        const std::wstring text = L"[4-001]\nNAME=弁,バルブ/GV-01.dxf\nFROMTO=15-100\nMATERIAL=GV\n"
                                  L"[4-002]\nNAME=目印のみ\nFROMTO=15-100\nMATERIAL=MK\n"
                                  L"[4-003]\nNAME=管,継手/EL.dxf\nFROMTO=15-100\nMATERIAL=EL\n";
        WriteBytes(SystemDir() / "スペック" / (host::ToUtf8(name) + ".spec"),
                   host::Encode(text, host::TextEncoding::Cp932).value());
        // The spec is written behind the file cache's back, so the cache is emptied before the
        // palette reads it.
        host::ClearFileCache();
    }
    // Binary mode keeps the line ends as written, so the comparison is exact to the byte. Bytes
    // that do not decode give a marker text, which fails the comparison readably.
    static std::wstring ReadCp932(const fs::path& path)
    {
        std::ifstream in(path, std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        const std::string text = bytes.str();
        const auto decoded = host::DecodeAs(std::as_bytes(std::span(text)), host::TextEncoding::Cp932);
        return decoded ? *decoded : L"(undecodable)";
    }
    void Press(int id)
    {
        (void)host::Send(Palette().Handle(), host::msg::kCommand,
                         host::MakeWParam(id, host::notify::kButtonClicked),
                         Control(id).AsLParam());
    }
};

TEST_F(PipeSpecPartsTest, TheSpecsPartsOfTheSizeBecomeThePlacementFile)
{
    CPipeView& palette = Palette();
    palette.m_strSize = L"50";
    // Called directly instead of through the button, because the return value 1 for "nothing
    // placed" is checked too.
    EXPECT_EQ(PipeView_PlaceSpecParts(palette), 1) << "no current spec";
    EXPECT_TRUE(TakeSentCommands().empty());

    WriteSpec(L"STD");
    CurrentSpecName() = L"STD";
    Press(pipe_ids::kSpecPartsButton);
    EXPECT_EQ(TakeSentCommands(), std::vector<std::wstring>{L"KX_PIPE_PARTS "});
    EXPECT_EQ(palette.m_strPlacementPartsFile, PipeView_SpecPartsFile());
    // Both lines carry the palette's size 50, not the range 15-100 from the spec, and they keep
    // the order of the spec's sections.
    EXPECT_EQ(ReadCp932(SystemDir() / "スペック" / "部品配置.txt"),
              L"バルブ\\GV-01.dxf|50|GV\n継手\\EL.dxf|50|EL\n");

    // The parts button shows the folders again.
    Press(pipe_ids::kPartsButton);
    EXPECT_TRUE(palette.m_strPlacementPartsFile.empty());
    (void)TakeSentCommands();

    // 150 lies outside the 15-100 of each section, so no part is left to place and the user is
    // told the size.
    palette.m_strSize = L"150";
    EXPECT_EQ(PipeView_PlaceSpecParts(palette), 1);
    EXPECT_TRUE(TakeSentCommands().empty());
    const auto& boxes = host::Transcript::Get().MessageBoxes();
    // The transcript has been collecting since the set-up, so a count of one also shows that the
    // earlier call without a spec brought up no box.
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, L"口径150はｽﾍﾟｯｸに登録されていません。");
    EXPECT_EQ(boxes[0].icon, host::MessageBoxIcon::Warning);
}

TEST_F(PipeSpecPartsTest, TheContextMenuOffersTheSpecPartsOnlyWithACurrentSpec)
{
    WriteBytes(SystemDir() / "KxConfig.ini", "[環境設定]\nボス直付=ON\n");
    host::ClearFileCache();
    CSecCtrl::RegisterPlan({doc, {}, {}});
    CPipeView& palette = Palette();
    palette.m_strSize = L"50";
    // The answer is queued before the menu message, since the menu is answered while that message
    // is handled. The second clearing removes an answer that no menu took, which would otherwise
    // wait for the next prompt.
    const auto choose = [&] {
        host::InputQueue::Get().Clear();
        host::InputQueue::Get().Push(host::MenuAnswer{.commandId = 100});
        (void)host::Send(palette.Handle(), host::msg::kContextMenu, 0, 0);
        host::InputQueue::Get().Clear();
        return TakeSentCommands();
    };
    // The same answer, 100, is given with and without a spec, so the different outcome comes from
    // the current spec alone.
    EXPECT_TRUE(choose().empty()) << "no spec, no entry";
    WriteSpec(L"STD");
    CurrentSpecName() = L"STD";
    EXPECT_EQ(choose(), std::vector<std::wstring>{L"KX_PIPE_PARTS "});
}

TEST_F(PipeSpecPartsTest, TheSectionAngleFollowsTheAxisAndTheSideItIsLookedAtFrom)
{
    const host::WindowHandle shown = Control(pipe_ids::kSectionAngleEdit);
    const host::WindowHandle axis = Control(pipe_ids::kAxisCheck);
    ASSERT_FALSE(shown.IsNull());
    ASSERT_FALSE(axis.IsNull());
    // Cancelled at the axis.
    host::InputQueue::Get().Push(host::EscapeKey{});
    Press(pipe_ids::kSectionAngleButton);
    EXPECT_EQ(shown.Text(), L"0.0");
    EXPECT_FALSE(axis.IsEnabled());
    EXPECT_DOUBLE_EQ(PipeSectionAngleValues().sectionAngle, 0.0);

    // One viewing point with the axis setting and the angle text expected for it. For 0,0 without
    // the check the section runs at 45 + 90 = 135; seen from the middle (50,50) that point lies to
    // the left, so the result is 135 + 180 = 315. The point 100,100 lies to the right and leaves
    // 135.
    struct Case {
        const wchar_t* view;
        bool axisChecked;
        const wchar_t* shown;
    };
    // The axis from (0,0) to (100,100) runs at 45 degrees; its middle is (50,50).
    // Without the axis check the section stands across it (135); a viewing point left of the
    // section's direction turns it round.
    for (const Case c : {Case{L"100,100", false, L"135.0"}, Case{L"0,0", false, L"315.0"},
                         Case{L"0,100", true, L"225.0"}, Case{L"100,0", true, L"45.0"}}) {
        duct::controls::SetCheck(axis, c.axisChecked);
        // The answers in the order the prompts take them: Enter at the first, the two axis points,
        // then the viewing point. The empty string stands for the Enter key.
        for (const wchar_t* answer : {L"", L"0,0", L"100,100", c.view}) {
            if (*answer == L'\0')
                host::InputQueue::Get().Push(host::EnterKey{});
            else
                host::InputQueue::Get().Push(host::TypedText{answer});
        }
        Press(pipe_ids::kSectionAngleButton);
        EXPECT_EQ(shown.Text(), c.shown) << host::ToUtf8(c.view);
        // The half turn for the viewing side goes into neither stored part: the base angle stays
        // 45 and the addend is 90 or 0, even where the shown angle is 315 or 225.
        EXPECT_DOUBLE_EQ(PipeSectionAngleValues().baseAngle, 45.0);
        EXPECT_DOUBLE_EQ(PipeSectionAngleValues().axisAddend, c.axisChecked ? 0.0 : 90.0);
        EXPECT_FALSE(axis.IsEnabled());
        // An empty queue proves that the button asked for each queued answer; a leftover would be
        // taken by the next round's first prompt.
        EXPECT_TRUE(host::InputQueue::Get().IsEmpty());
    }
}

TEST_F(PipeSpecPartsTest, TheAttributeButtonShowsTheRoutesAttributesInThePane)
{
    CPipeView& palette = Palette();
    // The first row is the header and the second an attribute, so the size of 2 checked below
    // means one attribute row.
    palette.m_routeAttrRows = {L"1|RT|1.0|", L"S303|給水|1|0|99|1|系統"};
    Press(pipe_ids::kAttributeButton);
    ASSERT_NE(RouteAttrPane(), nullptr);
    EXPECT_TRUE(PendingRouteAttrFile().ends_with(L"\\RootAttr.dat"))
        << host::ToUtf8(PendingRouteAttrFile());
    EXPECT_EQ(palette.m_routeAttrRows.size(), 2u) << "nothing edited, nothing merged";
}

}  // namespace
}  // namespace tarvo::testing
