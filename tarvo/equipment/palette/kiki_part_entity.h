// The insertion entity of the chosen part: one block reference at the origin, scale 1, not in
// the drawing, whose block holds the part's geometry, its connection points and, for riser
// symbols, its snap points. Made anew whenever the palette needs a fresh preview or copy.
#pragma once

#include "host/base/text.h"

#include <memory>
#include <string>

namespace host {
class BlockReference;
class Entity;
}  // namespace host

class CKikiDlg;

// The part drawing of an equipment table: SSNM and SDNM name the single- and double-line
// drawings of the part in its folder with its view suffix. Both named: SSNM unless the palette
// draws double lines and the names differ; one named: that name for its own line mode, else the
// chosen drawing; none: the chosen drawing.
std::wstring ChooseTableDrawing(const host::StringList& fields, const std::wstring& chosen,
                                const std::wstring& folder, const std::wstring& viewSuffix,
                                int doubleLine);

// Whether the STAND_SNAP setting turns riser snap points on (it begins with "ON", any case).
bool StandSnapOn(const std::wstring& setting);

// Appends a point on "_KX_SNAP" at the quadrants of the largest circle on layer in the block of
// the reference; the number appended (0 without a circle of a positive radius).
int AddStandSnapPoints(const host::BlockReference& reference, const std::wstring& layer);

// The insertion entity of the palette's part for the palette kind. 0 and the entity; otherwise
// the maker's code (-1 or the converter's code) and no entity, nothing left in the drawing.
int KikiDlg_MakePartEntity(CKikiDlg& palette, std::unique_ptr<host::Entity>& out, int kind);
// The duct riser symbol of the owner duct palette's shape and size; 0 always (out may be null).
int KikiDlg_MakeDuctStandSymbol(CKikiDlg& palette, std::unique_ptr<host::Entity>& out);
// The flexible-duct riser symbol; 0 always (out may be null).
int KikiDlg_MakeDuctStandSymbolFlex(CKikiDlg& palette, std::unique_ptr<host::Entity>& out);
// The entity of the palette's kind as the drag update and the drag's start build it: kind 2
// by its drag type (0 the part drawing, 10 the flexible riser, else the duct riser); kind 6 the
// duct fitting part drawn from its code.
int MakeKindEntity(CKikiDlg& palette, std::unique_ptr<host::Entity>& out);
