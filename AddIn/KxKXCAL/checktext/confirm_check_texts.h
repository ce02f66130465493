// The user's two ends of a check text: "注記確定" moves each chosen check text into its piece's
// block definition as the piece's size annotation; "表示削除" erases the chosen check texts.
#pragma once

#include "host/db/ids.h"

namespace kxcal {

// Asks for texts on "_KX_SIZECHECK" (string 110) and confirms each: a text whose link or piece is
// lost stays where it is and its message (strings 111 to 114) is printed.
void CalComn_ConfirmSizeCheckTexts();
// Confirms one check text; the code of its message: 0 done, 1 no text, 2 no link to a piece, 3
// no piece, 4 the text cannot be opened.
int ConfirmSizeCheckText(host::ObjectId text);

// Asks for texts on "_KX_SIZECHECK" and erases them; 1 when something was chosen, 0 when the
// selection was cancelled or empty.
int CalComn_EraseSizeCheckTexts();

}  // namespace kxcal
