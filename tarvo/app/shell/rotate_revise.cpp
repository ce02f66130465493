// The whole-drawing re-alignment command.
#include "tarvo/app/shell/rotate_revise.h"

#include "tarvo/app/reactors.h"

#include "tarvo/routeedit/edit/part_block_repairs.h"
#include "tarvo/common/routines/document_focus.h"
#include "tarvo/duct/parts/fitting_realignment.h"
#include "tarvo/common/routines/route_part_geometry.h"

#include "hostutil/commands.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/part_blocks.h"
#include "kxcomn/data/route/route_upkeep.h"
#include "tarvo/common/routines/pipe_common.h"

#include "host/base/text.h"
#include "host/db/coded_value.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"
#include "host/editor/command_line.h"
#include "host/editor/command_loop.h"
#include "host/editor/selection.h"
#include "host/ui/status_progress.h"

#include <algorithm>
#include <array>

namespace tarvo {
namespace {

constexpr wchar_t kProgressLabel[] = L"ｺﾝﾊﾞｰﾄ中...";
constexpr wchar_t kInterrupted[] = L"処理は中断されました。\n";

// The three lists the command works through.
struct RouteParts {
    host::ObjectIdList fittings;  // KX_LINK kind 1, then the route pieces
    host::ObjectIdList kindTwo;   // KX_LINK kind 2
    host::ObjectIdList pieces;    // kind 2 parts named "RT..."
};

std::wstring UpperPartName(host::ObjectId id)
{
    auto reference = host::OpenForRead<host::BlockReference>(id);
    std::array<wchar_t, 1024> name{};
    if (!reference || KxComn_GetEntityByBlockName(reference.get(), name.data()) != 0)
        return {};
    return host::ToUpperWide(name.data());
}

host::ObjectIdList ProgramObjects()
{
    const host::CodedList filter{{-3, {}},
                                 {1001, std::wstring(kxcomn::kLinkApp)},
                                 {1001, std::wstring(kxcomn::kAttributeApp)}};
    host::SelectionSetName name{};
    if (ApiComn_acedSSGet(L"X", nullptr, nullptr, &filter, &name, 0) != 5100)
        return {};
    return host::SelectionSet(name).Ids();
}

RouteParts CollectRouteParts()
{
    RouteParts parts;
    for (const host::ObjectId id : ProgramObjects()) {
        const auto fields = routeedit::LinkFields(id);
        const std::wstring kind = fields && !fields->empty() ? (*fields)[0] : std::wstring();
        if (kind == L"1") {
            parts.fittings.push_back(id);
        } else if (kind == L"2") {
            parts.kindTwo.push_back(id);
            if (UpperPartName(id).starts_with(L"RT"))
                parts.pieces.push_back(id);
        }
    }
    for (const host::ObjectId piece : parts.pieces)
        CKXEditorReactor::AppendOnce(parts.fittings, piece);
    return parts;
}

// The meter's counter: it only advances while it is below the range.
void Advance(host::ProgressMeter& meter, int range, int& counter)
{
    if (range == 0)
        return;
    ++counter;
    if (counter < range)
        (void)meter.SetPosition(counter);
}

void Revise(bool breakable)
{
    PostActivateToDocument();
    const RouteParts parts = CollectRouteParts();
    const int range = static_cast<int>(parts.fittings.size() + parts.kindTwo.size());
    int counter = 0;
    host::ProgressMeter& meter = host::StatusProgress();
    (void)meter.Start(kProgressLabel, 0, range);
    bool stopped = false;
    bool regenerationMissing = false;
    for (const host::ObjectId id : parts.fittings) {
        if ((stopped = breakable && host::UserBreak()))
            break;
        Advance(meter, range, counter);
        (void)NormaliseMirroredPartBlock(id);
    }
    for (std::size_t i = 0; !stopped && i < parts.kindTwo.size(); ++i) {
        if ((stopped = breakable && host::UserBreak()))
            break;
        const host::ObjectId id = parts.kindTwo[i];
        const std::wstring name = UpperPartName(id);
        if (!name.starts_with(L"RT") && name.starts_with(L"RB"))
            regenerationMissing |= RepairFitting(id) == FittingRepair::RegenerationNotAvailable;
        Advance(meter, range, counter);
    }
    (void)meter.Restore();
    if (regenerationMissing)
        PrintRegenerationNotAvailable();
    if (stopped) {
        host::Print(kInterrupted);
        return;
    }
    host::ObjectIdList all = parts.fittings;
    for (const host::ObjectId id : parts.kindTwo)
        CKXEditorReactor::AppendOnce(all, id);
    for (const host::ObjectId id : all)
        (void)RuleComn_blockRefresh(id);
    PipeComn_UpdateDisplay();
}

}  // namespace

void RotateRevise()
{
    Revise(true);
}

void RotateReviseAtSetUp()
{
    Revise(false);
}

}  // namespace tarvo
