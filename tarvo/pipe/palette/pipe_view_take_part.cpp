// The pipe palette's side of a part handed over from the parts preview pane: the category and use
// of the part's folders chosen in the palette, its line mode, and the palette's command.
#include "tarvo/pipe/palette/pipe_view.h"

#include "hostutil/commands.h"
#include "kxcomn/ui/j_combo_box.h"
#include "tarvo/duct/core/dialog_controls.h"
#include "tarvo/pipe/palette/pipe_view_ids.h"

#include "host/base/paths.h"
#include "host/base/text.h"

namespace {

namespace ctl = tarvo::duct::controls;
namespace ids = tarvo::pipe::pipe_view;


// Selects the first row whose column equals name (ignoring case); the palette hears of the change
// as of the user's when the row was not current already.
void SelectColumnRow(CPipeView& palette, CJComboBox* list, int listId, int column,
                     const std::wstring& name)
{
    if (list == nullptr || name.empty())
        return;
    for (int row = 0; row < list->Count(); ++row) {
        std::wstring text = list->GetItemDataString(row, column);
        if (text.empty() && column == 0)
            text = list->ItemText(row);
        if (!host::EqualCaseless(text, name))
            continue;
        if (list->Selection() == row)
            return;
        (void)list->SetSelection(row);
        ctl::AnnounceSelection(palette.Handle(), listId, list->Handle());
        return;
    }
}

}  // namespace

void CPipeView::SelectCombosForPart(const std::wstring& table)
{
    // "…\category\use\part.csv": the folder ends in "\", so its last element is empty.
    const host::StringList folders = host::Split(host::SplitPath(table).folder, L"\\", true);
    if (folders.size() < 3)
        return;
    const std::wstring& category = folders[folders.size() - 3];
    const std::wstring& use = folders[folders.size() - 2];
    SelectColumnRow(*this, m_classificationList.get(), ids::kClassificationList, 0, category);
    SelectColumnRow(*this, m_useList.get(), ids::kUseList, 1, use);
}

int CPipeView::TakePartFromPreview(const std::wstring& table, bool doubleLine)
{
    SelectCombosForPart(table);
    if (m_pDrag != nullptr && m_strKind != ids::kConduitKind)
        return 1;
    ctl::SetCheck(Item(ids::kSingleDoubleCheck), doubleLine);
    (void)ApiComn_sendCommand(m_strKind == ids::kConduitKind ? L"KX_VIEW_WPIPE" : L"KX_VIEW_PIPE", true,
                              false, true);
    return 0;
}
