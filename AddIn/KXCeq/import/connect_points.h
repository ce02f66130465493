// The connection points of an imported piece, written as POINT entities on the connection layer
// into its block definition, and the plan coordinates of the piece's other points, both in the
// block's own rotated frame. Duct fittings also get each end's arm angle as its point is written.
#pragma once

#include <string>

namespace kxceq {

struct ExchangeState;

// For the import list's cursor: (x, y) of the CEQ file in the block's frame, appended to the
// import's DXF text as " 10"/" 20" (mode 0), "1040"/"1040" (mode 1, turned the other way) or
// " 11"/" 21" (any other mode). shift 0 first moves the point from the file into the block.
void CeqImport_WritePlanPoint(ExchangeState& state, double x, double y, int mode, int shift);

// For the import list's cursor: the POINT of end 1 to 4 with its handle and owner handle; other
// end numbers write nothing. Equipment and box pieces take their ends from fixed positions.
void CeqImport_WriteConnectPoint(ExchangeState& state, const std::wstring& handle,
                                 const std::wstring& owner, int end);

// Axis kind (0 none, 1 +x, 2 +y, 3 -x, 4 -y) and quadrant (0 none, 1 to 4) of an arm vector.
void CeqImport_ClassifyArmVector(double dx, double dy, int& axis, int& quadrant);

// The arm angle text: "0" for no direction, "%lf" degrees anticlockwise from +x otherwise.
void CeqImport_ArmAngleText(std::wstring& text, int axis, int quadrant, double dx, double dy);

// The same writers under the names of the rewriter's steps.
inline void TransformImportPoint(ExchangeState& state, double x, double y, int mode, int shift)
{
    CeqImport_WritePlanPoint(state, x, y, mode, shift);
}
inline void WriteConnectPoint(ExchangeState& state, const std::wstring& handle,
                              const std::wstring& owner, int end)
{
    CeqImport_WriteConnectPoint(state, handle, owner, end);
}

}  // namespace kxceq
