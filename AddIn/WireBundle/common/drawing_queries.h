// Small questions the multiple-wiring commands and windows ask of the drawing: whether a piece is
// a junction symbol, highlighting a run of pieces, the project name on the drawing frame, the
// path of KxConfig.ini.
#pragma once

#include "AddIn/WireBundle/common/build_kind.h"

#include "host/db/ids.h"

#include <string>

namespace wirebundle {

// A part of the junction class (3, customer build) whose block holds at least one hatch; false
// when anything cannot be opened.
bool IsJunctionSymbol(BuildKind build, host::ObjectId piece);
// Highlights (on) or unhighlights each piece that can be opened.
void HighlightPieces(const host::ObjectIdList& pieces, bool on);
// Field 0 of the KX_PROJECT data of the first "KX_WAKU" frame in model space; empty when none.
std::wstring GetProjectNameFromFrame();
// The system folder's KxConfig.ini named by the main settings file; empty without a folder.
std::wstring GetConfigIniPath(const std::wstring& mainSettingsFile);

}  // namespace wirebundle
