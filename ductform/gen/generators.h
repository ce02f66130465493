// The fitting generators: one export per fitting code, each drawing one fitting in one view from
// its parameter record, and the table from code to generator that the library's own lookups use.
// Every generator has the form
//     std::int32_t CODE(std::uint32_t type, const double* record, KXGroup** result)
// type 1-6 (plan, plan seen from the other side, section, its mirror, elevation, its mirror);
// record read by position; on success (0) *result is the joined list of the visible drawing
// (meaning 1), the hiding outline (2) and the connection points (4, connection 1 first), which
// the caller frees with KXFreeGroupAll. On -1 nothing is left allocated and *result is null (or,
// where a generator says so, as the caller set it). A generator leaves the drawing style as its
// last group set it.
#pragma once

#include "ductform/model/entity_model.h"

#include <cstdint>
#include <span>
#include <string_view>

using KXFittingGenerator = std::int32_t (*)(std::uint32_t type, const double* record,
                                            KXGroup** result) noexcept;

extern "C" {

// Closing plate and insect screen (record: draw switch, shape, plate kind, W, H, margin, half
// thickness).
DUCTFORM_API std::int32_t D001(std::uint32_t type, const double* record, KXGroup** result) noexcept;

// Duct jogging over a beam (record: W1, H1, W2, H2, then by view: plan L2, L3, L4; section Z2;
// elevation Z2, L2, L3, L4).
DUCTFORM_API std::int32_t LJD113(std::uint32_t type, const double* record,
                                 KXGroup** result) noexcept;

}  // extern "C"

namespace ductform {

struct GeneratorRow {
    std::string_view code;
    KXFittingGenerator generator;
};

// Every built generator, by code. A code without a row answers as an unknown code.
std::span<const GeneratorRow> GeneratorTable() noexcept;
// The generator of the code (exact, case-sensitive match); null for an unknown code.
KXFittingGenerator FindGenerator(std::string_view code) noexcept;

}  // namespace ductform
