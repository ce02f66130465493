// The CEQ attribute file of an import read into the import element list: one record per element
// (a 20-character id line beginning "D" or "P" and the 37 lines after it), with its codes, sizes,
// points, product, layer and, for fittings, the variant and rotation its end directions give.
#pragma once

#include <string>

namespace kxceq {

struct ExchangeState;

// Empties the import list and both counters, then reads the file (CP932 or UTF-8). 0 read, the
// cursor left on the last element; -1, with a message naming the file, when it cannot be read or
// a record cannot be allocated. A damaged file (see CeqFileFault) is refused whole: -1, a message
// naming the file, the line and the field, and the list left empty. The file comes from another
// system: a short line or a point of fewer than three numbers gives empty fields that read as 0.
int ReadCeqAttributes(ExchangeState& state, std::wstring path);

// The same reader under the name of the import's steps.
inline int CeqImport_ReadCeqFile(ExchangeState& state, std::wstring path)
{
    return ReadCeqAttributes(state, std::move(path));
}

// In place: the variant field "|NN|" put before the sixth "|" counted from the end of a KX_LINK
// text; a text of fewer than six "|" gets it in front of its first value (after a leading
// "1000" line, which stays a group code).
void InsertLinkVariant(std::wstring& linkText, int variant);

}  // namespace kxceq
