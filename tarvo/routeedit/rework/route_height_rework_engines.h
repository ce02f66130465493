// Where the height rework commands find the height engines of pipes, ducts and flexible ducts:
// each is registered while the plug-in loads (and again with every reset of its process state).
// An empty slot answers "not changed" and changes nothing. Main thread only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <vector>

namespace tarvo::routeedit {

struct RouteHeightEngines {
    // The picked run of pipe parts to newHeight (main and sub changed in place).
    void (*pipeChange)(double newHeight, host::ObjectIdList picked,
                       std::vector<host::Point3d> points, host::ObjectIdList* main,
                       host::ObjectIdList* sub) = nullptr;
    // The same with 45-degree rises; freeAngle lets the rises take any angle.
    void (*pipeChange45)(double newHeight, host::ObjectIdList picked,
                         std::vector<host::Point3d> points, host::ObjectIdList* main,
                         host::ObjectIdList* sub, int freeAngle) = nullptr;
    // Duct runs (mode 0 the run, else the picked piece alone), the 45-degree form for round
    // ducts, and flexible ducts; 0 done.
    int (*ductChange)(int mode, double newHeight, host::ObjectIdList picked,
                      std::vector<host::Point3d> points, host::ObjectIdList& main,
                      host::ObjectIdList& sub) = nullptr;
    int (*ductChange45)(int mode, double newHeight, host::ObjectIdList picked,
                        std::vector<host::Point3d> points, host::ObjectIdList& main,
                        host::ObjectIdList& sub) = nullptr;
    int (*flexChange)(int mode, double newHeight, host::ObjectIdList picked,
                      std::vector<host::Point3d> points, host::ObjectIdList& main,
                      host::ObjectIdList& sub) = nullptr;
};

RouteHeightEngines& HeightEngines();
// Empties every slot, then fills those whose engines the plug-in holds.
void ResetRouteHeightEngines();
void InstallRouteHeightEngines();

}  // namespace tarvo::routeedit
