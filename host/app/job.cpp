// Running hostcad's job step by step; each failing step says which file it was about.
#include "host/app/job.h"

#include "host/app/support_folders.h"

#include "host/app/module_search.h"
#include "host/app/picture_views.h"
#include "host/app/script_lines.h"
#include "host/app/script_parser.h"
#include "host/app/script_runner.h"
#include "host/base/encoding.h"
#include "host/base/modules.h"
#include "host/base/paths.h"
#include "host/base/text.h"
#include "host/db/database.h"
#include "host/dxf/dxf_file.h"
#include "host/editor/plot_devices.h"
#include "host/editor/command_loop.h"
#include "host/editor/data_problems.h"
#include "host/editor/document_manager.h"
#include "host/editor/drawing_render.h"
#include "host/editor/view.h"
#include "host/editor/zoomed_view.h"
#include "host/editor/plugin.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace host {
namespace {

void Complain(const std::wstring& message)
{
    std::fprintf(stderr, "hostcad: %s\n", ToUtf8(message).c_str());
}

// "cannot load the module: x.so: not found": the file named once, whether the reason names it by
// its path, starts with its name alone ("x.dxf:10: ...", as the drawing reader says) or does not
// name it.
std::wstring About(const std::filesystem::path& file, const std::wstring& what,
                   const std::wstring& reason)
{
    const std::wstring name = PathToText(file);
    if (reason.find(name) != std::wstring::npos)
        return what + L": " + reason;
    const std::wstring leaf = PathToText(file.filename());
    if (!leaf.empty() && reason.starts_with(leaf + L":"))
        return what + L": " + name + reason.substr(leaf.size());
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
    auto read = dxf::Read(*path);
    if (!read) {
        Complain(About(*path, L"cannot open the drawing", read.error().message));
        return std::nullopt;
    }
    dxf::LogReadWarnings(read->warnings);
    return std::move(read->db);
}

bool LoadOneModule(const std::filesystem::path& path, std::vector<ModuleHandle>& loaded)
{
    auto module = LoadPlugIn(path);
    if (!module) {
        Complain(module.error().status == Status::Refused
                     ? module.error().message
                     : About(path, L"cannot load the module", module.error().message));
        return false;
    }
    loaded.push_back(*module);
    return true;
}

// Module paths or bare module names one a line, ';' comments; each is found from the list's
// folder (ResolveModule).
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
        modules.push_back(ResolveModule(list.parent_path(), entry));
    }
    return modules;
}

bool LoadModules(const HostCommandLine& line, std::vector<ModuleHandle>& loaded)
{
    // A --load name is taken from the current folder, else the module folders.
    std::vector<std::filesystem::path> modules;
    for (const auto& module : line.modules)
        modules.push_back(ResolveModule({}, PathToText(module)));
    if (line.loaderList) {
        auto listed = ReadLoaderList(*line.loaderList);
        if (!listed)
            return false;
        modules.insert(modules.end(), listed->begin(), listed->end());
    }
    for (const auto& module : modules) {
        if (!LoadOneModule(module, loaded))
            return false;
    }
    return true;
}

// Parses every script whole, so a bad line stops the job before anything runs.
std::optional<std::vector<std::vector<ScriptEvent>>> ParseScripts(const HostCommandLine& line)
{
    std::vector<std::vector<ScriptEvent>> scripts;
    bool allFine = true;
    for (const auto& script : line.scripts) {
        auto events = ParseScript(script);
        if (!events) {
            Complain(events.error().message);
            allFine = false;
            continue;
        }
        scripts.push_back(std::move(*events));
    }
    if (!allFine)
        return std::nullopt;
    return scripts;
}

// When the file was last written, if it exists: a picture the scripts write under --render's
// name shows what the job chose (its own size and window) and is kept.
std::optional<std::filesystem::file_time_type> WrittenAt(
    const std::optional<std::filesystem::path>& file)
{
    std::error_code ec;
    if (!file || !std::filesystem::exists(*file, ec))
        return std::nullopt;
    const auto at = std::filesystem::last_write_time(*file, ec);
    return ec ? std::nullopt : std::optional(at);
}

