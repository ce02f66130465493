// The collectors of the NF categories other than ducts: each walks the selected program blocks in
// handle order, decides by their attributes which belong to its category, lets the category's
// record read and test the block and keeps the records that pass. Results: 0; -1 when nothing
// is selected or no record is kept; the first problem code (-8 to -13) of the dialog's problem
// list; for pipes also -6, -9, -10 and -14 from the pipe conversion.
#pragma once

#include <string>
#include <vector>

class CKXNFDlg;
class CNfAttachedPart;
class CNfEmbedded;
class CNfEquipment;
class CNfPenetration;
class CNfPipe;
class CNfSupport;

namespace kxrvmnf {
class NfLineTable;
}

// Category 5: SBNM containing "貫通孔".
int NfCollect_Penetrations(CKXNFDlg& dialog, std::vector<CNfPenetration>& records);
// Category 8: SBNM containing "計装品", as instruments.
int NfCollect_Instruments(CKXNFDlg& dialog, std::vector<CNfAttachedPart>& records);
// Category 7: KKN2 containing "ケーシング" as a casing, else any KKTP as other equipment.
int NfCollect_Equipment(CKXNFDlg& dialog, std::vector<CNfEquipment>& records);
// Category 3: route kind 1, then the pipe conversion into lines.
int NfCollect_Pipes(CKXNFDlg& dialog, std::vector<CNfPipe>& records, kxrvmnf::NfLineTable& lines);
// Category 2 (supports) or 9 (stands), from blocks with KX_ATTR: kind letters "W", "G", "U".
int NfCollect_SupportsAndStands(int category, CKXNFDlg& dialog, std::vector<CNfSupport>& records);
// Category 6: a part whose SBNM holds "吊りピース" (variant 1), else KKN2 holding it (variant 2).
int NfCollect_HangingPieces(CKXNFDlg& dialog, std::vector<CNfAttachedPart>& records);
// Category 4: SBNM exactly "埋込金物".
int NfCollect_EmbeddedHardware(CKXNFDlg& dialog, std::vector<CNfEmbedded>& records);

namespace kxrvmnf {
// Which support record a block with KX_ATTR makes in the category (2 or 9): its kind letter
// "W", "G" or "U", or empty when the block is left out.
std::wstring NfSupportKindLetter(int category, const std::wstring& sbnm, bool linked,
                                 const std::wstring& kknd, const std::wstring& kkn2,
                                 bool hasSteel);
// The hanging-piece variant of a block: 1, 2, or 0 when it is no hanging piece.
int NfHangingVariant(const std::wstring& sbnm, int routeKind, const std::wstring& kkn2);
}  // namespace kxrvmnf
