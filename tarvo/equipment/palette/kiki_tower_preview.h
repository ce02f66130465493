// Tower parts on the placement drag: one copy of a tower is three preview blocks (its body, skirt
// and octagonal base), which the parametric-parts engine tells and builds.
#pragma once

#include <memory>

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
};
// The tower engine registers its services here when the plug-in loads (InstallTowerParts);
// none registered: no part is a tower.
void SetTowerPreviewServices(const TowerPreviewServices& services);
bool IsTowerPart(const CKikiDlg& palette);
// -1 when any block failed (none kept), else 0.
int KikiDlg_BuildTower(CKikiDlg& palette, std::unique_ptr<host::Entity>& body,
                       std::unique_ptr<host::Entity>& skirt, std::unique_ptr<host::Entity>& base);

}  // namespace tarvo::equipment
