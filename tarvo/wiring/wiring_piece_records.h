// The records every new part of a wiring route gets: KX_LINK (the wire table's product
// key, route kind 3), KX_ATTR (the wire table's record at the drawing's record scale with the
// palette's height, the current line weight and linetype, the length and the wire name) and, on
// bend and branch blocks, KX_REPORT. Main thread only.
#pragma once

#include "host/db/ids.h"

#include <optional>
#include <string>

class CWiringView;

namespace tarvo::wiring {

// The scale written in a record at drawing scale s: 1.25 for 30 <= s < 100, 0.8 below 1 and
// from 200 on, else 1.
double RecordScaleOfDrawingScale(double drawingScale);

// What the records of a new part are made of.
struct WiringRecordInputs {
    std::wstring wireTable;     // the wire table of the kind
    std::wstring height;        // S401, as typed in the height list (288)
    std::wstring wireName;      // S002 when not empty (290)
    std::wstring workDivision;  // S501 carried over from the start equipment; empty for none
    double drawingScale = 100;
};
// The palette's wire table, height text and wire name; the drawing's scale.
WiringRecordInputs RecordInputsOf(const CWiringView& palette);

// The work division (S501) the route takes over from the equipment it starts at: "E12" is
// carried as "E11"; empty when the equipment has none.
std::wstring CarriedWorkDivision(host::ObjectId equipment);

// KX_LINK, then KX_ATTR when the wire table gives a record: S401, S014 (current line weight),
// S013 (current linetype), S304 (length "%.*g", route line blocks only), S002 (when not empty)
// and S501 (when carried). report adds KX_REPORT "0". False when the part cannot be written.
bool WritePartRecords(host::ObjectId part, const WiringRecordInputs& inputs,
                      std::optional<double> length, bool report);

// On a piece that follows equipment in the route: S390 = |equipment S401 - piece S401| when
// they differ and the equipment's ETAT is not 2, S225 = the equipment's S225 when it has one and
// the piece's record has the item; the height watch is attached to both unless ETAT is 2, the
// S225 watch to the equipment when S225 was written.
void WriteRiseFromEquipment(host::ObjectId piece, host::ObjectId equipment);

}  // namespace tarvo::wiring

// The records of a bend or branch block from the palette: KX_LINK, KX_ATTR without S304, and
// KX_REPORT "0".
void WriteWiringPieceRecords(host::ObjectId part, const CWiringView* palette);
