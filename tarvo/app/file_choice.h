// Choosing the layer-definition file and the project file through the host's file-open dialog.
#pragma once

namespace tarvo {

// KX_CURR_LAYFILE: a ".lay" file, written to 機器画層 and 経路画層 of KxConfig.ini.
void CurrLayFile();
// KX_CURR_PRJFILE: a ".prj" file, written to ﾌﾟﾛｼﾞｪｸﾄ of the main settings file; KX_ON is
// queued whether or not a file was chosen.
void CurrPrjFile();

}  // namespace tarvo
