// Part view numbers and plan-symbol names of duct fittings. A fitting is drawn in plan from one
// of several pre-drawn views: the view-direction table (filled from the file the main settings
// name, 環境設定 / ﾀﾞｸﾄ部品視方向) gives per representation VsNo (1 to 6) and 45-degree direction
// sector the view and its insertion angle. Main thread only.
#pragma once

#include "tarvo/duct/state/library_state.h"

#include "host/base/text.h"

#include <string>
#include <string_view>

// The view and insertion angle (degrees) of representation vsNo for a fitting pointing at
// angleDeg. The sector is the quadrant sector when quadrantMode points at a non-zero value, the
// eight-sector one without a slope angle or with one of 45, 90 or 0 and below, else the slope
// rule of the slope rounded to a whole degree. A sector without a view falls back once to the
// one before it (sector 0 has none before it). 1 when a view was delivered; 0 for vsNo outside 1
// to 6 (outputs untouched) or no view in sector 0. The table is loaded on the first request and
// again while its first entry has no view. unused is accepted and ignored.
int DuctCore_GetPartViewNo(int vsNo, double angleDeg, int unused, int& view, double& insertAngle,
                           const double* slopeDeg = nullptr, const int* quadrantMode = nullptr);

// The sector 0 to 7 by quadrants: exactly 0, 90, 180, 270 give 0, 2, 4, 6; for vsNo 1 or 2 the
// open quadrants give 1, 3, 5, 7 (each starting at its axis), for other vsNo 0; below 0 or 360
// and more give 0.
int DuctCore_GetQuadrantSector(int vsNo, double angleDeg);

// Reads the view-direction file into the table: rows "VsNo|direction|view|angle", a later row for
// the same entry overwriting an earlier one; "#" lines and lines of 3 characters or fewer are
// skipped, and so are rows that address no entry (fewer than four fields, VsNo outside 1 to 6, a
// direction below 0 or of 360 and more). 0; -1 when the key is missing or the file cannot be
// read (the table keeps what it held).
int DuctCore_LoadViewDirTable();

// name = the plan-symbol block name of a fitting whose symbol block is currentName, for
// representation vsNo and direction angleDeg (cut toward zero): a new prefix chosen by the
// current name's prefix ("RBL-", "RBT-", "RBTH-", "RBTD-", "RBHP-", "RBSLU-", "RBSLD-", caseless;
// for "RBL-" also by the list's A2: item), else the incoming name; then cut at its first "-"
// and made unique in the working drawing as prefix, "-" and a number (counter width 4).
// fittingNo, unused1 and unused2 are accepted and ignored.
void DuctCore_ChooseSymbolName(const host::StringList& ductPara, const std::wstring& currentName,
                               int fittingNo, int vsNo, double angleDeg, int unused1, int unused2,
                               std::wstring& name);

// For the elbows 15 and 33 drawn in representation 1 or 2 at a direction off the axes (none of
// 0, 90, 180, 270, 360): exchanges the values of W1: and W2: and of H1: and H2: and returns 1;
// else changes nothing and returns 0.
int DuctCore_SwapBranchSizes(int fittingNo, int vsNo, double angleDeg, host::StringList& ductPara);

namespace tarvo::duct {

// The view-direction table rows and the symbol-name table are one for the duct and the
// flexible-duct engines; each engine keeps its own table and its own look-up rule.
// One "VsNo|direction|view|angle" row into table (rows addressing no entry passed over).
void ApplyViewDirRow(std::wstring_view line, ViewDirectionTable& table);
// The file the main settings name read into table: 0; -1 without the key or the file.
int LoadViewDirFile(ViewDirectionTable& table);
// The new symbol prefix for currentName (rules of DuctCore_ChooseSymbolName, a the direction cut
// to whole degrees); nullptr when no rule applies.
const wchar_t* ChooseSymbolPrefix(const host::StringList& ductPara,
                                  const std::wstring& currentName, int vsNo, int a);

}  // namespace tarvo::duct
