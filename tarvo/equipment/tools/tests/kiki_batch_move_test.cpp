// The batch move of equipment (KX_KIKI_MOVE, KX_GEN_KIKI_MOVE) in the drawing: the pitches
// dialog, the reference part and frontage line picked and confirmed, the parts selected and the
// batch-move palette's drag; and its picks on their own.
#include "tarvo/equipment/tools/tests/equipment_tools_fixture.h"

#include "tarvo/equipment/kiki_dialog.h"
#include "tarvo/equipment/palette/kiki_palette_host.h"
#include "tarvo/equipment/tools/equipment_picks.h"
#include "tarvo/equipment/tools/kiki_batch_move.h"
#include "tarvo/equipment/tools/kiki_move_dialogs.h"

#include "hostutil/xdata.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/part_blocks.h"
#include "kxcomn/data/settings.h"

#include "host/db/entities/line.h"
#include "host/editor/drag_wait_hook.h"
#include "host/editor/redraw.h"
#include "host/ui/transcript.h"
#include "host/ui/dialog.h"
#include "host/ui/messages.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace tarvo::testing {
namespace {

using namespace tarvo::equipment::tools;

class KikiBatchMoveTest : public EquipmentToolsTest {
protected:
    void SetUp() override
    {
        EquipmentToolsTest::SetUp();
        UseSettingsText("区切り記号=|");
        KxComn_SetIniFile(Settings().settingsFile.c_str());
    }
    void TearDown() override
    {
        host::SetDragWaitHook({});
        equipment::ResetKikiPalette();
        KxComn_SetIniFile(L"");
        EquipmentToolsTest::TearDown();
    }
    host::ObjectId Pump(const host::Point3d& at, const wchar_t* size = L"1200")
    {
        const BoxPart box = PlaceBox(at);
        const host::StringList attributes{L"2|KK-PUMP|1|", std::wstring(L"S401|") + size +
                                                               L"|1|0|99|1|"};
        EXPECT_EQ(ApiComn_appendAttributesArray(box.reference, kxcomn::kAttributeApp, &attributes,
                                                false),
                  0);
        return box.reference;
    }
    host::ObjectId Line(const host::Point3d& from, const host::Point3d& to)
    {
        auto model = host::OpenForWrite<host::BlockRecord>(doc->GetDatabase().ModelSpaceId());
        return *model->AppendEntity(std::make_unique<host::Line>(from, to));
    }
    // What the command line showed, for the failure messages.
    static std::string Shown()
    {
        std::string text;
        for (const std::wstring& line : host::Transcript::Get().Lines())
            text += host::ToUtf8(line) + "\n";
        return text;
    }
    // A pitch typed into the pitch dialog's list.
    static host::InputEvent TypedPitch(int control, const wchar_t* pitch)
    {
        host::UiAction action;
        action.windowId = kiki_move::kPitchDialogId;
        action.controlId = control;
        action.verb = host::UiVerb::Set;
        action.value = std::wstring(pitch);
        return action;
    }
    static bool Erased(host::ObjectId id)
    {
        auto object = host::OpenForRead<host::DbObject>(id, true);
        return object && object->IsErased();
    }
    static bool Visible(host::ObjectId id)
    {
        auto entity = host::OpenForRead<host::Entity>(id);
        return entity && entity->IsVisible();
    }
    // The placed parts of the drawing other than the given ones: their insertion points.
    std::vector<host::Point3d> OtherParts(const host::ObjectIdList& known)
    {
        std::vector<host::Point3d> points;
        auto model = host::OpenForRead<host::BlockRecord>(doc->GetDatabase().ModelSpaceId());
        for (const host::ObjectId id : model->EntityIds())
            if (std::find(known.begin(), known.end(), id) == known.end() &&
                hostutil::HasXData(id, L"KX_LINK"))
                if (auto part = host::OpenForRead<host::BlockReference>(id))
                    points.push_back(part->Position());
        return points;
    }
};

TEST_F(KikiBatchMoveTest, TheConfirmedPickIsTheLastOneAndEnterOrEscEndIt)
{
    const host::ObjectId a = Pump({0, 0, 0});
    const host::ObjectId b = Pump({1000, 0, 0});
    host::ObjectId id;
    host::Point3d point;
    Queue({Pick(a), Pick(b), host::EnterKey{}});
    EXPECT_EQ(PickEntityConfirm(1, id, point, L"\npick:"), kPickConfirmed);
    EXPECT_EQ(id, b) << "a second pick replaces the first";
    EXPECT_TRUE(host::HighlightedEntities().empty()) << "no highlight stays";
    Queue({host::EnterKey{}});
    EXPECT_EQ(PickEntityConfirm(1, id, point, L"\npick:"), kPickNone);
    EXPECT_TRUE(id.IsNull());
    Queue({Pick(a), host::EscapeKey{}});
    EXPECT_EQ(PickEntityConfirm(1, id, point, L"\npick:"), kPickCancelled);
    EXPECT_TRUE(id.IsNull());
    EXPECT_TRUE(host::HighlightedEntities().empty());
    // A pick on nothing: ignored in mode 1, the end in mode 0.
    Queue({Pick(a), Typed(L"50000,50000"), host::EnterKey{}});
    EXPECT_EQ(PickEntityConfirm(1, id, point, L"\npick:"), kPickConfirmed);
    EXPECT_EQ(id, a);
    Queue({Typed(L"50000,50000")});
    EXPECT_EQ(PickEntityConfirm(0, id, point, L"\npick:"), kPickNone);
}

TEST_F(KikiBatchMoveTest, TheReferenceIsEquipmentAndTheFrontageALineFoldedToTheRight)
{
    const host::ObjectId pump = Pump({0, 0, 0});
    const host::ObjectId leftward = Line({2000, -1000, 0}, {0, -1000, 0});
    const host::ObjectId down = Line({3000, 0, 0}, {3000, -2000, 0});
    host::ObjectId id;
    // The line is no equipment: asked again until the pump is confirmed.
    Queue({Pick(leftward), host::EnterKey{}, Pick(pump), host::EnterKey{}});
    EXPECT_EQ(PickEquipmentBlock(id, L"\n基準機器を選択:"), kPickConfirmed);
    EXPECT_EQ(id, pump);
    EXPECT_TRUE(IsEquipmentBlock(pump));
    EXPECT_FALSE(IsEquipmentBlock(leftward));

    struct Case {
        host::ObjectId line;
        double angle;
    };
    for (const Case c : {Case{leftward, 0}, Case{down, 90}}) {
        double angle = -1;
        Queue({Pick(pump), host::EnterKey{}, Pick(c.line), host::EnterKey{}});
        EXPECT_EQ(PickReferenceLine(id, angle, L"\n間口方向の基準線を選択:"), kPickConfirmed);
        EXPECT_EQ(id, c.line);
        EXPECT_NEAR(angle, c.angle, 1e-9);
    }
    double angle = 45;
    Queue({host::EscapeKey{}});
    EXPECT_EQ(PickReferenceLine(id, angle, L"\n間口方向の基準線を選択:"), kPickCancelled);
    EXPECT_EQ(angle, 45) << "a cancelled pick leaves the direction";
}

TEST_F(KikiBatchMoveTest, OnlyEquipmentOfASelectionIsTakenAndListsAreHiddenShownAndErased)
{
    const host::ObjectId a = Pump({0, 0, 0});
    const host::ObjectId b = Pump({1000, 0, 0});
    host::ObjectIdList list;
    Queue({Pick(a), Pick(b), host::EnterKey{}});
    EXPECT_EQ(SelectEquipmentBlocks(list), 2);
    EXPECT_EQ(list, (host::ObjectIdList{a, b}));
    Queue({host::EscapeKey{}});
    EXPECT_EQ(SelectEquipmentBlocks(list), -1);
    ShowHideEraseList(0, list);
    EXPECT_FALSE(Visible(a));
    EXPECT_FALSE(Visible(b));
    ShowHideEraseList(1, list);
    EXPECT_TRUE(Visible(a));
    ShowHideEraseList(2, {b});
    EXPECT_TRUE(Erased(b));
    EXPECT_FALSE(Erased(a));
}

// One equal part selected with the reference: the drag places it anew and the old one goes.
TEST_F(KikiBatchMoveTest, ThePartIsPlacedAnewAndTheOldOneErased)
{
    const host::ObjectId reference = Pump({0, 0, 0});
    const host::ObjectId other = Pump({2000, 0, 0}, L"1500");  // not equal to the reference
    const host::ObjectId frontage = Line({-500, -1000, 0}, {3000, -1000, 0});
    Queue({Click(kiki_move::kPitchDialogId, host::kIdOk), Pick(reference), host::EnterKey{},
           Pick(frontage), host::EnterKey{}, Pick(reference), Pick(other), host::EnterKey{},
           host::CursorMove{{10, 2990, 0}, {}}, host::CursorMove{{0, 3000, 0}, {}},
           Typed(L"0,3000")});
    Run(&RunRepeatedKikiBatchMoveCommand);
    const CKikiDlg* palette = equipment::KikiPalette();
    ASSERT_NE(palette, nullptr) << Shown();
    EXPECT_EQ(palette->m_mode, 7);
    EXPECT_EQ(palette->m_moveReference, reference);
    EXPECT_TRUE(Erased(reference));
    EXPECT_FALSE(Erased(other));
    EXPECT_TRUE(Visible(other)) << "a part unlike the reference is not moved";
    const std::vector<host::Point3d> placed = OtherParts({other});
    ASSERT_EQ(placed.size(), 1u) << Shown();
    EXPECT_TRUE(placed.front().IsEqualTo({0, 3000, 0}))
        << placed.front().x << "," << placed.front().y;
    EXPECT_EQ(TakeSentCommands(), std::vector<std::wstring>{L"KX_GEN_KIKI_MOVE "});
}

// Equal parts on the rows and columns through the reference: the palette lays the grid out
// anew from the accepted point with the counts and the typed pitches, and the old parts go.
TEST_F(KikiBatchMoveTest, AGridOfEqualPartsIsPlacedAnewOnItsPitchesAndTheOldOnesErased)
{
    struct Case {
        const char* name;
        std::vector<host::Point3d> parts;  // the first is the reference
        int along, across;
        std::vector<host::Point3d> placed;  // by row, then column
    };
    const Case cases[] = {
        {"a row of two", {{0, 0, 0}, {1000, 0, 0}}, 2, 1, {{0, 3000, 0}, {1000, 3000, 0}}},
        {"two rows of two",
         {{0, 0, 0}, {1000, 0, 0}, {0, 900, 0}, {1000, 900, 0}},
         2,
         2,
         {{0, 3000, 0}, {1000, 3000, 0}, {0, 3900, 0}, {1000, 3900, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        // A drawing at 1:100, where a part's block scale is the palette's magnification.
        KxComn_SetScale(100.0);
        host::ObjectIdList old;
        for (const host::Point3d& at : c.parts)
            old.push_back(Pump(at));
        const host::ObjectId frontage = Line({-500, -1000, 0}, {3000, -1000, 0});
        Queue({TypedPitch(kiki_move::kWidthPitch, L"1000"),
               TypedPitch(kiki_move::kDepthPitch, L"900"),
               Click(kiki_move::kPitchDialogId, host::kIdOk), Pick(old.front()), host::EnterKey{},
               Pick(frontage), host::EnterKey{}});
        for (const host::ObjectId id : old)
            Queue({Pick(id)});
        Queue({host::EnterKey{}, host::CursorMove{{10, 2990, 0}, {}},
               host::CursorMove{{0, 3000, 0}, {}}, Typed(L"0,3000")});
        Run(&RunKikiBatchMoveCommand);
        const CKikiDlg* palette = equipment::KikiPalette();
        ASSERT_NE(palette, nullptr) << Shown();
        EXPECT_EQ(palette->m_countFront, c.along);
        EXPECT_EQ(palette->m_countDepth, c.across);
        EXPECT_EQ(palette->m_pitchFront, 1000) << "the typed pitch";
        EXPECT_EQ(palette->m_pitchDepth, 900);
        for (const host::ObjectId id : old)
            EXPECT_TRUE(Erased(id));
        std::vector<host::Point3d> placed = OtherParts(old);
        std::sort(placed.begin(), placed.end(),
                  [](const host::Point3d& a, const host::Point3d& b) {
                      return a.y != b.y ? a.y < b.y : a.x < b.x;
                  });
        ExpectPointsNear(placed, c.placed);
    }
}

TEST_F(KikiBatchMoveTest, ACancelledDragOrPickLeavesThePartsWhereTheyWere)
{
    const host::ObjectId reference = Pump({0, 0, 0});
    const host::ObjectId second = Pump({1000, 0, 0});
    const host::ObjectId frontage = Line({-500, -1000, 0}, {3000, -1000, 0});
    // The queue runs dry while the drag waits: the parts are hidden then, and the drag ends.
    int paletteKind = -1;
    host::ObjectId paletteReference;
    bool hiddenWhileDragging = false;
    host::SetDragWaitHook([&] {
        if (const CKikiDlg* palette = equipment::KikiPalette()) {
            paletteKind = palette->m_mode;
            paletteReference = palette->m_moveReference;
            hiddenWhileDragging = !Visible(reference) && !Visible(second);
        }
    });
    Queue({Click(kiki_move::kPitchDialogId, host::kIdOk), Pick(reference), host::EnterKey{},
           Pick(frontage), host::EnterKey{}, Pick(reference), Pick(second), host::EnterKey{}});
    Run(&RunRepeatedKikiBatchMoveCommand);
    host::SetDragWaitHook({});
    EXPECT_EQ(paletteKind, 7) << Shown();
    EXPECT_EQ(paletteReference, reference) << "the palette had its reference from the start";
    EXPECT_TRUE(hiddenWhileDragging);
    for (const host::ObjectId id : {reference, second}) {
        EXPECT_FALSE(Erased(id));
        EXPECT_TRUE(Visible(id)) << "shown again";
    }
    EXPECT_TRUE(OtherParts({reference, second}).empty());
    EXPECT_TRUE(TakeSentCommands().empty()) << "a cancelled batch move is not repeated";

    // Esc at the reference pick: no new palette opens.
    equipment::ResetKikiPalette();
    Queue({Click(kiki_move::kPitchDialogId, host::kIdOk), host::EscapeKey{}});
    EXPECT_EQ(BatchMoveEquipment(), -1);
    EXPECT_EQ(equipment::KikiPalette(), nullptr);
    // Cancelled pitches: nothing is asked.
    Queue({Click(kiki_move::kPitchDialogId, host::kIdCancel), Pick(reference)});
    EXPECT_EQ(BatchMoveEquipment(), -1);
    EXPECT_EQ(host::InputQueue::Get().Size(), 1u);
    host::InputQueue::Get().Clear();
}

}  // namespace
}  // namespace tarvo::testing
