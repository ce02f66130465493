// Per-axis scale factors, as block references carry them.
#pragma once

namespace host {

struct Scale3d {
    double sx = 1.0;
    double sy = 1.0;
    double sz = 1.0;

    constexpr Scale3d() = default;
    constexpr Scale3d(double x, double y, double z) : sx(x), sy(y), sz(z) {}
    explicit constexpr Scale3d(double uniform) : sx(uniform), sy(uniform), sz(uniform) {}
};

}  // namespace host
