// The palette's two-column use list.
#include "tarvo/duct/palette/duct_use_list.h"

#include "tarvo/duct/library/index_files.h"
#include "tarvo/duct/palette/duct_view.h"
#include "tarvo/duct/palette/duct_view_controls.h"
#include "tarvo/duct/palette/duct_view_ids.h"

#include "host/base/format.h"
#include "host/base/text.h"

namespace ids = tarvo::duct::duct_view;
namespace ctl = tarvo::duct::controls;

namespace tarvo::duct {

std::wstring UseCodeOf(const std::wstring& divisionFolder, const std::wstring& use)
{
    const host::StringList fields =
        ReadFlatTable(host::Format(L"%s\\%s\\%s.csv", divisionFolder, use, use));
    const std::wstring* code = FieldAfter(fields, L"S303");
    return code != nullptr ? *code : L"  ";
}

std::wstring UseNameAt(host::WindowHandle list, int row)
{
    return ctl::ColumnText(list, row, 1);
}

}  // namespace tarvo::duct

void DuctView_FillUseList(CDuctView* palette, const std::wstring& divisionFolder,
                          const std::wstring& use, const host::StringList& uses)
{
    if (palette == nullptr)
        return;
    const host::WindowHandle list = palette->Item(ids::kUseList);
    if (!list.Exists())
        return;
    ctl::Reset(list);
    int chosen = -1;
    for (const std::wstring& name : uses) {
        const int row = ctl::AddRow(list, tarvo::duct::UseCodeOf(divisionFolder, name), name);
        if (chosen < 0 && host::EqualCaseless(name, use))
            chosen = row;
    }
    if (chosen < 0) {
        ctl::Select(list, uses.empty() ? -1 : 0);
        return;
    }
    ctl::Select(list, chosen);
    palette->m_strUseCode = ctl::ItemText(list, chosen);
    palette->m_strUse = uses[static_cast<std::size_t>(chosen)];
}
