#include "tarvo/duct/palette/duct_drag_access.h"

#include "tarvo/common/plugin_settings.h"
#include "tarvo/duct/palette/duct_palette_owner.h"
#include "tarvo/duct/palette/duct_view.h"
#include "tarvo/duct/palette/duct_model_lists.h"
#include "tarvo/duct/core/dialog_controls.h"
#include "tarvo/duct/palette/duct_view_ids.h"
#include "tarvo/duct/state/duct_engine_state.h"

#include <vector>

namespace tarvo::duct {
namespace {

constexpr wchar_t kSquareDuctShape[] = L"角ダクト";
constexpr int kDuctPaletteList = 406;
// The palette's rise modes of its "45°UP" and "45°DOWN" buttons (its further modes are offsets of
// other kinds).
constexpr int kRiseUp = 1;
constexpr int kRiseDown = 2;

class DuctDragAccess final : public DragPaletteAccess {
public:
    host::ObjectIdList DrawnParts() const override
    {
        const CDuctView* palette = DuctPalette();
        return palette != nullptr ? palette->m_routePieceIds : host::ObjectIdList{};
    }
    bool RemoveDrawnPart(host::ObjectId part) override
    {
        CDuctView* palette = DuctPalette();
        return palette != nullptr && std::erase(palette->m_routePieceIds, part) != 0;
    }
    std::wstring ShapeText() const override
    {
        const CDuctView* palette = DuctPalette();
        return palette != nullptr ? palette->m_strDivision : std::wstring{};
    }
    // A square duct has two sizes, width and height: the height is its size text, the width
    // the second text; a round duct answers its diameter for both.
    std::wstring SizeText() const override
    {
        const CDuctView* palette = DuctPalette();
        if (palette == nullptr)
            return {};
        return palette->m_strDivision == kSquareDuctShape ? palette->m_strSizeH
                                                          : palette->m_strSizeD;
    }
    std::wstring SecondText() const override
    {
        const CDuctView* palette = DuctPalette();
        if (palette == nullptr)
            return {};
        return palette->m_strDivision == kSquareDuctShape ? palette->m_strSizeW
                                                          : palette->m_strSizeD;
    }
    std::wstring ConnectShapeText() const override
    {
        const CDuctView* palette = DuctPalette();
        return palette != nullptr ? palette->m_strConnectShape : std::wstring{};
    }
    int HeightListId() const override { return kDuctPaletteList; }
    void TickRiseCheck() override
    {
        CDuctView* palette = DuctPalette();
        if (palette != nullptr && palette->HasWindow())
            (void)SetModelCheck(*palette, DuctPaletteField::HopperElbow, true);
    }
    // While a route is drawn after the palette's 45-degree button: 1 rising, 2 dropping.
    int DrawingState() const override
    {
        const CDuctView* palette = DuctPalette();
        if (palette == nullptr || palette->m_pDrag == nullptr)
            return 0;
        const int mode = palette->m_nLevelChange;
        return mode == kRiseUp || mode == kRiseDown ? mode : 0;
    }
    // The running route began at a point of its own: its start located no part.
    bool CursorStart() const override
    {
        const CDuctView* palette = DuctPalette();
        return palette != nullptr && palette->m_pDrag != nullptr &&
               DuctEngine().route.StartObject.IsNull();
    }
    // A system drawing keeps every duct at height 0.
    bool ZeroHeight() const override { return Settings().keitouMode; }
    std::optional<int> RiserStyle() const override
    {
        const CDuctView* palette = DuctPalette();
        return palette != nullptr ? std::optional<int>(palette->m_nRiserStyle) : std::nullopt;
    }
    bool SetRiserStyle(int style) override
    {
        CDuctView* palette = DuctPalette();
        if (palette == nullptr)
            return false;
        palette->m_nRiserStyle = style;
        return true;
    }
};

}  // namespace

std::unique_ptr<DragPaletteAccess> MakeDuctDragAccess()
{
    return std::make_unique<DuctDragAccess>();
}

}  // namespace tarvo::duct
