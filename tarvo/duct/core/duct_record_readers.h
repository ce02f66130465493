// Record readers of the duct route core: a duct's shape, a fitting's size items, its whole
// KX_DUCTPARA list and its plane block in the linked drawing. Main thread only.
#pragma once

#include "host/base/text.h"
#include "host/db/ids.h"
#include "host/geom/fwd.h"

namespace host {
class Document;
}

// 1 when the part's shape attribute S016 (S041 when S016 is empty) is not "KAKU", the empty one
// and a part without records included; 0 for "KAKU" (rectangular).
int DuctCore_IsRoundShape(host::ObjectId id);

// Where DuctCore_GetFittingSizes puts each size item; null outputs are skipped. Per connection
// end: width, height, then (ends 2 to 4) the offsets Z and S, then the diameter.
struct DuctFittingSizes {
    double* w1 = nullptr;
    double* h1 = nullptr;
    double* d1 = nullptr;
    double* w2 = nullptr;
    double* h2 = nullptr;
    double* z2 = nullptr;
    double* s2 = nullptr;
    double* d2 = nullptr;
    double* w3 = nullptr;
    double* h3 = nullptr;
    double* z3 = nullptr;
    double* s3 = nullptr;
    double* d3 = nullptr;
    double* w4 = nullptr;
    double* h4 = nullptr;
    double* z4 = nullptr;
    double* s4 = nullptr;
    double* d4 = nullptr;
};

// Reads the items "W1:" .. "D4:" of the part's KX_DUCTPARA list into the given outputs. Keys
// match case-sensitively at the start of an item and every item is read, so a later duplicate
// wins; an absent item leaves its output as it was (callers preset their defaults).
void DuctCore_GetFittingSizes(host::ObjectId id, const DuctFittingSizes& sizes);

// The object's whole KX_DUCTPARA list into list (emptied first), read with the linked document
// of the current one (its plan, or a plan's first section) locked. The extended-data reader's
// result: 0 read, 1 the object has no list, -1 it cannot be opened; -1 also without a linked
// document.
int DuctCore_GetDuctParaList(host::ObjectId id, host::StringList& list);

// The plane block of the entity (what its KX_PLANE link names) in the plane document: the
// current document when it is a plan with sections, the plan of a current section drawing. That
// document is locked for the call. planeId is nulled first; -1 without a plane document, else 0
// (planeId stays null when the link does not resolve).
int DuctCore_GetPlaneId(host::ObjectId id, host::ObjectId& planeId);

// The object that the entity's KX_PLANE link names in document (KxceComn_GetPlaneLink: point,
// the linked object's insertion point or a route piece's free end, nearest reference when both
// ends are free), into linked. In mode 1 the point of a rectangular linked route piece is
// lowered by half its height (S122). flag is not read. 0 linked; -1 without a link (outputs
// unchanged).
int DuctCore_GetPlaneLinkPoint(host::ObjectId id, host::Document& document, host::Point3d* point,
                               host::ObjectId* linked, const host::Point3d* reference, int mode,
                               int flag);
