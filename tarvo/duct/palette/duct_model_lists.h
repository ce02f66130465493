// The palette's lists, texts and check boxes the model holds (DuctPaletteModel::ModelList: the
// division list 401, the use list 402, the type list 430, the material list 435, the FL list
// 406, the height-reference list 431, the floor list 443, the EL list 460, the riser list 403, the
// system list, the hatch list 436, the equal-width list 407, the view-direction list 265, the
// connect-shape pictures 404 (by their names); ModelText: the level-interval edit 269; ModelCheck:
// the single/double-line check 412, the hopper-elbow 421, elbow-kind 446 and even-connection 498
// checks, the side 448 and up/down 452 switches, the reducer radios 458 and 459) as views of the
// model: the palette changes the model and shows it here, and takes the user's choice in the
// control back into the model. Main thread only.
#pragma once

#include "tarvo/duct/state/duct_palette_window.h"

#include "host/base/text.h"

class CDuctView;

namespace tarvo::duct {

// The control of field made to show the model's list: its rows, its chosen row and its field's
// text; the edit of a text field made to show the model's text; or the check box of a check
// field checked as the model says. Nothing for a field the model holds nothing of, or without
// the control.
void ShowModelList(CDuctView& palette, DuctPaletteField field);
inline void ShowFLList(CDuctView& palette)
{
    ShowModelList(palette, DuctPaletteField::FL);
}
// The model's list of field given rows with row chosen (-1 none), or row chosen in it, and
// shown. Nothing for a field the model holds no list of.
void FillModelList(CDuctView& palette, DuctPaletteField field, const host::StringList& rows,
                   int row);
void ChooseModelRow(CDuctView& palette, DuctPaletteField field, int row);
// The field whose list the model holds and control controlId shows; null for any other control.
const DuctPaletteField* ModelField(int controlId);
// The text of field's control set through the model (a list's field text, or a text the model
// holds) and shown. Nothing for a field the model holds nothing of.
void SetModelText(CDuctView& palette, DuctPaletteField field, const std::wstring& text);
// The check box of field checked or not through the model and shown. Whether the model holds
// the field's check (nothing is done otherwise).
bool SetModelCheck(CDuctView& palette, DuctPaletteField field, bool checked);
// The row the user chose in control controlId and the text its field shows (or an edit's text,
// or a check box's state) taken into the model, when the model holds that field. Nothing
// otherwise, or without the control.
void TakeModelList(CDuctView& palette, int controlId);

}  // namespace tarvo::duct
