// The launcher's whole start, run once by its application object: edition and settings checks,
// the hand-over, the host start and the splash, with the start-up log and the history.
#pragma once

#include "launcher/host_start.h"
#include "launcher/launch_context.h"

#include "host/base/modules.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class CSplashThread;

// What the flow needs from outside, replaced by tests: how the host is started, where the
// launcher lies and which splash thread runs.
struct LaunchServices {
    kxce::HostStarter startHost;
    std::filesystem::path launcherFile;
    std::function<std::unique_ptr<CSplashThread>(const kxce::LaunchContext&)> makeSplash;
};

class CKorvexApp {
public:
    explicit CKorvexApp(LaunchServices services);
    ~CKorvexApp();  // frees the language module when one was loaded

    CKorvexApp(const CKorvexApp&) = delete;
    CKorvexApp& operator=(const CKorvexApp&) = delete;

    // Runs the start for the command-line arguments after the program name (the edition string,
    // then an optional drawing). Always false: the launcher then exits.
    bool InitInstance(const std::vector<std::wstring>& arguments);

    // What the last run kept (for the program's exit code and for tests).
    const kxce::LaunchContext& Context() const { return m_context; }
    bool HostStarted() const { return m_hostStarted; }

private:
    bool CheckAndHandOver();
    void SelectLanguageResources();
    void Fail(unsigned messageId, const std::wstring& logLine, int number = 0);

    LaunchServices m_services;
    kxce::LaunchContext m_context;
    host::ModuleHandle m_languageModule;
    bool m_hostStarted = false;
};

namespace kxce {
// The drawing argument as kept: taken for ".dwg" and ".dxf" (any case), with a double quote added
// at each end that lacks one; empty for anything else.
std::wstring DrawingArgument(const std::wstring& argument);
}  // namespace kxce
