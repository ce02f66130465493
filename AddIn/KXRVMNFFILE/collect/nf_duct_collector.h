// The first step of a duct export: every program block with a link record that is a duct piece,
// a duct fitting or a part on ducts becomes one element of the run's export data (element, link
// and name record at the same index), filled from its attributes, route geometry and 3D records.
#pragma once

class CKXNFDlg;

// 0; -1 when nothing is collected; the first problem code (-8 to -13) of the dialog's problem
// list; or another nonzero result of the name reading, which stops the walk.
int NfCollect_Ducts(CKXNFDlg& dialog);
