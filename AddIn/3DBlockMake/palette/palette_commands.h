// The one block-creation palette of the process and the commands it starts that work on it:
// KX_3DBLOCKMAKE opens or shows it, KX_3DAS_01 chooses the master table, KX_3DGH_01 picks the
// height, KX_3DAT_01 opens the attribute editor on the current 3D block, KX_3DCK_01 shows that
// block thick and highlighted until the user ends the check, KX_3DCK_02 does nothing.
#pragma once

#include <string>

class CBlockCreateDlg;

namespace block3d {

// The dialog; null until KX_3DBLOCKMAKE first makes it, and after DestroyPalette.
CBlockCreateDlg* Palette();
// Destroys dialog and palette (unload and the test fixtures).
void DestroyPalette();

// The master name as label 103 shows it: upper case, ".CSV" removed.
std::wstring MasterLabelOf(const std::wstring& masterName);

void Command3DBlockMake();
void Command3DAS01();
void Command3DGH01();
void Command3DAT01();
void Command3DCK01();
void Command3DCK02();

}  // namespace block3d
