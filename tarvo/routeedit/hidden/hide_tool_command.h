// KX_HIDE_RTRB, the user's entry to hidden-line work: the hidden-line dialog, whose closing code
// the command then carries out (sending the command of the code, or running the pick and
// rectangle commands at once), with the mark type and the 選択 boxes kept in KxConfig.ini [HIDE];
// or, in the HIDE_STAMP mode, the modeless hidden-line tool whose buttons send the commands.
#pragma once

class CHideDlg;

// Carries out a code of the hidden-line dialog (100 to 108); any other code does nothing.
void RunHideDialogCode(int code, const CHideDlg& dialog);

// Carries out a code of the hidden-line tool (100 to 112) by sending its command, queued behind
// the CANCELCMD that ends the running one; the rectangle codes take selectTargets as the
// rectangle's selection rule.
void RunHideToolCode(int code, int selectTargets);

// KX_HIDE_RTRB: with HIDE_STAMP on the modeless tool (made by the first run, shown by later ones,
// a pressed button's code carried out after CANCELCMD), else the hidden-line dialog.
void HideToolCommand();
