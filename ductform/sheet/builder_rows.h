// The builder calls the builders' contact sheet draws one cell each for and the benchmarks time:
// every side-view and end-view builder on the sizes of its edge cases. Rows are plain records so
// that further builders' rows can be appended to the table.
#pragma once

#include "ductform/gen/arms/arm_sections.h"
#include "ductform/gen/arms/view_builders.h"
#include "ductform/model/library_state.h"

#include <array>
#include <span>

namespace ductform::sheet {

// One builder call: its label (no blanks: it also names a benchmark run), the builder with up to eight sizes (unused ones 0), the library
// settings it is drawn under, and whether it clips (its speed target is looser).
struct BuilderRow {
    const char* label;
    int (*call)(const std::array<double, 8>& s, KXGroup** out1, KXGroup** out2) noexcept;
    std::array<double, 8> sizes;
    int unitFactor = 1;
    int customerFlag = 0;
    bool clips = false;
};

namespace builderrows {

inline int Stub(const std::array<double, 8>& s, KXGroup** o1, KXGroup** o2) noexcept
{
    return KXMakeFlangeStub(s[0], s[1], o1, o2);
}
inline int Taper(const std::array<double, 8>& s, KXGroup** o1, KXGroup** o2) noexcept
{
    return KXMakeTaperSide(s[0], s[1], s[2], s[3], s[4], s[5], s[6], o1, o2);
}
inline int Outlet(const std::array<double, 8>& s, KXGroup** o1, KXGroup** o2) noexcept
{
    return KXMakeOutletSection(s[0], s[1], s[2], s[3], s[4], s[5], s[6], o1, o2);
}
inline int OutletClipped(const std::array<double, 8>& s, KXGroup** o1, KXGroup** o2) noexcept
{
    return KXMakeOutletSectionClipped(s[0], s[1], s[2], s[3], s[4], s[5], s[6], o1, o2);
}
inline int Flanged(const std::array<double, 8>& s, KXGroup** o1, KXGroup** o2) noexcept
{
    return KXMakeFlangedEnd(s[0], s[1], o1, o2);
}
inline int Transition(const std::array<double, 8>& s, KXGroup** o1, KXGroup** o2) noexcept
{
    return KXMakeTransitionEnd(s[0], s[1], s[2], s[3], s[4], o1, o2);
}
inline int Transition2(const std::array<double, 8>& s, KXGroup** o1, KXGroup** o2) noexcept
{
    return KXMakeTransitionEnd2(s[0], s[1], s[2], s[3], s[4], o1, o2);
}
inline int Offset(const std::array<double, 8>& s, KXGroup** o1, KXGroup** o2) noexcept
{
    return KXMakeOffsetEnd(s[0], s[1], s[2], s[3], s[4], s[5], s[6], o1, o2);
}
inline int OffsetClipped(const std::array<double, 8>& s, KXGroup** o1, KXGroup** o2) noexcept
{
    return KXMakeOffsetEndClipped(s[0], s[1], s[2], s[3], s[4], s[5], s[6], o1, o2);
}
inline int Mitred(const std::array<double, 8>& s, KXGroup** o1, KXGroup** o2) noexcept
{
    return KXMakeArmSectionMitred(s[0], s[1], s[2], s[3], s[4], s[5], o1, o2);
}
inline int Mitred2(const std::array<double, 8>& s, KXGroup** o1, KXGroup** o2) noexcept
{
    return KXMakeArmSection2Mitred(s[0], s[1], s[2], s[3], s[4], s[5], o1, o2);
}
inline int MitredClipped(const std::array<double, 8>& s, KXGroup** o1, KXGroup** o2) noexcept
{
    return KXMakeArmSectionClippedMitred(s[0], s[1], s[2], s[3], s[4], s[5], s[6], s[7], o1, o2);
}
inline int MitredClipped2(const std::array<double, 8>& s, KXGroup** o1, KXGroup** o2) noexcept
{
    return KXMakeArmSectionClipped2Mitred(s[0], s[1], s[2], s[3], s[4], s[5], s[6], s[7], o1, o2);
}

// Port 200 x 200 with flange 30, run from 300 left of it (outlet rows); R 300 x 200 (offset
// rows, S given as height, shift down, unread, width, R's width, shift left); mitred arms with
// near and far heights, far shift down, far start, far length and flange (a, b, c, d, e, f), the
// face-on ones with an opening 400 x 200 and flange 30 (a, b, c, d, e, f, g, h).
inline constexpr BuilderRow kRows[] = {
    {"stub_p0", Stub, {200, 0}},
    {"stub", Stub, {200, 30}},
    {"taper_plain", Taper, {200, 200, 0, 400, 100, 30, 0}},
    {"taper_sloped", Taper, {100, 300, 20, 400, 100, 30, 0}},
    {"outlet_level", Outlet, {200, 200, 0, 30, 300, 200, 30}},
    {"outlet_high_run", Outlet, {2000, 200, 0, 30, 300, 200, 30}},
    {"outlet_no_sweep", Outlet, {202, 200, 0, 0, 300, 200, 0}},
    {"outlet_dT_is_d", Outlet, {260, 200, 0, 30, 300, 200, 30}},
    {"outlet_low_run", Outlet, {100, 200, 0, 30, 300, 200, 30}},
    {"clipped", OutletClipped, {400, 200, 0, 30, 300, 200, 30}, 1, 0, true},
    {"clipped_d_g_0", OutletClipped, {400, 200, 0, 0, 300, 200, 0}, 1, 0, true},
    {"clipped_corner_in_sweep", OutletClipped, {400, 200, 0, 0, 300, 200, -50}, 1, 0, true},
    {"flanged_end_u10", Flanged, {300, 200}, 10},
    {"flanged_end_flag", Flanged, {300, 200}, 1, 1},
    {"transition", Transition, {200, 0, 300, 250, 0}, 1, 0, true},
    {"transition_TL_at_top", Transition, {150, 50, 200, 250, -100}, 1, 0, true},
    {"transition_2_shifted", Transition2, {200, 60, 300, 600, 90}, 1, 0, true},
    {"offset_all_5", Offset, {200, 200, 0, 0, 300, 300, 0}, 1, 0, true},
    {"offset_all_1", Offset, {200, 100, 0, 0, 150, 300, 0}, 1, 0, true},
    {"offset_all_3", Offset, {200, 400, 0, 0, 500, 300, 0}, 1, 0, true},
    {"offset_7-8", Offset, {200, 200, 0, 0, 500, 300, 0}, 1, 0, true},
    {"offset_sideways", Offset, {200, 200, 0, 0, 300, 300, -100}, 1, 0, true},
    {"offset_4242", Offset, {200, 100, 0, 0, 500, 300, 0}, 1, 0, true},
    {"offset_2424", Offset, {200, 400, 0, 0, 200, 300, 0}, 1, 0, true},
    {"offset_4321", Offset, {200, 200, 50, 0, 300, 300, 100}, 1, 0, true},
    {"offset_clipped_4321", OffsetClipped, {200, 200, 50, 0, 300, 300, 100}, 1, 0, true},
    {"offset_clipped_all_3", OffsetClipped, {200, 400, 0, 0, 500, 300, 0}, 1, 0, true},
    {"offset_clipped_4242", OffsetClipped, {200, 100, 0, 0, 500, 300, 0}, 1, 0, true},
    {"mitred_level", Mitred, {200, 200, 0, 300, 200, 30}},
    {"mitred_2_level", Mitred2, {200, 200, 0, 300, 200, 30}},
    {"mitred_top_step", Mitred, {400, 100, 150, 200, 100, 30}},
    {"mitred_2_top_step", Mitred2, {400, 100, 150, 200, 100, 30}},
    {"mitred_bottom_step", Mitred, {400, 100, -150, 200, 100, 30}},
    {"mitred_2_bottom_step", Mitred2, {400, 100, -150, 200, 100, 30}},
    {"mitred_top_cut", Mitred, {400, 100, 150, 100, 50, 30}},
    {"mitred_2_top_cut", Mitred2, {400, 100, 150, 100, 50, 30}},
    {"mitred_bottom_cut", Mitred, {400, 100, -150, 100, 50, 30}},
    {"mitred_2_bottom_cut", Mitred2, {400, 100, -150, 100, 50, 30}},
    {"mitred_widening_cut", Mitred, {200, 600, 0, 100, 50, 30}},
    {"mitred_2_widening_cut", Mitred2, {200, 600, 0, 100, 50, 30}},
    {"mitred_narrowing", Mitred, {400, 200, 0, 60, 20, 30}},
    {"mitred_2_narrowing", Mitred2, {400, 200, 0, 60, 20, 30}},
    {"mitred_widening", Mitred, {200, 400, 0, 300, 200, 30}},
    {"mitred_2_widening", Mitred2, {200, 400, 0, 300, 200, 30}},
    {"mitred_clipped", MitredClipped, {200, 100, 0, 30, 400, 10, 30, 30}, 1, 0, true},
    {"mitred_clipped_2", MitredClipped2, {200, 100, 0, 30, 400, 10, 30, 30}, 1, 0, true},
    {"mitred_clipped_r1", MitredClipped, {200, 198, 0, 30, 400, 10, 100, 30}, 1, 0, true},
    {"mitred_clipped_2_r1", MitredClipped2, {200, 198, 0, 30, 400, 10, 100, 30}, 1, 0, true},
    {"mitred_clipped_fg_neg", MitredClipped, {200, 100, 0, 30, 400, -300, 100, 30}, 1, 0, true},
    {"mitred_clipped_2_fg_neg", MitredClipped2, {200, 100, 0, 30, 400, -300, 100, 30}, 1, 0, true},
};

}  // namespace builderrows

// The rows, in sheet order.
inline std::span<const BuilderRow> BuilderRows()
{
    return builderrows::kRows;
}

// Sets the unit factor and the customer-variant flag the row is drawn under; the destructor
// puts both back.
class RowSettings {
public:
    explicit RowSettings(const BuilderRow& row)
        : m_factor(State().projectFactor), m_flag(State().rvmFlag)
    {
        State().projectFactor = row.unitFactor;
        State().rvmFlag = row.customerFlag;
    }
    RowSettings(const RowSettings&) = delete;
    RowSettings& operator=(const RowSettings&) = delete;
    ~RowSettings()
    {
        State().projectFactor = m_factor;
        State().rvmFlag = m_flag;
    }

private:
    int m_factor;
    int m_flag;
};

}  // namespace ductform::sheet
