// The duct check dialog and its text placement: the four lines in "%g" form, the values the
// dialog opens with and hands back (edited, kept when a field is cleared), the placed block of
// texts with its frame reference, a cancelled drag placing nothing, and 確認 of the calculator
// picking a duct the sizing never saw.
#include "AddIn/KxKXCAL/dialogs/duct_check_dialog.h"

#include "AddIn/KxKXCAL/commands/duct_calculator_chain.h"
#include "AddIn/KxKXCAL/dialogs/duct_dialog_ids.h"
#include "AddIn/KxKXCAL/tests/cal_route_fixture.h"

#include "host/ui/message.h"
#include "host/ui/messages.h"

#include <string>
#include <vector>

namespace {

namespace duct = kxcal::duct_ids;

// Runs the duct check dialog against queued input and reads the result back from the drawing. A
// wait hook stands in for the user: while the modal dialog waits, the hook reads its controls and
// pushes edits, a button press and the point or pick that the command asks for next. The queue is
// consumed in order, so pushes follow the sequence of prompts. PlacedBlocks then finds the placed
// references in model space by layer and returns the texts of each block for comparison.
class DuctCheckDialogTest : public kxcal_test::CalRouteFixture {
protected:
    void TearDown() override
    {
        // The hooks capture locals of the test body by reference, so one left installed would
        // reach into a finished stack frame when a later dialog waits.
        host::SetModalDialogWaitHook({});
        kxcal::CloseDuctCalculator();
        CalRouteFixture::TearDown();
    }
    static void Push(host::InputEvent event) { host::InputQueue::Get().Push(std::move(event)); }
    static host::UiAction Set(int control, const wchar_t* text)
    {
        return {.windowId = duct::kCheckResource,
                .controlId = control,
                .verb = host::UiVerb::Set,
                .value = std::wstring(text)};
    }
    static host::UiAction Click(int control)
    {
        return {.windowId = duct::kCheckResource, .controlId = control};
    }
    // The references on the table frame layer, and the texts of the block of each.
    std::vector<std::vector<std::wstring>> PlacedBlocks()
    {
        std::vector<std::vector<std::wstring>> placed;
        auto space = host::OpenForRead<host::BlockRecord>(Db().ModelSpaceId());
        for (const host::ObjectId id : space->EntityIds()) {
            // An entity that is not a block reference opens as null and is skipped, as are
            // references on other layers.
            auto reference = host::OpenForRead<host::BlockReference>(id);
            if (!reference || reference->Layer() != L"_KX_作表枠")
                continue;
            std::vector<std::wstring> texts;
            auto block = host::OpenForRead<host::BlockRecord>(reference->BlockRecordId());
            // Only text members are collected, so the count of four asserted later leaves out the
            // block's other entities.
            for (const host::ObjectId member : block->EntityIds())
                if (auto text = host::OpenForRead<host::Text>(member)) {
                    EXPECT_EQ(text->Layer(), L"_KX_作表文字");
                    texts.push_back(text->TextString());
                }
            placed.push_back(texts);
        }
        return placed;
    }
    static DuctCheckValues Computed()
    {
        // Text height and width are not set here; they keep the struct's defaults, which the
        // dialog is expected to show as 2.0 and 1.6.
        return {.airVolume = 450, .velocity = 12.5, .unitLoss = 0.98, .pressureLoss = 3.25};
    }
};

TEST_F(DuctCheckDialogTest, TheLinesShowTheValuesInTheirShortestForm)
{
    // The comparison is exact down to the spacing: three labels are padded with full-width spaces,
    // the last has one ordinary space.
    EXPECT_EQ(kxcal::DuctCheckLines(Computed()),
              (std::vector<std::wstring>{L"風量　　 450 m3/h", L"風速　　 12.5 m/s",
                                         L"単位圧損　　 0.98 Pa/m", L"圧損 3.25 Pa"}));
}

TEST_F(DuctCheckDialogTest, PlaceShowsTheValuesAndPlacesTheEditedLines)
{
    struct Case {
        const char* what;
        std::vector<host::UiAction> edits;
        double textHeight;
        const wchar_t* firstLine;
    };
    const Case cases[] = {
        {"as computed", {}, 2.0, L"風量　　 450 m3/h"},
        {"a cleared air volume keeps the computed one",
         {Set(duct::kCheckAirflow, L"")},
         2.0,
         L"風量　　 450 m3/h"},
        {"edited",
         {Set(duct::kCheckAirflow, L"500"), Set(duct::kCheckTextHeight, L"3")},
         3.0,
         L"風量　　 500 m3/h"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::wstring> shown;
        // The controls are read before any edit is pushed, so every case expects the same four
        // computed texts, the edited one included.
        host::SetModalDialogWaitHook([&](host::Dialog& dialog) {
            for (const int id : {duct::kCheckAirflow, duct::kCheckVelocity, duct::kCheckTextHeight,
                                 duct::kCheckTextWidth})
                shown.push_back(dialog.Item(id).Text());
            for (const host::UiAction& edit : c.edits)
                Push(edit);
            // OK has to follow the edits, and the typed point comes last because it answers the
            // placement prompt after the dialog has closed.
            Push(Click(host::kIdOk));
            Push(host::TypedText{L"500,500"});
        });
        DuctCheckValues values = Computed();
        // The cases share one drawing and their blocks add up, so each is measured against the
        // count before it.
        const std::size_t before = PlacedBlocks().size();
        ASSERT_TRUE(kxcal::ShowDuctCheckAndPlace(values));
        EXPECT_EQ(shown, (std::vector<std::wstring>{L"450", L"12.5", L"2.0", L"1.6"}));
        EXPECT_EQ(values.textHeight, c.textHeight);
        const auto placed = PlacedBlocks();
        ASSERT_EQ(placed.size(), before + 1) << Said();
        ASSERT_EQ(placed.back().size(), 4u);
        EXPECT_EQ(placed.back().back(), c.firstLine) << "the block holds the lines bottom up";
        EXPECT_NE(Said().find("文字の配置位置を指示"), std::string::npos);
    }
}

TEST_F(DuctCheckDialogTest, CancelOrACancelledDragPlacesNothing)
{
    struct Case {
        const char* what;
        int button;
        bool started;
    };
    // The return value tells whether the dialog was accepted, not whether a block was placed: OK
    // followed by Escape gives true with nothing in the drawing.
    for (const Case c :
         {Case{"cancel", host::kIdCancel, false}, Case{"the drag cancelled", host::kIdOk, true}}) {
        SCOPED_TRACE(c.what);
        Push(Click(c.button));
        Push(host::EscapeKey{});
        DuctCheckValues values = Computed();
        EXPECT_EQ(kxcal::ShowDuctCheckAndPlace(values), c.started);
        EXPECT_TRUE(PlacedBlocks().empty());
        // Input that a case did not consume must not reach the dialog of the next one.
        host::InputQueue::Get().Clear();
    }
}

TEST_F(DuctCheckDialogTest, ADuctWithoutCalculationDataShowsZeroesAndTheTextSizeIsKept)
{
    const host::ObjectId duct =
        Pipe(L"RT-D01", {0, 0, 0}, {1000, 0, 0}, 2, {{L"S016", L"MARU"}, {L"S120", L"100"}});
    DuctCheckValues& check = kxcal::DuctCheckRecord();
    // The shared record starts with 450 and 3.25, so the zeroes shown below can only come from
    // picking the duct.
    check = Computed();
    std::vector<std::vector<std::wstring>> shown;
    host::SetModalDialogWaitHook([&](host::Dialog& dialog) {
        shown.push_back({dialog.Item(duct::kCheckAirflow).Text(),
                         dialog.Item(duct::kCheckPressureLoss).Text(),
                         dialog.Item(duct::kCheckTextHeight).Text()});
        // The first showing sets the height to 3, accepts, places the block and picks the same
        // duct again, which opens the dialog a second time. The second showing cancels and ends
        // the picking with E.
        if (shown.size() == 1) {
            Push(Set(duct::kCheckTextHeight, L"3"));
            Push(Click(host::kIdOk));
            Push(host::TypedText{L"0,-500"});
            Push(host::PickByHandle{{duct.GetHandle().ToText()}});
        } else {
            Push(Click(host::kIdCancel));
            Push(host::TypedText{L"E"});
        }
    });
    // The pick is queued before the call because EndDuctCalculatorDialog runs the whole sequence
    // before it returns.
    Push(host::PickByHandle{{duct.GetHandle().ToText()}});
    kxcal::DuctDialogState() = kxcal::duct_state::kCheck;
    kxcal::EndDuctCalculatorDialog();
    ASSERT_EQ(shown.size(), 2u) << Said();
    EXPECT_EQ(shown[0], (std::vector<std::wstring>{L"0", L"0", L"2.0"}));
    EXPECT_EQ(shown[1], (std::vector<std::wstring>{L"0", L"0", L"3.0"})) << "the size was kept";
    EXPECT_NE(host::Transcript::Get().Text().find(L"\n指示図形の計算情報が存在しません。"),
              std::wstring::npos);
    // One block from the accepted first showing; the cancelled second one adds none.
    EXPECT_EQ(PlacedBlocks().size(), 1u);
}

}  // namespace
