/*
 * Runs the two setting commands from the pattern editor's current sheet to the wires on the
 * drawing. Each command passes the same gates in order: an open editor, the document lock, a
 * picked route piece, its groups and a current sheet; a gate that fails ends the command before a
 * wire is written. The groups are then read into a network, and the picked piece is looked up in
 * it to get the index that the setting step works from. The sheet is used by pointer out of the
 * editor's book, so it must stay in place until the command returns.
 */
#include "AddIn/OWireBundle/commands/set_commands.h"

#include "AddIn/OWireBundle/commands/drawing_network.h"
#include "AddIn/OWireBundle/commands/drawing_walk_writer.h"
#include "AddIn/OWireBundle/commands/editor_link.h"
#include "AddIn/OWireBundle/commands/manual_set.h"
#include "AddIn/OWireBundle/commands/run_marks.h"
#include "AddIn/WireBundle/common/document_lock.h"
#include "AddIn/WireBundle/common/part_class.h"
#include "kxcomn/data/route/picking.h"

#include "host/editor/command_line.h"

#include <optional>

namespace owirebundle {

namespace {

constexpr auto kSetBuild = wirebundle::BuildKind::Customer;
constexpr int kPickNormal = 5100;
constexpr wchar_t kNoEditor[] = L"\nERROR:設定画面を表示して下さい。";
constexpr wchar_t kNoGroup[] = L"\nERROR:ｸﾞﾙｰﾌﾟIDが取得出来ません。";
constexpr wchar_t kNoSheet[] = L"\nERROR:設定ﾃﾞｰﾀが取得出来ません。";
constexpr wchar_t kNotRoute[] = L"\nERROR:経路ではありません。";

// One wiring route piece picked; none when the pick was cancelled. A piece of another kind or
// class says so and is asked for again.
std::optional<host::ObjectId> PickRoutePiece(const wchar_t* prompt, const wchar_t* notWiring)
{
    // Loops until a fitting piece is picked. A wrong piece prints its message and the prompt comes
    // back, while a pick result other than kPickNormal ends the loop with none.
    for (;;) {
        host::ObjectIdList ids;
        if (KxComn_locate(prompt, ids, {wirebundle::kWiringRouteKind}, 1, 1, 1, nullptr, nullptr,
                          nullptr) != kPickNormal)
            return std::nullopt;
        if (ids.size() != 1)
            continue;
        // The route kind is tested before the part class, so a piece failing both gets the
        // caller's message and not kNotRoute.
        if (wirebundle::RouteKindOf(ids.front()) != wirebundle::kWiringRouteKind)
            host::Print(notWiring);
        else if (wirebundle::GetPartClass(kSetBuild, ids.front()) != wirebundle::kRoutePieceClass)
            host::Print(kNotRoute);
        else
            return ids.front();
    }
}

}  // namespace

void AutoSetCommand()
{
    const EditorLink* editor = OpenEditor();
    if (editor == nullptr) {
        host::Print(kNoEditor);
        return;
    }
    // A scoped object, so the early returns below release the lock as well.
    const wirebundle::ScopedDocumentLock lock(true);
    if (!lock.Locked())
        return;
    const std::optional<host::ObjectId> end =
        PickRoutePiece(L"\n末端経路を選択:", L"\nERROR:配線経路ではありません。");
    if (!end)
        return;
    const host::ObjectIdList groups = WiringGroupsOf(*end);
    if (groups.empty()) {
        host::Print(kNoGroup);
        return;
    }
    const PatternSheet* sheet = editor->CurrentSheet();
    if (sheet == nullptr) {
        host::Print(kNoSheet);
        return;
    }
    const DrawingNetwork net = ReadDrawingNetwork(groups, true);
    const std::optional<int> endPiece = net.IndexOf(*end);
    // The groups came from the picked piece, yet it can be absent from the network read; without
    // its index the walk has no end.
    if (!endPiece) {
        host::Print(kNoGroup);
        return;
    }
    // Has to come before the walk: WriteAutomaticRow treats a piece with a nonzero mark as already
    // written and would add to its old wires. The pieces cleared are those of the whole network,
    // not just the ones the walk will reach.
    ClearAutoFlags(net.pieces);
    host::Print(L"\n配線情報設定中...");
    DrawingWalkWriter writer(net.pieces, *sheet, editor->TrunkItems(), editor->GeneralItems(),
                             editor->Place());
    AutoSetWires(net.network, *endPiece, writer);
    host::Print(L"設定が終了しました。\n");
}

void ManualSetCommand()
{
    const EditorLink* editor = OpenEditor();
    if (editor == nullptr) {
        host::Print(kNoEditor);
        return;
    }
    const wirebundle::ScopedDocumentLock lock(true);
    if (!lock.Locked())
        return;
    const std::optional<host::ObjectId> picked =
        PickRoutePiece(L"\n配線経路を選択:", L"\nERROR:配線ではありません。");
    if (!picked)
        return;
    const host::ObjectIdList groups = WiringGroupsOf(*picked);
    if (groups.empty()) {
        host::Print(kNoGroup);
        return;
    }
    const PatternSheet* sheet = editor->CurrentSheet();
    if (sheet == nullptr) {
        host::Print(kNoSheet);
        return;
    }
    const DrawingNetwork net = ReadDrawingNetwork(groups, false);
    const std::optional<int> at = net.IndexOf(*picked);
    // The index is tested first because it is used to reach the piece's points, and a piece
    // without connection points is refused.
    if (!at || net.network.pieces[*at].points.empty()) {
        host::Print(L"\nERROR:接続点が取得出来ません。");
        return;
    }
    (void)ManualSetWires(net.network, net.pieces, *at, *sheet, editor->TrunkItems(),
                         editor->GeneralItems(), editor->Place());
}

}  // namespace owirebundle
