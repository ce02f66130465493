// KX_PLOT_AECBEAM through the input queue with the palette made: a horizontal member between two
// picked points at the start and end heights, a vertical member standing at one, the refusal of a
// vertical member with equal heights, the anchor as the justification, the command queued again
// after each member; and the ends as the palette's values give them.
#include "AddIn/KXAECMember/palette/member_palette.h"
#include "AddIn/KXAECMember/placement/member_el.h"
#include "AddIn/KXAECMember/placement/member_placement.h"
#include "AddIn/KXAECMember/state/member_state.h"
#include "AddIn/Steel3D/steel_state.h"
#include "hostutil/process_state.h"
#include "kxcomn/data/process_state.h"

#include "host/base/process_state.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/aec_member.h"
#include "host/db/open.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/ui/input_queue.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"
#include "hostutil/xdata.h"
#include "host/ui/pump.h"
#include "host/ui/transcript.h"

#include <gtest/gtest.h>

namespace {

namespace pid = aecmember::palette_ids;

// The command under test reads its settings from the palette and its points from the input queue,
// so both are prepared by the test, and the result is read back from model space.
class MemberPlacement : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(host::DocumentManager::Get().New());
        aecmember::PlotMemberCommand();
        ASSERT_NE(aecmember::MemberPalette(), nullptr);
        // Making the palette may print something; cleared, so a test can count the message boxes
        // it causes itself.
        host::Transcript::Get().Clear();
    }
    void TearDown() override
    {
        aecmember::DestroyMemberPalette();
        aecmember::ResetState();
        steel3d::Steel3D_ResetState();
        host::PumpUntilIdle();
        host::DocumentManager::Get().CloseAll();
        kxcomn::ResetProcessState();
        hostutil::ResetProcessState();
        host::ResetProcessState();
    }
    static void Set(int id, const wchar_t* text)
    {
        // Applied as a user's action, so the handlers of the field run too; writing the control's
        // text alone would not prove that they do.
        EXPECT_TRUE(aecmember::MemberPalette()->ApplyAction(
            {.controlId = id, .verb = host::UiVerb::Set, .value = std::wstring(text)}));
    }
    static void Select(int id, int index)
    {
        EXPECT_TRUE(aecmember::MemberPalette()->ApplyAction(
            {.controlId = id, .verb = host::UiVerb::Select, .value = index}));
    }
    // The structural members in model space.
    static std::vector<host::ObjectId> Members()
    {
        host::Database& db = *host::WorkingDatabase();
        std::vector<host::ObjectId> members;
        // Members are told from other entities by the typed open, which gives null for a different
        // class, so lines or solids would not be counted.
        for (const host::ObjectId id :
             host::OpenForRead<host::BlockRecord>(db.ModelSpaceId())->EntityIds())
            if (host::OpenForRead<host::AecStructuralMember>(id))
                members.push_back(id);
        return members;
    }
    static std::wstring Pending()
    {
        std::wstring text;
        // A command repeats itself by queuing its name as text for the document. The pieces are
        // joined so that the name is found wherever it stands.
        for (const auto& pending : host::DocumentManager::Get().Current()->PendingStrings())
            text += pending.text;
        return text;
    }
};

TEST_F(MemberPlacement, AHorizontalMemberRunsBetweenThePicksAtTheTwoHeights)
{
    Set(pid::kStartHeight, L"2500");
    Set(pid::kEndHeight, L"3000");
    Select(pid::kAnchor, 5);  // 中央
    // The command runs from the first prompt to the finished member within one call, so its whole
    // input has to wait in the queue beforehand.
    host::InputQueue& queue = host::InputQueue::Get();
    queue.Push(host::TypedText{L"0,0"});
    // Feeds the drag one sample between the picks. It must move the preview only: the end checked
    // below is the second pick, not (500, 0).
    queue.Push(host::CursorMove{{500, 0, 0}});
    queue.Push(host::TypedText{L"1000,0"});
    aecmember::AecMember_PlotBeam();
    const auto members = Members();
    ASSERT_EQ(members.size(), 1u);
    auto member = host::OpenForRead<host::AecStructuralMember>(members[0]);
    // The typed points have no height; 2500 and 3000 come from the palette, so the member slopes
    // from one end to the other.
    EXPECT_TRUE(member->Start().IsEqualTo(host::Point3d(0, 0, 2500)));
    EXPECT_TRUE(member->End().IsEqualTo(host::Point3d(1000, 0, 3000)));
    // Type code 0 is a member between two points, 1 a vertical one. The justification is the
    // anchor's index, 5 for 中央.
    EXPECT_EQ(member->TypeCode(), 0);
    EXPECT_EQ(member->Justification(), 5);
    EXPECT_NE(Pending().find(L"KX_PLOT_AECBEAM"), std::wstring::npos) << "the next member";
}

