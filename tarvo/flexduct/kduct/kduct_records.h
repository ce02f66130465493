// Readers of the records a flexible-duct part carries (KX_DUCTPARA, KX_ATTR, KX_LINK, KX_PLANE)
// and of the entity groups the shape library returns, and the remembered last piece. The parts
// carry the duct engine's records, so these read them with the duct engine's readers; only the
// parameter lists (the engine's own) and the listed differences are this engine's. Main thread
// only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/fwd.h"

#include <string>
#include <vector>

struct KXGroup;
struct DuctFittingSizes;

// The sizes "W1:" to "D4:" of the part's list into the given outputs; absent items leave their
// output unchanged.
void KDuctCore_GetFittingSizes(host::ObjectId id, const DuctFittingSizes& sizes);
// For a hopper (part kind 10) or kind 12 symbol: the engine's parameter-list kind := kind and the
// whole number of "REVE:" in that list; 0 for other parts.
int KDuctCore_GetReducerReverse(host::ObjectId id, int kind);
// The part's S401 as a number; 0 when absent.
double KDuctCore_GetS401Value(host::ObjectId id);
// The S401 texts of both parts; an equipment part A reads the height of its connection point
// nearest B.
void KDuctCore_GetPairHeights(host::ObjectId partA, std::wstring& heightA, host::ObjectId partB,
                              std::wstring& heightB);
// Field 1 (second) or field 2 (third) of the part's KX_LINK record split at "|". 0 when the text
// is not empty; -1 otherwise (also without a record).
int KDuctCore_GetLinkSecondField(host::ObjectId id, std::wstring& text);
int KDuctCore_GetLinkThirdField(host::ObjectId id, std::wstring& text);
// The second KX_PLANE item (the view-direction letter); empty without one.
void KDuctCore_GetPlaneDirection(host::ObjectId id, std::wstring& text);
// The object's handle as hexadecimal text.
void KDuctCore_GetHandleText(host::ObjectId id, std::wstring& text);
// The layer name and colour index of a block reference. 0; -1 when it cannot be opened, is no
// block reference or has no layer.
int KDuctCore_GetBlockLayerColor(host::ObjectId id, std::wstring& layer, int& colour);
// 1 for a riser symbol (detailed part kinds 51, 52, 53), else 0.
int KDuctCore_IsRiserSymbolKind(host::ObjectId id);
// text := field 1 of the first row of 属性IDパラメータ.csv whose field 0 is attributeId and field
// 2 value (ignoring case). False without a folder, table or row.
bool KDuctCore_FindAttrParameter(const std::wstring& attributeId, const std::wstring& value,
                                 std::wstring& text);

// The part's material (SZAI) or type (STYP) text; when it is empty, the text the old-material
// table gives for the part's shape word (S016 "KAKU" 角ダクト, else 丸ダクト), part name (SBNM) and
// material number, taken only when that table gives a type text. 0 when the text is not empty,
// -1 otherwise.
int KDuctCore_GetPartMaterialText(host::ObjectId id, std::wstring& text);
int KDuctCore_GetPartTypeText(host::ObjectId id, std::wstring& text);

// The layer of a shape group by its meaning code: 1 the current layer (id set, result 1), 2, 3,
// 4 the hidden-line, arrangement and connection layers (name, result 0), "不明" and -1 otherwise.
int KDuctCore_GetGroupLayer(const KXGroup& group, std::wstring& name, host::ObjectId& id);
// The distance between the first two connection points of the groups (points gets them all); 0
// with fewer, -1 without groups.
double KDuctCore_GetGroupConnectDistance(const KXGroup* groups, std::vector<host::Point3d>& points);
// The distance from the origin to connection point type + 1 (type 0 to 3); 0 when there are not
// that many or type is another value; -1 without groups.
double KDuctCore_GetGroupConnectLength(const KXGroup* groups, int type,
                                       std::vector<host::Point3d>& points);

// The last straight piece of routePieces (searched from the end) becomes the remembered last
// piece both engines share; nothing changes without one.
void KDuctCore_RememberLastPiece(const host::ObjectIdList& routePieces);
