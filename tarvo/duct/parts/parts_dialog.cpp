// CDuctParts: set-up by mode, the view list, the size rules run as an edit loses the focus, the
// owner-drawn preview and the three accepting buttons.
#include "tarvo/duct/parts/parts_dialog.h"

#include "tarvo/common/resources.h"
#include "tarvo/duct/parts/duct_part_state.h"
#include "tarvo/duct/parts/parts_dialog_paths.h"
#include "tarvo/duct/parts/parts_dialog_sizes.h"
#include "tarvo/duct/parts/parts_dialog_template.h"
#include "tarvo/duct/parts/size_rules.h"
#include "tarvo/duct/state/duct_palette_state.h"

#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/dxf/part_drawing.h"

#include "host/base/paths.h"
#include "host/ui/canvas.h"
#include "host/ui/combo_box.h"
#include "host/ui/controls.h"
#include "host/ui/data_exchange.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"

#include <array>
#include <cstdint>

namespace ids = tarvo::duct::parts_dialog;

namespace {

// Entries of the full list stand for types 1 to 6 in order, so the type is the list index plus 1.
constexpr int kViewCount = 6;
// The reduced list's entries and the representation types they stand for.
constexpr std::array<int, 3> kReducedViewTypes = {1, 3, 4};
constexpr std::uint32_t kPreviewPen = 0x000000;
constexpr host::Rgb kPreviewBackground{255, 255, 255};
constexpr int kPreviewDisplayMode = 1;  // double-line

bool UsesReducedViewList()
{
    // The file names are searched for anywhere in the path, so the folder does not matter. Without
    // the rvmVariant option the full list is used even for these two tables.
    const std::wstring& path = tarvo::duct::PartState().partTablePath;
    return tarvo::duct::DuctOptions().rvmVariant &&
           (path.find(L"角丸変形.csv") != std::wstring::npos ||
            path.find(L"拡大縮小.csv") != std::wstring::npos);
}

}  // namespace

CDuctParts::CDuctParts(host::Window* parent)
    : host::Dialog(tarvo::duct::parts_dialog::PartsDialogTemplate(), parent)
{
}

CDuctParts::~CDuctParts() = default;

int CDuctParts::DoModal()
{
    return RunModal();
}

int CDuctParts::RepresentationType() const
{
    // In the reduced list, index 2 stands for type 4, while in the full list it stands for type 3.
    // An index outside the three entries, such as -1 for no selection, falls back to type 1. Edit
    // mode always uses the full list.
    if (m_reducedViewList && !IsEditMode())
        return m_viewIndex >= 0 && m_viewIndex < static_cast<int>(kReducedViewTypes.size())
                   ? kReducedViewTypes[static_cast<std::size_t>(m_viewIndex)]
                   : 1;
    return m_viewIndex + 1;
}

bool CDuctParts::OnInit()
{
    (void)host::Dialog::OnInit();
    // Settled once, before the list is filled: RepresentationType relies on the same flag to turn
    // an index back into a type, so the two must agree for the whole run.
    m_reducedViewList = UsesReducedViewList();
    for (int i = 0; i < ids::kSizeRows; ++i)
        (void)Item(ids::kFirstSizeLabel + i).Show(host::ShowCommand::Hide);

    host::ComboBox views;
    (void)views.Bind(Item(ids::kViewList));
    views.ResetContent();
    if (m_reducedViewList && !IsEditMode()) {
        // Text ids run on from the plan view, so types 1, 3 and 4 load the texts at offsets 0, 2
        // and 3.
        for (const int type : kReducedViewTypes)
            views.AddString(tarvo::LoadText(tarvo::res::kViewPlan + static_cast<unsigned>(type - 1)));
    } else {
        for (int i = 0; i < kViewCount; ++i)
            views.AddString(tarvo::LoadText(tarvo::res::kViewPlan + static_cast<unsigned>(i)));
    }
    (void)views.SetSelection(0);
    (void)views.Unbind();

    // The return value tells the dialog whether to place the first focus itself. It is false only
    // when the edit-mode load has succeeded and the focus is already on "OK".
    bool focusPlaced = false;
    bool loaded = false;
    if (!IsEditMode()) {
        (void)Item(ids::kOkButton).Show(host::ShowCommand::Hide);
        // The size rows come from the table of the part chosen in the shared part state, so that
        // path has to be set before the dialog runs.
        loaded = DuctParts_LoadSizeTable(*this, tarvo::duct::PartState().partTablePath) == 0;
    } else {
        (void)Item(ids::kInsertButton).Show(host::ShowCommand::Hide);
        (void)Item(host::kIdOk).Show(host::ShowCommand::Hide);
        (void)Item(ids::kViewList).Enable(false);
        // The view list has been disabled above, so the view of a placed fitting is shown but
        // cannot be changed here.
        loaded = DuctParts_InitFromFitting(*this) == 0;
        if (loaded) {
            (void)Item(ids::kOkButton).TakeFocus();
            focusPlaced = true;
        }
    }
    // Without size rows there is no part code to map, and the members are not written to the
    // controls.
    if (!loaded)
        return !focusPlaced;
    tarvo::duct::DuctPartState& state = tarvo::duct::PartState();
    // The part code is taken from the second column of the first row; the checks cover an empty
    // table and a row that is too short.
    if (!state.sizeTable.empty() && state.sizeTable[0].size() >= 2)
        (void)DuctParts_MapPartCode(state.sizeTable[0][1], state.programCode);
    (void)TransferData(false);
    return !focusPlaced;
}

