// The elevation of the storey that holds an object: the first containment whose references
// hold the object names the storey (its last reference); the storey record's last field is the
// elevation.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace kxifc {

class CIfcText;

// None when no containment holds the object or its storey record is missing.
std::optional<double> StoreyElevationOf(const CIfcText& text, const std::wstring& objectId,
                         const std::vector<std::size_t>& containments,
                         const std::vector<std::size_t>& storeys);

}  // namespace kxifc
