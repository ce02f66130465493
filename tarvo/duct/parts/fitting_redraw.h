// The double-line redraw of a placed duct or flexible-duct fitting from its parameter list
// (KX_DUCTPARA), and the list readers and record writers around it: the vertical-duct reader, the
// offset vector, the single/double flag of the part's KX_LINK record, the stand pattern of its use
// and the number writer of one item. The exported redraw entries (DuctParts_RedrawFitting,
// KDuctParts_RedrawFitting) are the fitting-rebuild registry's; the functions below are what the
// plug-in registers there. Main thread only.
#pragma once

#include "host/base/text.h"
#include "host/db/ids.h"
#include "host/geom/fwd.h"

#include <cstddef>
#include <string>

namespace tarvo::duct {

struct FittingParaFields;

// What the vertical-duct reader fills; written only when its item is met, so the caller's values
// are the defaults.
struct StandDuctParaFields {
    int shapeFlag = 0;        // "角立ﾀﾞｸﾄ" 1, "丸立ﾀﾞｸﾄ" 0
    int branchType = 0;       // "直付二又:直付" 0, "直付二又:二又" 1
    int material = 0;         // "材質:"
    double singleLineScale = 1.0;  // "単線倍率:"
    double doubleLineScale = 1.0;  // "複線倍率:"
    double arm1 = 0.0;             // "ARM1:"
    double singleLineAngle = 0.0;  // "単線角度:"
    double doubleLineAngle = 0.0;  // "複線角度:"
    double w1 = 0.0, h1 = 0.0, d1 = 0.0;
    int singlePlacement = 0;  // "単独配置:"
};

// The double-line redraw of a duct fitting: route joints and vertical ducts by the duct engine's
// in-place routines, every other fitting by its shape generator into its block; a list the
// generator cannot draw (no code, representation type 0 or missing, a failing generator) is
// rebuilt in its single-line form (DuctParts_RebuildFittingByKind) instead. An empty list changes
// nothing. singleLineScale goes to that fallback only. Always 0 (the registry's signature).
int RedrawFittingDoubleLine(host::ObjectId fitting, double singleLineScale,
                            const host::StringList& para);
// The flexible-duct twin: its own dispatcher and group refit, scale factors 1, the rotation in
// whole degrees, the side re-layering of "LJD420", no hatching, no redraw mark or screen refresh.
int KRedrawFittingDoubleLine(host::ObjectId fitting, double singleLineScale,
                             const host::StringList& para);
// Puts both double-line redraws in their families' redraw slots, keeping the other slots.
void InstallFittingRedraw();

}  // namespace tarvo::duct

// The flexible-duct list reader: the duct reader's rules without the keys "r1:".."r4:",
// "z1:".."z4:", "QW1:".."QW3:", "LS:", "AS:" (they take no place in the values) and without
// "Hatch:"; fields.hatch, z, s and qw are left as they were.
void KDuctParts_ParseFittingPara(std::size_t count, const host::StringList& list,
                                 tarvo::duct::FittingParaFields& fields);

// Reads the vertical-duct items of the first count items of list (at most its size).
void DuctParts_ParseStandDuctPara(std::size_t count, const host::StringList& list,
                                  tarvo::duct::StandDuctParaFields& fields);
void KDuctParts_ParseStandDuctPara(std::size_t count, const host::StringList& list,
                                   tarvo::duct::StandDuctParaFields& fields);

// x, y and z of offset from "ODIX:", "ODIY:" and "ODIZ:"; a component without its item keeps its
// value.
void DuctParts_GetOffsetDirection(std::size_t count, const host::StringList& list,
                                  host::Vector3d& offset);
void KDuctParts_GetOffsetDirection(std::size_t count, const host::StringList& list,
                                   host::Vector3d& offset);

// Writes '1' (flag non-zero) or '0' as the first character of field 10 of the part's KX_LINK
// record; nothing without a record or when it has fewer than ten "|".
void DuctParts_SetSingleDoubleFlag(host::ObjectId part, int flag);
void KDuctParts_SetSingleDoubleFlag(host::ObjectId part, int flag);

// The stand pattern of the part's use (its S303 attribute, copied to use; empty without one); 0
// when the use is not listed.
int DuctParts_GetPartStandPattern(host::ObjectId part, std::wstring& use);
int KDuctParts_GetPartStandPattern(host::ObjectId part, std::wstring& use);

// Replaces the first item whose first key.size() characters equal key ignoring case by those
// characters (the item's own case) followed by value in "%f" form; no item matches: unchanged.
void DuctParts_SetParaNumber(host::StringList& list, const std::wstring& key, double value);

// 1 when the part's stored "複線PG:" is "LMJD12A", "LJD117", "LJD11A", "LJD116", "LMDP011" or
// "LMJD12D", or "D001" with the stored "単線PG:" "Boucyuu" (caseless): its double-line drawing is
// never hatched; else 0.
int DuctCore_IsHatchExempt(host::ObjectId part);
