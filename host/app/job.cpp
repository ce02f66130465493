// Running hostcad's job step by step; each failing step says which file it was about.
#include "host/app/job.h"

#include "host/app/script_lines.h"
#include "host/app/script_parser.h"
#include "host/base/encoding.h"
#include "host/base/modules.h"
#include "host/base/paths.h"
#include "host/base/text.h"
#include "host/db/database.h"
#include "host/dxf/dxf_file.h"
#include "host/editor/drawing_render.h"

#include <cstdio>
#include <optional>
#include <utility>
#include <vector>

namespace host {
namespace {

// The entry every module may export; message 1 starts it.
using ModuleEntry = int (*)(int message, void* appId);
constexpr int kEntryInit = 1;
constexpr int kEntryOk = 0;

void Complain(const std::wstring& message)
{
    std::fprintf(stderr, "hostcad: %s\n", ToUtf8(message).c_str());
}

// "cannot load the module: x.so: not found": the file named once, whether or not the reason
// names it already.
std::wstring About(const std::filesystem::path& file, const std::wstring& what,
                   const std::wstring& reason)
{
    const std::wstring name = PathToText(file);
    if (reason.find(name) != std::wstring::npos)
        return what + L": " + reason;
    return what + L": " + name + L": " + reason;
}

void Tell(const HostCommandLine& line, const std::wstring& message)
{
    if (!line.quiet)
        std::printf("hostcad: %s\n", ToUtf8(message).c_str());
}

std::optional<Database> StartingDrawing(const HostCommandLine& line)
{
    const auto& path = line.openPath ? line.openPath : line.templatePath;
    if (!path)
        return Database::CreateDefault();
    // A template is read like any drawing; nothing remembers its name, so it is saved only where
    // --save-as says.
    auto db = dxf::Read(*path);
    if (!db) {
        Complain(About(*path, L"cannot open the drawing", db.error().message));
        return std::nullopt;
    }
    return std::move(*db);
}

bool LoadOneModule(const std::filesystem::path& path)
{
    auto module = LoadModule(path);
    if (!module) {
        Complain(About(path, L"cannot load the module", module.error().message));
        return false;
    }
    auto entry = reinterpret_cast<ModuleEntry>(FindExport(*module, "HostModuleEntry"));
    if (entry != nullptr && entry(kEntryInit, module->m_impl) != kEntryOk) {
        Complain(PathToText(path) + L": the module refused to start; unloaded");
        (void)UnloadModule(*module);
        return false;
    }
    return true;
}

// Module paths one a line, ';' comments, relative to the list's folder.
std::optional<std::vector<std::filesystem::path>> ReadLoaderList(const std::filesystem::path& list)
{
    auto text = ReadTextFile(list);
    if (!text) {
        Complain(About(list, L"cannot read the loader list", text.error().message));
        return std::nullopt;
    }
    std::vector<std::filesystem::path> modules;
    std::wstring body = text->text;
    ReplaceAll(body, L"\r\n", L"\n");
    for (const std::wstring& raw : Split(body, L"\n")) {
        const std::wstring entry = Trim(StripScriptComment(raw));
        if (entry.empty())
            continue;
        const std::filesystem::path path = ToPath(entry);
        modules.push_back(path.is_absolute() ? path : list.parent_path() / path);
    }
    return modules;
}

bool LoadModules(const HostCommandLine& line)
{
    std::vector<std::filesystem::path> modules = line.modules;
    if (line.loaderList) {
        auto listed = ReadLoaderList(*line.loaderList);
        if (!listed)
            return false;
        modules.insert(modules.end(), listed->begin(), listed->end());
    }
    for (const auto& module : modules) {
        if (!LoadOneModule(module))
            return false;
    }
    return true;
}

// Parses every script whole. Until the command processor is there, each line with input is
// refused; the Enter of a blank line is let through, as there is nothing to answer.
bool CheckScripts(const HostCommandLine& line)
{
    bool allFine = true;
    for (const auto& script : line.scripts) {
        auto events = ParseScript(script);
        if (!events) {
            Complain(events.error().message);
            allFine = false;
            continue;
        }
        std::vector<std::pair<SourceLine, std::wstring>> refused;  // each line once, its tokens
        for (const ScriptEvent& event : *events) {
            if (event.written.empty())
                continue;
            if (!refused.empty() && refused.back().first.line == event.where.line)
                refused.back().second += L" " + event.written;
            else
                refused.emplace_back(event.where, event.written);
        }
        for (const auto& [where, text] : refused) {
            Complain(where.file + L":" + std::to_wstring(where.line) +
                     L": no command processor for: " + text);
            allFine = false;
        }
    }
    return allFine;
}

bool WriteResults(const HostCommandLine& line, const Database& db)
{
    if (line.saveAs) {
        const Status s = dxf::Write(db, *line.saveAs);
        if (s != Status::Ok) {
            Complain(PathToText(*line.saveAs) + L": cannot save the drawing (" + StatusName(s) +
                     L")");
            return false;
        }
        Tell(line, L"saved " + PathToText(*line.saveAs));
    }
    if (line.render) {
        const Status s = RenderDrawing(db, DrawingPicture{}, *line.render);
        if (s != Status::Ok) {
            Complain(PathToText(*line.render) + L": cannot render the drawing (" + StatusName(s) +
                     L")");
            return false;
        }
        Tell(line, L"rendered " + PathToText(*line.render));
    }
    return true;
}

}  // namespace

JobExit RunHostJob(const HostCommandLine& line)
{
    if (line.root)
        SetHostRoot(*line.root);
    // Scripts are parsed whole before anything runs.
    if (!CheckScripts(line))
        return JobExit::ScriptFailed;
    std::optional<Database> db = StartingDrawing(line);
    if (!db)
        return JobExit::LoadFailed;
    if (!LoadModules(line))
        return JobExit::LoadFailed;
    if (!WriteResults(line, *db))
        return JobExit::WriteFailed;
    return JobExit::Ok;
}

}  // namespace host
