// The shape library's generators as the fitting dispatch sees them, and the engine's choice.
#include "tarvo/duct/fitting/fitting_generators.h"

#include "ductform/gen/frame.h"
#include "ductform/gen/generators.h"
#include "ductform/gen/kept_runs.h"
#include "ductform/model/entity_model.h"
#include "tarvo/duct/state/duct_engine_state.h"

#include "host/base/modules.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <utility>

namespace tarvo::duct {
namespace {

struct RecordLengthRow {
    std::string_view name;
    int length;
};

// How many doubles each generator of the dispatch reads (its record, the customer variant's
// extra members included), so that the dispatch hands it a buffer no shorter.
constexpr std::array kRecordLengths{
    RecordLengthRow{"D001", 7},      RecordLengthRow{"LJD110", 12},  RecordLengthRow{"LJD111", 10},
    RecordLengthRow{"LJD112", 13},   RecordLengthRow{"LJD113", 8},   RecordLengthRow{"LJD113D", 19},
    RecordLengthRow{"LJD116", 8},    RecordLengthRow{"LJD117", 8},   RecordLengthRow{"LJD118", 8},
    RecordLengthRow{"LJD119", 8},    RecordLengthRow{"LJD11A", 8},   RecordLengthRow{"LJD11B", 8},
    RecordLengthRow{"LJD11C", 15},   RecordLengthRow{"LJD11E", 13},  RecordLengthRow{"LJD11T", 11},
    RecordLengthRow{"LJD120", 15},   RecordLengthRow{"LJD120T", 15}, RecordLengthRow{"LJD121", 12},
    RecordLengthRow{"LJD121K", 12},  RecordLengthRow{"LJD126", 12},  RecordLengthRow{"LJD127", 13},
    RecordLengthRow{"LJD127K", 13},  RecordLengthRow{"LJD12B", 3},   RecordLengthRow{"LJD12BK", 3},
    RecordLengthRow{"LJD140", 21},   RecordLengthRow{"LJD141", 13},  RecordLengthRow{"LJD14A", 21},
    RecordLengthRow{"LJD150", 24},   RecordLengthRow{"LJD151", 17},  RecordLengthRow{"LJD170", 28},
    RecordLengthRow{"LJD410", 8},    RecordLengthRow{"LJD411", 6},   RecordLengthRow{"LJD420", 7},
    RecordLengthRow{"LJD420x", 12},  RecordLengthRow{"LJD420y", 7},  RecordLengthRow{"LJD421", 5},
    RecordLengthRow{"LJD421x", 5},   RecordLengthRow{"LJD421y", 5},  RecordLengthRow{"LJD440", 9},
    RecordLengthRow{"LJD440x", 9},   RecordLengthRow{"LJD450", 8},   RecordLengthRow{"LJD461", 7},
    RecordLengthRow{"LJD470", 10},   RecordLengthRow{"LMDP001", 7},  RecordLengthRow{"LMDP001S", 7},
    RecordLengthRow{"LMDP001SS", 2}, RecordLengthRow{"LMDP011", 10}, RecordLengthRow{"LMDP011S", 2},
    RecordLengthRow{"LMJD12A", 13},  RecordLengthRow{"LMJD12D", 3},
};

static_assert(std::all_of(kRecordLengths.begin(), kRecordLengths.end(),
                          [](const RecordLengthRow& row) {
                              return row.length <= ductform::gen::kMaxRecordLength;
                          }),
              "a record longer than the shape library's longest");

// The generators are the exports of the library that holds the group functions, which the
// plug-in links; found by address, so the look-up does not walk the loaded modules each time.
KXFittingGenerator ExportOf(std::string_view name)
{
    const host::ModuleHandle library =
        host::ModuleOfAddress(reinterpret_cast<const void*>(&KXFreeGroupAll));
    return host::FindExportAs<KXFittingGenerator>(library, name);
}

// A generator is built when the library exports it; the record length comes with the row.
class ShapeLibraryGenerators final : public FittingGenerators {
public:
    int RecordLength(std::string_view name) const override
    {
        const std::size_t row = RowOf(name);
        return row < kRecordLengths.size() && Export(row) != nullptr ? kRecordLengths[row].length
                                                                     : 0;
    }
    int Run(std::string_view name, int type, double* record, KXGroup** groups) override
    {
        const std::size_t row = RowOf(name);
        const KXFittingGenerator generator = row < kRecordLengths.size() ? Export(row) : nullptr;
        if (generator == nullptr)
            return -1;
        // The library's kept runs answer a run it made before; they take every value a generator
        // may read, the record's own and zeros after it.
        const int length = kRecordLengths[row].length;
        std::array<double, ductform::gen::kMaxRecordLength> values{};
        std::copy_n(record, length, values.begin());
        const int result =
            KXRunGeneratorKept(generator, static_cast<std::uint32_t>(type), values.data(), groups);
        std::copy_n(values.begin(), length, record);
        return result;
    }
    void SetVariantFlag(int flag) override { SetRVMFlag(flag); }

private:
    // The row of the name; kRecordLengths.size() when none.
    static std::size_t RowOf(std::string_view name)
    {
        std::size_t row = 0;
        while (row < kRecordLengths.size() && kRecordLengths[row].name != name)
            ++row;
        return row;
    }
    // The row's export, looked up on its first use. The library is linked, so it stays loaded
    // as long as the plug-in and what was found never goes stale: nothing here needs a reset.
    KXFittingGenerator Export(std::size_t row) const
    {
        if (!m_looked[row]) {
            m_exports[row] = ExportOf(kRecordLengths[row].name);
            m_looked[row] = true;
        }
        return m_exports[row];
    }

    mutable std::array<KXFittingGenerator, kRecordLengths.size()> m_exports{};
    mutable std::array<bool, kRecordLengths.size()> m_looked{};
};

}  // namespace

FittingGenerators::~FittingGenerators() = default;

FittingGenerators& LibraryGenerators()
{
    // Holds the exports once looked up; they belong to a linked library and never change.
    static ShapeLibraryGenerators library;
    return library;
}

FittingGenerators& CurrentFittingGenerators()
{
    FittingGenerators* set = DuctEngine().fittingGenerators.get();
    return set != nullptr ? *set : LibraryGenerators();
}

void SetFittingGenerators(std::shared_ptr<FittingGenerators> generators)
{
    DuctEngine().fittingGenerators = std::move(generators);
}

}  // namespace tarvo::duct