bool WriteResults(const HostCommandLine& line, bool scriptsWrotePicture)
{
    if (!line.saveAs && !line.render)
        return true;
    Document* doc = DocumentManager::Get().Current();
    if (doc == nullptr) {
        Complain(L"no drawing is open to save or render");
        return false;
    }
    const Database& db = doc->GetDatabase();
    if (line.saveAs) {
        auto saved = dxf::Write(db, *line.saveAs);
        if (!saved) {
            Complain(About(*line.saveAs, L"cannot save the drawing", saved.error().message));
            return false;
        }
        Tell(line, L"saved " + PathToText(*line.saveAs));
    }
    if (line.render && scriptsWrotePicture) {
        Tell(line, L"kept the scripts' picture " + PathToText(*line.render));
    } else if (line.render) {
        // A script that zoomed chose what its picture shows; otherwise the whole drawing. Its
        // colours are those of white paper, as the scripts' pictures default to.
        DrawingPicture picture;
        ApplyPictureStyle(picture, PictureStyle::Paper);
        // A view from another direction than the plan's is pictured from there, fitted.
        picture.viewDirection = DocumentView(*doc).direction;
        const bool planView = ViewTurn(picture.viewDirection).IsEqualTo(Matrix3d::Identity());
        if (const auto zoomed = ZoomedWorldWindow(*doc); zoomed && planView)
            picture.window = FitWindow(*zoomed);
        // A split screen as it is split, a current layout as its sheet, as the scripts'
        // pictures show them.
        picture.panes = ModelViewportPanes();
        if (PictureCurrentLayout(db, picture))
            picture.window.reset();
        auto rendered = WriteNotedDrawingPicture(db, picture, *line.render);
        if (!rendered) {
            Complain(About(*line.render, L"cannot render the drawing", rendered.error().message));
            return false;
        }
        Tell(line, L"rendered " + PathToText(*line.render));
    }
    return true;
}

// What a module exports to list its stand-ins: each line handed to take, the count answered.
using StandInListingFn = int (*)(void (*take)(const char* line, void* user), void* user);

// The stand-ins of every loaded module that lists them, each line led by the module's file name.
bool WriteStandIns(const HostCommandLine& line, const std::vector<ModuleHandle>& loaded)
{
    if (!line.standIns)
        return true;
    struct Sink {
        std::wstring module;
        std::wstring text;
    } sink;
    for (const ModuleHandle module : loaded) {
        const auto listing = FindExportAs<StandInListingFn>(module, "KxStandInListing");
        if (listing == nullptr)
            continue;
        sink.module = PathToText(ModuleFileName(module).filename());
        listing(
            [](const char* text, void* user) {
                auto& into = *static_cast<Sink*>(user);
                into.text += into.module + L"\t" + FromUtf8(text) + L"\n";
            },
            &sink);
    }
    if (WriteTextFile(*line.standIns, sink.text, TextEncoding::Utf8) != Status::Ok) {
        Complain(L"cannot write the stand-ins: " + PathToText(*line.standIns));
        return false;
    }
    Tell(line, L"stand-ins listed in " + PathToText(*line.standIns));
    return true;
}

// What the plug-ins said about product data they could not read, one a line (an empty file when
// they said nothing), for the job's audit.
bool WriteDataProblems(const HostCommandLine& line)
{
    if (!line.dataProblems)
        return true;
    std::wstring text;
    for (const std::wstring& reason : DataProblemsReported())
        text += reason + L"\n";
    if (WriteTextFile(*line.dataProblems, text, TextEncoding::Utf8) != Status::Ok) {
        Complain(L"cannot write the data problems: " + PathToText(*line.dataProblems));
        return false;
    }
    return true;
}

// The pictures the job wrote with the windows they show, for the example checks.
bool WriteViews(const HostCommandLine& line)
{
    if (!line.pictureViews || WritePictureViews(*line.pictureViews))
        return true;
    Complain(L"cannot write the picture views: " + PathToText(*line.pictureViews));
    return false;
}

