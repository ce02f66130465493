#include "tarvo/pipe/palette/pipe_drag_access.h"

#include "tarvo/pipe/palette/pipe_palette_owner.h"
#include "tarvo/pipe/palette/pipe_view.h"
#include "tarvo/pipe/palette/pipe_view_ids.h"

namespace tarvo::pipe {
namespace {

class PipeDragAccess final : public DragPaletteAccess {
public:
    host::ObjectIdList DrawnParts() const override
    {
        const CPipeView* palette = LivePipePalette();
        return palette != nullptr ? palette->m_routeParts : host::ObjectIdList{};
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
    int HeightListId() const override { return pipe_view::kHeightList; }
    bool ContinuesFromPrevious() const override
    {
        const CPipeView* palette = LivePipePalette();
        return palette != nullptr && palette->m_bContinuation;
    }
};

}  // namespace

std::unique_ptr<DragPaletteAccess> MakePipeDragAccess()
{
    return std::make_unique<PipeDragAccess>();
}

}  // namespace tarvo::pipe
