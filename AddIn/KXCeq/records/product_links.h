// Which product of the parts library an imported element belongs to when the user chose the
// products per CEQ use number (the import option tables), and the layer and colour a route
// product takes from the route-layer table.
#pragma once

#include <string>

namespace kxceq {

struct ExchangeState;

// For the import list's cursor: product path, KX_LINK text, material word and product remark
// from the option tables row of its use code. Pipes: "配管\<kind>\<use>\<use>"; ducts of kind
// code below 9 from the rectangular table, above 10 from the round one,
// "ダクト\<t0>\<t1>\<t2>\<t3>\<t3>"; kind codes 9 and 10 and a use code that is no row get nothing. The KX_LINK text
// needs at least 3 fields of the product file ("<standard parts>\経路\<path>.pro", 2 header
// lines); without them it stays as it was.
void LinkFromChosenProduct(ExchangeState& state);

// The layer and colour index ("%d") of the route-layer table (key 経路画層) row whose folder prefix
// (7th field, case ignored) is the longest prefix of folder, the first row among equals. Rows of
// fewer than 7 fields are passed over. 0 found; -1 without a match, key or table, with layer and
// colour empty.
int LayerOfRouteProduct(const std::wstring& folder, std::wstring& layer, std::wstring& colour);

}  // namespace kxceq
