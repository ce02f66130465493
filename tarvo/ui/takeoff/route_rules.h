// The measuring rules of route pieces and risers: pipes (KX_LINK kind 1), ducts (2) and cable
// racks (4), the length corrections the insulation shares with them, and the riser length.
#pragma once

#include "tarvo/ui/takeoff/quantity_item.h"

#include <string>

// 1 square ("KAKU"), 0 circular ("MARU"), -1 otherwise; case ignored; S016, else S041.
int Report_DuctShape(host::ObjectId part);
// Sheet thickness in millimetres by the larger side and the material ("SM" or any other).
double Report_PlateThickness(double width, double height, const std::wstring& material);
// Millimetres, never negative: S304 of a riser symbol, else from its connected parts and the
// run's floor height; 0 for any other part.
double Report_RiserLength(host::ObjectId part);
// length / |cos(atan(|slope|))| when |slope| > 0.001.
double Report_SlopeCorrected(double length, double slope);
// The length of a piece longer than 1e8 mm: the distance between its end points, truncated,
// written back to its S304 when it has one. Other lengths unchanged. A length or distance that
// is NaN, infinite or past what an int holds gives 0 and logs a warning.
double Report_RepairLength(double length, host::ObjectId part);
// The pieces of stock length S403 a length needs: whole length / whole stock, one more for a
// remainder. A stock length whose whole part is 0 (or that no 64-bit integer holds) counts 1
// piece and logs a warning; such a length counts none.
int Report_StockPieces(double length, const std::wstring& stockLength);
// S304 of the part with the slope correction, the length repair and, in mode 2, the riser
// fallback.
double Report_CorrectedLength(host::ObjectId part, int mode);

int Report_AddPipeItem(QuantityItems& items, host::ObjectId part, const std::wstring& code,
                       int mode);
int Report_AddDuctItem(QuantityItems& items, host::ObjectId part, const std::wstring& code,
                       int square, int mode);
int Report_AddRackItem(QuantityItems& items, host::ObjectId part, const std::wstring& code,
                       int mode);

// Whether the block name is that of a riser symbol: "RBS" not followed by "L" or "T".
bool Report_IsRiserSymbolName(const std::wstring& blockName);
// The block name of the part's block reference; nullopt when it cannot be read.
std::wstring Report_BlockName(host::ObjectId part, bool& read);
