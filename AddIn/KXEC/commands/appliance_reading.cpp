/*
 * Reads one appliance's circuit record back into the three strings of a ReadBack. PickCircuitInfo
 * repeats the pick until a target is hit, then hands it to ReadBackCircuitInfo, which reads the
 * items, checks that they are complete and turns the stored kind code into a label, because figure
 * rows are matched by label and voltage. A stage that fails ends in nullopt, so a caller never
 * receives a partly filled result.
 */
#include "AddIn/KXEC/commands/appliance_reading.h"

#include "AddIn/KXEC/records/circuit_records.h"
#include "AddIn/KXEC/records/document_lock.h"
#include "AddIn/KXEC/records/table_files.h"

#include "host/editor/command_line.h"
#include "host/editor/prompts.h"
#include "host/ui/dialogs.h"
#include "host/ui/frame_window.h"

namespace kxec {

std::wstring MissingItemText(MissingItem missing)
{
    switch (missing) {
        case MissingItem::Capacity:
            return L"容量が未設定です";
        case MissingItem::Number:
            return L"番号が未設定です";
        case MissingItem::Voltage:
            return L"電圧が未設定です";
        case MissingItem::PowerKind:
            return L"電源種別が未設定です";
        default:
            return L"未設定項目が存在します";
    }
}

std::optional<ReadBack> ReadBackCircuitInfo(host::ObjectId target, const CircuitContext& context)
{
    host::StringList items;
    {
        // The lock covers the read alone; it is released before the message box below, so the
        // document is not held while the user reads the text.
        const CurrentDocumentLock lock;
        if (!ReadCircuitItems(target, items))
            return std::nullopt;
    }
    if (const MissingItem missing = CheckCircuitInfo(items); missing != MissingItem::None) {
        (void)host::ShowMessageBox(host::MainFrame().Handle(), MissingItemText(missing), L"");
        return std::nullopt;
    }
    const std::wstring label =
        KindLabelFor(ReadPowerKinds(), FindItemValue(items, kPowerKindId).value_or(L""));
    if (label.empty())
        return std::nullopt;
    const auto figure = FindFigureByKind(ReadCircuitFigures(context), label,
                                         FindItemValue(items, kVoltageId).value_or(L""));
    if (!figure)
        return std::nullopt;
    return ReadBack{FindItemValue(items, kCapacityId).value_or(L""),
                    FindItemValue(items, kNumberId).value_or(L""), figure->file};
}

std::optional<ReadBack> PickCircuitInfo(const CircuitContext& context, const PieceKindReader& kindOf)
{
    std::optional<ReadBack> read;
    for (;;) {
        const auto pick = host::PickEntity({.prompt = L"\n確認を行う図形を指示:"});
        if (!host::Succeeded(pick.status))
            break;
        if (!IsCapacityTarget(pick.value.entity, kindOf)) {
            host::Print(L"\n指示図形は対象図形ではありません");
            continue;
        }
        // The loop ends here even when the reading gives nothing: a target with a missing item is
        // reported once and not asked for again.
        read = ReadBackCircuitInfo(pick.value.entity, context);
        break;
    }
    host::Print(L"\n");
    return read;
}

}  // namespace kxec
