// Reads of duct fittings that the section, break-mark and hidden-line code shares with the duct
// engine (with the rotation and connection-point queries of part_queries.h): a reference's raw
// rotation and its setter, the fitting number of a parameter list's double-line program code, its double-line
// angle, a trailing-blank trim, and the section switches that this build keeps off. Main thread
// only.
#pragma once

#include <string_view>

#include "tarvo/duct/core/part_queries.h"

#include "host/base/text.h"
#include "host/db/ids.h"

#include <string>

// The block reference's rotation in degrees, not brought into one turn; 0 when the id is no
// readable block reference.
double GetBlockRotationRaw(host::ObjectId id);
// Turns the block reference to the rotation in degrees. 0; -1 when the id is no block reference
// that can be written.
int SetBlockRotationDegrees(host::ObjectId id, double degrees);

// The fitting number of the list's double-line program code (item "複線PG:", codes compared
// ignoring case): LJD110 1, LJD111 2, ... LMDP011S 50, RTTORTM1 52; 0 for any other code or
// without the item.
int GetDuctFittingNo(const host::StringList& list);
// The number of a double-line program code ("LJD140" -> 20, any case); 0 for an unknown one.
int DuctFittingNumberOfCode(std::wstring_view code);

// The value of "複線角度:" plus offset, brought into 0 to below 360 by one turn at most; the
// offset alone (so folded) without the item.
double GetParaDoubleLineAngle(const host::StringList& list, double offsetDeg);

// Removes trailing white space (blanks, tabs, line ends, ideographic blanks) in place.
void TrimRightInPlace(std::wstring& text);

// The slope state of section drawing: not used by this build, it answers 0.
int SectionSlopeState();
// 1 while a section builder has a stand symbol drawn for a duct running into the view: the
// symbol's outline is then drawn a second time in ByBlock; 0 otherwise.
int SectionOutlineFlag();
void SetSectionOutlineFlag(int flag);
