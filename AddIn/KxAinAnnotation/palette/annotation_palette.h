// The route-attribute annotation palette "経路属性表記": one modeless window per host session,
// created hidden (at drawing start-up or by the first command), shown by the commands, only hidden
// when closed, and destroyed at the unload. Its lists offer the attributes of 経路属性表記.csv in
// the system folder; its last values live in KxConfig.ini. Main thread only.
#pragma once

#include "AddIn/KxAinAnnotation/palette/annotation_settings.h"
#include "AddIn/KxAinAnnotation/palette/attribute_choices.h"

#include "host/ui/dialog.h"

namespace kxannotation {

class CAinAnnotation : public host::Dialog {
public:
    explicit CAinAnnotation(host::Window* parent);
    ~CAinAnnotation() override;

    bool OnInit() override;
    // Esc, closing, or the cancel another program command sends: the running command is cancelled
    // and the palette hidden.
    void OnDismiss() override;
    host::LResult OnMessage(host::Message& m) override;

    bool FifthItem() const { return m_fifthItem; }
    const AttributeChoices& Choices() const { return m_choices; }
    // The values the controls show, as 記入 stores them.
    AnnotationSettings ShownSettings() const;

private:
    void FillLists();
    void ShowSettings();
    void NarrowWithoutFifthItem();
    void Enter();
    void OpenLeaderDetails();

    bool m_fifthItem = false;
    AttributeChoices m_choices;
    AnnotationSettings m_settings;
};

// Whether the fifth item is on: RTATTRIBUTE of section ｵﾌﾟｼｮﾝ of the main settings file begins
// with "ON".
bool FifthItemOn();

// Creates the palette hidden when it has no window yet; false when the window cannot be made.
// A second call finds the window and does nothing.
bool CreateAnnotationPalette();
// Checks the half-arrow option in the current drawing, creates the palette when needed, shows it, gives it the focus and hands it the cancel of the
// next program command. False when there is no window to show.
bool ShowAnnotationPalette();
// The palette when its window exists; null otherwise.
CAinAnnotation* AnnotationPalette();
// Destroys the palette (the unload and the test fixtures).
void DestroyAnnotationPalette();

}  // namespace kxannotation
