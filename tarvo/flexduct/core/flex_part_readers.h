// Readers of flexible-duct parts' records and the engine's view-direction table: the shape test,
// the KX_DUCTPARA item look-up, the whole-number attribute writer, and the view of a fitting by
// its representation number and direction. Main thread only.
#pragma once

#include "host/db/ids.h"

#include <string>

// 0 when the part's shape (S016, else S041) is "KAKU", ignoring case; 1 for any other shape,
// also an empty one.
int KDuctCore_IsRoundShape(host::ObjectId id);

// value := the rest of the first item of the part's KX_DUCTPARA list that begins with key
// (ignoring case). 0; -1 with value emptied when no item does or the part has no list.
int KDuctCore_GetPartParaValue(host::ObjectId id, const std::wstring& key, std::wstring& value);

// The named KX_ATTR item := value rounded to the nearest whole number, halves upward ("%d"), and
// the record written back; a missing item is not added. 0; -1 without attribute items.
int KDuctCore_SetAttrInt(host::ObjectId id, double value, const std::wstring& attributeId);

// S122 (flag non-zero) or S120 as a whole number; 0 when absent.
double KDuctCore_GetSizeAttr(host::ObjectId id, int flag);
// S401 as a number; text, when given, receives the S401 text as read.
double KDuctCore_GetLevelS401(host::ObjectId id, std::wstring* text);
// S402 as a number, the S122 text, and the KX_DUCTPARA "VsNo:" as a whole number (0 absent).
double KDuctCore_GetS402Value(host::ObjectId id);
std::wstring KDuctCore_GetHeightAttrText(host::ObjectId id);
int KDuctCore_GetVsNo(host::ObjectId id);
// value := the text between the first and the second "|" of item (to its end without a second;
// empty without any "|").
// 0; -1 with value emptied for an empty item.
int KDuctCore_GetRecordValue(const std::wstring& item, std::wstring& value);
// The size table of the part a route starts from, by its KX_LINK fields and SZAI below the
// flexible-duct route folder, and the first KX_LINK text kept; the current diameter and the
// start level taken from diameter and level. A component that would lead out of the library
// reads as a missing table. 0; -1 without the record, the setting or a safe path.
int KDuctCore_SetPartTablePath(host::ObjectId id, int shape, double width, double height,
                               double diameter, double level);

// Reads the view-direction file the main settings name (環境設定 / ﾀﾞｸﾄ部品視方向) into the
// flexible-duct engine's table; rows outside VsNo 1-6 or directions 0-359, and rows of fewer
// than four fields, are passed over. 0; -1 without the key or the file (table as it was).
int KDuctCore_LoadViewDirTable();
// For vsNo 1-6 and an angle of exactly 0, 45, ..., 315 degrees: view := the entry's view number;
// when it is above 0, viewAngle := its angle and the result is 1. 0 otherwise (view and
// viewAngle untouched for another vsNo or angle, viewAngle untouched for a view of 0 or less).
int KDuctCore_GetViewDir(int vsNo, double angle, int unused, int& view, double& viewAngle);

// Splits a table name and a size: 0 for an empty text (name and rest untouched); else both are
// emptied and the blanks visited from the left (name before, rest after): 2 at the first blank
// whose name part is longer than three characters and ends ".csv" (ignoring case); 1 when the
// blanks run out, name then the whole text and rest the part after the last blank.
int KDuctCore_SplitNameSize(const std::wstring& text, std::wstring& name, std::wstring& rest);

// view := the view number of the X and Y variants of the round fittings for type 1-6 (LJD440X,
// LJD420X/LJD421X, LJD420Y/LJD421Y, ignoring case), else 0.
void KDuctCore_GetXYVariantView(const std::wstring& code, int type, int& view);
