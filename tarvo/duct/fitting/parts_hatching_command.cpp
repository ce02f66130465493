// The parts hatching command.
#include "tarvo/duct/fitting/parts_hatching_command.h"

#include "kxcomn/data/route/route_upkeep.h"
#include "tarvo/common/resources.h"
#include "tarvo/common/routines/shared_routines.h"
#include "tarvo/duct/core/route_group_ops.h"
#include "tarvo/duct/fitting/fitting_block_hatching.h"

#include "host/base/status.h"
#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"
#include "host/editor/prompts.h"
#include "host/editor/redraw.h"
#include "host/editor/sysvars.h"

#include <string>

namespace tarvo::duct {
namespace {

constexpr int kEnterErrno = 52;
constexpr int kNoLinkKind = 0;

void Highlight(host::ObjectId id, host::RedrawMode mode)
{
    if (!id.IsNull())
        (void)host::Redraw(id, static_cast<int>(mode));
}

// Each pick is highlighted in place of the one before; Enter or Escape ends the picking, a miss
// asks again. The last part picked, null when none.
host::ObjectId PickPartWithHighlight(const std::wstring& prompt)
{
    host::ObjectId last;
    for (;;) {
        const host::Answer<host::Pick> pick = host::PickEntity({.prompt = prompt});
        if (pick.status == host::Status::Normal) {
            Highlight(last, host::RedrawMode::Unhighlight);
            last = pick.value.entity;
            Highlight(last, host::RedrawMode::Highlight);
            continue;
        }
        if (pick.status == host::Status::Error && host::GetVarInt(L"ERRNO") != kEnterErrno)
            continue;
        break;
    }
    Highlight(last, host::RedrawMode::Unhighlight);
    return last;
}

// The part's own block definition hatched again with the palette's pattern.
void HatchOwnBlock(host::ObjectId part, const std::wstring& pattern)
{
    host::ObjectId block;
    if (auto reference = host::OpenForRead<host::BlockReference>(part))
        block = reference->ReferencedBlockId();
    if (auto record = host::OpenForWrite<host::BlockRecord>(block))
        (void)EraseDuctHatchLines(*record);
    DuctCore_HatchFittingBlock(part, pattern.c_str());
    (void)RuleComn_blockRefresh(part);
}

}  // namespace

void DuctPartsHatchingCommand()
{
    const host::ObjectId part = PickPartWithHighlight(LoadText(res::kSelectDuctRoute));
    if (part.IsNull() || GetLinkKindById(part) == kNoLinkKind)
        return;
    DuctCore_RefreshFittingBlock(part);
    // The route rebuild redraws the run's pieces; the part's own hatch is made here.
    const std::wstring pattern = PaletteHatchPattern();
    if (!pattern.empty())
        HatchOwnBlock(part, pattern);
}

}  // namespace tarvo::duct
