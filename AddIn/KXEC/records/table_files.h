// The capacity add-in's tables read where the main plug-in's settings put them: the circuit
// figures of the Custom folder and the power kinds of the standard-parts folder.
#pragma once

#include "AddIn/KXEC/records/circuit_context.h"
#include "AddIn/KXEC/records/circuit_tables.h"

#include <string_view>
#include <vector>

namespace kxec {

// The rows of 回路番号図形.csv; none when the file cannot be read.
std::vector<CircuitFigure> ReadCircuitFigures(const CircuitContext& context);

// The S306 rows of 属性IDパラメータ.csv; none when the file cannot be read.
std::vector<PowerKind> ReadPowerKinds();

// The lines of a pick list of the Custom folder (容量.csv, 番号.csv), each one item; none when
// the file cannot be read.
host::StringList ReadPickList(const CircuitContext& context, std::wstring_view name);

}  // namespace kxec
