// The add-in interface's duct routes: a straight duct piece between two points, a fitting's block
// made again from another fitting's parameters, the length between connection points of a
// generated elbow or reducer, and the round elbow program part drawn into a block. Firewalls over
// tarvo/addin/duct_route_create.h.
#pragma once

#include "host/base/text.h"
#include "host/db/fwd.h"
#include "host/db/ids.h"
#include "host/geom/point_vector.h"

namespace host {
class BlockRecord;
class BlockReference;
}  // namespace host

extern "C" {
// A straight duct piece from start to end: vertical (a stand symbol at start, turned by
// rotationDeg) when the heights differ over a plan distance of 0.001 or less, else the plan piece
// at height 0 in drawingMode, with KX_LINK, KX_ATTR and KX_DUCTPARA; the system code and material
// kind are decimal texts, width, height and diameter number texts (null reads as empty); unused is
// not read. The new id into id (when given) for a vertical piece or one whose connection points
// lie 0.001 or more apart; id untouched otherwise. Always 0. The duct engine's current sizes and
// parameters are as they were afterwards.
[[gnu::visibility("default")]] int KXAddinMakeDuctAtt(const wchar_t* systemCode, int rectangular,
                                                      int drawingMode, host::Point3d start,
                                                      host::Point3d end, double rotationDeg,
                                                      const wchar_t* width, const wchar_t* height,
                                                      const wchar_t* diameter, const void* unused,
                                                      const wchar_t* material,
                                                      host::ObjectId* id) noexcept;
// A new reference at point (in no database: the caller adds it, with KXAddinAddEntity, or
// deletes it) to the block "<code>_<n1>x<n2>..." of the fitting's KX_DUCTPARA list, made from a
// copy of the fitting's block on first use. *reference is null first. 0 made; 1 without the
// record, for a stand duct or route joint, or when the shape cannot be generated; -1 when the
// block table cannot be opened or reference is null.
[[gnu::visibility("default")]] int KXAddinMakeDuct(host::BlockReference** reference,
                                                   host::Point3d point,
                                                   host::ObjectId fitting) noexcept;
// The distance from the first connection point of the generated "LJD120" or "LJD110" to
// connection point index + 1, rounded to three decimals; a3 to a13 are the caller's numbers (a7
// is not read). 0 when the generator fails or has no such point; -1 for any other code.
[[gnu::visibility("default")]] double KXAddinGetConnectPointFromOriginLength(
    const wchar_t* code, int index, double a3, double a4, double a5, double a6, double a7,
    double a8, double a9, double a10, double a11, double a12, double a13) noexcept;
// The round elbow ("LJD420") drawn by the program-part builder for the view into the definition
// (open for write), its members erased first; flag not 0 draws double-line. The builder's status;
// -1 for a null record or parameter list.
[[gnu::visibility("default")]] int KXAddinMakeProgamPartsBtr(host::BlockRecord* record,
                                                             host::StringList* parameters,
                                                             int count, int view,
                                                             int flag) noexcept;
// The same into the block of a placed reference; -1 when it is no block reference.
[[gnu::visibility("default")]] int KXAddinMakeProgamPartsEntity(host::ObjectId reference,
                                                                host::StringList* parameters,
                                                                int count, int view,
                                                                int flag) noexcept;
}
