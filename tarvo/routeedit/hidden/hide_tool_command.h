// KX_HIDE_RTRB, the user's entry to hidden-line work: the hidden-line dialog, whose closing code
// the command then carries out (sending the command of the code, or running the pick and
// rectangle commands at once), with the mark type and the 選択 boxes kept in KxConfig.ini [HIDE].
#pragma once

class CHideDlg;

// Carries out a code of the hidden-line dialog (100 to 108); any other code does nothing.
void RunHideDialogCode(int code, const CHideDlg& dialog);

// KX_HIDE_RTRB.
void HideToolCommand();
