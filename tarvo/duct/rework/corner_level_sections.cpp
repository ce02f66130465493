// The stand symbol's section between two incline elbows, and the up/down reversal of an elbow.
#include "tarvo/duct/rework/corner_level.h"

#include "tarvo/duct/core/para_record.h"
#include "tarvo/duct/core/part_classification.h"
#include "tarvo/duct/fitting/fitting_block_hatching.h"
#include "tarvo/duct/parts/fitting_rebuild.h"
#include "tarvo/duct/state/duct_engine_state.h"
#include "tarvo/common/routines/pipe_common.h"
#include "tarvo/duct/core/fitting_para_reads.h"

#include "kxcomn/data/numeric_helpers.h"
#include "kxcomn/data/route/route_upkeep.h"

#include "host/base/format.h"
#include "host/base/numbers.h"

#include <string>

namespace {

using tarvo::duct::ReadDuctParaRecord;

// The status of the read is dropped and the text starts empty, so callers can't tell a failed read
// from an item stored with no text.
std::wstring ParaText(const host::StringList& list, const wchar_t* key)
{
    std::wstring value;
    (void)DuctCore_GetParaValue(list, key, value);
    return value;
}

// Rounding keeps small fractions from counting as a change of size: 300.2 and 300.4 both give 300,
// while 300.4 and 300.5 give 300 and 301.
double WholeNumber(const std::wstring& text)
{
    return KxComn_C4O5I(host::WtoF(text));
}

}  // namespace

int DuctCore_PickRiserSection(host::ObjectId piece1, host::ObjectId piece2, double& rotationDeg,
                              std::wstring& widthText, std::wstring& heightText)
{
    host::StringList first;
    host::StringList second;
    (void)ReadDuctParaRecord(piece1, first);
    (void)ReadDuctParaRecord(piece2, second);
    // One differing side is enough. W1 400 and W2 300 with equal heights already make the second
    // piece the source.
    const bool sizeChanges =
        WholeNumber(ParaText(first, L"W1:")) != WholeNumber(ParaText(first, L"W2:")) ||
        WholeNumber(ParaText(first, L"H1:")) != WholeNumber(ParaText(first, L"H2:"));
    // A piece that changes size between its ends cannot tell the riser's section.
    const host::StringList& source = sizeChanges ? second : first;
    // The first end's texts are taken even from the second piece, whose own ends are not compared.
    widthText = ParaText(source, L"W1:");
    heightText = ParaText(source, L"H1:");
    // The rotation must come from the same piece as the texts, or size and direction would
    // describe different sections.
    rotationDeg = GetBlockRotationRaw(sizeChanges ? piece2 : piece1);
    return sizeChanges ? 2 : 1;
}

int DuctCore_ReverseElbowUpDown(int upFlag, const std::wstring& heightText, host::ObjectId fitting,
                                host::ObjectIdList pickedIds)
{
    (void)upFlag;
    (void)heightText;
    (void)pickedIds;
    host::StringList para;
    (void)ReadDuctParaRecord(fitting, para);
    const int linkKind = DuctCore_GetLinkKind(fitting);
    const double scale = host::WtoF(ParaText(para, L"単線倍率:"));

    // Taken before the list is changed below. Only the first character counts: "0" becomes "1",
    // while "1" or an empty text becomes "0".
    const std::wstring upDown = ParaText(para, L"UPDOWN:");
    int view = host::WtoI(ParaText(para, L"VsNo:"));
    // One nested choice, because two separate assignments would turn 3 into 4 and straight back.
    // Other numbers stay, so 1 remains 1.
    view = view == 3 ? 4 : view == 4 ? 3 : view;
    const double angleDeg =
        KXComn_AngleAptitude(host::WtoF(ParaText(para, L"複線角度:")) + 180.0);
    (void)DuctCore_SetParaValue(para, L"VsNo:", host::Format(L"%d", view));
    (void)DuctCore_SetParaValue(para, L"UPDOWN:",
                                !upDown.empty() && upDown[0] == L'0' ? L"1" : L"0");
    (void)DuctCore_SetParaValue(para, L"複線角度:", host::Format(L"%f", angleDeg));
    // KX_LINK and KX_ATTR stay as they are; only the parameter record changes.
    (void)tarvo::duct::StoreDuctParaRecord(fitting, para);

    // Both branches work from the changed list, which is already stored by now. Only the redraw
    // branch hatches and refreshes here.
    if (linkKind != 0) {
        (void)DuctParts_RedrawFitting(fitting, scale, para);
        DuctCore_HatchFittingBlock(fitting, tarvo::duct::DuctEngine().currentHatchName.c_str());
        (void)RuleComn_blockRefresh(fitting);
        PipeComn_UpdateDisplay();
    } else {
        (void)DuctParts_RebuildFittingByKind(fitting, scale, para);
    }
    return 0;
}
