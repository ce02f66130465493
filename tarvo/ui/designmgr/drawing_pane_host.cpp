// The frame queries of the drawing panes and the commands they send.
#include "tarvo/ui/designmgr/drawing_pane_host.h"

#include "hostutil/commands.h"
#include "hostutil/commands_core.h"

#include "host/base/format.h"
#include "host/editor/command_line.h"
#include "host/ui/canvas.h"
#include "host/ui/framework.h"
#include "host/ui/system_colors.h"

namespace tarvo::ui {

DrawingPaneHost::~DrawingPaneHost() = default;

void DrawingPaneHost::OnDrawingFolderShown(const std::wstring&) {}

void DrawingPaneHost::SetChosenDrawing(const std::wstring&) {}

bool DrawingPaneHost::OffersRegistration() const
{
    return false;
}

std::wstring DrawingPaneHost::RegistrationFolder() const
{
    return {};
}

void DrawingPaneHost::ReloadRegistrationTree() {}

void DrawingPaneHost::DrawPaneCaption(host::Canvas& canvas, int widthPx,
                                      const std::wstring& caption, int heightPx,
                                      int indentPx) const
{
    DrawDefaultPaneCaption(canvas, widthPx, caption, heightPx, indentPx);
}

void DrawDefaultPaneCaption(host::Canvas& canvas, int widthPx, const std::wstring& caption,
                            int heightPx, int indentPx)
{
    const host::RectPx band{0, 0, widthPx, heightPx};
    canvas.FillSolid(band, host::SystemColor(host::sys_color::kButtonFace));
    canvas.SetBackTransparent(true);
    canvas.SetTextRgb({0, 0, 0});
    canvas.DrawTextAt({indentPx + 16, 1 + heightPx / 2 - 6}, caption);
}

DrawingPaneHost* DrawingPaneHostOf(const host::Window& pane)
{
    for (host::WindowHandle at = pane.Handle().Parent(); !at.IsNull(); at = at.Parent())
        if (auto* frame = dynamic_cast<DrawingPaneHost*>(host::Window::FromHandle(at)))
            return frame;
    return nullptr;
}

void SendDrawingCommand(const std::wstring& text)
{
    (void)ApiComn_sendCommand(text.c_str(), true, false, true);
}

bool SendPlaceDrawing(const std::wstring& path)
{
    const bool unsafe = path.find_first_of(L"\"\r\n") != std::wstring::npos;
    const std::optional<std::wstring> word = unsafe ? std::nullopt : hostutil::QuoteCommandWord(path);
    if (!word) {
        host::Print(host::Format(L"\n図面 %s は名前に引用符か改行を含むため配置できません。",
                                 path.c_str()));
        return false;
    }
    // Always one quoted word, as the design manager has always sent it.
    const std::wstring quoted = word->front() == L'"' ? *word : L"\"" + *word + L"\"";
    SendDrawingCommand(L"KX_PLACE_DWG " + quoted);
    return true;
}

}  // namespace tarvo::ui
