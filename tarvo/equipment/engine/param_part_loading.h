// A parametric part chosen in the palette turned into its insertion entity: its attribute table
// names a parameter set (SPRM) and a symbol code beginning with "P"; the model's row of the set's
// table gives the values the part is drawn with.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace host {
class Entity;
}

class CKikiDlg;

namespace tarvo::equipment {

// The part chosen: its attribute table, its model text and the view it is placed in.
struct ParamPartRequest {
    std::wstring attrFile;
    std::wstring modelText;
    int view = 1;
};

// Result of KikiDlg_MakeParamPart.
inline constexpr int kParamPartBuilt = 0;
inline constexpr int kParamPartTableUnreadable = 1;
inline constexpr int kNotParametricPart = 2;
inline constexpr int kParamPartFailed = 3;

// 0 and a reference at the origin to the part's new block; 1 the attribute table cannot be read;
// 2 (silent) no parameter set, no symbol code or a code not beginning "P"; 3 after an error box
// naming the missing or unreadable parameter table, the model missing from it, or the block that
// could not be built. The part is kept as the parametric part in hand for the tower and
// air-terminal builders.
int KikiDlg_MakeParamPart(CKikiDlg& palette, const ParamPartRequest& part,
                          std::unique_ptr<host::Entity>& out);

// The block of the parametric part in hand, its name made from prefix: 0, or -1 with nothing
// left in the drawing (no code, "-" or "－", an unreadable table, a failed drawing).
int KikiDlg_BuildParamBlock(CKikiDlg& palette, std::unique_ptr<host::Entity>& out,
                            const std::wstring& prefix);

// The parametric part in hand drawn as an air terminal (block prefix "KK", never from an outline),
// its half width, half depth and arrow gap kept for the drag, and in the air-terminal mode with
// arrows on and their block at hand, its arrows (four at the corners or one below, not in the
// drawing) appended to arrows. 0, or -1 with nothing made.
int KikiDlg_BuildParamPartWithArrows(CKikiDlg& palette, std::unique_ptr<host::Entity>& body,
                                     std::vector<std::unique_ptr<host::Entity>>& arrows);

// Registers it as the placement drag's air-terminal builder; called when the plug-in loads.
void InstallAirTerminalParts();
// Registers KikiDlg_BuildParamBlock as the builder of the variable-part palette's previews and of
// a part shown in a riser's view; called when the plug-in loads.
void InstallParamPartBlocks();

}  // namespace tarvo::equipment
