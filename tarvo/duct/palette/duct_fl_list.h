// The palette's FL list 406 as the engine's height changes show in it (the model's side is in
// tarvo/duct/state/duct_route_height.h). Main thread only.
#pragma once

#include <string>

class CDuctView;

namespace tarvo::duct {

// Selects text in FL list 406, adding it in the list's number order when absent (the first row
// when it still cannot be found), and makes it the FL text; row is the row chosen. Whether the
// list held the text already; false and nothing changed without list 406 (row -1).
bool SelectFLText(CDuctView& palette, const std::wstring& text, int& row);

}  // namespace tarvo::duct
