// What the route-chain benchmarks share: the process state reset, a fresh host root named after the
// benchmark, a new current drawing with the tests' route builder on it, and all of it taken down
// again at exit.
#pragma once

#include "duct_route_builder.h"
#include "tarvo/app/process_state.h"
#include "tarvo_bench_root.h"

#include "host/base/file_cache.h"
#include "host/db/database.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"

#include <filesystem>
#include <memory>
#include <string>

namespace kx_bench {

struct RouteBenchDrawing {
    std::filesystem::path root;
    host::Document* document = nullptr;
    std::unique_ptr<tarvo_test::DuctRouteBuilder> builder;

    // prepareRoot writes what the benchmark adds to the root before anything reads it. The
    // process reset forgets the settings file, so the root is made after it. document stays null
    // when the drawing could not be adopted.
    explicit RouteBenchDrawing(const std::string& name, const std::wstring& extraSettings = L"",
                               void (*prepareRoot)(const std::filesystem::path&) = nullptr)
    {
        tarvo::ResetProcessState();
        root = MakeSettingsRoot(name, extraSettings);
        if (prepareRoot != nullptr)
            prepareRoot(root);
        host::ClearFileCache();
        document = host::DocumentManager::Get().Adopt(host::Database::CreateDefault());
        if (document == nullptr)
            return;
        host::SetWorkingDatabase(&document->GetDatabase());
        builder = std::make_unique<tarvo_test::DuctRouteBuilder>(document->GetDatabase());
    }
    ~RouteBenchDrawing()
    {
        builder.reset();
        host::SetWorkingDatabase(nullptr);
        if (document != nullptr)
            (void)host::DocumentManager::Get().Close(*document, true);
        std::error_code ignored;
        std::filesystem::remove_all(root, ignored);
    }
    RouteBenchDrawing(const RouteBenchDrawing&) = delete;
    RouteBenchDrawing& operator=(const RouteBenchDrawing&) = delete;
};

}  // namespace kx_bench
