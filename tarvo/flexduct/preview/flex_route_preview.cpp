// The flexible-duct route preview's common steps: the old preview removed, the inputs read, the
// parameter lists emptied, the kind stored, then the kind's row: its assembly, the append in the
// row's order and its visibility rule.
#include "tarvo/flexduct/preview/flex_route_preview.h"

#include "tarvo/flexduct/kduct/kduct_state.h"
#include "tarvo/flexduct/core/flex_engine_state.h"
#include "tarvo/flexduct/preview/flex_preview_call.h"

#include "hostutil/drag/drag.h"
#include "hostutil/drag/drag_data.h"

#include <algorithm>
#include <vector>

namespace tarvo::flexduct::preview {

void PreviewCall::Show(int index, bool shown) const
{
    drag.SetEntEnable(index, shown ? 1 : 0);
}

namespace {

std::wstring PathOf(const PreviewCall& call, const PieceOrder& piece)
{
    switch (piece.path) {
        case PathForm::Size:
            return call.in.sizeTablePath;
        case PathForm::StartPart:
            return call.in.partTablePath;
        case PathForm::Parts:
        default:
            return call.in.partsFolder + call.names[static_cast<std::size_t>(piece.slot)];
    }
}

void AppendInOrder(PreviewCall& call)
{
    std::vector<duct::PieceEntry> entries;
    entries.reserve(call.order.size());
    for (const PieceOrder& piece : call.order)
        entries.push_back({piece.slot, piece.tag, PathOf(call, piece)});
    (void)duct::AppendPieces(call.drag, call.slots, entries);
}

}  // namespace

}  // namespace tarvo::flexduct::preview

int KDuctCore_DrawRoutePreview(int kind, dragdata* drag, const host::Point3d* points, int count,
                               CKDuctView& palette)
{
    using namespace tarvo::flexduct::preview;
    if (drag == nullptr || drag->drag == nullptr)
        return 0;
    PreviewCall call{kind, *drag->drag, {}, palette, {}, {}, {}, {}};
    const int given = points == nullptr ? 0 : std::clamp(count, 0, 5);
    for (int i = 0; i < 5; ++i)
        call.p[static_cast<std::size_t>(i)] =
            i < given ? points[i] : (given > 0 ? points[0] : host::Point3d());
    call.in = ReadPreviewInputs(palette);
    call.drag.RemoveAll(1);
    KDuctCore_ClearParaLists();
    tarvo::duct::flex::KDuctEngine().previewKind = kind;
    const KindRow* row = FindKindRow(kind);
    if (row == nullptr)
        return 0;
    row->assemble(call);
    AppendInOrder(call);
    row->show(call);
    return 0;
}
