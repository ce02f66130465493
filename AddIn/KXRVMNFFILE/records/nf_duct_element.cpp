// Default state and classification of the duct element records.
#include "AddIn/KXRVMNFFILE/records/nf_duct_element.h"

void NfDuct_InitElement(NfDuctElement& element, NfDuctLink& link)
{
    // Replaces the whole record, so nothing of an earlier element survives; the lines below set
    // the values that start out other than empty or zero.
    element = NfDuctElement{};
    element.nfName = std::wstring(14, L' ');
    element.s458Value = 50.0;
    element.airFlowCode = L"S";
    element.tolerance = 25.0;
    element.shape = -1;
    element.recordType = L"DUCT02  ";
    element.placement3d.next = -1;
    element.placement3d.previous = -1;

    // The link is reset field by field because the caller's own fields must survive.
    link.used = 0;
    link.matchedAtStart = -1;
    link.sideTeeCount = 0;
    link.endTeeCount = 0;
    link.sideTees.clear();
    link.endTees.clear();
    link.owner = -1;
    link.outletMounting = 0;
    link.hasHeights = 0;
    link.spareText.clear();
    link.reversalMark = L"0";
}

// The fitting flag outranks the vertical one: a duct that is vertical gets class 2 and kind 5, but
// 3 and 6 once captured as a fitting. Parts ignore both flags.
bool NfDuct_Classify(int linkKind, bool capturedAsFitting, bool vertical, NfDuctElement& element,
                     NfDuctLink& link)
{
    switch (linkKind) {
        case 2:
            element.elementClass = capturedAsFitting ? 3 : 2;
            link.kind = capturedAsFitting ? 6 : vertical ? 5 : 4;
            return true;
        case 1:
            element.elementClass = capturedAsFitting ? 1 : 0;
            link.kind = capturedAsFitting ? 3 : vertical ? 2 : 1;
            return true;
        case 0:
            element.elementClass = 4;
            link.kind = 7;
            return true;
        default:
            return false;
    }
}
