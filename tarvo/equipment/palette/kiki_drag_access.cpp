#include "tarvo/equipment/palette/kiki_drag_access.h"

#include "tarvo/equipment/kiki_dialog.h"
#include "tarvo/equipment/palette/kiki_palette_host.h"

#include <vector>

namespace tarvo::equipment {
namespace {

class KikiDragAccess final : public DragPaletteAccess {
public:
    // The parts the running placement has placed, oldest first.
    host::ObjectIdList DrawnParts() const override
    {
        const CKikiDlg* palette = KikiPalette();
        return palette != nullptr ? palette->m_handlers.placedParts : host::ObjectIdList{};
    }
    bool RemoveDrawnPart(host::ObjectId part) override
    {
        CKikiDlg* palette = KikiPalette();
        return palette != nullptr && std::erase(palette->m_handlers.placedParts, part) != 0;
    }
    // The placement height, shown in the palette's height box when it is set.
    double Height() const override
    {
        const CKikiDlg* palette = KikiPalette();
        return palette != nullptr ? palette->m_height : 0.0;
    }
    void SetHeight(double height) override
    {
        CKikiDlg* palette = KikiPalette();
        if (palette == nullptr)
            return;
        palette->m_height = height;
        if (palette->Handle().Exists())
            (void)palette->TransferData(false);
    }
    // A replacement ("置" or "個") asked for while the drag runs takes the placement over.
    bool PlacementPending() const override
    {
        const CKikiDlg* palette = KikiPalette();
        return palette != nullptr && palette->m_replaceRequest != 0;
    }
};

}  // namespace

std::unique_ptr<DragPaletteAccess> MakeKikiDragAccess()
{
    return std::make_unique<KikiDragAccess>();
}

}  // namespace tarvo::equipment
