// The marks of the point step in the working drawing: the origin point on "6", the connection
// points on "11" (recreated in position order whenever one is added), and the number texts on
// "_KX_ConnectNo" shown while the user checks the numbering.
#pragma once

#include "AddIn/KXUserParts/wizard/wizard_state.h"

#include <string>

namespace kxup {

inline constexpr wchar_t kNumberLayer[] = L"_KX_ConnectNo";

// Refills the wizard's entity list from model space and the connection ids and positions from
// the points on "11" in it; the number of connection points.
int RescanConnectionPoints(UserPartsWizardState& state);
// A point on the layer, ByLayer, added to model space and to the entity list; its id.
host::ObjectId PlaceOriginPoint(UserPartsWizardState& state, const std::wstring& layer,
                                const host::Point3d& position);
// For layer "6" only: erases every listed point or circle on it, from the end of the list.
void EraseOriginMarks(UserPartsWizardState& state, const std::wstring& layer);
// Erases the listed points, appends the new position and makes one point per position on the
// layer, ids in the same order; the last one's id.
host::ObjectId RedrawConnectionPoints(const std::wstring& layer, const host::Point3d& position,
                                      host::ObjectIdList& ids,
                                      std::vector<host::Point3d>& positions);
// Texts "1", "2", ... at the positions of the points found at entry (height 200).
void DrawConnectionNumbers(const UserPartsWizardState& state);
// Erases every single-line text on "_KX_ConnectNo" in model space.
void EraseConnectionNumbers();

}  // namespace kxup
