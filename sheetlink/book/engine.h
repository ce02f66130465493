// The workbook engine that stands in for the spreadsheet application: started through a factory
// (which tests can make fail), it reports a version and opens books. Main thread only.
#pragma once

#include "host/base/result.h"

#include <memory>
#include <string>
#include <string_view>

namespace sheetlink::book {

class Workbook;

class Engine {
public:
    Engine();
    ~Engine();

    // The version text the adapter reads after starting the engine.
    std::wstring Version() const;
    // Opens the book at a Windows-style or real path, found case-insensitively; FileNotFound
    // for a missing file, ReadFailed with the file (and part) named for a damaged one.
    host::Result<std::unique_ptr<Workbook>> OpenBook(std::wstring_view path) const;
};

// Makes an engine, or null when it cannot be started.
using EngineFactory = std::unique_ptr<Engine> (*)();

// Starts an engine through the factory in effect.
std::unique_ptr<Engine> StartEngine();

// The factory StartEngine uses from now on (null: the engine itself); returns the one before.
// Process-wide, main thread only; sheetlink::ResetProcessState puts the engine's own back.
EngineFactory SetEngineFactory(EngineFactory factory);

}  // namespace sheetlink::book
