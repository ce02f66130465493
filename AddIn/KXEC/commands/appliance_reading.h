// 情報取得 of the main dialog: the circuit information read back from a picked appliance, to
// fill the dialog with, or the first item it lacks, told to the user.
#pragma once

#include "AddIn/KXEC/records/circuit_context.h"
#include "AddIn/KXEC/records/circuit_items.h"

#include "host/db/ids.h"

#include <optional>
#include <string>

namespace kxec {

struct ReadBack {
    std::wstring capacity;
    std::wstring number;
    std::wstring figure;  // the file of the last figure row of its kind and voltage
};

// The message for a completeness code: "容量が未設定です" ... "未設定項目が存在します".
std::wstring MissingItemText(MissingItem missing);

// What the target gives the dialog; nullopt, with no message, when it has no record, its kind
// code has no label, or no figure row has its kind and voltage. A missing item is shown in a
// message box and gives nullopt too.
std::optional<ReadBack> ReadBackCircuitInfo(host::ObjectId target, const CircuitContext& context);

// Asks for a target until one is picked ("\n指示図形は対象図形ではありません" for others); nullopt
// when the pick was cancelled or missed.
std::optional<ReadBack> PickCircuitInfo(const CircuitContext& context,
                                        const PieceKindReader& kindOf = PieceKind);

}  // namespace kxec
