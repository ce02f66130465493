// The palette combos the index files of the duct parts library select.
#include "tarvo/duct/palette/duct_index_combos.h"

#include "tarvo/duct/palette/duct_model_lists.h"
#include "tarvo/duct/palette/duct_model_window.h"
#include "tarvo/duct/state/duct_size_defaults.h"
#include "tarvo/duct/palette/duct_view.h"
#include "tarvo/duct/palette/duct_view_ids.h"

#include "host/base/text.h"
#include "host/ui/combo_box.h"
#include "host/ui/controls.h"
#include "host/ui/message.h"

#include <cstddef>
#include <string>

namespace tarvo::duct {
namespace {

constexpr std::size_t kIndexFields = 3;

bool HasWindow(const CDuctView* palette)
{
    return palette != nullptr && palette->Handle().Exists();
}

// Chooses the row of the model's list of field that begins with the index field (caseless),
// searched as the combo box searches, from after row 0 round to it (none chosen when no row
// does), then lets the palette refill what depends on it. An empty list is left alone.
void SelectIndexed(CDuctView& palette, DuctPaletteField field, const std::wstring& entry)
{
    const DuctPaletteList& list = *palette.ModelList(field);
    if (const int count = list.Count(); count > 0) {
        int row = -1;
        for (int i = 1; i <= count && row < 0; ++i) {
            if (host::StartsWithCaseless(list.Row(i % count), entry))
                row = i % count;
        }
        ChooseModelRow(palette, field, row);
    }
    if (field == DuctPaletteField::Type)
        palette.UpdateMaterialCombosByType(PaletteSizeDefaults());
    else
        palette.UpdateMaterialCombos(PaletteSizeDefaults());
}

}  // namespace
}  // namespace tarvo::duct

int DuctView_SelectIndexedCombos(int which, tarvo::duct::DuctPaletteModel* model,
                                 const std::wstring& path, const host::StringList& fields)
{
    CDuctView* const palette = tarvo::duct::WindowOf(model);
    using namespace tarvo::duct;
    if (!HasWindow(palette) || path.empty() || fields.size() < kIndexFields)
        return -1;
    if (which == 1)
        SelectIndexed(*palette, DuctPaletteField::Type, fields[1]);
    else if (which == 2)
        SelectIndexed(*palette, DuctPaletteField::Material, fields[2]);
    return 0;
}

int DuctCore_ReadComboItems(int id, host::WindowHandle window, host::StringList& items)
{
    if (!window.Exists() || !window.Child(id).Exists())
        return 0;
    host::ComboBox box;
    box.Bind(window.Child(id));
    items.clear();
    for (int i = 0; i < box.Count(); ++i)
        items.push_back(box.ItemText(i));
    box.Unbind();
    return static_cast<int>(items.size());
}

int DuctCore_SelectComboItem(int id, host::WindowHandle window, const std::wstring& text,
                             host::StringList& work)
{
    work.clear();
    if (!window.Exists())
        return 0;
    const host::WindowHandle list = window.Child(id);
    if (!list.Exists())
        return -2;
    if (host::Send(list, host::msg::kComboGetCount) <= 0)
        return -3;
    // The search starts after item 0 and goes round, so item 0 is found last.
    const host::LResult found =
        host::Send(list, host::msg::kComboFindString, 0, host::LParamFromPointer(text.c_str()));
    const int index = found == host::kControlError ? -1 : static_cast<int>(found);
    (void)host::Send(list, host::msg::kComboSetCurSel,
                     static_cast<host::WParam>(static_cast<host::LParam>(index)));
    return index;
}
