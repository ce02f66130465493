/*
 * Builds the capacity table from the chosen targets and lets the user place it.
 * CapacityTable_Command takes the settings and the targets, BuildCapacityTable has
 * CollectTableRows gather rows and figures, lays them out and draws the block, and the jig then
 * drags it. The figures go into model space while the rows are collected, before the layout and
 * the drawing use them.
 */
#include "AddIn/KXEC/commands/capacity_table_command.h"

#include "AddIn/KXEC/commands/target_selection.h"
#include "AddIn/KXEC/figures/block_placement.h"
#include "AddIn/KXEC/figures/figure_blocks.h"
#include "AddIn/KXEC/records/circuit_items.h"
#include "AddIn/KXEC/records/circuit_records.h"
#include "AddIn/KXEC/records/table_files.h"
#include "AddIn/KXEC/table/capacity_table_block.h"
#include "AddIn/KXEC/ui/table_settings_dialog.h"

#include "host/editor/command_loop.h"
#include "host/ui/frame_window.h"
#include "host/ui/messages.h"

#include <string>

namespace kxec {

TableRows CollectTableRows(const host::ObjectIdList& targets, const CircuitContext& context)
{
    TableRows table;
    const std::vector<CircuitFigure> figures = ReadCircuitFigures(context);
    const std::vector<PowerKind> kinds = ReadPowerKinds();
    for (const host::ObjectId id : targets) {
        host::StringList items;
        if (!ReadCircuitItems(id, items))
            continue;
        const std::size_t before = table.rows.size();
        // An unchanged row count means that the target was absorbed by an existing row, which
        // already has its figure. Two appliances of the same circuit therefore insert one figure,
        // not two.
        if (!AddToRows(table.rows, items) || table.rows.size() == before)
            continue;
        const CapacityRow& row = table.rows.back();
        host::ObjectIdList inserted;
        const auto figure = FindFigureByKind(figures, KindLabelFor(kinds, row.kindCode), row.voltage);
        if (figure)
            (void)InsertFigure(CustomFile(context, figure->file), context.scale, inserted);
        // An empty list is pushed when no figure was found, because figures[i] must belong to
        // rows[i]; skipping it would shift the figures of all later rows.
        table.figures.push_back(std::move(inserted));
    }
    return table;
}

host::ObjectId BuildCapacityTable(const host::ObjectIdList& targets,
                                  const TableSettings& settings, const CircuitContext& context,
                                  bool& noRows)
{
    const TableRows table = CollectTableRows(targets, context);
    // noRows tells the caller why the result is null: no usable target, as opposed to a table that
    // could not be drawn.
    noRows = table.rows.empty();
    if (noRows)
        return {};
    const CapacityLayout layout =
        LayOutTable(settings, context.scale, table.rows, &CurrentStyleTextWidth);
    return DrawCapacityTable(table.rows, table.figures, layout);
}

void CapacityTable_Command()
{
    const CircuitContext context = ReadCircuitContext();
    (void)host::RunCommandTokens(std::vector<std::wstring>{L".UNDO", L"BE"});
    // The undo group is already open here. Cancelling the dialog or the selection falls through to
    // the closing .UNDO E; an early return would leave the group open.
    cKXTA_SetUpText dialog(&host::MainFrame());
    if (dialog.RunModal() == host::kIdOk) {
        const auto targets = ChooseTargets(
            L"図面内の全図形を対象として集計表を作成します。宜しいですか？", L"集計表作成");
        if (targets) {
            bool noRows = false;
            const host::ObjectId block =
                BuildCapacityTable(*targets, dialog.Settings(), context, noRows);
            if (noRows) {
                WarnNoTargets(L"集計表作成対象図形が選択されていません！");
            } else if (!block.IsNull()) {
                CircuitBlockJig jig;
                (void)jig.Place(block);
                (void)host::RunCommandTokens(std::vector<std::wstring>{L".REDRAW"});
            }
        }
    }
    (void)host::RunCommandTokens(std::vector<std::wstring>{L".UNDO", L"E"});
}

}  // namespace kxec
