// The part pictures of a folder of the parts library as the wiring palette lists them (end parts,
// riser parts, cast-in conduit parts): its ".dxf" and ".kxf" drawings, in the order and under the
// names of the folder's "ソート順定義.csv" when it has one, else in folder order under their part
// names. A sort file that names no part is said and the folder order taken; a part it names whose
// drawing is missing or no file is said and left out.
#pragma once

#include "host/base/text.h"
#include "host/ui/fwd.h"

#include <cstdint>
#include <string>
#include <vector>

class CFooButton;
class CIconComboBox;
class CMyListCtrl;

namespace tarvo::wiring {

struct PartEntry {
    std::wstring name;     // the listed name
    std::wstring drawing;  // the drawing its picture is made from
    std::wstring path;     // the path the list keeps for it
};

// The entries of the folder (a full path ending in "\"). With an order file, one entry per name of
// the file that a drawing has, in the file's order, its path the folder, the name and ".dxf";
// without one, every drawing under its part name, its path the drawing.
std::vector<PartEntry> ListPartEntries(const std::wstring& folder);
// Fills the icon combo with 32 by 32 pictures of the folder below the standard-parts folder;
// paths gets each entry's path in item order; icons gets the pictures, which stay the caller's.
// False when the settings or the drawings are missing.
bool FillPartIconCombo(CIconComboBox& combo, const std::wstring& folderBelowParts,
                       host::StringList& paths, std::vector<std::uintptr_t>& icons);
// Fills the pop-up part list with the entries of the folder (below the standard-parts folder, or
// with belowParts false a full path): their names, unmasked 32 by 32 pictures and paths. False,
// the list left as it was, when the settings or the drawings are missing.
bool FillPartIconList(CMyListCtrl& list, const std::wstring& folder, bool belowParts);
// Gives the cast-in conduit split button the 16 by 16 picture of the part whose table is given
// (its plan drawing "<name>-01.dxf" beside the table), drawn for the owner window.
void ShowCastInPicture(CFooButton& button, host::WindowHandle owner, const std::wstring& table);

}  // namespace tarvo::wiring
