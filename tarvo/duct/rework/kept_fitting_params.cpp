// The kept parameters of a fitting about to be regenerated.
#include "tarvo/duct/rework/kept_fitting_params.h"

#include "kxcomn/data/route/route_geometry_rules.h"
#include "tarvo/duct/core/para_record.h"
#include "tarvo/duct/state/duct_engine_state.h"

#include "host/base/numbers.h"
#include "host/base/text.h"

#include <string>

// Copies a fitting's insertion point and record items into the engine's one kept-fitting state, so
// that each call overwrites the values of the fitting loaded before. The items pass through one
// shared text, which makes the order of the reads part of the result.
void DuctCore_LoadFittingParams(host::ObjectId fitting)
{
    tarvo::duct::KeptFittingParams& kept = tarvo::duct::DuctEngine().keptFitting;
    kept.insertion = RuleComn_getInsertPos(fitting);
    host::StringList list;
    (void)tarvo::duct::ReadDuctParaRecord(fitting, list);
    // One text carries every item, so a key the record lacks repeats the value before it.
    std::wstring text;
    // The reference returned is to the shared text, so each value has to be copied or converted
    // before the next call changes it.
    const auto next = [&](const wchar_t* key) -> const std::wstring& {
        (void)DuctCore_GetParaValue(list, key, text);
        return text;
    };
    kept.code = next(L"複線PG:");
    kept.doubleAngleDeg = host::WtoF(next(L"複線角度:"));
    kept.vsNo = host::WtoI(next(L"VsNo:"));
    struct RealItem {
        const wchar_t* key;
        double tarvo::duct::KeptFittingParams::*value;
    };
    using K = tarvo::duct::KeptFittingParams;
    // Row order decides what a missing item inherits: with W3: at 300 and no H3:, h3 also becomes
    // 300, and moving a row would change that.
    static constexpr RealItem kRealItems[] = {
        {L"W1:", &K::w1}, {L"H1:", &K::h1}, {L"W2:", &K::w2}, {L"H2:", &K::h2}, {L"W3:", &K::w3},
        {L"H3:", &K::h3}, {L"W4:", &K::w4}, {L"H4:", &K::h4}, {L"S2:", &K::s2}, {L"S3:", &K::s3},
        {L"S4:", &K::s4}, {L"Z2:", &K::z2}, {L"Z3:", &K::z3}, {L"Z4:", &K::z4},
    };
    for (const RealItem& item : kRealItems)
        kept.*item.value = host::WtoF(next(item.key));
}
