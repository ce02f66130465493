// The package's picture shown while the host comes up: a borderless topmost window centred on
// the screen, on a UI thread of its own, closed by a timer on the host clock.
#pragma once

#include "host/ui/framework.h"
#include "host/ui/image.h"
#include "host/ui/ui_thread.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

class CSplashThread;

// The popup window; draws its thread's picture at 0,0, unscaled.
class CSplashScreen : public host::Window {
public:
    explicit CSplashScreen(CSplashThread& thread) : m_thread(thread) {}
    ~CSplashScreen() override;
    host::LResult OnMessage(host::Message& m) override;
    void OnFinalDestroy() override;

private:
    CSplashThread& m_thread;
};

// Owns the window, the picture and the display time; deleted on its own thread when it ends.
class CSplashThread : public host::UiThread {
public:
    // settingsFile names the main settings file whose 環境設定/ﾒﾆｭｰ folder holds
    // "<package>.bmp"; savePicture, when not empty, receives the window's picture once shown.
    CSplashThread(std::wstring settingsFile, std::wstring package,
                  std::filesystem::path savePicture = {});
    ~CSplashThread() override;

    const host::Bitmap& Picture() const { return m_picture; }
    std::uint32_t DisplayMs() const { return m_displayMs; }

protected:
    bool OnStart() override;
    std::uint32_t m_displayMs = 4500;

private:
    std::wstring m_settingsFile;
    std::wstring m_package;
    std::filesystem::path m_savePicture;
    host::Bitmap m_picture;
    CSplashScreen m_screen{*this};
};

// The thread the launcher starts: the picture for three seconds.
class CSplashThreadDemo : public CSplashThread {
public:
    CSplashThreadDemo(std::wstring settingsFile, std::wstring package,
                      std::filesystem::path savePicture = {});
    ~CSplashThreadDemo() override;
};

namespace kxce {
// The timer that closes the window.
constexpr std::uintptr_t kCloseTimerId = 1;
// The exit code of a splash thread whose window was shown and closed.
constexpr int kSplashShownExitCode = 1;
}  // namespace kxce
