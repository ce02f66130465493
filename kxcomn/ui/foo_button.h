// The library's owner-drawn push button: a bitmap and an optional caption on a button face, in
// one of twelve kinds (plain face, push, hot-tracked push, push with an arrow, split button with
// a drop-down part, toggles, check and radio glyphs, hyperlink), with exclusive groups of toggles.
#pragma once

#include "kxcomn/export.h"

#include "host/ui/button.h"
#include "host/ui/controls.h"
#include "host/ui/image.h"
#include "host/ui/painting.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace host {
class Canvas;
class Menu;
}  // namespace host

namespace kxcomn {

// The rightmost pixels of a split button that are its drop-down part.
inline constexpr int kSplitPartPx = 18;
// The hyperlink kind's caption colour.
inline constexpr host::Rgb kLinkRgb{0, 0, 0xE0};

}  // namespace kxcomn

class KXCOMN_API CFooButton : public host::Button {
public:
    enum Type {
        BtnPlainFace = 0,
        BtnPush = 1,
        BtnHotPush = 2,
        BtnPushArrow = 3,
        BtnHotPushArrow = 4,
        BtnSplit = 5,
        BtnHotSplit = 6,
        BtnTogglePush = 7,
        BtnHotTogglePush = 8,
        BtnCheckGlyph = 9,
        BtnRadioGlyph = 10,
        BtnLink = 11,
    };
    enum Text { TextNone = 0, TextLeft = 1, TextCentre = 2, TextWrap = 3 };
    enum Focus { FocusNone = 0, FocusRect = 1, FocusDefault = 2 };

    CFooButton();
    // Leaves its group, so no group keeps a pointer to it.
    ~CFooButton() override;

    // Kind 0-11 (others are ignored); clears the checked state unless the kind is 7 or 8.
    void setType(int type);
    int getType() const { return m_type; }
    void setTextStyle(int style);  // 0-3, others ignored
    int getTextStyle() const { return m_textStyle; }
    void setFocusStyle(int style);
    int getFocusStyle() const { return m_focusStyle; }
    // A bitmap image of the current resource module, loaded at each paint.
    void setBitmapId(unsigned id, host::Rgb transparent = {255, 0, 255});
    unsigned getBitmapId() const { return m_bitmapId; }
    // A bitmap the button keeps (the resource id goes back to 0).
    void setBitmap(const host::Bitmap& bitmap, host::Rgb transparent = {255, 0, 255});
    const host::Bitmap* getBitmap() const { return m_bitmap.get(); }
    // Kinds 7-10 only; checking a grouped button unchecks the rest of its group.
    void check(bool on);
    bool isChecked() const { return m_checked; }
    // The last press of a split button hit its drop-down part.
    bool isMultiClicked() const { return m_multiClicked; }
    void clearMultiClick();
    void enable(bool on);
    // The chosen command of menu shown at the button's bottom-left corner; 0 without a menu.
    int displayPopupMenu(const host::Menu* menu);
    // Joins the named group, leaving the previous one; false for an empty name.
    bool addToGroup(const std::wstring& name);
    // False when the button was in no group.
    bool removeFromGroup();
    const std::wstring& groupName() const { return m_groupName; }
    // Empties every group.
    static void reset();
    // The buttons of a group (none for an unknown name).
    static std::vector<CFooButton*> groupMembers(const std::wstring& name);

    bool isTracking() const { return m_tracking; }

    host::LResult OnMessage(host::Message& m) override;
    bool OnReflected(host::Message& m, host::LResult& result) override;
    // Makes the button owner-drawn, remembering whether it had another kind.
    void OnBound() override;
    void OnFinalDestroy() override;

protected:
    virtual void DrawItem(const host::DrawItemRecord& record);

private:
    struct Layout;
    bool HasCaption() const { return m_textStyle != TextNone; }
    bool IsHot() const;
    bool IsSplit() const { return m_type == BtnSplit || m_type == BtnHotSplit; }
    bool HasArrow() const;
    bool IsGlyph() const { return m_type == BtnCheckGlyph || m_type == BtnRadioGlyph; }
    bool MovesWhenPressed() const;
    std::unique_ptr<host::Bitmap> CurrentBitmap() const;
    void multiHitTest(host::PointPx point);
    void drawFrame(host::Canvas& canvas, const host::RectPx& rect, bool pressed, bool disabled);
    void drawBitmap(host::Canvas& canvas, const host::Bitmap& bitmap, host::PointPx at,
                    bool disabled) const;
    void DisabledBlt(host::Canvas& canvas, const host::Bitmap& bitmap, host::PointPx at) const;
    void drawDropDown(host::Canvas& canvas, const host::RectPx& rect, bool pressed,
                      bool disabled) const;
    int drawCaption(host::Canvas& canvas, const host::RectPx& rect, int left, bool pressed,
                    bool disabled) const;
    void drawDefaultBorder(host::Canvas& canvas, const host::RectPx& rect, bool pressed) const;

    int m_type = BtnPush;
    int m_textStyle = TextCentre;
    int m_focusStyle = FocusNone;
    unsigned m_bitmapId = 0;
    std::unique_ptr<host::Bitmap> m_bitmap;
    host::Rgb m_transparent{255, 0, 255};
    bool m_checked = false;
    bool m_tracking = false;
    bool m_multiClicked = false;
    bool m_wasDefaultStyle = false;
    std::wstring m_groupName;
    bool m_hasLinkCursor = true;
};
