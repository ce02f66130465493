// The variable duct part's module state: the part chosen in the parts dialog, its code, view and
// size table, which the dialog, the size rules, the fitting drawing, the parameter strings, the
// insertion into routes and the placement palette share. Main thread only; reset with the
// plug-in's process state.
#pragma once

#include "host/base/text.h"

#include <array>
#include <string>
#include <vector>

namespace tarvo::duct {

// The rows of the part's size file: row 0 the part header (field 2 the part code, field 3 the part
// name), then one row per size (name, value text, shown flag). Owned by the state.
using DuctPartSizeTable = std::vector<host::StringList>;

struct DuctPartState {
    std::wstring partTablePath;   // full path of the chosen part's table file
    std::wstring programCode;     // shape-program code, such as "LJD120"
    int representationType = 1;   // 1 平面 .. 6 背面
    int fittingKind = 0;          // DuctParts_GetFittingKind of the code
    int armCount = 2;             // duct routes an insertion picks
    double silencerAllowance = 0.0;  // LJD421: 50.0 for a silencer
    int materialFlag = 0;            // LJD421: 2 silencer, 1 other
    int shapeFlag = 1;               // 1 rectangular, 0 round
    DuctPartSizeTable sizeTable;
    // The gradient of the route piece the placement engine builds a part for; 0 otherwise.
    double placementSlope = 0.0;
    // Set while a rotated or mirrored fitting's list is derived again from its own items.
    bool rederiving = false;
    // A "D001" part's insect-screen value taken from the fitting during a re-derivation.
    int screenFlag = 0;
    // The hopper items kept from an edited "LJD110" fitting ("ARM1:" .. "ARML:" values, in the
    // order of kSavedHopperKeys); used by the next list built, then emptied.
    std::array<std::wstring, 12> savedHopperItems;
    // The scale given to a fitting reference the redraw or the single-line rebuild draws again;
    // each of them sets it for its call and restores it before returning.
    double blockScale = 1.0;
};

DuctPartState& PartState();
void ResetDuctPartState();

// The size file of a part table or drawing path: from the last "." four characters are dropped,
// then ".siz" is appended.
std::wstring SizeFilePathOf(const std::wstring& partPath);
// Reads the size file of partPath into the state's size table (emptied first); 0 when it gave at
// least one row, 1 for a missing, unreadable or empty file.
int LoadSizeTable(const std::wstring& partPath);
// The indices of the size rows the dialog offers, in table order: rows after the header with at
// least three fields whose third field is above 0 as an integer; at most 20.
std::vector<std::size_t> OfferedSizeRows(const DuctPartSizeTable& table);
inline constexpr std::size_t kMaxOfferedSizes = 20;

// The silencer allowance and material flag of an "LJD421" part from the header row's part name
// (a name beginning "消音": 50.0 and 2, else 0.0 and 1); other codes change nothing.
void SetSilencerValues(DuctPartState& state);

// The shape flag a part table gives: the first row whose third field is "S016" decides when its
// fourth field is "KAKU" (1) or "MARU" (0); otherwise the first "S041" row the same way; 1 when
// neither decides or the file cannot be read.
int ReadPartShapeFlag(const std::wstring& partTablePath);
// The fourth field of the part table's first row whose third field is id; empty when none.
std::wstring ReadPartTableValue(const std::wstring& partTablePath, std::wstring_view id);
// Whether a part drawing name (SPNM) stays inside the parts library folder: not empty, not
// absolute, no drive, no ".." component.
bool IsPartNameInsideLibrary(std::wstring_view partName);

}  // namespace tarvo::duct

// Maps a size file's part code ("P120", "p113d", "PF2A", "D001", ...) to its shape-program code;
// 0 when mapped, 1 for an unknown part code (programCode is left as it was).
int DuctParts_MapPartCode(const std::wstring& partCode, std::wstring& programCode);

void DuctParts_SetFittingKind(int kind);
int DuctParts_GetCurrentFittingKind();
// 3 for LJD140, LJD14A, LJD150, LJD151; 4 for LJD170; 2 for any other code.
int DuctParts_GetArmCount(std::wstring code);
int DuctParts_IsRectShape();
void DuctParts_SetRectShape(int flag);
