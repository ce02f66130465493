// The splash thread and its window.
#include "launcher/splash.h"

#include "launcher/launcher_strings.h"
#include "launcher/settings_values.h"

#include "host/base/paths.h"
#include "host/ui/messages.h"
#include "host/ui/paint_scope.h"
#include "host/ui/canvas.h"
#include "host/ui/pump.h"
#include "host/ui/screen_metrics.h"
#include "host/ui/window_render.h"
#include "host/ui/windows.h"

CSplashScreen::~CSplashScreen() = default;

host::LResult CSplashScreen::OnMessage(host::Message& m)
{
    switch (m.id) {
    case host::msg::kCreate: {
        // Centred on the screen, topmost, and closed when the display time is over.
        const host::SizePx screen = host::ScreenSizePx();
        const host::Bitmap& picture = m_thread.Picture();
        const int left = (screen.cx - picture.Width()) / 2;
        const int top = (screen.cy - picture.Height()) / 2;
        (void)m.window.PlaceEx(host::PlaceTopmost(),
                               {left, top, left + picture.Width(), top + picture.Height()},
                               host::place::kNoActivate);
        (void)host::StartTimer(m.window, kxce::kCloseTimerId, m_thread.DisplayMs());
        return 0;
    }
    case host::msg::kPaint: {
        host::PaintScope paint(m);
        paint.Target().DrawBitmap(host::PointPx{0, 0}, m_thread.Picture());
        return 0;
    }
    case host::msg::kTimer:
        if (m.wParam == kxce::kCloseTimerId) {
            (void)host::StopTimer(m.window, kxce::kCloseTimerId);
            (void)m.window.Destroy();
            return 0;
        }
        break;
    default:
        break;
    }
    return Default(m);
}

void CSplashScreen::OnFinalDestroy()
{
    host::PostQuit(kxce::kSplashShownExitCode);
}

CSplashThread::CSplashThread(std::wstring settingsFile, std::wstring package,
                             std::filesystem::path savePicture)
    : m_settingsFile(std::move(settingsFile)), m_package(std::move(package)),
      m_savePicture(std::move(savePicture))
{
}

CSplashThread::~CSplashThread() = default;

bool CSplashThread::OnStart()
{
    const auto menu = kxce::ReadIniValue(m_settingsFile, kxce::res::kEnvironmentSection,
                                         kxce::res::kMenuKey);
    if (!menu)
        return false;
    auto picture = host::ReadImageFile(host::PathToText(host::NormalizePath(*menu + L"\\" + m_package + L".bmp")));
    if (!picture || picture->IsEmpty())
        return false;
    m_picture = std::move(*picture);
    // The framework's class: arrow cursor, no background brush and no icon, as the splash wants.
    host::WindowSpec spec;
    spec.style = host::style::kPopup | host::style::kVisible;
    spec.rect = {0, 0, m_picture.Width(), m_picture.Height()};
    if (!m_screen.Create(spec))
        return false;
    if (!m_savePicture.empty())
        (void)host::RenderWindowToPng(m_screen.Handle(), host::PathToText(m_savePicture));
    return true;
}

CSplashThreadDemo::CSplashThreadDemo(std::wstring settingsFile, std::wstring package,
                                     std::filesystem::path savePicture)
    : CSplashThread(std::move(settingsFile), std::move(package), std::move(savePicture))
{
    m_displayMs = 3000;
}

CSplashThreadDemo::~CSplashThreadDemo() = default;
