// The records and line properties a new flexible-duct part gets in rework: its KX_LINK and the
// KX_ATTR of its part's attribute table, and the properties of the entity and its block's
// members. The bodies are the duct rework's (fitting records and part properties), without the
// bus duct, which this engine does not have. Main thread only.
#pragma once

#include "host/base/text.h"
#include "host/db/fwd.h"
#include "host/db/ids.h"

#include <string>

// Writes links (when given) as the part's KX_LINK, then the first list of the attribute table of
// partFile in its fitting folder below the standard parts as its KX_ATTR, with S501, S401, SSP1
// and S303 replaced when given (items the table lacks stay missing) and SVNO set when given. The
// folder: 角ダクト継手 for a rectangular part; for the elbow-like symbol codes 3, 6-9, 17 and 18
// フレキシブルダクト継手 (flexibleKind 1) or 消音フレキシブルダクト継手 (2); else 丸ダクト継手.
// No KX_ATTR when the table gives no list or partFile would leave its folder.
void KDuctCore_WriteLinkAndAttr(host::ObjectId part, int rectangular, int flexibleKind,
                                const std::wstring& partFile, const wchar_t* s501,
                                const wchar_t* s401, const wchar_t* ssp1, const wchar_t* s303,
                                const host::StringList* links, const wchar_t* svno);

// The block's members get layer, linetype and lineweight (secondLinetype and secondLineweight
// with useSecond set) with the colour; then the entity its colour (unless -1), layer and linetype
// (unless empty) and always lineweight. The entity is a new one not yet in a drawing: 0; -1 for a
// null entity or one in a drawing (nothing changed).
int KDuctCore_SetEntityProps(host::Entity* entity, const std::wstring& layer,
                             const std::wstring& linetype, int lineweight, int colour,
                             const std::wstring& secondLinetype, int secondLineweight,
                             int useSecond);
