// The customer variant's rows of the project's pipe systems (caption, B size, insulation,
// material): the sizes the variant offers and the insulation of the chosen B size, with the
// material that goes with it.
#include "kxcomn/data/tables.h"
#include "tarvo/common/files/pipe_readers.h"
#include "tarvo/common/records/current_project.h"
#include "tarvo/duct/core/dialog_controls.h"
#include "tarvo/pipe/palette/pipe_view.h"
#include "tarvo/pipe/palette/pipe_view_ids.h"

#include "host/base/numbers.h"
#include "host/ui/combo_box.h"
#include "host/ui/menu.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"

#include <vector>

namespace {

namespace ids = tarvo::pipe::pipe_view;
namespace ctl = tarvo::duct::controls;

// UpdateInsulation and ChooseInsulation do nothing unless m_strVariant is this text.
constexpr wchar_t kInsulationVariant[] = L"MV";
constexpr wchar_t kNoInsulation[] = L"なし";
constexpr int kVariantCaption = 0;
constexpr int kVariantBSize = 1;
constexpr int kVariantInsulation = 2;
// The highest column used of a variant row, so a row longer than this has all four.
constexpr int kVariantMaterial = 3;
// The B size column of a row of m_sizeRows; column 0 of such a row is the size text and column 2
// its number.
constexpr int kSizeRowBSize = 7;

// The variant rows of the palette's classification and use (of one B size when given), owned.
class VariantRows {
public:
    // A null bSize is handed on as null, so the rows are then not narrowed to one B size. The
    // result is dropped: callers go by whether there are rows.
    VariantRows(const CPipeView& palette, const std::wstring* bSize)
    {
        (void)KxPrj_ReadPipeMvParams(tarvo::CurrentProjectName().c_str(),
                                     palette.m_strClassification.c_str(), palette.m_strUse.c_str(),
                                     bSize != nullptr ? bSize->c_str() : nullptr, m_rows);
    }
    // The rows are freed here, so copying is forbidden: two owners would free the same rows twice.
    ~VariantRows() { KxComn_RemoveAllFree(m_rows); }
    VariantRows(const VariantRows&) = delete;
    VariantRows& operator=(const VariantRows&) = delete;

    // The row pointers are good only while this object lives; callers copy the texts they keep
    // into members.
    const std::vector<host::StringList*>& Rows() const { return m_rows; }

private:
    std::vector<host::StringList*> m_rows;
};

// The caption 375 shows for a row: its own caption when it is one of the button's, else the
// insulation name.
std::wstring InsulationCaption(const std::wstring& caption, const std::wstring& insulation)
{
    // For example "保温材5mm" is shown as it is, while a row with any other caption shows its
    // insulation name.
    for (const wchar_t* known : {L"保温材5mm", L"保温材10mm", kNoInsulation})
        if (caption == known)
            return caption;
    return insulation;
}

}  // namespace

// Adds each size that has a variant row to both lists and selects the current size, or row 0 if it
// was not added. Returns false when nothing was added, with selection and m_strSize left alone.
bool CPipeView::FillVariantSizes()
{
    const host::WindowHandle sizes = Item(ids::kSizeList);
    const host::WindowHandle bSizes = Item(ids::kBSizeList);
    const VariantRows variant(*this, nullptr);
    int chosen = 0;
    bool added = false;
    for (const host::StringList* row : variant.Rows()) {
        for (const host::StringList& size : m_sizeRows) {
            // The length test comes first, so a short size row is skipped before column 7 is read.
            if (size.size() <= kSizeRowBSize || size[kSizeRowBSize] != (*row)[kVariantBSize])
                continue;
            // Several variant rows may share a B size, one for each insulation; the size is added
            // for the first of them only.
            if (ctl::FindExact(sizes, size[0]) < 0) {
                const int index = ctl::Add(sizes, size[0]);
                (void)host::Send(sizes, host::msg::kComboSetItemData, index, host::WtoI(size[2]));
                // Added in step with the size list, so one row number fits both lists when they
                // start empty; the two selections below rely on it.
                if (!bSizes.IsNull())
                    (void)ctl::Add(bSizes, size[kSizeRowBSize]);
                added = true;
                if (size[0] == m_strSize)
                    chosen = index;
            }
            // Only the first size row with this B size counts.
            break;
        }
    }
    if (!added)
        return false;
    ctl::Select(sizes, chosen);
    ctl::Select(bSizes, chosen);
    m_strSize = ctl::SelectedText(sizes);
    // The drawing text is not used. The call is made for the size values and the material drawing
    // it sets in the palette, which SecondSizeValueOf has to save and restore around the same
    // call.
    std::wstring drawing;
    (void)CPipeView_SelectListEntry(*this, drawing, m_strSize);
    return true;
}

