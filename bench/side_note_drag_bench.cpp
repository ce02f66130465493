// One sample of a side-note addition's drag: the two lines of "A,B" re-laid in their preview
// blocks from the palette's settings and moved to the cursor, as every cursor move does, beside
// an equipment whose definition holds the recover layer (so each line is written with its twin
// when accepted). The equipment and the drawing stay as they were: the previews live in blocks
// of their own outside model space.
#include "AddIn/KxAinNoteModify/commands/note_operations.h"

#include "bench_targets.h"

#include "hostutil/blocks_core.h"
#include "hostutil/entities_core.h"

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/text.h"
#include "host/db/open.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kSamples = 1000;

const kx_bench::Targets targets{
    kx_bench::AtMostMs("BM_SideNoteDragSample/iterations:1000", 0.0015),
};

struct Fixture {
    std::vector<std::unique_ptr<host::BlockReference>> previews;
    std::vector<host::Entity*> entities;
};

// A preview block "tmpNNNN" holding one text, and a reference to it outside the drawing.
std::unique_ptr<host::BlockReference> Preview(const wchar_t* line)
{
    const std::optional<std::wstring> name = hostutil::FreeBlockName(L"tmp", 4);
    if (!name)
        return nullptr;
    auto record = std::make_unique<host::BlockRecord>(*name);
    auto text = std::make_unique<host::Text>();
    (void)text->SetTextString(line);
    (void)record->AppendEntity(std::move(text));
    if (hostutil::AddBlockRecord(std::move(record)) != hostutil::BlockAdding::Added)
        return nullptr;
    std::unique_ptr<host::BlockReference> reference;
    if (hostutil::MakeInsert(reference, *name, {0, 0, 0}, 0.0, {1, 1, 1}) !=
        hostutil::InsertMaking::Made)
        return nullptr;
    return reference;
}

Fixture* MakeFixture()
{
    static Fixture fixture;
    if (!fixture.previews.empty())
        return &fixture;
    host::Document* doc = host::DocumentManager::Get().Adopt(host::Database::CreateDefault());
    (void)host::DocumentManager::Get().SetCurrent(*doc);
    host::SetWorkingDatabase(&doc->GetDatabase());
    for (const wchar_t* line : {L"A", L"B"}) {
        auto preview = Preview(line);
        if (!preview)
            return nullptr;
        fixture.entities.push_back(preview.get());
        fixture.previews.push_back(std::move(preview));
    }
    return &fixture;
}

void BM_SideNoteDragSample(benchmark::State& state)
{
    Fixture* fixture = MakeFixture();
    if (fixture == nullptr) {
        state.SkipWithError("the previews were not made");
        return;
    }
    kxnotemodify::NoteSettings settings;
    kxnotemodify::ApplyModePresets(settings, kxnotemodify::kModeAddition, L"");
    kxnotemodify::NoteApplyContext context;
    context.drawingScale = 100.0;
    double x = 0.0;
    for (auto _ : state) {
        x += 1.0;
        const std::vector<bool> shown = kxnotemodify::UpdateNotePreviews(
            fixture->entities, settings, L"A,B", context, host::Point3d(x, 50.0, 0.0));
        benchmark::DoNotOptimize(shown.size());
    }
    auto second = host::OpenForRead<host::BlockRecord>(
        static_cast<host::BlockReference*>(fixture->entities[1])->BlockRecordId());
    auto text = host::OpenForRead<host::Text>(second->EntityIds().front());
    if (!text || text->TextString() != L"B" || text->Position().y != 250.0)
        state.SkipWithError("the second line is not B one pitch up");
}
BENCHMARK(BM_SideNoteDragSample)->Iterations(kSamples)->Unit(benchmark::kMillisecond);

}  // namespace
