// Parts placed with equipment: a composite dragged as one block reference, a flanged equipment
// (KX_FLANGE: the body and the flanges at its ends) or an equipment with accompanying parts and
// route pieces (KX_WITHPARTS), is split after placement into separate parts, each with its own
// link and attribute records, heights, line properties, route group and report data; the route
// pieces joined to the new parts are fitted to them. Also the stretch of a part for a sloped
// section moved into its block definition.
#pragma once

#include "host/db/ids.h"

#include <string>

class CKikiDlg;
struct dragdata;

namespace tarvo::equipment {

inline constexpr const wchar_t* kWithPartsApp = L"KX_WITHPARTS";
inline constexpr const wchar_t* kFlangeApp = L"KX_FLANGE";
inline constexpr const wchar_t* kAttributeFileApp = L"KX_ATTFILE";
inline constexpr const wchar_t* kSectionWorkApp = L"SEC_WORK";
inline constexpr const wchar_t* kReportApp = L"KX_REPORT";

// How a placed part is split: with heightFlag its heights (S401) and vertical views come from
// the geometry, measured from reference (null: the new body) and, for the parts of an equipment
// with parts, from heightReferences in turn.
struct SplitRequest {
    host::ObjectId part;
    int heightFlag = 0;
    host::ObjectId reference;
    const host::ObjectIdList* heightReferences = nullptr;
};

// 1 when the part is no composite (left alone, apart from its section stretch), 0 when it was
// split (the new parts appended to newParts when given, their report data, groups and 3D view
// records set), -1 when it cannot be opened for write or a flanged composite lacks its body and
// flanges (left unchanged).
int SplitPlacedPart(CKikiDlg& palette, const SplitRequest& request,
                    host::ObjectIdList* newParts = nullptr);
// The dispatch of SplitPlacedPart without the work on the new parts.
int SplitFlangedPart(CKikiDlg& palette, const SplitRequest& request, host::ObjectIdList& newParts);
int SplitPartWithAccompanyingParts(CKikiDlg& palette, const SplitRequest& request,
                                   host::ObjectIdList& newParts);

// The route piece of the group joined to the new part takes the part's position as its end
// (its S304 the new length); without one, with heightFlag, the riser of the group at the part
// whose span holds the part's height is shortened to it (force: from its top).
void FitConnectedRouteToPart(host::ObjectId part, host::ObjectId routeGroup, int heightFlag,
                             const std::wstring& heightText, bool force);

// A part with SEC_WORK gets the stored scale factors back and its definition the scale it had.
void ApplySectionWorkScale(host::ObjectId part);

// Before the composites among the drag's previews take the palette's effective scale: their
// route pieces get the inverse scale, so they keep their true length, and every part after the
// first route piece is chained end to end along X.
void PrepareNestedRoutePieces(const CKikiDlg& palette, dragdata& data);

}  // namespace tarvo::equipment
