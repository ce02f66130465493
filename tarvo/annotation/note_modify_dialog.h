// The modeless side-note dialog NoteModify (5000 "傍記編集") of KX_ANNO_NOTEMOD: the text, size,
// angle and base position a picked side note is placed with, and the button "一括" that turns
// every side note of the drawing to read horizontally. It owns the drag that shows the note at
// the cursor. Esc closes it, except while a note follows the cursor. Main thread only.
#pragma once

#include "tarvo/annotation/side_notes.h"

#include "host/ui/dialog.h"
#include "host/ui/geometry_px.h"

#include <string>

namespace note_dialog {
inline constexpr int kResource = 5000;
inline constexpr int kText = 5001;
inline constexpr int kSizeOn = 5002;
inline constexpr int kSize = 5003;
inline constexpr int kBase = 5004;
inline constexpr int kAngle = 5005;
inline constexpr int kIndividual = 5006;
inline constexpr int kAllAtOnce = 5007;
inline constexpr int kRunAll = 5008;
}  // namespace note_dialog

host::DialogTemplate NoteModifyTemplate();

// What KX_ANNO_NOTEMOD keeps between its passes and runs (until the plug-in is unloaded).
struct NoteModifyState {
    int sizeOn = 0;
    double angle = 0.0;
    double size = 2.5;
    int mode = 0;  // 0 individual, 1 all at once
    bool positionKept = false;
    host::PointPx position{};
    tarvo::annotation::SideNote note;  // the current side note
    double drawingScale = 1.0;
    bool busy = false;  // set while a side note follows the cursor
};
NoteModifyState& NoteState();

class NoteModify final : public host::Dialog {
public:
    explicit NoteModify(host::Window* parent = nullptr);
    ~NoteModify() override;

    // Shows the picked note's text and size in the controls.
    void ShowNote(const tarvo::annotation::SideNote& note);
    // Runs the drag that places the current note; 1.
    int PlaceNote();
    // Controls to the working copies and the remembered values.
    void ReadControls();
    tarvo::annotation::SideNoteEdit Edit() const;
    void EnableModeChoice(bool on);

    bool OnInit() override;
    void OnAccept() override {}
    void OnDismiss() override;
    void ExchangeData(host::DataExchange& exchange) override;
    host::LResult OnMessage(host::Message& m) override;

private:
    host::LResult OnDragMessage(host::Message& m);
    void ApplyMode();
    void RunAllAtOnce();

    int m_mode = 0;
    std::wstring m_text;
    int m_sizeOn = 0;
    double m_size = 2.5;
    double m_angle = 0.0;
    std::wstring m_base;
    bool m_changed = true;
};

// KX_ANNO_NOTEMOD: one pass of the pick and placing loop.
void AnnoNoteMod_Command();
// The open side-note dialog, or null.
NoteModify* SideNoteDialog();
// Back to the state of a fresh load.
void ResetSideNoteEditing();
