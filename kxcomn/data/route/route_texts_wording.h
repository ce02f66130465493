// The wording of an annotation text copied onto a route line: size, use and height texts are
// recomputed from the attributes of the line they now belong to.
#pragma once

#include "host/db/ids.h"

#include <string>

namespace kxcomn::route {

// The attributes an annotation's wording is made from, as texts of the part's KX_ATTR record.
struct AnnotationAttributes {
    std::wstring diameter;       // S120
    std::wstring width;          // S121
    std::wstring height;         // S122
    std::wstring use;            // S303
    std::wstring startHeight;    // S401
    std::wstring level;          // SELV
    std::wstring levelBase;      // $TCB: "BOP" bottom, "TOP" top, else the centre
    std::wstring baseOffset;     // $P04: taken off the height when $TCB is set
    std::wstring wantedBase;     // $ANO: 1 centre, 2 bottom, 3 top, 0 none
    std::wstring outsideHeight;  // $P40
};

AnnotationAttributes AnnotationAttributesOf(host::ObjectId part);

// The new string of a text on the layer (annotation layers compared ignoring case; any other
// layer keeps the old string). Mode 99 takes the level for every height text.
std::wstring AnnotationWording(std::wstring_view layer, std::wstring_view oldText,
                               const AnnotationAttributes& attributes, int mode);

}  // namespace kxcomn::route
