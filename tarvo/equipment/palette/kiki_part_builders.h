// The entity builders of the placement types: each returns 0 and the entity to drag (outside the
// drawing, the caller's), non-zero on failure.
#pragma once

#include <memory>

namespace host {
class Entity;
}

class CKikiDlg;

// The library part of the palette's current part for the mode: a block made from its drawing
// (DXF, else its figure file) under the prefix "KK" and a reference to it at the origin.
int BuildLibraryPart(CKikiDlg& palette, std::unique_ptr<host::Entity>& out, int mode);
// The insertion entity of the palette's part for the palette kind: equipment (kind 0) as the
// library part; a duct riser (kind 2 with a riser drag type: 10 the flexible riser) by its riser
// builder; any other kind the part drawing under the palette's block-name prefix. 0 and the
// entity; non-zero and none.
int MakePartEntity(CKikiDlg& palette, std::unique_ptr<host::Entity>& out, int kind);
// The builders the placement engine brings ("Placing a part: the placement engine at an accepted
// point, the records of a placed part..."): until then they answer failure.
int BuildFromExistingPart(CKikiDlg& palette, std::unique_ptr<host::Entity>& out, int mode);
int BuildRouteRiserPart(CKikiDlg& palette, std::unique_ptr<host::Entity>& out);
int BuildDuctVariablePart(CKikiDlg& palette, std::unique_ptr<host::Entity>& out);
int BuildFlexibleRiserPart(CKikiDlg& palette, std::unique_ptr<host::Entity>& out);
int BuildPartBlockForView(CKikiDlg& palette, std::unique_ptr<host::Entity>& out,
                          const wchar_t* prefix);
// The rack palette's section ("The cable-rack palette and its commands: ..."): null until then.
host::Entity* MakeRackSectionInsert(CKikiDlg& palette);
