// KX_SUPPORT's loop run as a user runs it, its input queued as the host takes it, with the real
// Tarvo.arx and the shipped duct models: the pick prompts and refusals, the riser model drawn at
// once, the drag's Esc and Enter, and the drag notifications answered by the dialog.
#include "AddIn/KxSupport/command/placement_loop.h"

#include "AddIn/KxSupport/app/support_command.h"

#include "AddIn/KxSupport/defs/definition_files.h"
#include "AddIn/KxSupport/draw2d/support_symbol.h"
#include "AddIn/KxSupport/geom/plan_geometry.h"
#include "AddIn/KxSupport/route/member_list_writer.h"
#include "AddIn/KxSupport/tests/support_job_fixture.h"
#include "AddIn/KxSupport/ui/support_dialog_template.h"
#include "hostutil/drag/drag_data.h"
#include "hostutil/xdata_core.h"

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/db/undo_history.h"
#include "host/ui/input_queue.h"
#include "host/ui/key_state.h"
#include "host/ui/transcript.h"

namespace {

using namespace kxsupport;
namespace ids = kxsupport::dialog_ids;

class PlacementLoop : public kxsupport_test::SupportJob {
protected:
    void SetUp() override
    {
        SupportJob::SetUp();
        SetCustomer(L"RVM");
    }
    // A pressed key is state of the host, not of the fixture, so a Shift left down by one test
    // would turn the preview in the next.
    void TearDown() override
    {
        host::ReleaseAllKeys();
        SupportJob::TearDown();
    }
    // All input is queued before the command starts, because the loop takes it while it runs. The
    // loop asks for another route after each pick, so each queue ends with an Enter to leave it.
    static void Queue(std::vector<host::InputEvent> events)
    {
        for (auto& event : events)
            host::InputQueue::Get().Push(std::move(event));
    }
    static host::PickByHandle Pick(host::ObjectId id) { return {{HandleText(id)}}; }
    // The index counts from 0 in the order the dialog lists the models. The action is queued like
    // a pick, so it reaches the dialog while the command is waiting for a route.
    static host::UiAction ChooseModel(int index)
    {
        return {.windowCaption = L"可変部材", .controlId = ids::kModel,
                .verb = host::UiVerb::Select, .value = index};
    }
    // Clearing first makes the returned text that of this run alone, which the prompt counts
    // depend on.
    static std::string RunSupport()
    {
        host::Transcript::Get().Clear();
        Support_Command();
        return host::ToUtf8(host::Transcript::Get().Text());
    }
    static size_t Count(const std::string& text, const std::string& what)
    {
        size_t n = 0;
        for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
            ++n;
        return n;
    }
    // Supports are recognised by their layer in model space, so members and routes on other layers
    // are not counted.
    static host::ObjectIdList Symbols()
    {
        host::ObjectIdList found;
        auto space = host::OpenForRead<host::BlockRecord>(host::WorkingDatabase()->ModelSpaceId());
        for (host::ObjectId id : space->EntityIds())
            if (auto e = host::OpenForRead<host::Entity>(id); e && e->Layer() == kSymbolLayer)
                found.push_back(id);
        return found;
    }
    // The KX_ATTR value of the ID on the entity.
    static std::wstring Attribute(host::ObjectId id, const std::wstring& attributeId)
    {
        // An element reads ID, bar, value, and perhaps another bar. For "KYAX|1,0,0|" the value
        // starts at 5 and the next bar is at 10, giving 10 - 4 - 1 = 5 characters. Without a
        // second bar the count becomes huge and substr stops at the end. "(none)" means no record
        // at all, "(missing)" a record without this ID.
        const auto record = hostutil::XDataStrings(id, L"KX_ATTR");
        if (!record)
            return L"(none)";
        for (const std::wstring& element : *record)
            if (element.rfind(attributeId + L"|", 0) == 0)
                return element.substr(attributeId.size() + 1,
                                      element.find(L'|', attributeId.size() + 1) -
                                          attributeId.size() - 1);
        return L"(missing)";
    }
};

TEST_F(PlacementLoop, PromptsAndRefusalsOfTheRoutePick)
{
    const host::ObjectId duct = Duct();
    const host::ObjectId riser = Riser();
    const host::ObjectId pipe = Route(L"PT-001", {0, 5000, 0}, {800, 5000, 0}, {}, 1);
    // The pipe is refused for its kind, and the riser because the model chosen at the start is for
    // horizontal ducts. The Enter answers the third prompt.
    Queue({Pick(pipe), Pick(riser), host::EnterKey{}});
    const std::string printed = RunSupport();
    EXPECT_NE(printed.find("ダクトを指示（リターン=終了）"), std::string::npos) << printed;
    EXPECT_NE(printed.find("指示図形はダクトではありません。"), std::string::npos) << printed;
    EXPECT_NE(printed.find("横ダクトを指定してください。"), std::string::npos) << printed;
    // Only the tail of the prompt is counted, one for the first request and one after each of the
    // two refusals.
    EXPECT_EQ(Count(printed, "を指示（リターン=終了）"), 3u) << "asked again after each refusal";
    ASSERT_NE(CurrentSupportDialog(), nullptr);
    // The dialog object outlives the command; only its window is gone.
    EXPECT_FALSE(CurrentSupportDialog()->Handle().Exists()) << "Enter ends and closes the dialog";
    EXPECT_TRUE(Symbols().empty());

    // A vertical-duct model chosen in the dialog while the pick waits refuses a plain duct.
    Queue({ChooseModel(2), Pick(duct), host::EnterKey{}});
    EXPECT_NE(RunSupport().find("立てダクトを指定してください。"), std::string::npos);
    EXPECT_TRUE(Symbols().empty());

    // The option changes the noun of the prompt from duct to route, so the text is looked for with
    // its beginning here.
    SetOption(L"ON");
    Queue({host::EnterKey{}});
    EXPECT_NE(RunSupport().find("経路を指示（リターン=終了）"), std::string::npos);
}

TEST_F(PlacementLoop, AVerticalModelOnARiserIsDrawnAtOnce)
{
    const host::ObjectId riser = Riser();
    // The shipped sort order lists A01, B01, V01, T-1.
    Queue({ChooseModel(2), Pick(riser), host::TypedText{L"3000,900"}, host::EnterKey{}});
    const std::string printed = RunSupport();
    EXPECT_EQ(printed.find("ﾀﾞｸﾄｻﾎﾟｰﾄ位置"), std::string::npos) << "no drag: " << printed;
    ASSERT_NE(printed.find("壁方向を指示"), std::string::npos) << printed;
    const host::ObjectIdList symbols = Symbols();
    ASSERT_EQ(symbols.size(), 1u) << printed;
    EXPECT_EQ(Attribute(symbols[0], L"SDIR"), L"立てダクト");
}

TEST_F(PlacementLoop, EscInTheDragAsksForTheNextRouteAndAPointPlacesTheSupport)
{
    const host::ObjectId duct = Duct();
    // The first pick is dropped by Esc in its drag, the second is placed by the typed point, and
    // Enter ends the loop. That makes two drags and three route prompts.
    Queue({Pick(duct), host::EscapeKey{}, Pick(duct), host::TypedText{L"600,150"},
           host::EnterKey{}});
    const std::string printed = RunSupport();
    EXPECT_EQ(Count(printed, "ﾀﾞｸﾄｻﾎﾟｰﾄ位置を指示"), 2u) << printed;
    EXPECT_EQ(Count(printed, "ダクトを指示（リターン=終了）"), 3u) << printed;
    const host::ObjectIdList symbols = Symbols();
    ASSERT_EQ(symbols.size(), 1u) << printed;
    auto symbol = host::OpenForRead<host::BlockReference>(symbols[0]);
    ASSERT_TRUE(symbol);
    // The typed point lies 150 off the axis. It is dropped square onto the duct, so x stays 600
    // and y becomes 0.
    EXPECT_NEAR(symbol->Position().x, 600, 1e-9) << "the foot of the point on the duct";
    EXPECT_NEAR(symbol->Position().y, 0, 1e-9);
    EXPECT_EQ(Attribute(symbols[0], L"KYAX"), L"1,0,0");
}

// The preview uses a block named AAAA while the drag lasts. The loop may remove only the one it
// made itself, since a drawing can already hold a block of that name.
TEST_F(PlacementLoop, ThePreviewBlockGoesAfterTheDragButADrawingsOwnAaaaStays)
{
    const host::ObjectId duct = Duct();
    const auto hasPreviewBlock = [] {
        auto table = host::OpenForRead<host::BlockTable>(host::WorkingDatabase()->BlockTableId());
        return static_cast<bool>(table->GetId(L"AAAA"));
    };
    Queue({Pick(duct), host::EscapeKey{}, host::EnterKey{}});
    (void)RunSupport();
    EXPECT_FALSE(hasPreviewBlock());
    {
        // The inner scope closes the table before it is opened again for reading and before the
        // command needs it.
        auto table = host::OpenForWrite<host::BlockTable>(host::WorkingDatabase()->BlockTableId());
        ASSERT_TRUE(table->Add(std::make_unique<host::BlockRecord>(L"AAAA")));
    }
    ASSERT_TRUE(hasPreviewBlock());
    Queue({Pick(duct), host::EscapeKey{}, host::EnterKey{}});
    (void)RunSupport();
    EXPECT_TRUE(hasPreviewBlock());
}

TEST_F(PlacementLoop, EverySupportIsOneUndoStep)
{
    const host::ObjectId duct = Duct();
    // Both supports are placed in a single run of the command, so the undo steps must be set for
    // each support and not for the command as a whole.
    Queue({Pick(duct), host::TypedText{L"600,150"}, Pick(duct), host::TypedText{L"900,150"},
           host::EnterKey{}});
    (void)RunSupport();
    ASSERT_EQ(Symbols().size(), 2u);
    host::Database& db = *host::WorkingDatabase();
    EXPECT_EQ(host::UndoSteps(db, 1), 1u);
    ASSERT_EQ(Symbols().size(), 1u) << "the second support goes alone";
    // The support left at 600 is the one placed first, which shows that undo goes from the latest
    // backwards.
    auto first = host::OpenForRead<host::BlockReference>(Symbols()[0]);
    ASSERT_TRUE(first);
    EXPECT_NEAR(first->Position().x, 600, 1e-9);
    // Closed by hand so that the test does not hold the symbol open while the next undo takes it
    // away.
    first.Close();
    EXPECT_EQ(host::UndoSteps(db, 1), 1u);
    EXPECT_TRUE(Symbols().empty());
}

// Calls the dialog's drag notifications directly, without the loop or queued input, so that the
// key state and the point can be set for each single call.
class PlacementDrag : public PlacementLoop {
protected:
    // The route is handed over through ShowRouteSize, which has to come before any drag
    // notification. The checks are EXPECT because the ASSERT macros cannot be used in a function
    // that returns a value.
    cKXRVM_DuctSupportDlg& OpenOn(host::ObjectId route)
    {
        std::vector<SupportDefinition> definitions;
        EXPECT_TRUE(LoadAllDefinitions(definitions));
        cKXRVM_DuctSupportDlg* dialog = nullptr;
        EXPECT_TRUE(CreateSupportDialog(definitions, dialog));
        EXPECT_TRUE(dialog->ShowRouteSize(route));
        return *dialog;
    }
};

TEST_F(PlacementDrag, ShiftTurnsThePreviewRoundAndBack)
{
    cKXRVM_DuctSupportDlg& dialog = OpenOn(Duct());
    host::BlockReference preview({0, 0, 0}, {});
    dragdata drag;
    drag.entities = {&preview};
    EXPECT_EQ(dialog.OnDragCallback(drag), 1);
    EXPECT_EQ(preview.RotationRad(), 0.0) << "without Shift nothing turns";
    host::PressKey(host::kVirtualKeyShift);
    // Each notification with Shift down turns the preview by half a turn from where it stands, so
    // holding the key goes on turning it: pi, 0, pi. The flip angle kept by the dialog follows the
    // last of them.
    const double turns[] = {kPi, 0.0, kPi};
    for (double turned : turns) {
        EXPECT_EQ(dialog.OnDragCallback(drag), 1);
        EXPECT_NEAR(preview.RotationRad(), turned, 1e-12);
    }
    EXPECT_EQ(dialog.FlipAngle(), kPi);
    drag.entities.clear();
    EXPECT_EQ(dialog.OnDragCallback(drag), 0) << "no preview to turn";
}

TEST_F(PlacementDrag, APointAcceptedWhileTurnedFacesTheOtherWay)
{
    cKXRVM_DuctSupportDlg& dialog = OpenOn(Duct());
    host::BlockReference preview({0, 0, 0}, {});
    dragdata drag;
    drag.entities = {&preview};
    // One call with Shift down turns the preview once. The key is released straight after, because
    // the move and the point must keep that turn without adding another.
    host::PressKey(host::kVirtualKeyShift);
    (void)dialog.OnDragCallback(drag);
    host::ReleaseAllKeys();
    drag.point = {400, 80, 0};
    EXPECT_EQ(dialog.OnDragMove(drag), 1);
    EXPECT_NEAR(preview.RotationRad(), kPi, 1e-12);
    // The same 0 is returned when a point is refused, so only the symbol in the drawing proves
    // that the support was placed.
    EXPECT_EQ(dialog.OnDragPoint(drag), 0);
    const host::ObjectIdList symbols = Symbols();
    ASSERT_EQ(symbols.size(), 1u);
    // The duct runs along +x, and the turned support faces the opposite way. Only the first
    // component is compared, which leaves open how the other two are written.
    EXPECT_EQ(Attribute(symbols[0], L"KYAX").rfind(L"-1,", 0), 0u)
        << "facing -x: " << host::ToUtf8(Attribute(symbols[0], L"KYAX"));
}

TEST_F(PlacementDrag, APointOffTheRouteDrawsNothing)
{
    cKXRVM_DuctSupportDlg& dialog = OpenOn(Duct());
    dragdata drag;
    // x 1500 lies beyond the duct, so the point has no foot on it. The refusal is a printed
    // message and not a different return value.
    drag.point = {1500, 0, 0};
    host::Transcript::Get().Clear();
    EXPECT_EQ(dialog.OnDragPoint(drag), 0);
    EXPECT_NE(Printed().find("指定位置にダクトサポート図形は作図できません。"), std::string::npos);
    EXPECT_TRUE(Symbols().empty());
}

}  // namespace
