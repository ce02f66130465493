#include "tarvo/duct/palette/duct_drag_access.h"

#include "tarvo/duct/palette/duct_palette_owner.h"
#include "tarvo/duct/palette/duct_view.h"
#include "tarvo/duct/palette/duct_view_controls.h"
#include "tarvo/duct/palette/duct_view_ids.h"

#include <vector>

namespace tarvo::duct {
namespace {

constexpr wchar_t kSquareDuctShape[] = L"角ダクト";
constexpr int kDuctHeightList = 406;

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
    int HeightListId() const override { return kDuctHeightList; }
    void TickRiseCheck() override
    {
        CDuctView* palette = DuctPalette();
        if (palette != nullptr && palette->HasWindow())
            controls::SetCheck(palette->Item(duct_view::kHopperElbowCheck), true);
    }
};

}  // namespace

std::unique_ptr<DragPaletteAccess> MakeDuctDragAccess()
{
    return std::make_unique<DuctDragAccess>();
}

}  // namespace tarvo::duct
