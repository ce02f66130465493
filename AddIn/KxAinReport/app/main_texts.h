// The main plug-in's text maker (KXAddinCreateText) and material table query
// (KXAddinreadMaterial), bound by name from Tarvo.arx at the moment of use.
#pragma once

#include "host/base/text.h"
#include "host/geom/point_vector.h"

#include <memory>
#include <optional>
#include <string>

namespace host {
class Entity;
}

namespace kxreport {

// Whether Tarvo.arx has KXAddinCreateText.
bool MainTextMakerFound();
// A single-line text not yet in a drawing at the point, rotated (radians), with the justification
// code 1 to 9, height and width factor; null when the export is missing.
std::unique_ptr<host::Entity> MakeMainText(const host::Point3d& at, const std::wstring& text,
                                           double rotationRad, int justification, double height,
                                           double widthFactor);

// The material table's row for the material and size; nullopt when the export is missing or no
// row matches.
std::optional<host::StringList> MainMaterialRow(const std::wstring& material,
                                                const std::wstring& size);

}  // namespace kxreport