void CDuctParts::ExchangeData(host::DataExchange& exchange)
{
    exchange.ComboIndex(ids::kViewList, m_viewIndex);
}

void CDuctParts::OnAccept()
{
    // Enter in edit mode, where "単独" is hidden, is the "OK" of that mode.
    Accept(IsEditMode() ? kEditAccepted : kSinglePlacement);
}

// Shared end of all three accepting buttons. The view and the size texts are read while the
// controls still exist, and the dialog is ended last. The result kind tells the caller which
// button was used, since each of them returns kIdOk.
void CDuctParts::Accept(int resultKind)
{
    m_resultKind = resultKind;
    (void)TransferData(true);
    DuctParts_StoreShownSizes(*this);
    DuctParts_AcceptSizes(*this);
    End(host::kIdOk);
}

void CDuctParts::OnSizeEditLeft(int editId)
{
    // Every edit that loses the focus arrives here, so ids outside the offered rows are dropped.
    // With 3 rows shown, offsets 0 to 2 pass and 3 is ignored.
    const int row = editId - ids::kFirstSizeEdit;
    if (row < 0 || row >= m_shownSizeCount)
        return;
    // The rules work on the sizes as shown in the dialog and learn which one was edited from the
    // label text of its row.
    tarvo::duct::DialogShownSizes shown(*this);
    DuctParts_ApplySizeRules(&shown, tarvo::duct::PartState().programCode,
                             Item(ids::kFirstSizeLabel + row).Text());
}

void CDuctParts::OnViewChanged()
{
    (void)TransferData(true);
    // The index has to be transferred before the repaint, because the preview picks its drawing by
    // RepresentationType.
    Item(ids::kPreviewFrame).Invalidate();
}

std::wstring CDuctParts::PreviewPartName() const
{
    // A placed fitting carries its part name as an attribute; a new part has none yet, so the name
    // comes from the part table.
    if (IsEditMode())
        return CAttributeData().GetValueAttID(m_fitting, L"SPNM");
    return tarvo::duct::ReadPartTableValue(tarvo::duct::PartState().partTablePath, L"SPNM");
}

void CDuctParts::PaintPreview(host::Canvas& canvas, const host::RectPx& area)
{
    // The background is filled even when no drawing follows, which clears the previous preview.
    canvas.FillSolid(area, kPreviewBackground);
    const std::wstring path =
        tarvo::duct::PreviewDrawingPath(PreviewPartName(), RepresentationType());
    // The stored path names only a file that exists, so an empty PreviewPath means that nothing
    // was drawn.
    m_previewPath = !path.empty() && host::PathExists(path) ? path : std::wstring();
    if (m_previewPath.empty())
        return;
    CAcadDxf drawing(m_previewPath, 0, 0, 0);
    (void)drawing.Draw(area, &canvas, kPreviewDisplayMode, kPreviewPen);
}

host::LResult CDuctParts::OnMessage(host::Message& m)
{
    if (m.id == host::msg::kDrawItem) {
        const auto* record = host::PointerFromParam<const host::DrawItemRecord>(m.lParam);
        // Draw requests of other controls, and records without a canvas, go on to the base class.
        if (record != nullptr && record->controlId == ids::kPreviewFrame &&
            record->canvas != nullptr) {
            PaintPreview(*record->canvas, record->rect);
            return 1;
        }
    }
    if (m.id == host::msg::kCommand) {
        const int id = static_cast<int>(host::LowWord(m.wParam));
        const int code = static_cast<int>(host::HighWord(m.wParam));
        // The single-placement button is not handled here: it carries the standard OK id and comes
        // in through OnAccept.
        if (code == host::notify::kButtonClicked && id == ids::kInsertButton) {
            Accept(kInsertIntoRoutes);
            return 0;
        }
        if (code == host::notify::kButtonClicked && id == ids::kOkButton) {
            Accept(kEditAccepted);
            return 0;
        }
        // This is taken for every edit control, without an id test, because OnSizeEditLeft sorts
        // out the ones that are not size rows.
        if (code == host::notify::kEditKillFocus) {
            OnSizeEditLeft(id);
            return 0;
        }
        if (code == host::notify::kComboSelChange && id == ids::kViewList) {
            OnViewChanged();
            return 0;
        }
    }
    return host::Dialog::OnMessage(m);
}
