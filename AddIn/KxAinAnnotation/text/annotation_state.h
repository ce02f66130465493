// The annotation state the placement, the entry, move and delete commands and AinAnnoMake share:
// the route being annotated, its geometry and the text's placement, overwritten part by part by
// each call. Main thread only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

namespace kxannotation {

// Justification codes handed to KXAddinCreateText.
inline constexpr int kTopCentre = 2;
inline constexpr int kMiddleCentre = 5;
inline constexpr int kBaselineCentre = 8;

inline constexpr wchar_t kAnnotationLayer[] = L"_KX_経路注記";

struct AnnotationState {
    int mode = 1;  // 1 new entry, 2 moving a text inside a route block, 3 moving a free text
    host::ObjectId route;
    host::ObjectId text;
    int routeKind = 0;  // 1 pipe, 2 duct
    int doubleLine = 0;
    int rectangular = 0;
    host::Point3d start;
    host::Point3d end;
    double direction = 0.0;  // degrees, start to end; folded by the placement
    double offset = 0.0;     // from the route centre line to the text's anchor
    int justification = kBaselineCentre;
    double drawingScale = 1.0;
    int noFiller = 0;  // a pipe whose $P02 is "4": an empty separator adds nothing
};

AnnotationState& State();

}  // namespace kxannotation
