// The flexible-duct engine reads its fitting blocks with the duct engine's reader.
#include "tarvo/flexduct/kduct/kduct_connect_geometry.h"

#include "tarvo/duct/fitting/fitting_connect_geometry.h"

// Hands the read to the duct engine's reader and returns its result unchanged, so the angles, the
// line flag, the points and the return code are that reader's, and a change there reaches flexible
// ducts too.
int KDuctCore_ReadFittingConnectGeometry(host::ObjectId reference, double& angle1, double& angle2,
                                         double& angle3, double& angle4, int& otherLines,
                                         host::Point3d& point1, host::Point3d& point2,
                                         host::Point3d& point3, int unused)
{
    return DuctCore_ReadFittingConnectGeometry(reference, angle1, angle2, angle3, angle4,
                                               otherLines, point1, point2, point3, unused);
}
