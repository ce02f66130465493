// The section controller's role of the current document, which about two hundred places ask
// before they act; with ten open documents it must cost next to nothing.
#include "bench_targets.h"
#include "tarvo/routeedit/section/section_control.h"

#include "host/db/database.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

void BM_CurrentDocumentRole(benchmark::State& state)
{
    auto& manager = host::DocumentManager::Get();
    manager.CloseAll();
    CSecCtrl::Clear();
    std::vector<host::Document*> documents;
    for (int i = 0; i < 10; ++i)
        documents.push_back(manager.Adopt(host::Database::CreateDefault()));
    // Five plans, each with one section: the current document is the last section listed.
    for (int i = 0; i < 10; i += 2) {
        const SecSection section{L"A", documents[i + 1], 1000.0, {}, {}};
        (void)CSecCtrl::AddSectionDocument(documents[i], &section);
    }
    const host::Document* current = documents.back();
    for (auto _ : state)
        benchmark::DoNotOptimize(CSecCtrl::GetDocumentRole(current));
    if (CSecCtrl::GetDocumentRole(current) != CSecCtrl::kSectionDrawingRole)
        state.SkipWithError("the current document should be a section drawing");
    CSecCtrl::Clear();
    manager.CloseAll();
}
BENCHMARK(BM_CurrentDocumentRole)->Unit(benchmark::kMicrosecond);

const kx_bench::Targets kTargets{kx_bench::AtMostMs("BM_CurrentDocumentRole", 0.001)};

}  // namespace
