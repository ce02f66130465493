// Direction code of the duct palette and the direction items of section links.
#include "tarvo/duct/linked/linked_direction.h"

#include "tarvo/common/section/direction_code.h"
#include "tarvo/duct/core/duct_number_text.h"
#include "tarvo/duct/state/duct_palette_model.h"

#include <string>

namespace tarvo::duct {

std::wstring PaletteDirectionCode()
{
    const tarvo::duct::DuctPaletteModel* palette = CurrentDuctPalette();
    return tarvo::DirectionCodeOf(
        palette != nullptr ? palette->FieldText(tarvo::duct::DuctPaletteField::ViewDirection)
                           : std::wstring());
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
