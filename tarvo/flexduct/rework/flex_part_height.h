// The single-part height change of a flexible-duct route: the first picked part alone takes the
// new height; the fittings joined to it keep their place, take the new height where they lie in
// line with it, and get their vertical offsets ("Z2:", "Z3:" of KX_DUCTPARA) from the centre
// levels of the pieces around them; the pieces ending at them are re-fitted. Main thread only,
// inside the caller's command.
#pragma once

#include "host/base/text.h"
#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <string>
#include <vector>

// 1 with nothing changed when picked is empty; else the first picked part's S401 becomes
// newHeight ("%.*g", 15 digits), the fittings around it are adapted, and it and every part of
// both lists are queued for the 3D view. points is not read. 0.
int KDuctCore_ChangePartHeight(double newHeight, host::ObjectIdList picked,
                               std::vector<host::Point3d> points, host::ObjectIdList& routeList,
                               host::ObjectIdList& otherList);

// For each connection point of the changed part, the first fitting ("RB") of the route list met
// there is adapted to the height and the pieces at its connection points re-fitted to it.
void KDuctCore_AdaptNeighbourFittings(host::ObjectId part, const host::ObjectIdList& routeList,
                                      const host::ObjectIdList& otherList,
                                      const std::wstring& oldHeight,
                                      const std::wstring& newHeight, double width,
                                      double sectionHeight);

// For every connection point of the fitting the straight pieces of the route list met there,
// or those of the other list when there are none, appended to out unless already in it.
void KDuctCore_CollectFittingPieces(host::ObjectId fitting, const host::ObjectIdList& routeList,
                                    const host::ObjectIdList& otherList, host::ObjectIdList& out);

// The fitting met at joint by the changed part, by its symbol code: a corner (3), an LJD140 tee
// (4), an LJD110 reducer symbol (14, 19, 20) or an LJD141 tee (21) takes the new height where it
// lies in line and has its offsets written; other fittings are left alone.
void KDuctCore_AdaptFittingToHeight(host::ObjectId part, host::ObjectId fitting,
                                    const host::Point3d& joint, host::ObjectIdList routeList,
                                    host::ObjectIdList otherList, const std::wstring& oldHeight,
                                    const std::wstring& newHeight, double width,
                                    double sectionHeight);

// For each connection point farther than 0.5 from joint with a piece of pieces met there: "Z2:"
// := (piece centre level) - centre (mode 0) or centre - (piece centre level) (mode 1), cut to a
// whole number, negated when "VsNo:" is 2; items written back each time. Missing items are not
// added.
void KDuctCore_SetFittingZOffset(int mode, const std::vector<host::Point3d>& points,
                                 const host::Point3d& joint, host::ObjectIdList pieces,
                                 host::ObjectId fitting, double centre, host::StringList& items);

// The tee's offsets against a reference level: the centre level of the first piece in the back
// direction (its own S401 for types 1 and 2, newHeight for type 0), or the tee's own S401 when
// no piece lies there. Every other point with a piece: S122 / 2 + (newHeight for a route-list
// piece, else its S401) - reference, negated unless vsNo is 1, into "Z3:" along angle, else
// "Z2:".
void KDuctCore_SetTeeZOffsets(int type, int vsNo, const std::vector<host::Point3d>& points,
                              const host::Point3d& origin, host::ObjectIdList routeList,
                              host::ObjectIdList otherList, host::ObjectId fitting,
                              double newHeight, host::StringList& items, double angle,
                              double backAngle);

// "Z2:" := centre - (H1 / 2 + S401) with flag set, the opposite otherwise, cut, negated when
// "VsNo:" is 2.
void KDuctCore_SetOffsetFromH1(int flag, host::ObjectId fitting, double centre,
                               host::StringList& items);
