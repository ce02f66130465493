// The element types of the part definitions: name, parameter names in the order they are read,
// and the call of the builder with them. The type code is the position in the table.
#pragma once

#include "AddIn/kx3dview/xmlparts/xml_parts.h"

#include <span>

namespace kx3d {

struct ElementType {
    const wchar_t* name;
    std::vector<const wchar_t*> parameters;
    ElementEntity (*build)(const Cxmlparts::PrimParts& element, const MeshSteps& steps);
};

std::span<const ElementType> ElementTypes();

}  // namespace kx3d
