// CListCtrl2: the add-in's report list, which its information and take-off dialogs bind their list
// views to and other modules use by its members' names (the class is exported). It repaints a
// one-pixel strip at the right of every update, so sideways scrolling leaves no stale column, and
// paints owner-drawn rows with cell texts cut by "..." to fit. Main thread only.
#pragma once

#include "host/ui/list_view.h"

#include <string>

namespace host {
class Canvas;
class ClassInfo;
struct DrawItemRecord;
}  // namespace host

class [[gnu::visibility("default")]] CListCtrl2 : public host::ListView
{
public:
    CListCtrl2();
    ~CListCtrl2() override;

    // The paint message: the right-edge strip, then the list's own painting.
    void OnPaint(const host::Message& paint);
    // Adds to the update region the one-pixel strip right of it; the strip (empty when nothing
    // waits to be painted).
    host::RectPx InvalidateRightEdge();

    // One owner-drawn row: highlighted when drop-highlighted, or selected in a list that shows its
    // selection always; each cell's text shortened to its width; the focus box on the focused row.
    virtual void DrawItem(const host::DrawItemRecord& record);
    // The class registered as "CListCtrl2" in the host's class dictionary; none is registered, so
    // null.
    virtual const host::ClassInfo* isA() const;
    // The text when it fits width pixels in the canvas's font; else its longest beginning (one
    // character at least) that fits with "..." after it. Texts of any length; empty stays empty.
    virtual std::wstring MakeShortString(host::Canvas & canvas, const std::wstring& text,
                                         int width);

    host::LResult OnMessage(host::Message & m) override;
    bool OnReflected(host::Message & m, host::LResult & result) override;
};
