// Reading an attribute record of 30 strings from an open entity, the read every part lookup of
// the suite makes.
#include "hostutil/xdata.h"

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/line.h"
#include "host/db/open.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <string>

namespace {

// Texts like the attribute items of a part: "ID|value" with a few dozen characters.
host::StringList MakeAttributeRecord(int count, unsigned seed)
{
    // The same seed gives the same lengths, so each run reads the same record.
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> length(8, 40);
    host::StringList record;
    for (int i = 0; i < count; ++i) {
        std::wstring text = L"ATTR" + std::to_wstring(i) + L"|";
        // The value is one character repeated 8 to 40 times, a different one for each item: item 0
        // repeats あ, item 2 the character two code points on, い.
        text.append(static_cast<std::size_t>(length(random)), L'あ' + static_cast<wchar_t>(i));
        record.push_back(std::move(text));
    }
    return record;
}

void BM_ExtractAttributesArray(benchmark::State& state)
{
    host::Database db = host::Database::CreateDefault();
    host::SetWorkingDatabase(&db);
    host::ObjectId id;
    {
        // The block's own scope ends the write access before the record is attached to the line.
        auto space = db.OpenForWrite<host::BlockRecord>(db.ModelSpaceId());
        id = *space->AppendEntity(std::make_unique<host::Line>());
    }
    const host::StringList record = MakeAttributeRecord(static_cast<int>(state.range(0)), 7);
    if (ApiComn_appendAttributesArray(id, L"KX_ATTR", &record, false) != 0) {
        state.SkipWithError("the record was not written");
        return;
    }
    // Opened once ahead of the loop, so the time is that of the read alone.
    auto entity = host::OpenForRead<host::DbObject>(id);
    // Reused by every read. The comparison after the loop holds only if each call replaces the
    // contents: two appended reads would leave 60 strings instead of 30.
    host::StringList out;
    for (auto _ : state) {
        benchmark::DoNotOptimize(ApiComn_extractAttributesArray(entity.get(), L"KX_ATTR", &out));
        benchmark::ClobberMemory();
    }
    if (out != record)
        state.SkipWithError("the record read back differs");
    // Items are strings, 30 for each read.
    state.SetItemsProcessed(state.iterations() * state.range(0));
    entity.Close();
    host::SetWorkingDatabase(nullptr);
}
BENCHMARK(BM_ExtractAttributesArray)->Arg(30)->Unit(benchmark::kNanosecond);

}  // namespace
