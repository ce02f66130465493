// The flexible-duct route core's reads at a route start: a symbol's arms and free point, the
// palette filled from a symbol, the size list reloaded from the palette's size table, and the
// partner of a part in the linked document. Main thread only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <vector>

class CKDuctView;
struct dragdata;
namespace host {
class Document;
}

// The first letter of the second item of the part's KX_PLANE record; 'A' when it has none.
wchar_t KDuctCore_PlaneLetterOf(host::ObjectId id);
// The document linked to the current one (a plan's first section, a section's plan); null when
// there is none.
host::Document* KDuctCore_LinkedDocumentOfCurrent();

// The symbol's connection points (world points) as its arms, whether a route member joins it
// (fewer free connection points than connection points), and its free connection point nearest
// point (the nearest connection point when none is free). 0; -1 with arms empty, joined false
// and freePoint = point when the symbol has no connection points.
int KDuctCore_GetSymbolArms(host::ObjectId id, const host::Point3d& point,
                            std::vector<host::Point3d>& arms, bool& joined,
                            host::Point3d& freePoint);

// The palette's sizes and FL from the symbol, as from a route part (KDuctCore_FillPaletteFromPart).
void KDuctCore_FillPaletteFromSymbol(host::ObjectId id, CKDuctView& palette,
                                     const host::Point3d& point);

// The palette from the duct port record of the equipment's connection nearest the drag point
// ("SPP<n>" of KX_ATTR for its number, else "SPPX": "D," then 7 fields division, kind, type,
// material, size, offset, code, or 6 without type and material): the type (list 11031) and the
// material (list 11033) chosen where the lists hold them, and a whole-number size as the D text.
// Fields empty or beginning "-" leave the palette's value. 0; -1 with the palette untouched
// without a record of that form.
int KDuctCore_FillPaletteFromEquipment(host::ObjectId id, CKDuctView& palette,
                                       const dragdata& drag);

// After an equipment start: the material list (11033) refilled with the folders below
// "<parts><route folder>\<category>\<use folder>[\<type>]" that hold their size table
// "<name>\<name>.csv", keeping the chosen material when it is among them (else the first). The
// type list (11031) holds the palette's own fixed entries and is kept. 0; -1 with both lists as
// they were when no such folder is found or a choice would lead out of the library.
int KDuctCore_ReloadPaletteLists(CKDuctView& palette);

// Refills the D list (11026) from the first column of the palette's size table
// (KDuctCore_BuildSizeTablePath; rows beginning "#" are headers), keeping the D text selected
// when the new list holds it, else selecting nothing. flags is not read. 0; -1 with the list as it
// was when the table is missing or holds no size.
int KDuctCore_ReloadPaletteSizeLists(CKDuctView& palette, int flags);

// The part's partner in the document linked to the current one (its KX_PLANE link, read with
// that document locked): -1 without a linked document, else 0 (partner null when there is none).
int KDuctCore_GetPartner(host::ObjectId id, host::ObjectId& partner);

// In the document linked to the current one, the part's connection point whose x is nearest the
// coordinate of point that the part's direction letter (second item of its KX_PLANE, "A" when
// missing) selects: x for "A", y for "B", -x for "C", -y for "D". The origin without a linked
// document or connection points.
host::Point3d KDuctCore_PreparePartnerConnection(host::ObjectId id, const host::Point3d& point);
