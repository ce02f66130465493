// The entity builders of the placement types: each returns 0 and the entity to drag (outside the
// drawing, the caller's), non-zero on failure.
#pragma once

#include <memory>
#include <string>

namespace host {
class Entity;
}

class CKikiDlg;

// The insertion entity of the palette's part for the mode (KikiDlg_MakePartEntity).
int BuildLibraryPart(CKikiDlg& palette, std::unique_ptr<host::Entity>& out, int mode);
// The preview of a copy (mode 0) or batch move (mode 2): a copy of the source part's block.
int BuildFromExistingPart(CKikiDlg& palette, std::unique_ptr<host::Entity>& out, int mode);
// The riser of the duct palette the placement palette was opened from (placement type 2) and of
// the flexible-duct palette (type 10): the owner's route settings taken into the palette, then
// the riser symbol drawn for that route and its size; -1 and no entity when no symbol could be
// drawn (an owner shape that is neither rectangular nor round duct).
int BuildRouteRiserPart(CKikiDlg& palette, std::unique_ptr<host::Entity>& out);
int BuildFlexibleRiserPart(CKikiDlg& palette, std::unique_ptr<host::Entity>& out);
// The parametric part in hand (the variable part's values, its view) drawn into a new block named
// from prefix: the preview of the variable-part palette (kind 5) and of a part shown in a
// riser's view. -1 until the plug-in's load registers the builder.
int BuildPartBlockForView(CKikiDlg& palette, std::unique_ptr<host::Entity>& out,
                          const wchar_t* prefix);
using ParamBlockBuilder = int (*)(CKikiDlg& palette, std::unique_ptr<host::Entity>& out,
                                  const std::wstring& prefix);
void SetParamBlockBuilder(ParamBlockBuilder builder);
// The insertion entity of a pipe-type route part (combinations, in-line parts with flanges,
// placement sets, flanged parts); registered by the placement engine at load. Without it the
// part's drawing is converted as it is.
using RoutePartMaker = int (*)(CKikiDlg& palette, std::unique_ptr<host::Entity>& out);
void SetRoutePartMaker(RoutePartMaker maker);
// The cross-section of the cable-rack palette's straight rack, a reference the caller owns; null
// without that palette or when it cannot be made.
host::Entity* MakeRackSectionInsert(CKikiDlg& palette);
