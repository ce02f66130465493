#include "tarvo/pipe/palette/pipe_drag_access.h"

#include "tarvo/common/plugin_settings.h"
#include "tarvo/pipe/engine/fittings/pipe_drag_state.h"
#include "tarvo/pipe/engine/pipe_palette_reads.h"
#include "tarvo/pipe/palette/pipe_palette_owner.h"
#include "tarvo/pipe/palette/pipe_view.h"
#include "tarvo/pipe/palette/pipe_view_ids.h"

#include "host/base/format.h"
#include "host/base/numbers.h"

#include <vector>

namespace tarvo::pipe {
namespace {

class PipeDragAccess final : public DragPaletteAccess {
public:
    host::ObjectIdList DrawnParts() const override
    {
        const CPipeView* palette = LivePipePalette();
        return palette != nullptr ? palette->m_routeParts : host::ObjectIdList{};
    }
    bool RemoveDrawnPart(host::ObjectId part) override
    {
        CPipeView* palette = LivePipePalette();
        return palette != nullptr && std::erase(palette->m_routeParts, part) != 0;
    }
    std::wstring ShapeText() const override
    {
        const CPipeView* palette = LivePipePalette();
        return palette != nullptr ? palette->m_strShape : std::wstring{};
    }
    std::wstring SizeText() const override
    {
        const CPipeView* palette = LivePipePalette();
        return palette != nullptr ? palette->m_strSize : std::wstring{};
    }
    // The material the pipe is drawn in.
    std::wstring SecondText() const override
    {
        const CPipeView* palette = LivePipePalette();
        return palette != nullptr ? palette->m_strMaterial : std::wstring{};
    }
    // The height box's text as a number (the route's height, FL).
    double Height() const override
    {
        const CPipeView* palette = LivePipePalette();
        const PipePaletteReads* reads = PaletteReads();
        return palette != nullptr && reads != nullptr ? host::WtoF(reads->HeightText(*palette))
                                                      : 0.0;
    }
    void SetHeight(double height) override
    {
        CPipeView* palette = LivePipePalette();
        const PipePaletteReads* reads = PaletteReads();
        if (palette != nullptr && reads != nullptr)
            reads->SetHeightText(*palette, host::Format(L"%.*g", 15, height));
    }
    int HeightListId() const override { return pipe_view::kHeightList; }
    bool ContinuesFromPrevious() const override
    {
        const CPipeView* palette = LivePipePalette();
        return palette != nullptr && palette->m_bContinuation;
    }
    // A route begun on a 45-degree piece goes on rising (1) or dropping (2) along it.
    int DrawingState() const override
    {
        const CPipeView* palette = LivePipePalette();
        return palette != nullptr && palette->m_pDrag != nullptr ? palette->m_nSlopeDirection : 0;
    }
    // The running route began at a point of its own: the drag took no part to start from.
    bool CursorStart() const override
    {
        const CPipeView* palette = LivePipePalette();
        return palette != nullptr && palette->m_pDrag != nullptr &&
               PipeDrag().m_startPartID.IsNull();
    }
    // A system drawing keeps every pipe at height 0.
    bool ZeroHeight() const override { return Settings().keitouMode; }
    // Where the route joins a riser: 0 centre, 1 top, 2 bottom.
    std::optional<int> RiserStyle() const override
    {
        const CPipeView* palette = LivePipePalette();
        return palette != nullptr ? std::optional<int>(palette->m_nRiserConnection) : std::nullopt;
    }
    bool SetRiserStyle(int style) override
    {
        CPipeView* palette = LivePipePalette();
        if (palette == nullptr)
            return false;
        palette->m_nRiserConnection = style;
        return true;
    }
};

}  // namespace

std::unique_ptr<DragPaletteAccess> MakePipeDragAccess()
{
    return std::make_unique<PipeDragAccess>();
}

}  // namespace tarvo::pipe
