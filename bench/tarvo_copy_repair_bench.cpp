// The host's COPY of 500 program blocks with the main plug-in's reactors watching: the database
// reactor collects the copies while the command runs, and the command end gives each copy a block
// definition of its own (KX_ELEMENT renamed, KX_KKWIRING dropped) and regroups them.
#include "hostutil/xdata.h"
#include "kxcomn/data/layer_names.h"
#include "tarvo/app/reactors.h"
#include "tarvo/app/shell.h"

#include "host_bench_drawing.h"

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/point_entity.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/editor/command_loop.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/editor/editor_reactors.h"
#include "host/editor/host_commands/host_commands.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Also the item count of a round. At 25 to a row, 100 units apart, the sources fill 20 rows with y
// from 0 to 1900, so copies moved up by 5000 land clear of them.
constexpr int kBlockCount = 500;

// The document pointer stays null until the whole drawing and its reactors are in place, so it
// doubles as the "built" mark. The sources serve twice: as the pick set of a round and as the list
// that tells originals from copies when the drawing is cleared.
struct Fixture {
    host::Document* document = nullptr;
    host::ObjectIdList sources;
};

// Gives a source its own anonymous definition, so that no two sources share one; returns a null id
// when the block could not be added. The number ends up in the element record, for example "KK-1"
// for the first block.
host::ObjectId AddPartBlock(host::Database& db, int number)
{
    const host::ObjectId block = host_bench::AddAnonymousBlock(db);
    if (block.IsNull())
        return {};
    {
        // The inner scope ends the write access to the record before the next call receives the
        // same block by its id.
        auto record = host::OpenForWrite<host::BlockRecord>(block);
        auto point = std::make_unique<host::PointEntity>(host::Point3d{0, 0, 0});
        point->SetLayer(KXCONECT_LAYER);
        (void)record->AppendEntity(std::move(point));
    }
    const host::StringList element{L"KK-" + std::to_wstring(number)};
    (void)ApiComn_appendAttributesArray(block, L"KX_ELEMENT", &element, false);
    return block;
}

// Builds the drawing once and hands the same one to later calls, since the benchmark function may
// be entered several times while the iteration count is settled. Returns null if a reference
// cannot be appended.
const Fixture* MakeFixture()
{
    static Fixture fixture;
    if (fixture.document != nullptr)
        return &fixture;
    host::Document* doc = host::DocumentManager::Get().Adopt(host::Database::CreateDefault());
    host::Database& db = doc->GetDatabase();
    host::SetWorkingDatabase(&db);
    const host::StringList attributes{L"1|KK-1|1|", L"S401|2500|1|0|99|1|"};
    const host::StringList wiring{L"W-1"};
    for (int i = 0; i < kBlockCount; ++i) {
        const host::ObjectId block = AddPartBlock(db, i + 1);
        host::ObjectId reference;
        {
            auto space = host::OpenForWrite<host::BlockRecord>(db.ModelSpaceId());
            auto added = space->AppendEntity(std::make_unique<host::BlockReference>(
                host::Point3d{(i % 25) * 100.0, (i / 25) * 100.0, 0}, block));
            if (!added)
                return nullptr;
            reference = *added;
        }
        (void)ApiComn_appendAttributesArray(reference, L"KX_ATTR", &attributes, false);
        (void)ApiComn_appendAttributesArray(reference, L"KX_KKWIRING", &wiring, false);
        fixture.sources.push_back(reference);
    }
    // The reactors are attached after the sources exist, so building the drawing is not reported
    // to them. The shell owns both objects while the host gets plain pointers, so they must stay
    // in the shell for as long as they are registered.
    host::RegisterHostCommands();
    tarvo::ShellObjects& shell = tarvo::Shell();
    shell.editorReactor = std::make_unique<CKXEditorReactor>();
    shell.editorReactor->copyLikeCommands = {L"COPY"};
    shell.editorReactor->enabled = true;
    host::AddEditorReactor(shell.editorReactor.get());
    shell.databaseReactor = std::make_unique<CKXDatabaseReactor>();
    db.AddReactor(shell.databaseReactor.get());
    fixture.document = doc;
    return &fixture;
}

void BM_CopyOfProgramBlocksThroughTheCommandEnd(benchmark::State& state)
{
    const Fixture* fixture = MakeFixture();
    if (fixture == nullptr) {
        state.SkipWithError("the drawing could not be built");
        return;
    }
    host::Document& doc = *fixture->document;
    for (auto _ : state) {
        doc.SetPickFirst(fixture->sources);
        // Base point 0,0 and second point 0,5000: the source at (2400, 1900) gets its copy at
        // (2400, 6900).
        const host::Status status =
            host::RunCommandTokens(std::vector<std::wstring>{L"COPY", L"0,0", L"0,5000", L""});
        // Clearing the copies is kept out of the measurement, which covers setting the pick set
        // and running the command.
        state.PauseTiming();
        if (status != host::Status::Ok) {
            state.SkipWithError("COPY did not end");
            break;
        }
        // The copies go again, so that every round copies the same 500 blocks.
        auto space = host::OpenForRead<host::BlockRecord>(doc.GetDatabase().ModelSpaceId());
        // The ids are taken as a list of their own and the space is closed before its entities are
        // opened for writing.
        const host::ObjectIdList all = space->EntityIds();
        space.Close();
        (void)host::DocumentManager::Get().Lock(doc);
        for (const host::ObjectId id : all)
            if (std::find(fixture->sources.begin(), fixture->sources.end(), id) ==
                fixture->sources.end())
                if (auto entity = host::OpenForWrite<host::Entity>(id))
                    (void)entity->Erase();
        (void)host::DocumentManager::Get().Unlock(doc);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kBlockCount);
}
BENCHMARK(BM_CopyOfProgramBlocksThroughTheCommandEnd)->Unit(benchmark::kMillisecond);

}  // namespace
