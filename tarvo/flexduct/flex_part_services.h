// Small services of the flexible-duct route engine around the parts it makes: one attribute
// value read and set, an attribute default from the table a piece preview names, and the
// erasure or re-linking of a part's counterpart in the linked plan or section drawing. Main
// thread only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <string>
#include <vector>

struct dragdata;
namespace host {
class Line;
}

// value := the second "|" field of the first KX_ATTR element that begins with attrId (exact
// case), the whole element when it has no "|". Left as passed without a record or an element.
void KDuctCore_GetAttrValue(host::ObjectId id, const std::wstring& attrId, std::wstring& value);

// Replaces the value of the KX_ATTR element that begins with attrId (nothing is appended when
// there is none) and writes the record back in every case.
void KDuctCore_SetAttrValue(host::ObjectId id, const std::wstring& attrId,
                            const std::wstring& value);

// With the linked drawing locked and current: the object's counterpart there, the route pieces
// (part kind 1) joined to it in its route group and then the counterpart itself are erased, and
// the linked drawing's display updated. The calling document is current again and the linked
// one unlocked afterwards. Nothing without a linked drawing or a counterpart.
void KDuctCore_EraseLinkedCounterpart(host::ObjectId id);

// value := the value of attrId in the first list of the attribute table named by the first
// straight-piece preview after startIndex (a line entity, or a block whose part name begins
// "RT"; the table path is its text after the tag, without a size behind a ".csv" name). Empty
// when no such preview follows, the table gives no list or the item has no value field.
std::wstring& KDuctCore_GetPreviewTableAttr(std::wstring& value, const dragdata* drag,
                                            int startIndex, const std::wstring& attrId);

// With the linked drawing locked and current: the object's counterpart there gets KX_PLANE
// (object's handle, then the direction code of the flexible-duct palette's list 265). Once the
// calling document is current again and the linked one unlocked, the object gets KX_PLANE (the
// counterpart's handle). Nothing without a linked drawing or a counterpart.
void KDuctCore_RelinkPlane(host::ObjectId id);

// A route-piece maker of the KDuctLineMaker form that keeps the old piece: it is redrawn in place
// along line as a route-mark piece (KDuctCore_ReplaceRouteMarkBlock, length its length), and a
// block whose name begins "RT" is renamed to a free "RTM" name (four digits). The id in replaced,
// when given and not null, is erased and cleared. Always 1, so the route rules keep the old piece.
int KDuctCore_RemakeRouteMarkPiece(host::ObjectId oldPiece, host::Line* line, host::Point3d a,
                                   host::Point3d b, host::ObjectId* replaced, double* length);

// Sets the part's size item (S121 for a "KAKU" part, else S120) and its level S401 to the texts
// given (null keeps the current value) and writes them back. With four or more points its route
// mark is redrawn along the first two, the third and fourth as its length ends.
void KDuctCore_SetPartSizeLevel(host::ObjectId part, const wchar_t* size, const wchar_t* level,
                                const std::vector<host::Point3d>& points);
