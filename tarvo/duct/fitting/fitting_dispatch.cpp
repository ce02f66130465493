// The fitting shape dispatch: match the code, run the row's record rule, hand the generator a
// buffer of its own record length and catch what it throws.
#include "tarvo/duct/fitting/fitting_dispatch.h"

#include "tarvo/common/resources.h"
#include "tarvo/duct/fitting/dispatch_rows.h"
#include "tarvo/duct/fitting/fitting_generators.h"
#include "tarvo/duct/state/duct_engine_state.h"
#include "tarvo/duct/state/duct_palette_state.h"

#include "host/base/format.h"
#include "host/editor/command_line.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace tarvo::duct {
namespace {

// Sets the shape library's variant flag for one call and clears it on every way out.
class VariantFlagScope {
public:
    VariantFlagScope(FittingGenerators& generators, bool active)
        : m_generators(generators), m_active(active)
    {
        if (m_active)
            m_generators.SetVariantFlag(1);
    }
    ~VariantFlagScope()
    {
        if (m_active)
            m_generators.SetVariantFlag(0);
    }
    VariantFlagScope(const VariantFlagScope&) = delete;
    VariantFlagScope& operator=(const VariantFlagScope&) = delete;

private:
    FittingGenerators& m_generators;
    bool m_active;
};

// A bus duct outside the customer variant draws the variant's simplified forms for this call;
// in the customer variant the flag stays set for the whole run and is not touched here.
bool DrawsBusDuctVariant(FittingEngine engine)
{
    return engine == FittingEngine::Duct && !DuctOptions().rvmEngineVariant &&
           DuctEngine().busDuctRoute == 1;
}

// The generator's buffer: no generator reads more than the caller's record holds.
using GeneratorBuffer = std::array<double, kFittingSizeSlots>;

// A message of the dispatch with the code; the code read from the drawing is an argument, never
// the format.
void PrintWithCode(unsigned id, std::wstring_view code)
{
    host::Print(host::Format(LoadText(id), std::wstring(code)));
}

int RunGenerator(const DispatchRow& row, int type, const FittingSizeRecord& source,
                 GeneratorBuffer& buffer, int length, KXGroup*& groups,
                 FittingGenerators& generators, std::wstring_view code)
{
    buffer.fill(0.0);
    std::copy_n(source.begin(), length, buffer.begin());
    // A generator cannot draw from a non-finite size; refused before it runs.
    if (!std::all_of(buffer.begin(), buffer.begin() + length,
                     [](double v) { return std::isfinite(v); }))
        return kShapeRefused;
    try {
        return generators.Run(row.generator, type, buffer.data(), &groups);
    } catch (...) {
        // C++ exceptions only: a hardware fault inside a generator is not resumable.
        PrintWithCode(res::kGeneratorFault, code);
        return kShapeFault;
    }
}

}  // namespace

int DispatchFittingShape(FittingEngine engine, std::wstring_view code, int type,
                         FittingSizeRecord& record, KXGroup*& groups, FittingGenerators& generators)
{
    VariantFlagScope variant(generators, DrawsBusDuctVariant(engine));

    const DispatchRow* row = FindDispatchRow(engine, code);
    const int length =
        row != nullptr ? std::min(generators.RecordLength(row->generator), kFittingSizeSlots) : 0;
    // A known code whose generator is not built answers as an unknown one.
    if (length <= 0) {
        PrintWithCode(res::kUndefinedGenerator, code);
        return kShapeUnknownCode;
    }
    const RecordRule rule = row->RuleFor(engine);
    const RuleOutcome outcome = ApplyRecordRule(rule, type, record);
    if (!outcome.call)
        return outcome.result;

    GeneratorBuffer buffer{};
    const FittingSizeRecord& source = outcome.usesCopy ? outcome.copy : record;
    const int result =
        RunGenerator(*row, type, source, buffer, length, groups, generators, code);
    // What the generator wrote into its record (radii, shares it worked out) reaches the caller.
    if (!outcome.usesCopy)
        std::copy_n(buffer.begin(), length, record.begin());
    FinishRecordRule(rule, outcome, record);
    return result;
}

std::string_view DispatchGeneratorName(FittingEngine engine, std::wstring_view code)
{
    const DispatchRow* row = FindDispatchRow(engine, code);
    return row != nullptr ? row->generator : std::string_view();
}

std::vector<std::wstring_view> DispatchCodes(FittingEngine engine)
{
    std::vector<std::wstring_view> codes;
    for (const DispatchRow& row : DispatchRows())
        if (row.RuleFor(engine) != RecordRule::Absent)
            codes.push_back(row.prefix);
    return codes;
}

}  // namespace tarvo::duct

int DuctCore_DrawFittingShape(const std::wstring& code, int type,
                              tarvo::duct::FittingSizeRecord& record, KXGroup*& groups)
{
    namespace duct = tarvo::duct;
    return duct::DispatchFittingShape(duct::FittingEngine::Duct, code, type, record, groups,
                                      duct::CurrentFittingGenerators());
}

int KDuctCore_DrawFittingShape(const std::wstring& code, int type,
                               tarvo::duct::FittingSizeRecord& record, KXGroup*& groups)
{
    namespace duct = tarvo::duct;
    return duct::DispatchFittingShape(duct::FittingEngine::Flexible, code, type, record, groups,
                                      duct::CurrentFittingGenerators());
}
