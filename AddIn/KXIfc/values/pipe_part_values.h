// The values of the pipe-part set of an exported pipe fitting or valve: what the import needs to
// place the part again from its own part table, in its own view and drawing, at its own turn.
#pragma once

#include "host/base/text.h"
#include "host/db/ids.h"

#include <string>
#include <string_view>

namespace kxifc {

// The part table below the route-part index folder, as the part's pipe maker takes it: the
// table folder of the part's attribute record ("配管部品/ねじ込み", its first folder dropped when
// it is the index folder's own name) and the table file of $P03 ("L.csv"; ".csv" added to a bare
// "GV"), joined by "\"; empty when either is missing.
std::wstring PipePartTableText(const std::wstring& recordFolder, const std::wstring& tableFile,
                               const std::wstring& indexFolderName);

// A riser's own part table, of the palette's single-line riser drawing and the double-line
// RBSD ones: the riser's attribute record names its pipe's material table instead, which draws
// no symbol.
inline constexpr wchar_t kRiserPartTable[] = L"その他部品\\RBS.csv";

// Whether a part name is a riser's symbol ("RBS", "RBSD", "RBSD50x50", "RBS-148"), not an
// elbow, tee or cross of a rise ("RBSL", "RBST", "RBSX"). A riser's part table is
// kRiserPartTable, whatever its attribute record names.
bool IsRiserPartName(std::wstring_view name);

// Field n (0-based) of the part's first KX_LINK string ("1|system|...|view|...|double|"); empty
// when it has none.
std::wstring LinkField(const host::StringList& link, std::size_t n);

}  // namespace kxifc

namespace kxifc::value {

std::wstring PipePart_table(host::ObjectId piece);
std::wstring PipePart_view(host::ObjectId piece);
std::wstring PipePart_double_line(host::ObjectId piece);
std::wstring PipePart_rotation(host::ObjectId piece);
// The drawing's scale across and along (a single-line symbol is drawn small and scaled up; a
// negative one mirrors it).
std::wstring PipePart_scale_x(host::ObjectId piece);
std::wstring PipePart_scale_y(host::ObjectId piece);

}  // namespace kxifc::value
