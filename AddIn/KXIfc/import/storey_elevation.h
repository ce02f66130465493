// The elevation of the storey that holds an object: the first containment whose references
// hold the object names the storey (its last reference); the first storey record with that id
// gives the elevation, its last field. Both are indexed once, so a look-up scans nothing.
#pragma once

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace kxifc {

class CIfcText;

class StoreyElevations {
public:
    StoreyElevations(const CIfcText& text, const std::vector<std::size_t>& containments,
                     const std::vector<std::size_t>& storeys);
    // None when no containment holds the object or its storey record is missing.
    std::optional<double> Of(const std::wstring& objectId) const;

private:
    std::unordered_map<std::wstring, std::wstring> m_storeyOf;  // object -> storey id
    std::unordered_map<std::wstring, double> m_elevationOf;     // storey id -> elevation
};

}  // namespace kxifc
