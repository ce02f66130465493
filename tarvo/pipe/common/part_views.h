// Turning a placed route part to another view: its KX_LINK view number rewritten and its block
// redrawn from the view's drawing file, or regenerated from its KX_PROG_PARTS record. Main
// thread only.
#pragma once

#include "host/db/ids.h"

#include <string>

class CPipeRoot;

// The part turned by angleDeg (degrees as text) and given view (two digits, KX_LINK field 5).
// Given its present view it is only turned. Otherwise the record takes the new view and, when
// it has more than five fields and the part a drawing name (SDNM for double-line parts or with
// $PP1 "1", else SSNM), the block is redrawn from "<route-part index>\<name>[<SSP1>]-<view>.dxf"
// (or the figure file beside it): a programmed part through the round-elbow builder, falling
// back to the drawing; nothing is redrawn when neither file exists. Display properties come from
// KX_LINK fields 6-9, or CONTINUOUS for a record under ten fields.
void PipeComn_ChangePartView(CPipeRoot& root, host::ObjectId part, const std::wstring& angleDeg,
                             const std::wstring& view);

// The name other routines give the same operation.
inline void PipeComn_InsertProgramPart(CPipeRoot& root, host::ObjectId part,
                                       const std::wstring& angleDeg, const std::wstring& view)
{
    PipeComn_ChangePartView(root, part, angleDeg, view);
}
