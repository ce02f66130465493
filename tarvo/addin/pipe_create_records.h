// The records an add-in's pipe pieces and pipe parts are given: the route piece's KX_LINK and
// KX_ATTR items, the part's completing KX_ATTR items and the element name of its block, and the
// check that keeps the caller's table, part and material names inside the parts library. Text
// only: nothing here reads the drawing.
#pragma once

#include "host/base/text.h"

#include <optional>
#include <string>
#include <string_view>

namespace tarvo::addin {

// The path of a table the caller names: one that begins with folder (ignoring case, where one of
// its folders ends) as it is, another without a drive or root taken below folder. Every name
// after folder must be one IsSafePathComponent passes, none empty. nullopt for an empty folder,
// another rooted path, or a path that would leave the folder.
std::optional<std::wstring> PathInsideFolder(std::wstring_view folder, std::wstring_view path);

// What the KX_LINK element of a route piece is built from.
struct RouteLinkParts {
    std::wstring productKey;        // "1|<grandparent folder>|<parent folder>|<product>|"
    host::StringList productFields;  // the product table's fields after its two title lines
    std::wstring material;
    int lineWidth = 0;  // the route line width
    bool doubleLine = false;
};
// "<key><material>|<field 3>|<field 2>|CONTINUOUS|<line width>|<1 or 0>|" (fields counted from
// 1; a missing field is empty).
std::wstring RouteLinkElement(const RouteLinkParts& parts);

// What the KX_ATTR items of a route piece are set from.
struct RouteAttributeValues {
    std::wstring height;
    std::wstring size;
    std::wstring material;
    std::wstring lineWeight;  // the drawing's current line weight
    std::wstring linetype;    // the drawing's current linetype
    double startHeight = 0.0;
    double endHeight = 0.0;
    double length3d = 0.0;  // between start and end
    bool vertical = false;
    std::wstring tableName;  // the route attribute table's name without folder and extension
    double diameter = 0.0;   // the pipe diameter of the size
};
// The slope of a piece whose end heights differ by more than 1 over its 3D length, with five
// decimals and no trailing zeros ("0.1"); nullopt for a level piece or no length.
std::optional<std::wstring> SlopeText(double startHeight, double endHeight, double length3d);
// Sets the route piece's items in the template's elements (S401, S120, S040, S014, S013, S304,
// S402 when sloped and not vertical, SELV, SELD, SFLN; each appended when missing) and appends
// $P01, $P02, $P03, $P04, $P40 and $P41.
void WriteRouteAttributes(host::StringList& elements, const RouteAttributeValues& values);

// The KX_LINK element of a pipe part of the part code.
std::wstring PartLinkElement(const std::wstring& partCode);
// Completes a placed pipe part's items: SELV = height, SELD, SFLN (each appended when missing),
// then $P01, $P02, $P03 (the part table's name) and $TCB appended.
void CompletePartAttributes(host::StringList& elements, const std::wstring& height,
                            const std::wstring& tableName);
// The element name of a pipe part's block from its part code and its SSCL: the joint number after
// the last "/" chooses the family, the part code (3 and 6 down, 4 and 5 up) the sloped elbows and
// tees. nullopt without SSCL or without "/".
std::optional<std::wstring> PartElementName(const std::wstring& partCode,
                                            const std::wstring& sscl);

}  // namespace tarvo::addin
