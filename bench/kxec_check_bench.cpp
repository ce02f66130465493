// The capacity add-in's settings check over a large plan: 20,000 incomplete appliances sharing
// 50 block definitions, each definition repainted once per run.
#include "bench_targets.h"
#include "AddIn/KXEC/commands/settings_check.h"
#include "AddIn/shared/xdata_strings.h"
#include "kxcomn/data/tests/route_drawing_builder.h"

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

const kx_bench::Targets kTargets{kx_bench::AtMostMs("BM_CheckOfManyAppliances", 200.0)};

constexpr int kDefinitions = 50;
constexpr int kAppliances = 20'000;

// Copies of the placed appliance, with its records, on the same definition.
void AddCopies(kxcomn_test::RouteDrawingBuilder& drawing, host::ObjectId placed, int copies)
{
    host::ObjectId block;
    if (auto reference = host::OpenForRead<host::BlockReference>(placed))
        block = reference->BlockRecordId();
    host::StringList attributes;
    host::StringList link;
    (void)kxaddin::ReadXDataStrings(placed, L"KX_ATTR", attributes);
    (void)kxaddin::ReadXDataStrings(placed, L"KX_LINK", link);
    for (int i = 0; i < copies; ++i) {
        host::ObjectId id;
        {
            auto space = drawing.Db().OpenForWrite<host::BlockRecord>(drawing.Db().ModelSpaceId());
            auto added = space->AppendEntity(
                std::make_unique<host::BlockReference>(host::Point3d{i * 10.0, 0, 0}, block));
            if (!added)
                return;
            id = *added;
        }
        (void)kxaddin::WriteXDataStrings(id, attributes, L"KX_ATTR");
        (void)kxaddin::WriteXDataStrings(id, link, L"KX_LINK");
    }
}

void BM_CheckOfManyAppliances(benchmark::State& state)
{
    kxcomn_test::RouteDrawingBuilder drawing;
    for (int d = 0; d < kDefinitions; ++d) {
        kxcomn_test::PartSpec spec;
        spec.name = L"EQ-" + std::to_wstring(d);
        spec.linkKind = 0;
        spec.codeLayerLines = {{L"0", {100, 0, 0}}, {L"0", {0, 100, 0}}};
        spec.attributes = {{L"S728", L""}, {L"S007", L"1-1"}, {L"S308", L"100"}, {L"S306", L"A"}};
        AddCopies(drawing, drawing.Place(spec), kAppliances / kDefinitions - 1);
    }
    // Appliances are told by their KX_LINK kind, as the main plug-in tells them.
    const auto kind = [](host::ObjectId id) {
        host::StringList link;
        return kxaddin::ReadXDataStrings(id, L"KX_LINK", link) && !link.empty() &&
                       link.front().starts_with(L"0|")
                   ? 0
                   : -1;
    };
    std::size_t marked = 0;
    int colour = 1;
    for (auto _ : state) {
        marked = kxec::MarkIncompleteAppliances(colour, kind);
        colour = colour % 6 + 1;
    }
    state.counters["marked"] = static_cast<double>(marked);
}
BENCHMARK(BM_CheckOfManyAppliances)->Unit(benchmark::kMillisecond);

}  // namespace
