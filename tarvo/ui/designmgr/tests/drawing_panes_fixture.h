// A frame holding a drawing list and a drawing preview side by side, answering the panes as the
// design manager or the composite-drawing palette would, over a drawing that is open.
#pragma once

#include "drawing_files_fixture.h"

#include "kxcomn/data/settings.h"
#include "tarvo/ui/designmgr/drawing_pane_host.h"
#include "tarvo/ui/designmgr/gs_preview.h"
#include "tarvo/ui/designmgr/parts_view.h"

#include "host/ui/framework.h"
#include "host/ui/messages.h"

namespace tarvo::ui::testing {

class PaneFrame : public host::Window, public DrawingPaneHost {
public:
    explicit PaneFrame(Kind kind, bool registration = false)
        : m_kind(kind), m_registration(registration)
    {
    }
    bool Make()
    {
        if (!Create({.text = L"frame",
                     .style = host::style::kPopup | host::style::kVisible,
                     .rect = {0, 0, 600, 400}}))
            return false;
        return list.Create({.style = host::style::kChild | host::style::kVisible,
                            .rect = {0, 0, 200, 400},
                            .parent = Handle(),
                            .id = 1}) &&
               preview.Create({.style = host::style::kChild | host::style::kVisible,
                               .rect = {200, 0, 600, 400},
                               .parent = Handle(),
                               .id = 2});
    }
    Kind DrawingHostKind() const override { return m_kind; }
    CGsPreView* DrawingPreview() const override { return const_cast<CGsPreView*>(&preview); }
    void OnDrawingFolderShown(const std::wstring& folder) override { shownFolder = folder; }
    void SetChosenDrawing(const std::wstring& path) override { chosen = path; }
    bool OffersRegistration() const override { return m_registration; }
    std::wstring RegistrationFolder() const override { return registrationFolder; }
    void ReloadRegistrationTree() override { ++reloads; }

    CPartsView list;
    CGsPreView preview;
    std::wstring shownFolder;
    std::wstring chosen;
    std::wstring registrationFolder;
    int reloads = 0;

private:
    Kind m_kind;
    bool m_registration;
};

class DrawingPanesTest : public tarvo::testing::RouteDrawingTest {
protected:
    // The settings file of these lines, made the main settings file of the plug-in and of the
    // common library's readers.
    void UseSettings(const std::string& environment, const std::string& options = "")
    {
        UseSettingsText(environment, options);
        KxComn_SetIniFile(L"QZMEAEEEE2017.ini");
    }
    // C:\kx\Parts\複合図 in the test's root.
    static std::wstring Folder() { return L"C:\\kx\\Parts\\複合図"; }
    fs::path FolderPath() const { return Installation() / "Parts" / fs::u8path("複合図"); }
};

}  // namespace tarvo::ui::testing
