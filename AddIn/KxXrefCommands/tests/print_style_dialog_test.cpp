// The print-style dialog over drawings built here: the plot styles listed sorted with the first
// selected, and a drawing without them giving an empty list and the typed text.
#include "AddIn/KxXrefCommands/ui/print_style_dialog.h"

#include "AddIn/KxXrefCommands/tests/xref_fixture.h"

#include "host/db/dictionary.h"
#include "host/ui/combo_box.h"
#include "host/ui/input_queue.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"
#include "host/ui/window_render.h"

namespace {

using kxxref_test::XrefFixture;
namespace style_ids = kxxref::print_style_ids;

// Puts a plot-style dictionary into the drawing's named objects, with an empty record under each
// name: the keys are what the dialog lists. The names are added in the order given, so a case can
// pass them unsorted.
void AddPlotStyles(host::Database& db, std::initializer_list<const wchar_t*> names)
{
    auto named = db.OpenForWrite<host::Dictionary>(db.NamedObjectsDictionaryId());
    auto styles = named->SetAt(L"ACAD_PLOTSTYLENAME", std::make_unique<host::Dictionary>());
    ASSERT_TRUE(styles);
    // The parent dictionary is closed before its new child is opened through the id that SetAt
    // returned.
    named.Close();
    auto dictionary = db.OpenForWrite<host::Dictionary>(*styles);
    for (const wchar_t* name : names)
        ASSERT_TRUE(dictionary->SetAt(name, std::make_unique<host::XRecord>()));
}

// Reads the entries through window messages, as they stand in the control, in the order of the
// list. An empty box gives a count of 0 and an empty result.
std::vector<std::wstring> Items(host::WindowHandle box)
{
    std::vector<std::wstring> items;
    const auto count = host::Send(box, host::msg::kComboGetCount);
    for (host::LResult i = 0; i < count; ++i) {
        const auto length =
            host::Send(box, host::msg::kComboGetItemTextLength, static_cast<host::WParam>(i));
        // One place more than the reported length, for the closing null. "Dim" has length 3, is
        // read into 4 characters and is cut back to 3 at the null; without the cut the comparison
        // with plain strings would fail.
        std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
        (void)host::Send(box, host::msg::kComboGetItemText, static_cast<host::WParam>(i),
                         host::LParamFromPointer(text.data()));
        text.resize(text.find(L'\0'));
        items.push_back(text);
    }
    return items;
}

class PrintStyleDialog : public XrefFixture {};

TEST_F(PrintStyleDialog, ThePlotStylesAreListedSortedWithTheFirstSelected)
{
    host::Database db = host::Database::CreateDefault();
    // Given out of order, with the name that sorts first at the end, so the order of insertion
    // cannot pass for a sorted list.
    AddPlotStyles(db, {L"Style1", L"Normal", L"Dim"});
    const std::wstring picture = host::PathToText(Folder() / "print_style.png");
    // RunModal does not return until the dialog is closed, so the open dialog can be examined only
    // from this hook, which is called while the dialog waits. It has to be set before RunModal.
    // The picture path is captured by reference and must outlive the run.
    host::SetModalDialogWaitHook([&picture](host::Dialog& dialog) {
        host::SetModalDialogWaitHook({});
        EXPECT_EQ(host::RenderWindowToPng(dialog.Handle(), picture), host::Status::Ok);
        const host::WindowHandle box = dialog.Item(style_ids::kStyles);
        EXPECT_EQ(Items(box), (std::vector<std::wstring>{L"Dim", L"Normal", L"Style1"}));
        EXPECT_EQ(host::Send(box, host::msg::kComboGetCurSel), 0);
        // Queued after the checks, so the dialog is still open while they run; this action then
        // ends RunModal.
        host::InputQueue::Get().Push(
            host::UiAction{.windowId = style_ids::kResource, .controlId = host::kIdOk});
    });
    XrefPrintStyle dialog(&db);
    EXPECT_EQ(dialog.RunModal(), host::kIdOk);
    // Clears the hook also when it was never called, so that it cannot reach a dialog of a later
    // case.
    host::SetModalDialogWaitHook({});
    // Nothing was picked, so the result is the preselected first entry.
    EXPECT_EQ(dialog.Result(), L"Dim");
}

TEST_F(PrintStyleDialog, ADrawingWithoutPlotStylesGivesAnEmptyListAndTheTypedText)
{
    host::Database db = host::Database::CreateDefault();
    host::SetModalDialogWaitHook([this](host::Dialog& dialog) {
        host::SetModalDialogWaitHook({});
        EXPECT_EQ(host::RenderWindowToPng(dialog.Handle(),
                                          host::PathToText(Folder() / "print_style_empty.png")),
                  host::Status::Ok);
        EXPECT_EQ(host::Send(dialog.Item(style_ids::kStyles), host::msg::kComboGetCount), 0);
        // Text is set in the box itself although the list has nothing to choose. It is queued
        // ahead of the OK, as the actions are taken in order and the OK closes the dialog.
        host::InputQueue::Get().Push(host::UiAction{.windowId = style_ids::kResource,
                                                    .controlId = style_ids::kStyles,
                                                    .verb = host::UiVerb::Set,
                                                    .value = std::wstring(L"手入力")});
        host::InputQueue::Get().Push(
            host::UiAction{.windowId = style_ids::kResource, .controlId = host::kIdOk});
    });
    XrefPrintStyle dialog(&db);
    EXPECT_EQ(dialog.RunModal(), host::kIdOk);
    host::SetModalDialogWaitHook({});
    EXPECT_EQ(dialog.Result(), L"手入力");
}

TEST_F(PrintStyleDialog, CancelLeavesTheResultEmptyAndTheWorkingDrawingIsTheDefault)
{
    // The styles go into the working drawing, which a dialog made without a database reads.
    AddPlotStyles(*host::WorkingDatabase(), {L"Normal"});
    // No hook is needed when nothing is examined in the open dialog: the action waits in the queue
    // before RunModal starts.
    host::InputQueue::Get().Push(
        host::UiAction{.windowId = style_ids::kResource, .controlId = host::kIdCancel});
    XrefPrintStyle cancelled;
    EXPECT_EQ(cancelled.RunModal(), host::kIdCancel);
    // A style was there to be preselected, yet after Cancel the result stays empty.
    EXPECT_EQ(cancelled.Result(), L"");
    host::InputQueue::Get().Push(
        host::UiAction{.windowId = style_ids::kResource, .controlId = host::kIdOk});
    XrefPrintStyle accepted;
    EXPECT_EQ(accepted.RunModal(), host::kIdOk);
    // The one style of the working drawing comes back, which shows where the dialog looked for its
    // entries.
    EXPECT_EQ(accepted.Result(), L"Normal");
}

}  // namespace