// Takes the insulation from the rows of the selected B size. With keepCurrent the present one
// stays if the new size has it too; otherwise the first row is taken.
void CPipeView::UpdateInsulation(bool keepCurrent)
{
    const host::WindowHandle bSizes = Item(ids::kBSizeList);
    if (m_strVariant != kInsulationVariant || bSizes.IsNull())
        return;
    const std::wstring bSize = ctl::SelectedText(bSizes);
    const VariantRows variant(*this, &bSize);
    const std::vector<host::StringList*>& rows = variant.Rows();
    const host::WindowHandle button = Item(ids::kInsulationButton);
    // Without rows the insulation becomes "なし" and the material stays as it is.
    if (rows.empty()) {
        m_strInsulation = kNoInsulation;
        (void)button.SetText(kNoInsulation);
        return;
    }
    std::size_t pick = 0;
    // The search starts at row 1 because row 0 is already the default. If the third row holds the
    // current insulation, pick becomes 2; if no row does, it stays 0.
    if (keepCurrent && m_strInsulation != kNoInsulation)
        for (std::size_t i = 1; i < rows.size(); ++i)
            if ((*rows[i])[kVariantInsulation] == m_strInsulation) {
                pick = i;
                break;
            }
    const host::StringList& row = *rows[pick];
    m_strInsulation = row[kVariantInsulation];
    (void)button.SetText(InsulationCaption(row[kVariantCaption], m_strInsulation));
    const host::WindowHandle materials = Item(ids::kMaterialList);
    const int material = ctl::FindExact(materials, row[kVariantMaterial]);
    // A material that is not in the list, or is selected already, is left alone, so the change is
    // announced only when there is one.
    if (material >= 0 && material != ctl::Selection(materials)) {
        ctl::Select(materials, material);
        ctl::AnnounceSelection(Handle(), ids::kMaterialList, materials);
    }
}

// Offers the same rows as a popup menu below the button, grouped by caption, and applies the
// chosen one as UpdateInsulation does.
void CPipeView::ChooseInsulation()
{
    const host::WindowHandle bSizes = Item(ids::kBSizeList);
    const host::WindowHandle button = Item(ids::kInsulationButton);
    if (m_strVariant != kInsulationVariant || bSizes.IsNull() || button.IsNull())
        return;
    const std::wstring bSize = ctl::SelectedText(bSizes);
    const VariantRows variant(*this, &bSize);
    const std::vector<host::StringList*>& rows = variant.Rows();
    if (rows.empty())
        return;
    host::Menu menu;
    host::Menu* group = nullptr;
    const std::wstring* caption = nullptr;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const host::StringList& row = *rows[i];
        // A short row gets no item, but the numbering still counts it, so an item's id leads back
        // to its row.
        if (row.size() <= kVariantMaterial)
            continue;
        // A new submenu starts whenever the caption differs from the last listed row's, so rows of
        // one caption must be adjacent to share one: A, A, B, A gives three submenus.
        if (group == nullptr || *caption != row[kVariantCaption]) {
            group = &menu.AddSubMenu(row[kVariantCaption]);
            caption = &row[kVariantCaption];
        }
        (void)group->AddItem(static_cast<int>(i) + 1, row[kVariantInsulation]);
    }
    const host::RectPx at = button.ScreenRect();
    const int chosen = host::TrackPopup(menu, {at.left, at.bottom}, Handle(),
                                        host::kTrackRightButton | host::kTrackReturnCommand);
    // Ids start at 1, so 0 can stand for a menu closed without a choice, and nothing changes.
    if (chosen < 1 || static_cast<std::size_t>(chosen) > rows.size())
        return;
    const host::StringList& row = *rows[static_cast<std::size_t>(chosen) - 1];
    m_strInsulation = row[kVariantInsulation];
    (void)button.SetText(InsulationCaption(row[kVariantCaption], m_strInsulation));
    const host::WindowHandle materials = Item(ids::kMaterialList);
    const int material = ctl::FindExact(materials, row[kVariantMaterial]);
    if (material >= 0 && material != ctl::Selection(materials)) {
        ctl::Select(materials, material);
        ctl::AnnounceSelection(Handle(), ids::kMaterialList, materials);
    }
}
