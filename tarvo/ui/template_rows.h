// Palette templates written as rows of controls in dialog units: the row form the palettes list
// their controls in, its conversion to the host's dialog item, and the empty palette template
// they are added to.
#pragma once

#include "host/ui/dialog_template.h"

#include <span>

namespace tarvo::ui {

// One control: its id (-1 for a control without one), window class, text, place and size in
// dialog units, and host::style bits.
struct TemplateRow {
    int id;
    const wchar_t* className;
    const wchar_t* text;
    int x, y, width, height;
    unsigned style;
};

// The row as a dialog item; a combo box is as high as its dropped list (100 units).
host::DialogItem ToDialogItem(const TemplateRow& row);
// A docked palette's template: the palettes' font (ＭＳ Ｐゴシック 9 pt), a child window that
// clips its children, the client area rect and the rows in their order.
host::DialogTemplate PaletteTemplate(int id, const wchar_t* caption, host::RectPx rectDlu,
                                     std::span<const TemplateRow> rows);

}  // namespace tarvo::ui
