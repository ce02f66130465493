// The part classification tables of the exchange: CEQ key to route-part path on import, part name
// to CEQ codes and joint kind on export, the pipe material tables that give a pipe run's size
// text, and the built-in map from a duct piece's CEQ key to its duct-fitting code.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kxceq {

struct ExchangeState;

// The route-part path of the import classification table of the piece kind (1 pipe
// "KXCeq\配管経路部品分類対応表(読込).csv", 2 duct "KXCeq\ダクト経路部品分類対応表(読込).csv"):
// the first row whose text before its last "|", trailing white space removed, equals ceqKey; the
// value is the text after the last "|". nullopt without a row or a readable file.
std::optional<std::wstring> LookupImportPartPath(int pieceKind, std::wstring_view ceqKey);

// For the export list's cursor: codes 1 to 3, the joint kind of all four ends and, for pipes, the
// rest of the row, from the export classification table of its route kind. Pipes are looked up
// by SBNM, or by their pipe type (S040) for the nine standard pipe uses; ducts by their part name,
// or for the nine standard duct uses by "角ダクト経路" (part name "ダクト") or "丸ダクト経路". No
// row: pipes B00/00/00, ducts 3 (rectangular) or 13, an empty code 2 and code 3 "0". 0 when the
// table was read, -1 when it cannot be (the record unchanged) or the kind is neither.
int CeqExport_LookupOutputClass(ExchangeState& state);

// For a pipe record of the cursor whose code 1 begins "A": the size parameter text from
// "<system>\材質\<S040>-RT.csv", the row keyed by S120 giving "<S120>,<column 3>" with every
// blank removed, "0" when no row matches. Nothing changes without the file or the setting.
void CeqExport_LookupPipeMaterial(ExchangeState& state);

// The class and the material look-ups, in this order, on the export list's cursor.
inline void RunExportLookups(ExchangeState& state)
{
    CeqExport_LookupOutputClass(state);
    CeqExport_LookupPipeMaterial(state);
}

// fittingCode = the duct-fitting code of a CEQ key ("|1|1" LJD120 ... "|17|1" LJD421), case
// ignored; a key not in the map ("|12|1" among them) leaves it unchanged.
void CeqImport_GetFittingCode(std::wstring_view ceqKey, std::wstring& fittingCode);

// The same map for the element key of the import list's cursor.
void FittingCodeOfElementKey(const ExchangeState& state, std::wstring& fittingCode);

}  // namespace kxceq