TEST_F(MemberPlacement, AVerticalMemberStandsAtThePick)
{
    // The mode is set in the module state, where the command looks for it. It has to stand before
    // the command starts, because it decides how many points are asked for.
    aecmember::State().verticalMode = true;
    Set(pid::kStartHeight, L"0");
    Set(pid::kEndHeight, L"3000");
    host::InputQueue& queue = host::InputQueue::Get();
    // Two samples before the pick. The preview has to move by the difference from the last sample;
    // adding up the positions would put the member at (900, 900) or beyond.
    queue.Push(host::CursorMove{{400, 400, 0}});
    queue.Push(host::CursorMove{{500, 500, 0}});
    queue.Push(host::TypedText{L"500,500"});
    aecmember::AecMember_PlotBeam();
    const auto members = Members();
    ASSERT_EQ(members.size(), 1u);
    auto member = host::OpenForRead<host::AecStructuralMember>(members[0]);
    // One pick gives both ends: the same x and y, with the start and end heights as z.
    EXPECT_TRUE(member->Start().IsEqualTo(host::Point3d(500, 500, 0)));
    EXPECT_TRUE(member->End().IsEqualTo(host::Point3d(500, 500, 3000)));
    EXPECT_EQ(member->TypeCode(), 1);
    // No anchor was selected in this test, so the first entry of the list applies, index 0.
    EXPECT_EQ(member->Justification(), 0) << "基準線";
}

TEST_F(MemberPlacement, AVerticalMemberWithEqualHeightsIsRefused)
{
    aecmember::State().verticalMode = true;
    // With equal heights both ends of a vertical member would be the same point and it would have
    // no length.
    Set(pid::kStartHeight, L"1000");
    Set(pid::kEndHeight, L"1000");
    // Nothing is in the input queue: the refusal comes before the command asks for a point.
    aecmember::AecMember_PlotBeam();
    const auto& boxes = host::Transcript::Get().MessageBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, aecmember::kEqualHeightsMessage);
    EXPECT_EQ(boxes[0].icon, host::MessageBoxIcon::Question);
    EXPECT_TRUE(Members().empty());
}

TEST_F(MemberPlacement, EscDuringTheDragDrawsNothingAndClearsTheRotation)
{
    // Stands for one press of a rotate button before the command. A cancelled drag must not hand
    // the turn on to the next member.
    aecmember::State().rotationOffsetDeg = 90.0;
    host::InputQueue::Get().Push(host::TypedText{L"0,0"});
    // The first point is accepted and Esc meets the prompt for the second one, when the preview is
    // already being dragged.
    host::InputQueue::Get().Push(host::EscapeKey{});
    aecmember::AecMember_PlotBeam();
    EXPECT_TRUE(Members().empty());
    EXPECT_DOUBLE_EQ(aecmember::State().rotationOffsetDeg, 0.0);
    // The command is not queued again after Esc; otherwise the user could not leave the sequence
    // of members.
    EXPECT_EQ(Pending().find(L"KX_PLOT_AECBEAM"), std::wstring::npos);
}

TEST_F(MemberPlacement, InElModeTheMemberCarriesItsFloorAndElevation)
{
    CAECMemberDlg& palette = *aecmember::MemberPalette();
    // EL mode is switched on by hand, since the settings that would do so are absent. Floor names
    // and storey heights belong together by index, so both lists need the same length and order.
    palette.m_elMode = true;
    palette.m_floorNames = {L"1F", L"2F"};
    palette.m_storeyHeights = {L"4000", L"3500"};
    // The names are needed in the combo box as well as in m_floorNames: the selection below works
    // on the box's entries, and the calculation looks the chosen name up in the list.
    for (const wchar_t* floor : {L"1F", L"2F"})
        (void)host::Send(palette.Item(pid::kFloor), host::msg::kComboAddString, 0,
                         host::LParamFromPointer(floor));
    Select(pid::kFloor, 1);
    host::InputQueue& queue = host::InputQueue::Get();
    queue.Push(host::TypedText{L"0,0"});
    queue.Push(host::TypedText{L"1000,0"});
    aecmember::AecMember_PlotBeam();
    const auto members = Members();
    ASSERT_EQ(members.size(), 1u);
    host::StringList record;
    (void)ApiComn_extractAttributesArrayID(members[0], aecmember::kMemberElApp, &record, false);
    // The elevation of 2F is the height of the storey below it, 4000, and not its own 3500. Floor
    // and elevation are stored as texts under the application name kMemberElApp.
    EXPECT_EQ(record, (host::StringList{L"2F", L"4000"}));
}

