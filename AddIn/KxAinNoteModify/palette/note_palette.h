// The side-note palette "傍記編集": a modeless window made on demand in the layout the main
// settings file chooses, whose buttons start the side-note commands by name and whose settings
// live in section 傍記編集 of KxConfig.ini. Closing destroys it; the next command or the export
// makes a new one. Main thread only.
#pragma once

#include "AddIn/KxAinNoteModify/app/note_handover.h"
#include "AddIn/KxAinNoteModify/app/palette_layout.h"
#include "AddIn/KxAinNoteModify/palette/note_settings.h"

#include "kxcomn/ui/kiki_color_button.h"

#include "host/db/entities/text.h"
#include "host/ui/dialog.h"

#include <filesystem>
#include <memory>

namespace kxnotemodify {

class CKxAinNoteModify : public host::Dialog {
public:
    CKxAinNoteModify(PaletteLayout layout, host::Window* parent);
    ~CKxAinNoteModify() override;

    bool OnInit() override;
    void ExchangeData(host::DataExchange& exchange) override;
    // Esc, the close box, the hidden ｷｬﾝｾﾙ and the main plug-in's closing of its palette.
    void OnDismiss() override;
    host::LResult OnMessage(host::Message& m) override;

    PaletteLayout Layout() const { return m_layout; }
    // The settings as the controls show them (the mode -1 when no radio is selected).
    NoteSettings ShownSettings();
    std::wstring ShownText();
    std::wstring ShownAngle();
    // Writes the settings table to KxConfig.ini.
    void SaveNoteSettings();
    // Enables or disables the three mode radios together (off while a drag runs).
    void EnableModeRadios(bool on);
    // A note picked for an individual change: its text, and its colour unless ByBlock.
    void LoadNoteIntoPalette(const host::Text& note);
    // Enter ended the individual change's drag: the note keeps its place.
    bool EnterPressed() const { return m_enterPressed; }
    void SetEnterPressed(bool on) { m_enterPressed = on; }

private:
    void ShowSettings();
    void OnModeRadio(int mode);
    void OnCheck(int id);
    void OnCheckColor();
    void OnColorButton();
    void OnAngleKillFocus();
    void OnExecute();
    void OnDelete();
    void OnEnterKey();
    std::filesystem::path SettingsFile() const;

    PaletteLayout m_layout;
    NoteSettings m_settings;
    std::wstring m_text;
    std::wstring m_angleText = L"0";
    bool m_enterPressed = false;
    std::unique_ptr<kxcomn::CKikiColorButton> m_colorButton;
};

// Makes the palette when it has no window, registers it as the current palette and shows it;
// false when no window could be made.
bool ShowNotePalette();
// The palette while its window exists; null otherwise.
CKxAinNoteModify* NotePalette();
// Destroys the palette (the unload and the test fixtures).
void DestroyNotePalette();
// The palette's target-position choice in layout A, else 0 (全て).
int GetTargetPosition();

// The hand-over's view of the real palette.
class ShownNotePalette final : public NotePaletteTarget {
public:
    bool Show() override;
    void PostCommand(int commandId) override;
};

}  // namespace kxnotemodify
