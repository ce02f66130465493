/*
 * Carries the dialog's circuit information into the drawing. CircuitSetting_Command copies the
 * shared dialog state and asks for targets, SetCircuitInformation completes the information,
 * writes it and builds the symbol, and the jig places that symbol. No symbol is built unless at
 * least one target was written.
 */
#include "AddIn/KXEC/commands/circuit_setting_command.h"

#include "AddIn/KXEC/commands/capacity_state.h"
#include "AddIn/KXEC/commands/circuit_writing.h"
#include "AddIn/KXEC/commands/target_selection.h"
#include "AddIn/KXEC/figures/block_placement.h"
#include "AddIn/KXEC/figures/circuit_symbol.h"
#include "AddIn/KXEC/records/table_files.h"

#include "host/editor/command_loop.h"

#include <string>
#include <vector>

namespace kxec {

host::ObjectId SetCircuitInformation(const host::ObjectIdList& targets, CircuitInfo info,
                                     const CircuitContext& context, const PieceKindReader& kindOf)
{
    // The completion has to come first: it fills info.kind, from which the kind code is looked up,
    // and info.figure, from which the symbol's file is taken.
    const double textHeight = CompleteFromFigures(info, ReadCircuitFigures(context));
    const std::wstring kindCode = KindCodeFor(ReadPowerKinds(), info.kind);
    if (WriteCircuitInfo(targets, info, kindCode, kindOf) == 0)
        return {};
    return BuildCircuitSymbol(CustomFile(context, info.figure), context.scale, info.number,
                              textHeight);
}

void CircuitSetting_Command()
{
    const CapacityDialogState& state = CapacityState();
    // This return comes before the undo group is opened, so there is nothing to close.
    if (!state.dialogOpen)
        return;
    const CircuitContext context = ReadCircuitContext();
    // Voltage and kind stay empty here because they come from the chosen figure's row, not from
    // the dialog.
    const CircuitInfo info{.figure = state.figure, .capacity = state.capacity, .voltage = {},
                           .number = state.number, .kind = {}};
    (void)host::RunCommandTokens(std::vector<std::wstring>{L".UNDO", L"BE"});
    const auto targets = ChooseTargets(
        L"図面内の全図形を対象として設定を行います。宜しいですか？", L"情報設定");
    // An empty list gets the warning, while nullopt means that the user cancelled and ends the
    // command silently.
    if (targets && targets->empty()) {
        WarnNoTargets(L"電灯・コンセント容量計算対象図形が選択されていません！");
    } else if (targets) {
        const host::ObjectId block = SetCircuitInformation(*targets, info, context);
        if (!block.IsNull()) {
            CircuitBlockJig jig;
            (void)jig.Place(block);
            (void)host::RunCommandTokens(std::vector<std::wstring>{L".REDRAW"});
        }
    }
    (void)host::RunCommandTokens(std::vector<std::wstring>{L".UNDO", L"E"});
}

}  // namespace kxec
