// The rows of a committed pipe part that come from the palette beyond its heights and sizes:
// elevations, the displayed size, the size words of its ports and slope class, the display,
// family and category rows, the customer's numbers, the spec and line number, the drop from an
// equipment port. Main thread only.
#pragma once

#include "host/base/text.h"
#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <string>

class CPipeView;
namespace tarvo::pipe {
struct PaletteRecordValues;
}

// What the rows are worked out from.
struct PartRowInputs {
    int kind = -1;             // the part kind of the new part
    std::wstring file;         // its drawing or route table
    std::wstring sizeWord;     // its own size word; empty: the palette's
    std::wstring flagText;     // the preview text after its last "|"
    std::wstring paletteSize;  // the palette's size text
    std::wstring height;       // the height text the record step wrote in S401
    int heightReference = 1;   // 0 top, 1 centre, 2 bottom
    double offset = 0.0;       // the height offset of the reference
    double outerSize = 0.0;
    bool sectionMode = false;
    int fixedNoteReference = 0;  // the automatic notes' fixed reference: 0 none, 1 COP, 2 BOP, 3 TOP
};

// The elevation rows (SELD, SELV, SFLN), set or appended.
void PipeComn_AddElevationRows(host::StringList& rows, const tarvo::pipe::PaletteRecordValues& values,
                               const std::wstring& height);
// B120 after S120 with the displayed size; the port sizes SSP1 from the size; SSCL from the
// palette's slope class.
void PipeComn_AddSizeRows(host::StringList& rows, const tarvo::pipe::PaletteRecordValues& values,
                          const PartRowInputs& inputs);
// $P01, $P02, $PP2, $P03, $PP1 and, by kind, $P04/$P40/$P41 (SDNM of a reducer), then the
// customer rows (SI02, SPNO), the plus-minus marker, SSPC, SLNO and $ANO. $TCB is the caller's.
void PipeComn_AddPaletteRows(host::StringList& rows, const tarvo::pipe::PaletteRecordValues& values,
                             const PartRowInputs& inputs);
// S390: the drop between a piece drawn from equipment and the equipment's port support height
// at the piece's start. Nothing when they are equal.
void PipeComn_AddPortDropRow(host::StringList& rows, host::ObjectId equipment,
                             const host::Point3d& start);
// The part family of a part file: its name before the first "-".
std::wstring PipeComn_PartFamily(const std::wstring& file);
// The SSP1 size word for the port keys of value: the size for "D1", then "x" and the size for
// each of "D2", "D3", "D4" present.
std::wstring PipeComn_PortSizeWord(const std::wstring& value, const std::wstring& size);

// Row helpers over KX_ATTR rows: the value of the row with the ID (empty when none); the value
// set in the row the part's definition holds (nothing when missing); set, or the template
// appended when missing.
std::wstring PipeComn_RowValue(const host::StringList& rows, const std::wstring& id);
void PipeComn_SetRow(host::StringList& rows, const std::wstring& id, const std::wstring& value);
void PipeComn_SetOrAppendRow(host::StringList& rows, const std::wstring& id,
                             const std::wstring& value, const std::wstring& templateRow);
