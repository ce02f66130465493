// The reverse button "反" of the placement palette acting on the preview of a pipe-side part on
// a pipe fitting: the part's drawing for the reversed view, turned as the reverse rules say.
// Main thread only.
#pragma once

#include "tarvo/equipment/engine/reverse_view_rules.h"

#include <string>
#include <vector>

class CKikiDlg;
struct dragdata;

namespace tarvo::equipment {

// Acts once per change of the button's state (kind 1, the button enabled, a pipe part located
// first): the chosen part's view and drawing path, the palette's angle and the kept $VER text
// change, and the preview is built anew. True when it built the preview.
bool ApplyReverseDirection(CKikiDlg& palette, dragdata& data);

// The version text kept for a fitting's $VER after a reverse: "%02d,%.2lf,%02d,%s" of the
// reversed view of its first field, the turn difference, the view of the fitting's text and its
// fourth field; the kept text as it is when either text or the table row is short.
std::wstring ReversedVersionText(const std::wstring& kept, const std::wstring& fittingText,
                                 double turn, const std::vector<ReverseTableRow>& table);

// Registers ApplyReverseDirection as the palette's reverse step; called when the plug-in loads.
void InstallReverseDirection();

}  // namespace tarvo::equipment
