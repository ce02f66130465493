// The insulation block of a double-line pipe piece: its length by the settings, its view block
// built from parameters when no insulation drawing exists, the code layers of a built block moved
// onto the program's layers, and the view block rebuilt from the parameters an insulation block
// carries. Main thread only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <memory>
#include <string>

namespace host {
class BlockReference;
}

// The jacket length for a piece of pieceLength: the key "INSULATION" of [環境設定] as a real, a
// positive value never more than the piece (pieceLength then becomes it when it is shorter), a
// negative one the piece's length, 0 or none 100.
double PipeComn_InsulationLength(double& pieceLength);

// 1 when the insulation drawing (path with ".dxf" made ".dwg") exists and the caller inserts
// it; 0 when a view block was built from the piece's $P40, the length and its S475 (20 when 0
// or missing) under a free name from prefix, and reference is a new reference to it at point,
// not yet in the drawing; -1 when building failed. length is the jacket length used (the $PHL of
// the first part of list, when a list is given).
int PipeComn_MakeInsulationBlock(std::unique_ptr<host::BlockReference>& reference,
                                 const std::wstring& path, const std::wstring& prefix,
                                 const host::Point3d& point, int view, host::ObjectId piece,
                                 const host::ObjectIdList* list, double& length);

// Entities on code layer "1" (dropLayer1) or "2" (else) erased, points on "11" onto the
// connection layer, "13" onto the hidden-line layer, the rest of "1" and "2" by block in colour
// and on layer "0" (layer0) or the piece's layer. 0; -1 when the piece or block cannot be opened.
int PipeComn_AdaptPartBlockLayers(host::ObjectId definition, host::ObjectId piece, bool dropLayer1,
                                  bool layer0);

// The view block blockName of an insulation block (its "KX-INSULATION" connection point with
// the three parameters) built for the view after path's last "-", when neither the drawing
// (".dwg") nor a block of that name exists. False at once when doubleLine is clear; true when
// it built the block.
bool PipeComn_RebuildInsulationView(host::ObjectId reference, const std::wstring& path,
                                    bool unused, const std::wstring& blockName, bool doubleLine);

// The code layers "2", "11" and "13" erased when nothing uses them.
void PipeComn_PurgeInsulationCodeLayers();

namespace tarvo::pipe {
// Hands the program-part view drawing the insulation view builder (at load and reset).
void InstallInsulationViewBuilder();
}  // namespace tarvo::pipe