// Whether the drawings may be left to the system at exit rather than closed: with no plug-in
// loaded and no script run (which could load one) nothing hears them close, and freeing a large
// drawing's objects one by one costs a tenth of its open. Under the address sanitizer they are
// closed, so its leak check sees them freed.
bool LeaveDrawingsAtExit(const std::vector<ModuleHandle>& loaded, bool ranScripts)
{
#if defined(KX_ADDRESS_SANITIZER)
    (void)loaded;
    (void)ranScripts;
    return false;
#else
    return loaded.empty() && !ranScripts;
#endif
}

// Ends the session as a user quitting would: plug-ins hear PreQuit, the drawings close, the
// plug-ins go. The document manager is never destroyed, so drawings left open stay reachable
// until the process ends.
void EndSession(const std::vector<ModuleHandle>& loaded, bool ranScripts)
{
    SendPreQuit();
    if (!LeaveDrawingsAtExit(loaded, ranScripts))
        DocumentManager::Get().CloseAll();
    UnloadAllPlugIns();
}

JobExit RunScriptsAndWrite(const HostCommandLine& line,
                           const std::vector<std::vector<ScriptEvent>>& scripts,
                           TranscriptEcho& echo, std::vector<ModuleHandle>& loaded)
{
    if (!LoadModules(line, loaded))
        return JobExit::LoadFailed;
    // What the plug-ins queued while they started and met the drawing runs first, as at a
    // command line that has just become free: with a script, as the script's first steps, so
    // that a dialog it opens (the installation check at start-up) waits for the script's
    // answers and pictures as the user sees it; without one, before the drawing is written.
    if (scripts.empty()) {
        for (const PromptStep& step : RunCommandPromptUntilIdle()) {
            Complain(L"after loading the modules: " + step.problem);
            echo.Flush();
            return JobExit::ScriptFailed;
        }
    }
    echo.Flush();
    const auto pictureBefore = WrittenAt(line.render);
    for (const auto& events : scripts) {
        const std::wstring problem = RunScriptEvents(events, echo);
        if (!problem.empty()) {
            Complain(problem);
            return JobExit::ScriptFailed;
        }
    }
    const auto pictureAfter = WrittenAt(line.render);
    const bool scriptsWrotePicture = pictureAfter && pictureAfter != pictureBefore;
    if (!WriteResults(line, scriptsWrotePicture) || !WriteStandIns(line, loaded) ||
        !WriteDataProblems(line) || !WriteViews(line))
        return JobExit::WriteFailed;
    return JobExit::Ok;
}

// The bare-named start-up files found in the support folders (after the root is set, since a
// Windows-style folder lies below it), and the host's own loader list when none was given.
HostCommandLine WithSupportFolders(HostCommandLine line)
{
    const auto& folders = line.supportFolders;
    if (folders.empty())
        return line;
    for (auto* slot : {&line.openPath, &line.templatePath, &line.loaderList}) {
        if (*slot)
            *slot = FindInSupportFolders(**slot, folders);
    }
    for (auto& script : line.scripts)
        script = FindInSupportFolders(script, folders);
    if (!line.loaderList)
        line.loaderList = FindStartupLoaderList(folders);
    return line;
}

}  // namespace

JobExit RunHostJob(const HostCommandLine& given)
{
    if (given.root)
        SetHostRoot(*given.root);
    (void)EnsurePrinterProfileKeys();
    const HostCommandLine line = WithSupportFolders(given);
    const auto scripts = ParseScripts(line);
    if (!scripts)
        return JobExit::ScriptFailed;
    std::optional<Database> db = StartingDrawing(line);
    if (!db)
        return JobExit::LoadFailed;
    DocumentManager::Get().Adopt(std::move(*db));
    TranscriptEcho echo(line.quiet);
    std::vector<ModuleHandle> loaded;
    const JobExit result = RunScriptsAndWrite(line, *scripts, echo, loaded);
    EndSession(loaded, !scripts->empty());
    echo.Flush();
    return result;
}

}  // namespace host
