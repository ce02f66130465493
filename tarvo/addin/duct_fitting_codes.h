// The tables of the add-in interface's duct fittings by shape code: the generator code a given
// code draws with, the fitting's attribute table, its shape and arm rule, its plan symbol prefix
// and the parameter builder of its KX_DUCTPARA list. All codes compare ignoring case.
#pragma once

#include "tarvo/duct/core/fitting_size_set.h"

#include <cstddef>
#include <optional>
#include <string>

namespace tarvo::addin {

// "LJD420_90" -> "LJD420", "LJD440TT" -> "LJD440", "LMDP001SS_VD" -> "LMDP001SS", ...; a code
// without a rule unchanged.
std::wstring GeneratorCodeOf(const std::wstring& code);

// The base name of the fitting's attribute table ("エルボ９０゜" for "LJD420_90"); nullopt for a
// code that has none, the bare "LJD420", "LJD120" and "LJD440" among them.
std::optional<std::wstring> FittingTableOf(const std::wstring& code);

// How the arms of a fitting are directed from its rotation r.
enum class ArmRule {
    Elbow,    // the elbow rule by representation
    Back,     // first r + 180, second 0
    Forward,  // first r, second 0
    Tee,      // first r + 180, second and third by the tee rule
    None,     // all 0
};

struct FittingShape {
    bool rectangular = false;
    ArmRule rule = ArmRule::None;
    bool silencedElbow = false;  // the "LJD421" family
};
FittingShape FittingShapeOf(const std::wstring& generatorCode);

// The arm directions in degrees, each brought into 0 <= a < 360. sizes are the shape parameters
// P1.. (P8 is sizes[7]); count how many the caller gave.
struct ArmDirections {
    double first = 0.0;
    double second = 0.0;
    double third = 0.0;
};
ArmDirections ArmDirectionsOf(const std::wstring& generatorCode, const FittingShape& shape,
                              int representation, double rotationDeg,
                              const tarvo::duct::FittingSizeRecord& sizes, std::size_t count);

// The prefix of the plan symbol block ("RBSLU", "RBT", ...); empty for a tee in a
// representation without a symbol.
std::wstring SymbolPrefixOf(const std::wstring& generatorCode, int representation);

// The parameter builder of the fitting's KX_DUCTPARA list.
enum class ParaBuilder {
    PlainElbow,
    XElbow,
    YElbow,
    InlinePart,
    StraightOrReducer,
    Offset,
    Branch,
    XYBranch,
    Damper,
    ShapeChange,
    FourWay,
    None,  // no builder: the fitting is not kept
};
// By the generator code; the damper by the code given.
ParaBuilder ParaBuilderOf(const std::wstring& code, const std::wstring& generatorCode);

// "LJD140", "LJD150", "LJD151" and "LJD170": the tees the builders are told of.
bool IsTeeFitting(const std::wstring& generatorCode);
// "LJD440X", "LJD440Y", "LJD420X", "LJD421X", "LJD420Y", "LJD421Y".
bool IsXYVariant(const std::wstring& code);

}  // namespace tarvo::addin
