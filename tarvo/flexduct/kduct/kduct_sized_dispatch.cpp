// The writers' shape dispatch, answered from the last draw of the same code and record.
#include "tarvo/flexduct/kduct/kduct_sized_dispatch.h"

#include "ductform/model/entity_model.h"
#include "tarvo/duct/fitting/fitting_dispatch.h"
#include "tarvo/duct/fitting/fitting_generators.h"
#include "tarvo/flexduct/kduct/kduct_state.h"
#include "tarvo/duct/state/duct_palette_state.h"

#include <algorithm>
#include <cstring>

namespace tarvo::duct::flex {
namespace {

// Bit for bit: a record that differs in any way (a signed zero, a NaN) draws afresh.
bool SameRecord(const FittingSizeRecord& a, const FittingSizeRecord& b)
{
    return std::memcmp(a.data(), b.data(), sizeof(double) * a.size()) == 0;
}

}  // namespace
}  // namespace tarvo::duct::flex

int KDuctCore_SizeFittingShape(const std::wstring& code, int type,
                               tarvo::duct::FittingSizeRecord& record, KXGroup*& groups)
{
    namespace duct = tarvo::duct;
    namespace flex = tarvo::duct::flex;
    if (&duct::CurrentFittingGenerators() != &duct::LibraryGenerators()) {
        const int result = KDuctCore_DrawFittingShape(code, type, record, groups);
        KXFreeGroupAll(&groups);
        return result;
    }
    // The flexible engine's dispatch leaves the library's variant flag as the options set it.
    const bool variant = duct::DuctOptions().rvmVariant;
    flex::SizedOutcomes& kept = flex::KDuctEngine().sizedOutcomes;
    const auto same = std::find_if(kept.begin(), kept.end(), [&](const flex::SizedOutcome& o) {
        return o.code == code;
    });
    if (same != kept.end() && same->type == type && same->variant == variant &&
        flex::SameRecord(same->in, record)) {
        record = same->out;
        return same->result;
    }
    flex::SizedOutcome outcome{code, type, variant, record, {}, 0};
    const int result = KDuctCore_DrawFittingShape(code, type, record, groups);
    KXFreeGroupAll(&groups);
    outcome.out = record;
    outcome.result = result;
    // Only a drawn outcome is kept: a refusal may come from a passing shortage of memory.
    if (result != 0)
        return result;
    if (same != kept.end())
        *same = std::move(outcome);
    else
        kept.push_back(std::move(outcome));
    return result;
}
