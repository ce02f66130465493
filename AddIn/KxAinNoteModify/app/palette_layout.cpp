// The palette layout chosen by the main settings file.
#include "AddIn/KxAinNoteModify/app/palette_layout.h"

#include <cwctype>

namespace kxnotemodify {

PaletteLayout PaletteLayoutFor(std::wstring_view adjustAngleOption)
{
    if (adjustAngleOption.size() == 2 && std::towupper(adjustAngleOption[0]) == L'O' &&
        std::towupper(adjustAngleOption[1]) == L'N')
        return PaletteLayout::A;
    return PaletteLayout::B;
}

}  // namespace kxnotemodify
