// The colour swatch button the suite's dialogs share: an owner-drawn push button whose whole face
// is its colour, which the dialog sets and reads back as a colour index.
#pragma once

#include "kxcomn/export.h"

#include "host/ui/framework.h"
#include "host/ui/geometry_px.h"

namespace kxcomn {

class KXCOMN_API CKikiColorButton : public host::Window {
public:
    explicit CKikiColorButton(host::Rgb rgb = {192, 192, 192}) : m_rgb(rgb) {}
    ~CKikiColorButton() override;
    host::Rgb Color() const { return m_rgb; }
    // Keeps the colour and repaints the button.
    void SetColor(host::Rgb rgb);
    // The colour index nearest the swatch colour.
    int ColorIndex() const;
    bool OnReflected(host::Message& m, host::LResult& result) override;

private:
    host::Rgb m_rgb;
};

}  // namespace kxcomn
