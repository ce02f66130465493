// CModRoute: the small box (dialog 211, one edit 200, no caption) at the cursor where the user
// types a route piece's new length: a number (its sign choosing the end), or ">" or "<" with an
// amount added at the first or the second end. Main thread only.
#pragma once

#include "host/ui/dialog.h"
#include "host/ui/geometry_px.h"

#include <optional>
#include <string>

namespace kxdim::length_ids {
inline constexpr int kResource = 211;
inline constexpr int kLength = 200;
}  // namespace kxdim::length_ids

namespace kxdim {

struct LengthChange {
    double length = 0.0;
    bool secondEnd = true;  // false: the first end moves
};

// The change a typed text asks for, shown the length shown; nullopt when "<" or ">" stands
// anywhere but first.
std::optional<LengthChange> LengthChangeOf(const std::wstring& text, double shown);

}  // namespace kxdim

class CModRoute final : public host::Dialog {
public:
    CModRoute(host::PointPx position, double length, host::Window* parent = nullptr);
    ~CModRoute() override;

    // Places the box at its position and shows the length ("%.*g", 15 digits).
    bool OnInit() override;
    // Closes with OK only for the accepted forms of the text.
    void OnAccept() override;

    double Length() const { return m_change.length; }
    bool SecondEnd() const { return m_change.secondEnd; }

private:
    host::PointPx m_position;
    double m_shown;
    kxdim::LengthChange m_change;
};
