// DuctSize: the small modal dialog in which the user types the size of the duct being drawn, D
// of a round duct or W and H of a rectangular one, opened at the palette's cursor position.
#pragma once

#include "host/ui/dialog.h"
#include "host/ui/geometry_px.h"

#include <string>

class DuctSize : public host::Dialog {
public:
    explicit DuctSize(host::Window* parent = nullptr);
    ~DuctSize() override;

    // Stores the arguments and runs the dialog; kIdOk when the user pressed OK, when the W, H
    // and D texts hold what was typed. Fill the texts before the call. Only mode 2 lays the
    // dialog out for the duct's shape; value is kept, not used.
    int DoModal(int value, int mode, int rectangular, host::PointPx screenPosition);

    bool OnInit() override;
    void OnAccept() override;

    int m_value = 0;
    int m_mode = 0;
    int m_rectangular = 0;
    std::wstring m_strW;
    std::wstring m_strH;
    std::wstring m_strD;
    host::PointPx m_position{};
};
