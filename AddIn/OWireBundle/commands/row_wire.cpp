/*
 * Picks the wire's texts out of a pattern row by position, and a short row gives empty texts.
 */
#include "AddIn/OWireBundle/commands/row_wire.h"

namespace owirebundle {

wirebundle::Wire WireOfRow(const host::StringList& fields, int place)
{
    auto field = [&](size_t i) { return i < fields.size() ? fields[i] : std::wstring(); };
    wirebundle::Wire wire;
    wire.workCode = field(0);
    wire.trunk = field(1);
    wire.panel = field(2);
    wire.size = field(3);
    // Place 2 reads field 5, the outdoor size; any place outside 1 to 3 leaves the wire size
    // alone.
    if (place >= 1 && place <= 3 && !field(3 + place).empty())
        wire.size += L" " + field(3 + place);
    return wire;
}

}  // namespace owirebundle
