// kxce: the program the user starts for an edition ("kxce MEAEEEE2017 [drawing]"). It checks the
// settings, hands their name over, starts hostcad and shows the package's picture meanwhile.
// The host root is KX_HOST_ROOT, else the current folder, as for hostcad.
#include "launcher/splash.h"
#include "launcher/start_flow.h"

#include "host/base/modules.h"
#include "host/base/paths.h"
#include "host/base/text.h"
#include "host/ui/clock.h"
#include "host/ui/transcript.h"

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    // The picture stays up for real seconds, not for a script's virtual time.
    host::Clock::Get().SetMode(host::ClockMode::RealTime);
    std::vector<std::wstring> arguments;
    for (int i = 1; i < argc; ++i)
        arguments.push_back(host::FromUtf8(argv[i]));
    LaunchServices services;
    services.startHost = host::StartProcess;
    services.launcherFile = host::ModuleFileName(host::ProgramModule());
    // With KX_OUT_DIR set (a job's output folder) the splash window's picture is kept there.
    const char* out = std::getenv("KX_OUT_DIR");
    const std::filesystem::path picture =
        out != nullptr && *out != '\0' ? std::filesystem::path(out) / "splash.png" : std::filesystem::path();
    services.makeSplash = [picture](const kxce::LaunchContext& context) {
        return std::make_unique<CSplashThreadDemo>(context.settingsFile, context.edition.package,
                                                   picture);
    };
    bool started = false;
    {
        CKorvexApp app(std::move(services));
        (void)app.InitInstance(arguments);
        started = app.HostStarted();
    }
    // What a user would have seen: the message boxes.
    for (const std::wstring& line : host::Transcript::Get().Lines())
        std::printf("%s\n", host::ToUtf8(line).c_str());
    return started ? 0 : 1;
}
