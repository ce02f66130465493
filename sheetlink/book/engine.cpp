// The engine's start and its book opening.
#include "sheetlink/book/engine.h"

#include "sheetlink/book/workbook.h"

#include "host/base/paths.h"

namespace sheetlink::book {

namespace {

// The library's one piece of process-wide state: the factory tests replace.
EngineFactory g_engineFactory = nullptr;

}  // namespace

Engine::Engine() = default;
Engine::~Engine() = default;

std::wstring Engine::Version() const
{
    return L"16.0";
}

host::Result<std::unique_ptr<Workbook>> Engine::OpenBook(std::wstring_view path) const
{
    const auto found = host::FindCaseless(path);
    std::error_code ec;
    if (!found)
        return host::Error{host::Status::FileNotFound, std::wstring(path) + L": no such file"};
    if (std::filesystem::is_directory(*found, ec))
        return host::Error{host::Status::ReadFailed,
                           std::wstring(path) + L": is a folder, not a book"};
    // Anything else (a file that cannot be read, a device) is named by the read itself.
    return Workbook::Open(*found);
}

std::unique_ptr<Engine> StartEngine()
{
    if (g_engineFactory != nullptr)
        return g_engineFactory();
    return std::make_unique<Engine>();
}

EngineFactory SetEngineFactory(EngineFactory factory)
{
    const EngineFactory previous = g_engineFactory;
    g_engineFactory = factory;
    return previous;
}

}  // namespace sheetlink::book
