// Tower parts on the placement drag.
#include "tarvo/equipment/palette/kiki_tower_preview.h"

#include "host/base/format.h"
#include "host/db/entity.h"

namespace tarvo::equipment {
namespace {

TowerPreviewServices& Services()
{
    static TowerPreviewServices services;
    return services;
}

bool Registered()
{
    return Services().isTower != nullptr && Services().build != nullptr;
}

}  // namespace

void SetTowerPreviewServices(const TowerPreviewServices& services)
{
    Services() = services;
}

bool IsTowerPart(const CKikiDlg& palette)
{
    return Registered() && Services().isTower(palette);
}

double GetTowerPreviewOffset(const CKikiDlg& palette, int block)
{
    return Services().offset != nullptr ? Services().offset(palette, block) : 0;
}

void SetTowerPieceItems(const CKikiDlg& palette, int block, host::StringList& attributes)
{
    if (Services().pieceItems != nullptr)
        Services().pieceItems(palette, block, attributes);
}

bool IsTowerSideView(const std::wstring& viewText)
{
    return viewText == L"03" || viewText == L"04" || viewText == L"05" || viewText == L"06";
}

std::wstring TowerLinkText(const std::wstring& towerDrawing, int block, int row,
                           const std::wstring& view, const std::wstring& folder, int doubleLine)
{
    std::wstring drawing = towerDrawing;
    const std::size_t slash = drawing.rfind(L'\\');
    const std::size_t dot = drawing.rfind(L'.');
    if (block > 0 && slash != std::wstring::npos && dot != std::wstring::npos && dot > slash)
        drawing.replace(slash + 1, dot - slash - 1, block == 1 ? L"スカート" : L"基礎(八角形)");
    return host::Format(L"0|%s|%d|%s|%s|%d|", drawing.c_str(), row, view.c_str(), folder.c_str(),
                        doubleLine);
}

int KikiDlg_BuildTower(CKikiDlg& palette, std::unique_ptr<host::Entity>& body,
                       std::unique_ptr<host::Entity>& skirt, std::unique_ptr<host::Entity>& base)
{
    body.reset();
    skirt.reset();
    base.reset();
    const int built = Registered() ? Services().build(palette, body, skirt, base) : -1;
    if (built != 0 || !body || !skirt || !base) {
        body.reset();
        skirt.reset();
        base.reset();
        return -1;
    }
    return 0;
}

}  // namespace tarvo::equipment
