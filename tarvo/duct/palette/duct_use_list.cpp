// The palette's use list refilled from a list of uses.
#include "tarvo/duct/palette/duct_use_list.h"

#include "tarvo/duct/library/index_files.h"
#include "tarvo/duct/palette/duct_view.h"
#include "tarvo/duct/palette/duct_view_controls.h"
#include "tarvo/duct/palette/duct_view_ids.h"

#include "host/base/format.h"
#include "host/base/text.h"

#include <cstddef>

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

}  // namespace tarvo::duct

void DuctView_FillUseList(CDuctView* palette, const std::wstring& divisionFolder,
                          const std::wstring& use, const host::StringList& uses)
{
    if (palette == nullptr || !palette->Item(ids::kUseList).Exists())
        return;
    host::StringList codes;
    int chosen = -1;
    for (std::size_t i = 0; i < uses.size(); ++i) {
        codes.push_back(tarvo::duct::UseCodeOf(divisionFolder, uses[i]));
        if (chosen < 0 && host::EqualCaseless(uses[i], use))
            chosen = static_cast<int>(i);
    }
    palette->SetUseRows(codes, uses);
    const host::WindowHandle list = palette->Item(ids::kUseList);
    if (chosen < 0) {
        ctl::Select(list, uses.empty() ? -1 : 0);
        return;
    }
    ctl::Select(list, chosen);
    palette->m_strUseCode = codes[static_cast<std::size_t>(chosen)];
    palette->m_strUse = uses[static_cast<std::size_t>(chosen)];
}
