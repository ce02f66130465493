// The finishing steps of traced duct lines before their records are written: each element turned
// so its end meets the next one's start (in plan, then in height), derived points of hoppers and
// the LJD440 tee, side outlets turned around, straight lengths, the value signs and names of
// reducers and sloped elbows, the numbers along each line, and the check that no two lines of one
// system share a line number.
#pragma once

class CKXNFDlg;
namespace kxrvmnf {
class NfLineTable;
}

// Mode 0 compares and swaps plan coordinates, mode 1 heights.
void NfLine_OrientEnds(const kxrvmnf::NfLineTable& lines, int mode);
void NfLine_SetHopperMiddles();
void NfLine_SetTeeExtraPoint();
void NfLine_FlipBranchOutlets();
void NfLine_SetStraightLengths();
void NfLine_FinishNames();
void NfLine_Number(const kxrvmnf::NfLineTable& lines);
// 0; -6 when two lines of one system (system letter and code) share a line number: the dialog
// keeps the number and lists every element of that system that carries it.
int NfLine_CheckDuplicateNumbers(const kxrvmnf::NfLineTable& lines, CKXNFDlg& dialog);
