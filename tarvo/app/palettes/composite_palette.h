// The composite-drawing palette: a floating palette set (CDwgDrawWnd) holding the frame
// CStdFrameWnd with the folder tree, the drawing list and the drawing preview, in the modes
// "複合図" (folder [環境設定] 複合図) and "標準図" (folder [CUSTOM] 標準図); and the commands
// KX_DWG_DDRAW, KX_DWG_SDRAW and KX_DWG_DSAVE. Main thread only.
#pragma once

#include "kxcomn/ui/att_frame.h"
#include "tarvo/ui/designmgr/drawing_pane_host.h"

#include "host/ui/palette_set.h"

#include <memory>
#include <string>
#include <vector>

class CGsPreView;
class CPartsView;
class CShellTree;

namespace host {
class Button;
class Label;
}  // namespace host

namespace tarvo::palettes {

inline constexpr wchar_t kCompositeMode[] = L"複合図";
inline constexpr wchar_t kStandardMode[] = L"標準図";
// The frame's commands (toolbar, menu and the palette's context menu).
inline constexpr int kRegisterCommand = 32804;
inline constexpr int kHomeFolderCommand = 32805;
inline constexpr int kChooseFolderCommand = 32806;
inline constexpr int kStatusBarId = 32797;
inline constexpr int kToolbarRowPx = 24;
inline constexpr int kStatusRowPx = 20;

class CompositeTreePane;
class CompositePage;

}  // namespace tarvo::palettes

class CStdFrameWnd : public kxcomn::SplitterFrame, public tarvo::ui::DrawingPaneHost {
public:
    CStdFrameWnd();
    ~CStdFrameWnd() override;

    bool OnCreateClient() override;
    host::LResult OnMessage(host::Message& m) override;

    std::wstring GetMode() const { return m_mode; }
    std::wstring GetChosenDrawing() const { return m_chosenDrawing; }
    const std::wstring& HomeFolder() const { return m_homeFolder; }
    CShellTree* GetTreeView() const;
    CPartsView* GetListView() const;
    CGsPreView* GetPreviewView() const;
    // The tree pane's caption ("   " + mode + "選択").
    std::wstring TreeCaption() const;
    // The status line shows " " and the text.
    void SetStatusText(const std::wstring& text);
    std::wstring StatusText() const;
    // Whether the toolbar offers 複合図登録 (the "複合図" mode only).
    bool OffersRegistrationButton() const;
    // Switches to the mode with its folder; existedBefore: the palette was there already, so the
    // tree goes back to where the user last was in that mode.
    void SetMode(const std::wstring& mode, const std::wstring& folder, bool existedBefore);
    // Fills the tree from the folder and lists the folder selected in it.
    void FillTree(const std::wstring& folder);

    // What the drawing panes ask of the frame.
    Kind DrawingHostKind() const override { return Kind::CompositeDrawings; }
    CGsPreView* DrawingPreview() const override { return GetPreviewView(); }
    void OnDrawingFolderShown(const std::wstring& folder) override { SetStatusText(folder); }
    void SetChosenDrawing(const std::wstring& path) override { m_chosenDrawing = path; }

private:
    bool MakeToolbar();
    void Layout();
    void ListSelectedFolder();
    void OnFrameCommand(int id);

    std::vector<std::unique_ptr<host::Button>> m_toolbar;
    std::unique_ptr<host::Label> m_status;
    std::wstring m_homeFolder;
    std::wstring m_chosenDrawing;
    std::wstring m_mode;
};

class CDwgDrawWnd : public host::PaletteSet {
public:
    CDwgDrawWnd();
    ~CDwgDrawWnd() override;

    // Creates the set at rect (its width 10 % over the configured one) with the frame inside,
    // then floats it at size over the drawing view's top-left corner (LOCKUI 0 meanwhile).
    bool Make(const host::RectPx& rect, host::SizePx floatingSize);
    CStdFrameWnd* GetFrame() const { return m_frame.get(); }
    const host::RectPx& CreatedRect() const { return m_createdRect; }

    bool ExtendContextMenu(host::Menu& menu, int firstCmd, int lastCmd) override;
    bool PreTranslate(host::Message& m) override;
    void OnSizeChanged(host::RectPx clientRect, bool floating, int flags) override;
    host::LResult OnMessage(host::Message& m) override;

private:
    void FitFrame();

    // The modeless page the frame sits on, so that window actions reach the panes' controls.
    std::unique_ptr<tarvo::palettes::CompositePage> m_page;
    std::unique_ptr<CStdFrameWnd> m_frame;
    host::RectPx m_createdRect{};
    int m_lastFloating = 0;
};

namespace tarvo::palettes {

// The handler of KX_DWG_DDRAW, KX_DWG_SDRAW, KX_DWG_DSAVE, KX_DWG_DRAW, KX_PLACE_DWG and
// KX_REG_DWG; null for another name.
using CompositeCommandRoutine = void (*)();
CompositeCommandRoutine CompositeCommandHandler(std::wstring_view globalName);

// The palette; null until first shown (or when its making failed).
CDwgDrawWnd* CompositePalette();
// Shows the palette in the mode with the folder of its settings key, made on first use.
void ShowCompositePalette(const std::wstring& mode);
// KX_DWG_DSAVE: the selection saved as a drawing file, the palette hidden meanwhile.
void SaveCompositeDrawing();
// The palette width and height and the tree and preview pane sizes of [ｵﾌﾟｼｮﾝ] ﾌﾟﾚﾋﾞｭｰｻｲｽﾞ.
struct PreviewSizes {
    int width = 800;
    int height = 400;
    int tree = 300;
    int preview = 400;
};
PreviewSizes ReadPreviewSizes();

}  // namespace tarvo::palettes
