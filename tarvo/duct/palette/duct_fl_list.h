// The palette's FL list 406 as the view of the model's FL list (DuctPaletteModel::m_flList,
// tarvo/duct/state/duct_height_list.h): the palette changes the model's list and shows it here,
// and takes the user's choice in the control back into the model. Main thread only.
#pragma once

class CDuctView;

namespace tarvo::duct {

// List 406 made to show the model's FL list: its rows, its chosen row and its field's text.
// Nothing without the list.
void ShowFLList(CDuctView& palette);
// The row the user chose in list 406 and the text its field shows taken into the model's FL
// list. Nothing without the list.
void TakeFLList(CDuctView& palette);

}  // namespace tarvo::duct
