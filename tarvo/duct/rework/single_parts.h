// Single-placement parts (stand symbols placed by themselves) in a duct size change: their sizes
// written, the part redrawn at its own scale, and the sloped symbols at its insertion point
// resized to follow. Main thread only; never inside a drag sample.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <string>

namespace tarvo::duct {

// Refits the straight pieces around a redrawn fitting so their connection points meet it.
using PieceRefitFunction = void (*)(const host::ObjectIdList& pieces, host::ObjectId fitting);

// The size change of a single part P and of the parts found at its insertion point; refit (may be
// null: no refit) refits the pieces connected to each resized symbol.
void ResizeSinglePart(host::ObjectId part, const host::ObjectIdList& found,
                      const host::ObjectIdList& changeList, const host::ObjectIdList& candidates,
                      const std::wstring& newWidth, const std::wstring& newHeight,
                      PieceRefitFunction refit);

}  // namespace tarvo::duct

// Writes the new size into every single part (kind 5) of parts: S120 and "D1:" for a round part,
// S121, S122, "W1:" and "H1:" for a rectangular one (a missing KX_DUCTPARA item stays missing;
// number texts trimmed: 250.50 gives 250.5), then redraws it from the parts library at the scale of
// its display mode, applies its pending colour and records it for the 3D view. unused is not read.
void DuctCore_WriteSinglePartSize(host::ObjectIdList parts, host::ObjectIdList unused,
                                  std::wstring size1, std::wstring size2);

// The size change of a single part from the rectangular size change: the parts of the change list
// at its insertion point follow it.
void DuctCore_ResizeSinglePlacement(host::ObjectId part, host::ObjectIdList changeList,
                                    host::ObjectIdList candidates, std::wstring oldWidth,
                                    std::wstring oldHeight, std::wstring newWidth,
                                    std::wstring newHeight);

// Appends to out, without repeats, the parts of list found at the part's insertion point.
void DuctCore_CollectPartsAtOrigin(host::ObjectId part, host::ObjectIdList list,
                                   host::ObjectIdList& out);

// The parts of list, in list order, whose kind is neither a route piece (1) nor a single part
// (5) and whose insertion point lies closer than 0.1 to point; out (may be null) is emptied first
// and receives them. Returns their number.
int DuctCore_FindPartsAtPoint(const host::Point3d& point, const host::ObjectIdList& list,
                              host::ObjectIdList* out);

// ResizeSinglePart with the pieces around each resized symbol refitted to it.
void DuctCore_ResizeSinglePart(host::ObjectId part, host::ObjectIdList found,
                               host::ObjectIdList changeList, host::ObjectIdList candidates,
                               std::wstring oldWidth, std::wstring oldHeight,
                               std::wstring newWidth, std::wstring newHeight);

// level = S401; top = level + S304, or level when S304 reads as 0. Returns the direction marker:
// 0, except when S304 reads as 0 and is one character long: -1 for "-", +1 for any other.
int DuctCore_GetLevelSpan(host::ObjectId part, double& level, double& top);
