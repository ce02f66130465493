// Where the route size change finds the size engines of pipes, rectangular and round ducts and
// flexible ducts: each is registered while the plug-in loads (and again with every reset of its
// process state). An empty slot answers "not changed" and changes nothing. Main thread only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <string>
#include <vector>

namespace tarvo::routeedit {

struct RouteSizeEngines {
    // The pipe run to the size text (main the run, sub the neighbours keeping their size).
    void (*pipeChange)(const std::wstring& sizeText, host::ObjectIdList picked,
                       std::vector<host::Point3d> points, host::ObjectIdList& main,
                       host::ObjectIdList& sub, int runFlag) = nullptr;
    // Rectangular ducts to width x height; perPart 1 when called once per piece. 0 done.
    int (*rectChange)(double width, double height, host::ObjectIdList picked,
                      std::vector<host::Point3d> points, host::ObjectIdList& main,
                      const host::ObjectIdList& sub, int perPart) = nullptr;
    // Round ducts to the diameter; skip non-zero changes nothing. 0 done.
    int (*roundChange)(int skip, double diameter, host::ObjectIdList picked,
                       std::vector<host::Point3d> points, host::ObjectIdList& main,
                       const host::ObjectIdList& sub, int runFlag) = nullptr;
    // Flexible ducts to the diameter; skip non-zero changes nothing. 0 done.
    int (*flexChange)(int skip, double diameter, host::ObjectIdList picked,
                      std::vector<host::Point3d> points, host::ObjectIdList& main,
                      host::ObjectIdList& sub, int runFlag) = nullptr;
};

RouteSizeEngines& SizeEngines();
// Empties every slot, then fills those whose engines the plug-in holds.
void ResetRouteSizeEngines();
void InstallRouteSizeEngines();

}  // namespace tarvo::routeedit
