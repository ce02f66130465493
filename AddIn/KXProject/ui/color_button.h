// CColorButton: an owner-drawn push button whose face is one solid colour, with a bevel for the
// pressed and focused states and a dotted focus frame in the inverted colour. No caption is drawn.
#pragma once

#include "host/ui/button.h"
#include "host/ui/geometry_px.h"

namespace host {
struct DrawItemRecord;
}

class CColorButton : public host::Button {
public:
    explicit CColorButton(host::Rgb color);
    ~CColorButton() override;

    // Stores the colour and invalidates the whole button, background erased.
    void SetColor(host::Rgb color);
    host::Rgb GetColor() const { return m_color; }
    // Paints the face for a whole-control, selection or focus draw action; others draw nothing.
    virtual void DrawItem(const host::DrawItemRecord& record);

    bool OnReflected(host::Message& m, host::LResult& result) override;

private:
    host::Rgb m_color;
};
