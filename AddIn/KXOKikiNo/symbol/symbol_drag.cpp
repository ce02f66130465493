// The placement of the panel-number symbol: CMainDlg's drag of KX_OKIKINO_WRITE and its handlers.
// The symbol is built once with the placeholder "XXXX" and built again whenever the number, the
// shape or the text size differs from what the dragged one was built with; the accepted point
// adds it to model space.
#include "AddIn/KXOKikiNo/symbol/number_symbol.h"
#include "AddIn/KXOKikiNo/symbol/symbol_preview.h"
#include "AddIn/KXOKikiNo/ui/main_dialog.h"
#include "AddIn/KXOKikiNo/ui/panel_dialog_state.h"
#include "hostutil/commands.h"
#include "hostutil/drag/drag.h"
#include "hostutil/drag/drag_data.h"
#include "kxcomn/data/current_properties.h"
#include "kxcomn/data/part_blocks.h"

#include "host/db/entities/block_reference.h"
#include "host/editor/command_line.h"
#include "host/editor/document_manager.h"

#include <memory>

namespace {

constexpr wchar_t kPlaceholder[] = L"XXXX";
constexpr wchar_t kCannotMake[] = L"\n図形を作成できません.";

}  // namespace

void CMainDlg::ReleaseLock()
{
    m_lock.reset();
}

int CMainDlg::PlaceSymbol()
{
    host::Document* doc = host::DocumentManager::Get().Current();
    if (doc == nullptr)
        return -1;
    m_lock.emplace(*doc);
    m_placed = false;
    m_failedRebuild = false;
    const int shape = SelectedShape();
    if (shape < 0) {
        host::Print(L"\n作図形状エラー.");
        ReleaseLock();
        return -1;
    }
    m_number = kPlaceholder;
    m_previewShape = 0;
    m_previewHeight = m_textHeight;
    m_previewWidthFactor = m_widthFactor;
    (void)KxComn_createLayer(okikino::kSymbolLayer, nullptr);
    CDrag drag(0);
    drag.Data().drag = &drag;
    if (!okikino::ReplacePreviewSymbol(drag, m_number, 0, m_previewHeight, m_previewWidthFactor)) {
        host::Print(kCannotMake);
        ReleaseLock();
        return -1;
    }
    drag.DistEnabled(0, 0.0, 0, 0.0, 0.0, 0, nullptr, 0);
    m_placing = true;
    const int status = drag.Dynamic(this, L"機器番号設定", true, nullptr, 0.0, 1.0, 1.0, 1.0);
    m_placing = false;
    if (m_closeAfterDrag) {
        m_closeAfterDrag = false;
        End(host::kIdCancel);
    }
    // Whatever ended the drag, nothing of an unplaced symbol stays.
    drag.locateClear();
    drag.RemoveAll(1);
    ReleaseLock();
    if (status != 0)
        return status;
    // An accepted point that placed nothing (the symbol could not be rebuilt) neither counts up
    // nor follows up.
    if (!m_placed)
        return -1;
    CountUp();
    return 0;
}

int CMainDlg::UpdatePreview(CDrag& drag, const host::Point3d& point, bool final)
{
    const std::wstring number = ComposeNumber();
    const int shape = SelectedShape();
    // With no shape selected nothing is rebuilt: the symbol only follows the cursor.
    if (shape >= 0 && (shape != m_previewShape || number != m_number ||
                       m_textHeight != m_previewHeight || m_widthFactor != m_previewWidthFactor)) {
        m_number = number;
        m_previewShape = shape;
        m_previewHeight = m_textHeight;
        m_previewWidthFactor = m_widthFactor;
        if (!okikino::ReplacePreviewSymbol(drag, m_number, shape, m_previewHeight,
                                           m_previewWidthFactor)) {
            // Told once however many samples fail in a row.
            if (!m_failedRebuild)
                host::Print(kCannotMake);
            m_failedRebuild = true;
            return 0;
        }
        m_failedRebuild = false;
    }
    auto* reference = drag.Length() > 0 ? host::Cast<host::BlockReference>(drag.At(0)) : nullptr;
    if (reference == nullptr)
        return 1;
    (void)reference->SetPosition(point);
    if (final && KxComn_addEntity(reference, nullptr) == 0)
        m_placed = true;
    return 1;
}

int CMainDlg::OnDragMove(dragdata& data)
{
    if (okikino::MainDialog() == nullptr) {
        // The host's cancel request: the Esc sent before it ends the drag, CANCELCMD itself
        // changes nothing.
        (void)ApiComn_sendCommand(L"CANCELCMD", true, false, true);
        return 0;
    }
    if (data.drag == nullptr)
        return 0;
    return UpdatePreview(*data.drag, data.point, false);
}

int CMainDlg::OnDragOk(dragdata& data)
{
    if (data.drag != nullptr) {
        (void)UpdatePreview(*data.drag, data.point, true);
        // A placed reference belongs to the drawing now: the drag only forgets it.
        data.drag->locateClear();
        data.drag->RemoveAll(m_placed ? 0 : 1);
    }
    ReleaseLock();
    return 0;
}

int CMainDlg::OnDragCancel(dragdata& data)
{
    if (data.drag != nullptr) {
        data.drag->locateClear();
        data.drag->RemoveAll(1);
    }
    ReleaseLock();
    return 0;
}
