// What kind of piece a wiring command has in hand: its part class from the part name's first
// letters, its route kind from KX_LINK and its ETAT role, each build by its own rule.
#pragma once

#include "AddIn/WireBundle/common/build_kind.h"

#include "host/base/text.h"
#include "host/db/ids.h"

#include <string>

namespace wirebundle {

inline constexpr int kEquipmentClass = 0;
inline constexpr int kRoutePieceClass = 1;
inline constexpr int kFittingClass = 2;
inline constexpr int kJunctionClass = 3;  // customer build only
inline constexpr int kSymbolClass = 7;
inline constexpr int kUnknownClass = -1;

inline constexpr int kWiringRouteKind = 3;
inline constexpr int kEquipmentRouteKind = 0;

// The class of a part name: "KK" 0, "RT" 1, "RBS" 7, "RBT" the build's, other "RB" 2, else -1.
int PartClassOfName(BuildKind build, const std::wstring& partName);
// The class of a piece by its part name; -1 when it cannot be opened.
int GetPartClass(BuildKind build, host::ObjectId piece);
// The part name of a piece; empty when it cannot be opened or is no block reference.
std::wstring PartNameOfPiece(host::ObjectId piece);
// Whether the id is not null and the object carries KX_LINK.
bool HasLinkRecord(host::ObjectId id);
// Field 0 of KX_LINK; -1 without the record.
int RouteKindOf(host::ObjectId piece);
// ETAT of a piece's items as an integer; 0 when missing.
int EtatOf(const host::StringList& items);
// The KX_ATTR list of a piece; empty when it has none or cannot be opened.
host::StringList AttributeItemsOf(host::ObjectId piece);

// Whether the passes and writers take the piece: route kind 3, or equipment (kind 0) whose ETAT
// carries wiring in this build.
bool IsWiringPiece(BuildKind build, int routeKind, const host::StringList& items);

}  // namespace wirebundle
