// The pit level details dialog and its template.
#include "tarvo/rack/box/box_details_dialog.h"

#include "tarvo/common/records/frame_records.h"

#include "host/editor/command_line.h"
#include "host/editor/document_manager.h"
#include "host/ui/button.h"
#include "host/ui/edit_box.h"
#include "host/ui/frame_window.h"
#include "host/ui/label.h"
#include "host/ui/messages.h"

#include <string>

namespace {

namespace details_ids = tarvo::rack::box::box_details;

// Shows a modal dialog with three level texts and carries them between its edits and the level
// record. RunBoxDetails builds the dialog from BoxDetailsTemplate, OnInit fills the edits from
// KxceComn_GetLevel or from defaults, and OnAccept hands the texts to KxceComn_SetLevel. The
// control ids tie the template to both handlers, so an id changed on one side only would break the
// link.
constexpr wchar_t kBoxLevelNotWritten[] = L"\n図面枠がないため桝詳細を保存できません。";

}  // namespace

namespace tarvo::rack::box {

host::DialogTemplate BoxDetailsTemplate()
{
    using namespace host::style;
    using namespace box_details;
    const unsigned edit = kBorder | kEditAutoHScroll | kTabStop;
    host::DialogTemplate t;
    t.id = kTemplateId;
    t.caption = L"桝詳細";
    t.style = kPopup | kCaption | kSysMenu;
    t.rectDlu = {0, 0, 186, 76};
    t.items = {
        {-1, L"Static", L"ＦＬと基準ＧＬ差分", {7, 9, 104, 17}},
        {kFlGlDifference, L"Edit", L"", {108, 7, 178, 19}, edit},
        {-1, L"Static", L"基準地盤ＢＭ＋", {7, 25, 104, 33}},
        {kGroundBenchMark, L"Edit", L"", {108, 23, 178, 35}, edit},
        {-1, L"Static", L"基準地盤面と基準ＧＬ差分", {7, 41, 104, 49}},
        {kGroundGlDifference, L"Edit", L"", {108, 39, 178, 51}, edit},
        {host::kIdOk, L"Button", L"OK", {70, 57, 120, 71}, kButtonDefaultPush | kTabStop},
        {host::kIdCancel, L"Button", L"ｷｬﾝｾﾙ", {128, 57, 178, 71}, kTabStop},
    };
    return t;
}

int RunBoxDetails()
{
    CBoxDetails dialog(&host::MainFrame());
    return dialog.RunModal();
}

}  // namespace tarvo::rack::box

CBoxDetails::CBoxDetails(host::Window* parent)
    : host::Dialog(tarvo::rack::box::BoxDetailsTemplate(), parent)
{
}

bool CBoxDetails::OnInit()
{
    (void)host::Dialog::OnInit();
    std::wstring flGl = L"0";
    std::wstring bench = L"100000";
    std::wstring groundGl = L"1000";
    std::wstring readFlGl;
    std::wstring readBench;
    std::wstring readGroundGl;
    // Zero means the record was read. The separate read strings keep the three defaults whole on
    // any other result, even if some of them were already filled.
    if (KxceComn_GetLevel(&readFlGl, &readBench, &readGroundGl) == 0) {
        flGl = readFlGl;
        bench = readBench;
        groundGl = readGroundGl;
    }
    Item(details_ids::kFlGlDifference).SetText(flGl);
    Item(details_ids::kGroundBenchMark).SetText(bench);
    Item(details_ids::kGroundGlDifference).SetText(groundGl);
    return true;
}

void CBoxDetails::OnAccept()
{
    const std::wstring flGl = Item(details_ids::kFlGlDifference).Text();
    const std::wstring bench = Item(details_ids::kGroundBenchMark).Text();
    const std::wstring groundGl = Item(details_ids::kGroundGlDifference).Text();
    // Starts as a failure, so that having no current document ends in the same message as a failed
    // write.
    int written = -1;
    if (host::Document* doc = host::DocumentManager::Get().Current()) {
        // Held only inside this block: the lock is released before the message is printed and the
        // dialog ends.
        const host::DocumentLock lock(*doc);
        written = KxceComn_SetLevel(flGl.c_str(), bench.c_str(), groundGl.c_str());
    }
    if (written != 0)
        host::Print(kBoxLevelNotWritten);
    // Reached after a failed write as well, so a result of OK does not prove that the levels were
    // stored.
    End(host::kIdOk);
}
