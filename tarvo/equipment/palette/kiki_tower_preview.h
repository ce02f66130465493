// Tower parts on the placement drag: one copy of a tower is three preview blocks (its body, skirt
// and octagonal base), which the parametric-parts engine tells and builds.
#pragma once

#include "host/base/text.h"

#include <memory>
#include <string>

namespace host {
class Entity;
}

class CKikiDlg;

namespace tarvo::equipment {

inline constexpr int kTowerBlocks = 3;

// Whether the palette's chosen part is a tower, and its three blocks (0; non-zero with none built).
struct TowerPreviewServices {
    bool (*isTower)(const CKikiDlg& palette) = nullptr;
    int (*build)(CKikiDlg& palette, std::unique_ptr<host::Entity>& body,
                 std::unique_ptr<host::Entity>& skirt, std::unique_ptr<host::Entity>& base) =
        nullptr;
    // How far block n (0 body, 1 skirt, 2 base) stands above the tower's foot.
    double (*offset)(const CKikiDlg& palette, int block) = nullptr;
    // The PM01 and PM02 items of placed block n (1 skirt, 2 base) set in its attribute list.
    void (*pieceItems)(const CKikiDlg& palette, int block, host::StringList& attributes) = nullptr;
};
// The tower engine registers its services here when the plug-in loads (InstallTowerParts);
// none registered: no part is a tower.
void SetTowerPreviewServices(const TowerPreviewServices& services);
bool IsTowerPart(const CKikiDlg& palette);
// The height of block n above the tower's foot; 0 without the services.
double GetTowerPreviewOffset(const CKikiDlg& palette, int block);
// The placed skirt's or base's PM01 and PM02; the list is left as it is without the services.
void SetTowerPieceItems(const CKikiDlg& palette, int block, host::StringList& attributes);
// Whether the view text is a side view ("03" to "06"), in which a tower's blocks stand apart.
bool IsTowerSideView(const std::wstring& viewText);
// The KX_LINK text of tower block n (0 body, 1 skirt, 2 base): the tower drawing with its base
// name (between the last "\" and the last ".") made "スカート" for the skirt and "基礎(八角形)"
// for the base, with the tower row, view, part folder and double-line flag.
std::wstring TowerLinkText(const std::wstring& towerDrawing, int block, int row,
                           const std::wstring& view, const std::wstring& folder, int doubleLine);
// -1 when any block failed (none kept), else 0.
int KikiDlg_BuildTower(CKikiDlg& palette, std::unique_ptr<host::Entity>& body,
                       std::unique_ptr<host::Entity>& skirt, std::unique_ptr<host::Entity>& base);

}  // namespace tarvo::equipment