TEST_F(MemberPlacement, InElModeAHeightChangeRebuildsTheElevationsAndOutsideItNothing)
{
    CAECMemberDlg& palette = *aecmember::MemberPalette();
    // Reads a combo box through window messages, entry by entry, so the test sees what the control
    // really holds and not what the palette believes it wrote.
    const auto items = [&palette](int id) {
        std::vector<std::wstring> texts;
        const host::WindowHandle combo = palette.Item(id);
        const int count = static_cast<int>(host::Send(combo, host::msg::kComboGetCount));
        for (int i = 0; i < count; ++i) {
            // The message writes into this buffer without being told its size, so the 64
            // characters have to hold the longest entry and its terminating null.
            wchar_t text[64] = {};
            (void)host::Send(combo, host::msg::kComboGetItemText, static_cast<host::WParam>(i),
                             host::LParamFromPointer(text));
            texts.emplace_back(text);
        }
        return texts;
    };
    // The list of heights is filled here because the elevations are made from its entries, one for
    // each height.
    for (const wchar_t* height : {L"0", L"500"})
        (void)host::Send(palette.Item(pid::kStartHeight), host::msg::kComboAddString, 0,
                         host::LParamFromPointer(height));
    Select(pid::kStartHeight, 1);
    EXPECT_TRUE(items(pid::kStartEl).empty()) << "outside EL mode the elevations stay";
    // From here on the same action has to rebuild the list: the mode, the floor data and a
    // selected floor are all set before the height changes.
    palette.m_elMode = true;
    palette.m_floorNames = {L"1F", L"2F"};
    palette.m_storeyHeights = {L"3500", L"3500"};
    (void)host::Send(palette.Item(pid::kFloor), host::msg::kComboAddString, 0,
                     host::LParamFromPointer(L"2F"));
    (void)host::Send(palette.Item(pid::kFloor), host::msg::kComboSetCurSel, 0);
    // Selects another index than before, so that it is a change of the height again.
    Select(pid::kStartHeight, 0);
    // 2F lies at 3500, the height of 1F below it. Added to the heights 0 and 500 this gives 3500
    // and 4000.
    EXPECT_EQ(items(pid::kStartEl), (std::vector<std::wstring>{L"3500", L"4000"}));
    // The elevation selected follows the height's index, so the two boxes keep pointing at the
    // same level.
    EXPECT_EQ(host::Send(palette.Item(pid::kStartEl), host::msg::kComboGetCurSel), 0);
}

TEST(MemberElRecord, TheElevationAsAWholeNumberInItsShortestForm)
{
    // The floor name goes in unchanged, and the elevation is rounded to a whole number: 4000.0
    // becomes 4000 without a decimal point.
    EXPECT_EQ(aecmember::MemberElRecord(L"2F", 4000.0), (host::StringList{L"2F", L"4000"}));
    // Large values switch to exponent form, as the stream's or printf's general format does beyond
    // six digits. Whoever reads the record back has to accept 1.25e+06 as a number.
    EXPECT_EQ(aecmember::MemberElRecord(L"RF", 1250000.0),
              (host::StringList{L"RF", L"1.25e+06"}));
    // 2499.6 is rounded up to 2500, not cut to 2499, and an empty floor name is stored as it is.
    EXPECT_EQ(aecmember::MemberElRecord(L"", 2499.6), (host::StringList{L"", L"2500"}));
    // The sum of the storeys below the floor: for 2F that is 1F's 4000. A name that is empty has
    // no elevation and gives 0.
    EXPECT_DOUBLE_EQ(aecmember::FloorElevation(L"2F", {L"1F", L"2F"}, {L"4000", L"3500"}), 4000.0);
    EXPECT_DOUBLE_EQ(aecmember::FloorElevation(L"", {L"1F"}, {L"4000"}), 0.0);
}

TEST(MemberEnds, FollowTheModeAndTheHeights)
{
    PaletteValues values;
    // The two heights differ from each other and from the 9 used as z in the points, so each
    // coordinate in the results shows where it came from.
    values.startHeight = 100.0;
    values.endHeight = 200.0;
    // Between two points, each pick gives one end: (1, 2) at 100 and (3, 4) at 200. The z of the
    // picks is ignored.
    const auto level = aecmember::EndsOf(values, false, {1, 2, 9}, {3, 4, 9});
    EXPECT_TRUE(level.start.IsEqualTo(host::Point3d(1, 2, 100)));
    EXPECT_TRUE(level.end.IsEqualTo(host::Point3d(3, 4, 200)));
    // In vertical mode the second point gives both ends and the first one plays no part; only the
    // z differs, 100 at the start and 200 at the end.
    const auto standing = aecmember::EndsOf(values, true, {1, 2, 9}, {3, 4, 9});
    EXPECT_TRUE(standing.start.IsEqualTo(host::Point3d(3, 4, 100)));
    EXPECT_TRUE(standing.end.IsEqualTo(host::Point3d(3, 4, 200)));
}

TEST_F(MemberPlacement, TheMountingHeightOfAMemberIsRounded)
{
    // The field takes whole numbers: 2499.6 is shown as 2500, so a command reading the palette
    // afterwards works with the rounded height.
    AecMember_SetMountingHeight(*aecmember::MemberPalette(), 2499.6);
    EXPECT_EQ(aecmember::MemberPalette()->Item(pid::kMountingHeight).Text(), L"2500");
}

}  // namespace
