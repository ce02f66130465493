// The add-in's owner-drawn button family: push, check box, radio and "more" buttons drawn with a
// rounded, shaded face in one colour. A check box keeps its own state and repaints only when the
// state changes; after a click a button gives the activation back to the drawing window, so that
// the next key goes to the drawing.
#pragma once

#include "host/ui/framework.h"
#include "host/ui/geometry_px.h"
#include "host/ui/icon.h"

#include <vector>

namespace host {
class Canvas;
}

class CMacButton : public host::Window {
public:
    enum Kind { kPush = 0, kCheckBox = 1, kRadio = 2, kMore = 3 };
    enum CheckMark { kTick = 0, kCross = 1 };

    explicit CMacButton(int kind = kPush);
    ~CMacButton() override;

    int Kind() const { return m_kind; }
    // 0 unchecked, 1 checked, 2 indeterminate.
    int GetCheck() const { return m_check; }
    // Repaints only when the state changes; a state past 2 counts as checked.
    void SetCheck(int state);
    int GetCheckStyle() const { return m_checkStyle; }
    void SetCheckStyle(int style);
    void SetBold(bool bold);
    // Shown in place of the caption; the button does not own it.
    void SetImage(host::IconHandle icon);
    host::Rgb FaceColor() const { return m_face; }
    void SetFaceColor(host::Rgb face);
    // On (the default): a click activates the drawing window again.
    void SetGiveBack(bool giveBack) { m_giveBack = giveBack; }

    // Paints the face as the owner draw asks: rect on canvas, with the focus mark when focused.
    void Draw(host::Canvas& canvas, const host::RectPx& rect, bool focused) const;

    host::LResult OnMessage(host::Message& m) override;
    bool OnReflected(host::Message& m, host::LResult& result) override;

private:
    void Press(bool pressed);
    // A completed click: a check box toggles, a radio button selects itself (unchecking the other
    // radio buttons of its group), then the parent hears the click.
    void Release();
    void SelectInGroup();
    // The arrow keys: the previous (-1) or next (1) radio button of the group, round the ends,
    // takes the focus and is selected.
    void MoveInGroup(int step);
    // The radio buttons of this one's group, in creation order; empty without a parent.
    std::vector<CMacButton*> RadioGroup() const;
    void GiveBack() const;

    int m_kind;
    int m_check = 0;
    int m_checkStyle = kTick;
    bool m_bold = false;
    host::IconHandle m_image{};
    host::Rgb m_face;
    bool m_giveBack = true;
    bool m_pressed = false;
};

class CMacCheckBox : public CMacButton {
public:
    CMacCheckBox() : CMacButton(kCheckBox) {}
    ~CMacCheckBox() override;
};

class CMacRadioButton : public CMacButton {
public:
    CMacRadioButton() : CMacButton(kRadio) {}
    ~CMacRadioButton() override;
};

// The "more" button: a face colour of its own.
class CMacMoreButton : public CMacButton {
public:
    CMacMoreButton();
    ~CMacMoreButton() override;
};

// A plain button with no behaviour of its own.
class CMeButton : public host::Window {
public:
    ~CMeButton() override;
};
