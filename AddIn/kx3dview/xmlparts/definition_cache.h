// The parts read from XML definitions, kept by all they were read from: the texts of the
// definition and of both style sheets, and the drawing part's parameter values. A run draws the
// same fittings again and again, and each read is two style-sheet transformations; a definition
// or sheet changed on disk makes another key and is read again. Sheets that may read other files
// (document(), xsl:include, xsl:import) are never kept. Any thread; one lock.
#pragma once

#include "AddIn/kx3dview/xmlparts/xml_parts.h"

#include <optional>
#include <string>
#include <vector>

namespace kx3d {

struct ReadDefinition {
    std::vector<Cxmlparts::PrimParts> elements;
    host::Matrix3d partMatrix;
};

// The key of a read of file through the two sheets with parameters (null: the definition's
// defaults); none when a file cannot be read or a sheet may read other files.
std::optional<std::string> ReadDefinitionKey(const std::wstring& file,
                                             const std::wstring& firstSheet,
                                             const std::wstring& secondSheet,
                                             const PartParameters* parameters);

std::optional<ReadDefinition> FindReadDefinition(const std::string& key);
// Keeps a successful read; the oldest reads go when many are kept.
void KeepReadDefinition(std::string key, ReadDefinition read);

// Forgets every read (the add-in's process-state reset).
void ResetReadDefinitions();

}  // namespace kx3d
