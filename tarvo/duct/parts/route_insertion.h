// Cutting the variable duct part of the parts dialog into picked duct route pieces, and the small
// services of the part codes the placement palette and the fitting edit share: the plan-symbol
// block prefix, the straight length and the offset of parallel pieces. Main thread only.
#pragma once

#include "host/db/fwd.h"
#include "host/db/ids.h"

#include <string>

// Asks for as many duct route pieces as the part has arms, places the state's part where they
// meet and rebuilds them to end at it. 0 when the insertion ended (also when fewer than two
// pieces were picked: "割込処理ができませんでした。"); 1 when no block could be made or the fitting
// could not be drawn. The picks are unhighlighted on every path.
int DuctParts_InsertIntoRoutes();

// Copies given (when not null and not empty) or else the code's plan-symbol prefix ("RBL" for
// an elbow, "RBT" for a tee, ... "RB" for any other code; codes ignoring case) into out. 0.
int DuctParts_GetSymbolBlockPrefix(std::wstring& out, std::wstring code, const wchar_t* given);

// The straight length of the code: the value of one size-table row (row 0 the header) for the
// codes that have one (LJD110: row 6, ...); 0 otherwise and when the table is shorter.
double DuctParts_GetStraightLength(std::wstring code);

// 0 and the signed offset of piece b from piece a when their plan directions agree in whole
// degrees; 1 otherwise (offset unchanged), also when either has fewer than two connection points.
int DuctParts_GetParallelOffset(host::ObjectId a, host::ObjectId b, double& offset);

namespace tarvo::duct {

// A free block name on given's prefix (when not null and not empty) or else the code's plan-symbol
// prefix; empty when no name is free.
std::wstring NewFittingBlockName(const std::wstring& code, const wchar_t* given);

// The part state's fitting of the code drawn into a new block of that name and added to db's block
// table; null when it could not be drawn or added (nothing is left in the table then).
host::ObjectId AddFittingBlock(host::Database& db, const std::wstring& name, const std::wstring& code);

}  // namespace tarvo::duct
