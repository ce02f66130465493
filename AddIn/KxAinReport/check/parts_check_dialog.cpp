/*
 * Puts up a small two-button dialog whose clicks run the marking and the removal of the part
 * marks, and keeps that dialog alive between commands. The object lives in one static slot, so
 * showing it again reuses the same window while that window exists. The message handler holds no
 * state of its own: it picks a routine by button id, ignores the count it returns and passes other
 * messages to the base class.
 */
#include "AddIn/KxAinReport/check/parts_check_dialog.h"

#include "AddIn/KxAinReport/app/addin_state.h"
#include "AddIn/KxAinReport/check/parts_marks.h"

#include "host/base/resources.h"
#include "host/ui/button.h"
#include "host/ui/frame_window.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"

#include <memory>

namespace kxreport {

namespace {

namespace partsIds = parts_check_dialog;

std::unique_ptr<CAinPartsCheck>& PartsCheckSlot()
{
    static std::unique_ptr<CAinPartsCheck> dialog;
    return dialog;
}

}  // namespace

host::DialogTemplate PartsCheckDialogTemplate()
{
    using namespace host::style;
    host::DialogTemplate t{.id = partsIds::kResource,
                           .caption = L"部品確認",
                           .fontFace = L"MS Shell Dlg",
                           .fontPt = 8,
                           .style = kPopup | kCaption | kSysMenu,
                           .rectDlu = {0, 0, 130, 24}};
    t.items.push_back({partsIds::kRun, L"Button", L"実行", {5, 5, 61, 19}, kTabStop});
    t.items.push_back({partsIds::kRemove, L"Button", L"取り消し", {69, 5, 125, 19}, kTabStop});
    return t;
}

CAinPartsCheck::CAinPartsCheck(host::Window* parent)
    : host::Dialog(PartsCheckDialogTemplate(), parent)
{
}

host::LResult CAinPartsCheck::OnMessage(host::Message& m)
{
    if (m.id == host::msg::kKeepFocus)
        return 1;
    if (m.id == host::msg::kCommand && host::HighWord(m.wParam) == host::notify::kButtonClicked) {
        const int id = static_cast<int>(host::LowWord(m.wParam));
        if (id == partsIds::kRun || id == partsIds::kRemove) {
            // The module scope stays open through the call, because both routines load their own
            // texts while they run.
            host::ScopedResourceModule resources(ResourceModule());
            if (id == partsIds::kRun)
                (void)MarkParts({partsIds::kMarkColour, false, false});
            else
                (void)RemovePartsMarks(true, false);
            return 0;
        }
    }
    return host::Dialog::OnMessage(m);
}

CAinPartsCheck* ShowPartsCheckDialog()
{
    std::unique_ptr<CAinPartsCheck>& slot = PartsCheckSlot();
    // A closed window leaves its object in the slot, so the handle is tested as well as the
    // pointer.
    if (!slot || !slot->Handle().Exists()) {
        host::ScopedResourceModule resources(ResourceModule());
        auto dialog = std::make_unique<CAinPartsCheck>(&host::MainFrame());
        if (!dialog->CreateModeless(&host::MainFrame()))
            return nullptr;
        // The slot is replaced only once the new window exists; a failed creation returns null and
        // leaves the slot as it was.
        slot = std::move(dialog);
    }
    (void)slot->Handle().Show(host::ShowCommand::Normal);
    return slot.get();
}

void DestroyPartsCheckDialog()
{
    PartsCheckSlot().reset();
}

}  // namespace kxreport
