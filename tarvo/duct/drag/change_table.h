// The change table of a duct part (".chg" beside its size table): the type and material the
// palette switches to before a route is dropped onto equipment with two 45-degree fittings.
#pragma once

#include <optional>
#include <string>

namespace tarvo::duct {
struct DuctPaletteModel;
}

namespace tarvo::duct {

// "<parts><route folder>\<division>\<kind>\<type>\<material>\<material>.chg" for the palette's
// division, kind, type and material. nullopt when one of them is empty or would lead out of the
// library (holding "\", "/", ":" or "..").
std::optional<std::wstring> ChangeTablePath(const tarvo::duct::DuctPaletteModel& palette);

}  // namespace tarvo::duct

// Switches the palette's type and material to those of its change table ("type|material"; further
// fields are ignored). A missing, unsafe or one-field table, or a type the type list lacks, leaves
// the palette as it was; a material the new type does not offer selects the old type again.
void DuctCore_ApplyChangeTable(tarvo::duct::DuctPaletteModel* palette);
