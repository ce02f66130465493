// Symbol kinds and preview symbol tallies of the flexible-duct engine.
#include "tarvo/flexduct/core/flex_symbol_tally.h"

#include "hostutil/drag/drag.h"
#include "tarvo/duct/core/para_readers.h"
#include "tarvo/duct/core/part_classification.h"
#include "tarvo/flexduct/core/flex_part_readers.h"
#include "tarvo/flexduct/flex_drag_forms.h"

#include "host/base/numbers.h"
#include "host/base/text.h"

namespace {

// Sorts flexible-duct symbols by block-name prefix and keeps the counts a route preview needs.
// KDuctCore_GetSymbolKind answers for one object and falls back on its parameter list when the
// name alone does not decide. KDuctCore_CountPreviewSymbols fills a tally from the drag, and
// KDuctCore_ConsumeSymbol then takes symbols out of that same tally one by one, so the scan has to
// come first. The tally belongs to the caller; no state is kept here between calls.
bool Begins(const std::wstring& name, const wchar_t* prefix)
{
    return host::StartsWithCaseless(name, prefix);
}

// The kind of an "RBS" symbol by its parameter list.
int StandKindByList(host::ObjectId id)
{
    std::wstring vsNo;
    (void)KDuctCore_GetPartParaValue(id, L"VsNo:", vsNo);
    // VsNo settles the kind before the program is looked at, so a branch-tee program with VsNo 5
    // still gives 3.
    const int v = host::WtoI(vsNo);
    if (v == 5)
        return 3;
    if (v == 6)
        return 2;
    std::wstring program;
    (void)KDuctCore_GetPartParaValue(id, L"複線PG:", program);
    return host::EqualCaseless(program, L"LJD141") || host::EqualCaseless(program, L"LJD461") ? 0
                                                                                              : 4;
}

}  // namespace

int KDuctCore_GetSymbolKind(host::ObjectId id)
{
    const std::wstring name = tarvo::duct::PartNameOf(id);
    if (Begins(name, L"RBS-"))
        return 1;
    if (Begins(name, L"RBSLU-"))
        return 2;
    if (Begins(name, L"RBSLD-"))
        return 3;
    // The bare prefix has to follow the three longer ones, which it would match too.
    if (Begins(name, L"RBS"))
        return StandKindByList(id);
    if (Begins(name, L"KK-"))
        return 5;
    if (Begins(name, L"RBHP-") || Begins(name, L"RB-"))
        return 4;
    return 0;
}

void KDuctCore_CountPreviewSymbols(const CDrag* drag, KDuctSymbolTally& tally)
{
    if (drag == nullptr)
        return;
    // These three start afresh, while the other counts add up over scans: two enabled RBSTH
    // scanned twice into the same tally make rbsthCount 4.
    tally.hopperState = 0;
    tally.rbvEnabled = 0;
    tally.standCount = 0;
    bool enabledMet = false;
    for (int i = 0; i < drag->Length(); ++i) {
        int flag = 0;
        const host::Entity* entity = drag->At(i, &flag);
        if (entity == nullptr)
            continue;
        const bool enabled = flag != 0;
        const std::wstring name = KDuctCore_EntityBlockName(entity);
        if (Begins(name, L"RBHP")) {
            tally.hopperState = enabled ? 1 : 2;
        } else if (Begins(name, L"RBV")) {
            if (enabled)
                tally.rbvEnabled = 1;
            // enabledMet changes at the end of the pass, so an RBV that is itself the first
            // enabled preview still sets rbvFirst.
            if (!enabledMet)
                tally.rbvFirst = 1;
        } else if (Begins(name, L"RBS")) {
            if (enabled) {
                if (Begins(name, L"RBSTH"))
                    ++tally.rbsthCount;
                else if (Begins(name, L"RBSTN"))
                    ++tally.rbstnCount;
                else
                    ++tally.standCount;
            }
            // An enabled RBSTU raises standCount above and sets this mark too.
            if (Begins(name, L"RBSTU") || Begins(name, L"RBSTD"))
                tally.rbstUpDown = 1;
        } else if (Begins(name, L"RBTD")) {
            if (enabled)
                tally.rbtdEnabled = 1;
            tally.rbtdPresent = 1;
        } else if (Begins(name, L"RBTH")) {
            if (enabled)
                tally.rbthEnabled = 1;
        } else if (Begins(name, L"RB45L")) {
            if (enabled)
                ++tally.rb45Count;
        } else if (Begins(name, L"RBMS")) {
            if (enabled)
                tally.rbmsEnabled = 1;
        }
        enabledMet = enabledMet || enabled;
    }
    // A disabled hopper counts as well, since hopperState is then 2.
    if (tally.hopperState != 0 && tally.rbsthCount != 0)
        ++tally.hopperStandTees;
}

void KDuctCore_ConsumeSymbol(const std::wstring& blockName, KDuctSymbolTally& tally)
{
    if (Begins(blockName, L"RBHP")) {
        tally.hopperState = 0;
        tally.hopperStandTees = 0;
    } else if (Begins(blockName, L"RBV")) {
        tally.rbvEnabled = 0;
    } else if (Begins(blockName, L"RBS")) {
        if (tally.standCount > 0)
            --tally.standCount;
    } else if (Begins(blockName, L"RBTD")) {
        tally.rbtdEnabled = 2;
    } else if (tally.rbtdEnabled == 2) {
        // Names with one of the four prefixes above do not get here, so after an RBTD the 2
        // outlives an RBS and ends at an RB45L, for example.
        tally.rbtdEnabled = 0;
    }
}

bool KDuctCore_IsTeeRiserSymbol(const std::wstring& blockName, int switchA, int switchB)
{
    if (switchA == 0 && switchB == 0)
        return false;
    return Begins(blockName, L"RBTD") || Begins(blockName, L"RBTH");
}
