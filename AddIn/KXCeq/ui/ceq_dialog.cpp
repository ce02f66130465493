/*
 * Builds the exchange dialog and turns its button clicks into conversion runs on one shared
 * ExchangeState. OnMessage routes a click to a handler; the four conversion handlers lead to a
 * BatchDirection in that state (1 and 2 for the batches, 3 for the single export, 4 for the single
 * import) before a driver runs. The handlers also hold an OwnResources object while their dialogs
 * and drivers run. The single conversions report their outcome here, while the batches show their
 * own messages.
 */
#include "AddIn/KXCeq/ui/ceq_dialog.h"

#include "AddIn/KXCeq/drive/conversion_drivers.h"
#include "AddIn/KXCeq/drive/exchange_messages.h"
#include "AddIn/KXCeq/exchange_state.h"
#include "AddIn/KXCeq/ui/option_dialog.h"

#include "host/base/resources.h"
#include "host/base/modules.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/editor/sysvars.h"
#include "host/ui/button.h"
#include "host/ui/dialogs.h"
#include "host/ui/message.h"

namespace kxceq {

namespace {

namespace cids = ceq_dialog_ids;
using namespace host::style;

host::DialogTemplate CeqDialogTemplate()
{
    host::DialogTemplate t{.id = cids::kDialog,
                           .caption = L"Korvex／CEQ属性変換処理",
                           .style = kPopup | kCaption | kSysMenu,
                           .rectDlu = {0, 0, 198, 103}};
    // Takes a position and a size but stores corners: the import button's 14, 44, 83, 13 becomes
    // {14, 44, 97, 57}. Items with id 0 are frames that no handler listens to.
    auto add = [&t](int id, const wchar_t* text, int x, int y, int w, int h, unsigned style) {
        t.items.push_back({id, L"Button", text, {x, y, x + w, y + h}, style});
    };
    // Each group box after the buttons it frames, so that the buttons stay on top.
    add(cids::kImportOptions, L"インポートパラメータ設定", 14, 16, 170, 13, kTabStop);
    add(0, L"オプション設定", 7, 4, 184, 28, kButtonGroupBox);
    add(cids::kImport, L"ｲﾝﾎﾟｰﾄ", 14, 44, 83, 13, kTabStop);
    add(cids::kBatchImport, L"一括変換", 101, 44, 83, 13, kTabStop);
    add(0, L"CEQ/DXF-->KX", 7, 33, 184, 28, kButtonGroupBox);
    add(cids::kExport, L"ｴｸｽﾎﾟｰﾄ", 14, 74, 83, 13, kTabStop);
    add(cids::kBatchExport, L"一括変換", 101, 74, 83, 13, kTabStop);
    add(0, L"KX-->CEQ/DXF", 7, 63, 184, 28, kButtonGroupBox);
    return t;
}

// The add-in's own resources are current while its dialogs are made and shown.
class OwnResources {
public:
    // The module stays current for the lifetime of this object, so a handler must keep it in a
    // named local; a temporary would end before the dialog opens.
    OwnResources() : m_scope(host::ThisModule()) {}

private:
    host::ScopedResourceModule m_scope;
};

}  // namespace

CCeqDlg::CCeqDlg(ExchangeState& state, host::Window* parent)
    : host::Dialog(CeqDialogTemplate(), parent), m_state(state)
{
}

CCeqDlg::~CCeqDlg() = default;

bool CCeqDlg::OnInit()
{
    (void)host::Dialog::OnInit();
    if (host::Document* doc = host::DocumentManager::Get().Current()) {
        const host::WindowHandle view = doc->ViewHandle();
        if (view.Exists()) {
            const host::RectPx viewRect = view.ScreenRect();
            const host::RectPx own = Handle().ScreenRect();
            // Moves the dialog without resizing it: a 300 pixel wide dialog over a view whose left
            // edge is at 100 spans 100 to 400.
            host::RectPx placed = {viewRect.left, viewRect.top, viewRect.left + (own.right - own.left),
                                   viewRect.top + (own.bottom - own.top)};
            // The rectangle is in screen coordinates, which suit a popup; a child window is placed
            // in its parent's coordinates and needs the mapping.
            const host::WindowHandle parent = Handle().Parent();
            if (parent.Exists() && (Handle().Style() & kChild) != 0)
                placed = host::MapRect(host::WindowHandle(), parent, placed);
            (void)Handle().Place(placed);
        }
    }
    PadOptionRows(m_state);
    return true;
}

host::LResult CCeqDlg::OnMessage(host::Message& m)
{
    if (m.id == host::msg::kKeepFocus)
        return 1;
    // The low word of wParam is the control's id and the high word its notification code, so other
    // notifications of the same buttons fall through to the base class.
    if (m.id == host::msg::kCommand && host::HighWord(m.wParam) == host::notify::kButtonClicked) {
        switch (static_cast<int>(host::LowWord(m.wParam))) {
            case cids::kImportOptions: OnImportParam(); return 0;
            case cids::kExport: OnExport(); return 0;
            case cids::kImport: OnImport(); return 0;
            case cids::kBatchExport: OnBatchDwgToCeq(); return 0;
            case cids::kBatchImport: OnBatchCeqToDwg(); return 0;
            default: break;
        }
    }
    return host::Dialog::OnMessage(m);
}

void CCeqDlg::OnImportParam()
{
    const OwnResources resources;
    if (RunImportOptionDialog(m_state) == host::kIdOk)
        m_state.ImportOptionsSet = 1;
}

void CCeqDlg::OnExport()
{
    m_state.BatchDirection = 3;
    host::Document* doc = host::DocumentManager::Get().Current();
    // DWGTITLED is 0 until the drawing has been given a name; the export passes on the document's
    // file name, so an unnamed drawing is refused.
    if (doc == nullptr || host::GetVarInt(L"DWGTITLED") == 0) {
        ShowExchangeMessage(L"図面を保存してから実行して下さい。", host::MessageBoxIcon::Warning);
        return;
    }
    const OwnResources resources;
    int result = 0;
    {
        // The inner block releases the document before a message box waits for the user.
        const host::DocumentLock lock(*doc);
        result = ExportCurrentDrawing(m_state, doc->GetDatabase(), doc->FileName());
    }
    // Any result other than -1 and 0 ends the export without a message.
    if (result == -1)
        ShowExchangeMessage(L"KX→DXF/CEQが失敗しました！", host::MessageBoxIcon::Error);
    else if (result == 0)
        ShowExchangeMessage(L"KX→DXF/CEQが成功しました。", host::MessageBoxIcon::Information);
}

void CCeqDlg::OnImport()
{
    m_state.BatchDirection = 4;
    const OwnResources resources;
    host::FileDialogSpec spec;
    spec.filter = L"属性 (*.ceq)|*.ceq||";
    spec.mustExist = true;
    const auto chosen = host::RunFileDialog(spec);
    if (!chosen || chosen->empty())
        return;
    // Only failure is reported here; any other result returns silently.
    if (ImportPair(m_state, chosen->front()) == -1)
        ShowExchangeMessage(L"DXF/CEQ→KXが失敗しました！", host::MessageBoxIcon::Error);
}

void CCeqDlg::OnBatchDwgToCeq()
{
    // Covers the whole batch, including the file list and the questions it opens.
    const OwnResources resources;
    (void)RunBatchDwgToCeq(m_state, this);
}

void CCeqDlg::OnBatchCeqToDwg()
{
    const OwnResources resources;
    (void)RunBatchCeqToDwg(m_state, this);
}

}  // namespace kxceq
