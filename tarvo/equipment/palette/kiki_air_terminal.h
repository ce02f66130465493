// Air terminals on the placement drag: whether the chosen part is placed as an air terminal,
// its arrows (four about the body or one below it), the builder that gives a body with its
// arrows, and the two arrow block definitions.
#pragma once

#include "host/db/ids.h"

#include <memory>
#include <string>
#include <vector>

namespace host {
class Entity;
}

class CKikiDlg;

namespace tarvo::equipment {

struct KikiVariablePart;

inline constexpr wchar_t kArrowLayer[] = L"_KX_矢印";
inline constexpr wchar_t kSupplyArrowBlock[] = L"KXSKARROW1";
inline constexpr wchar_t kReturnArrowBlock[] = L"KXSKARROW2";

// The air-terminal state of the palette's drag.
struct KikiAirTerminal {
    bool on = false;             // option KIKI_SEIKIKO and a row in the folder's tables
    bool sidePlacement = false;  // 制気口側面配置.csv has rows
    bool arrowOn = false;
    int arrowReturn = 0;    // 0 supply, 1 return
    int arrowOnePlace = 0;  // 0 four arrows, 1 one arrow
    int arrowBottom = 0;    // 0 the terminal sits on the duct's top face, 1 on its bottom face
    double halfWidth = 0, halfDepth = 0, gap = 0;  // the arrows' offsets from the body
};

// Whether the part folder's tables make the part an air terminal (option on), and whether it is
// placed at the side.
void ReadAirTerminalMode(const std::wstring& partFolder, bool optionOn, KikiAirTerminal& state);
// Entities per copy: 5 with four arrows, 2 with one, else 1 (also for a return or one-place
// setting other than 0 and 1, which makes no arrows).
int AirTerminalGroupSize(const KikiAirTerminal& state);
// The variable-part command's arrow settings, taken by an air terminal's drag.
void TakeArrowSettings(const KikiVariablePart& part, KikiAirTerminal& state);

// A body and its arrows for one copy; 0, or non-zero with nothing built.
using OutletPartBuilder = int (*)(CKikiDlg& palette, std::unique_ptr<host::Entity>& body,
                                  std::vector<std::unique_ptr<host::Entity>>& arrows);
// The parametric parts' air-terminal builder registers itself here when the plug-in loads
// (InstallAirTerminalParts); none registered refuses.
void SetOutletPartBuilder(OutletPartBuilder builder);
int BuildOutletPart(CKikiDlg& palette, std::unique_ptr<host::Entity>& body,
                    std::vector<std::unique_ptr<host::Entity>>& arrows);

// The arrow block of the flow (1 return, else supply), read from the system folder's arrow
// drawing when the working drawing lacks it. 0 (the id null when it cannot be read); -1 when
// the block table cannot be opened.
int LoadOutletArrowBlock(int flow, host::ObjectId& block);
// Un-erases the arrow block definitions the drawing holds erased.
void RestoreArrowBlocks();

}  // namespace tarvo::equipment
