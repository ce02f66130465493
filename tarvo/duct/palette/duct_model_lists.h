// The palette's lists the model holds (DuctPaletteModel::ModelList: the FL list 406, the riser
// list 403, the system list) as views of the model's lists: the palette changes the model's list and shows it
// here, and takes the user's choice in the control back into the model. Main thread only.
#pragma once

#include "tarvo/duct/state/duct_palette_window.h"

class CDuctView;

namespace tarvo::duct {

// The control of field made to show the model's list: its rows, its chosen row and its field's
// text. Nothing for a field the model holds no list of, or without the control.
void ShowModelList(CDuctView& palette, DuctPaletteField field);
inline void ShowFLList(CDuctView& palette)
{
    ShowModelList(palette, DuctPaletteField::FL);
}
// The field whose list the model holds and control controlId shows; null for any other control.
const DuctPaletteField* ModelField(int controlId);
// The row the user chose in control controlId and the text its field shows taken into the
// model's list, when the model holds that list. Nothing otherwise, or without the control.
void TakeModelList(CDuctView& palette, int controlId);

}  // namespace tarvo::duct
