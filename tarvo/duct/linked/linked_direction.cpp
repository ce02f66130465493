// Direction code of the duct palette and the direction items of section links.
#include "tarvo/duct/linked/linked_direction.h"

#include "tarvo/common/section/direction_code.h"
#include "tarvo/duct/core/duct_number_text.h"
#include "tarvo/duct/palette/duct_palette_owner.h"
#include "tarvo/duct/palette/duct_view.h"
#include "tarvo/duct/palette/duct_view_ids.h"

#include <string>

namespace tarvo::duct {

std::wstring PaletteDirectionCode()
{
    const CDuctView* palette = DuctPalette();
    return tarvo::DirectionCodeOf(
        palette != nullptr ? palette->Item(duct_view::kViewDirectionList).Text() : std::wstring());
}

host::StringList DirectionLinkItems(const std::wstring& code)
{
    host::StringList items{code};
    if (code == L"F") {
        std::wstring angle;
        DuctCore_GetBaseAngleText(angle);
        items.push_back(angle);
    }
    return items;
}

}  // namespace tarvo::duct
