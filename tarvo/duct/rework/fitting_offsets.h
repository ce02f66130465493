// The writers of the vertical offsets between a duct fitting's legs ("Z2:", "Z3:", "Z4:" of its
// KX_DUCTPARA list) after a leg took a new size or level: elbows and hoppers, tees, and the
// RBTH junction. Each changes the list in memory and stores it as the fitting's record when it
// wrote an item. Main thread only.
#pragma once

#include "host/base/text.h"
#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <vector>

// Elbows and hoppers: at every connection point of the fitting farther than 0.5 from point, the
// first straight piece of search gives its centre; "Z2:" := reference - centre (mode 1) or
// centre - reference (mode 0), reversed for view number 2.
void DuctCore_SetFittingOffsetZ2(const std::vector<host::Point3d>& points,
                                 const host::Point3d& point, const host::Point3d& origin,
                                 const host::ObjectIdList& search, host::ObjectId fitting,
                                 double referenceCentre, host::StringList& para, int mode);
// The same writer under the name the elbow regeneration calls.
void DuctCore_SetFittingOffsetZ2B(const std::vector<host::Point3d>& points,
                                  const host::Point3d& point, const host::Point3d& origin,
                                  const host::ObjectIdList& search, host::ObjectId fitting,
                                  double referenceCentre, host::StringList& para, int mode);

// Tees: the reference is the centre of the piece on the inlet (the first connection point whose
// direction from origin is inletAngle and that has a piece in listA, else listB; type 0 measures
// it at fittingLevel) or, without one, the tee's own centre (S401 + "H1:" / 2). Every other leg
// with a piece gets its centre minus the reference ("Z3:" along outletAngle, "Z2:" otherwise),
// reversed unless the view number is 1; a piece of listA counts at fittingLevel.
void DuctCore_SetFittingOffsetsZ2Z3(const std::vector<host::Point3d>& points,
                                    const host::Point3d& origin, host::ObjectId fitting,
                                    host::StringList& para, int type, int viewNumber,
                                    const host::ObjectIdList& listA,
                                    const host::ObjectIdList& listB, double fittingLevel,
                                    double outletAngle, double inletAngle);

// RBTH junctions: "Z2:" := reference - the junction's centre (mode 1) or the reverse (mode 0),
// reversed for view number 2; the RVM variant writes "Z4:" the same.
void DuctCore_SetFittingOffsetZ2Z4(host::ObjectId fitting, double referenceCentre,
                                   host::StringList& para, int mode);
