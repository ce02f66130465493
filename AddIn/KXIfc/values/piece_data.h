// What the property values read of a piece: its attributes, route kind and piece kind, its
// KX_DUCTPARA numbers, and numbers written as the number texts of the export.
#pragma once

#include "host/db/ids.h"

#include <string>

namespace kxifc {

// The KX_ATTR value of the attribute ID as stored; empty when absent.
std::wstring AttrText(host::ObjectId piece, const std::wstring& attributeId);
double AttrNumber(host::ObjectId piece, const std::wstring& attributeId);

// First field of KX_LINK: 0 equipment, 1 pipe, 2 duct; -1 without a record.
int RouteKind(host::ObjectId piece);
// The part type of the block name: 1 straight route piece, 7 vertical piece, ...; -1 for others.
int PieceKind(host::ObjectId piece);
// Piece kinds 1 and 7.
bool IsStraightKind(int pieceKind);

// The KX_DUCTPARA value of key (with its colon) as a number, 0 when absent.
double DuctParaNumber(host::ObjectId piece, const std::wstring& keyWithColon);
// The same with the item's text; 0 and an empty text when absent.
double GetDuctParaNumber(host::ObjectId piece, const std::wstring& keyWithColon,
                         std::wstring& text);
// "VsNo:" as a whole number (fraction cut off).
int GetDuctParaVsNo(host::ObjectId piece);
// The fitting code: the value of "複線PG:".
std::wstring FittingCode(host::ObjectId piece);

// A number as the export writes it: one decimal at most, trailing zeros and point dropped.
std::wstring NumberText(double value);

}  // namespace kxifc
