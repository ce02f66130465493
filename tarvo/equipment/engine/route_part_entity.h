// The insertion entity of a pipe-type route part: a combination resolved against the pipe route
// it goes into, a part put in line into a located pipe route with its flanges, a placement set,
// a parametric part, or the part with the accompanying flange drawn on both of its ends
// (KX_FLANGE). Main thread only.
#pragma once

#include "host/base/text.h"
#include "host/db/ids.h"

#include <memory>
#include <optional>
#include <string>

namespace host {
class Entity;
}

class CKikiDlg;

namespace tarvo::equipment {

inline constexpr const wchar_t* kFlangeRecordApp = L"KX_FLANGE";
// A combination without a route to go into, or one that does not resolve.
inline constexpr int kCombinationNotPlaced = 157;

// 0 and the entity; 157 for a combination that cannot be placed; -1 when an assembly gave no
// reference; otherwise the drawing converter's code. out is null on failure.
int KikiDlg_MakeRoutePartEntity(CKikiDlg& palette, std::unique_ptr<host::Entity>& out);

// The part put in line into the pipe route piece with the flanges its connection (the given
// text, else its table's) takes there, as one placement set named "RBRD". True when it was made.
bool KikiDlg_PlaceInPipeRoute(CKikiDlg& palette, std::unique_ptr<host::Entity>& out,
                              host::ObjectId routePiece, const std::wstring* connection,
                              double extraAngle);

// The accompanying flange's drawing for the part's drawing: below the route-part index folder,
// the flange table's SSNM and the flange view suffix; in double-line drawing its SDNM with the
// model's first size twice. nullopt when the table has no usable name (one leading out of the
// folder is refused).
std::optional<std::wstring> FlangeDrawingFor(const CKikiDlg& palette, const std::wstring& partFile,
                                             const host::StringList& flangeAttributes);

// The route pick's filter: true (refused) for what is not a pipe route piece, or a sloped one.
bool IsNonPlainPipeRoute(host::ObjectId object);

// Resolves the pieces of a combination against a pipe route piece into the part tables to use;
// false when it does not resolve. The pipe services' resolver is registered at load.
using CombinationResolver = bool (*)(const host::StringList& pieces, host::ObjectId routePiece,
                                     host::StringList& tables);
void SetCombinationResolver(CombinationResolver resolver);

// Registers KikiDlg_MakeRoutePartEntity as the palette's route-part maker and the pipe services'
// combination resolver; called when the plug-in loads.
void InstallRoutePartMaker();

}  // namespace tarvo::equipment
