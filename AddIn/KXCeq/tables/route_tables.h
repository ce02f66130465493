// The route correspondence tables of an import: the use name of a CEQ piece gives the route part
// it is drawn as and the KX_LINK text it carries ("KXCeq\配管経路対応表(読込).csv" for pipes,
// "KXCeq\ダクト経路対応表(読込).csv" for ducts, below the system folder).
#pragma once

#include <string>

namespace kxceq {

struct ExchangeState;

// For the import list's cursor. Rows are key|route-part path|link fields (pipes: at most use,
// material and standard; ducts: use and material; or the nine fields of a whole link closed by
// a bar); "#" lines are skipped; a row of a key alone
// or of more fields refuses the table (-1, said with the file and line). The key loses its
// trailing white space (not its leading) and is compared exactly; duct keys are searched as
// "角ダクト"+key when the piece's shape word is exactly "角ダクト", else "丸ダクト"+key. The
// first equal row gives the path and the link text: pipes "1000\n1<tail>\n", ducts
// "1000\n2|<shape word><tail>\n", tail being the row from the "|" after the path (the whole
// rest when there is none). 0 when the table was read (matched or not), -1
// when it cannot be read or is refused; without a match both outputs keep what they held.
int CeqImport_LookupRouteTable(ExchangeState& state, std::wstring key, std::wstring& routePath,
                               std::wstring& linkText);

// The same look-up under the name of the CEQ reader's step.
inline int LookupImportProduct(ExchangeState& state, std::wstring useCode,
                               std::wstring& productPath, std::wstring& linkText)
{
    return CeqImport_LookupRouteTable(state, std::move(useCode), productPath, linkText);
}

}  // namespace kxceq
