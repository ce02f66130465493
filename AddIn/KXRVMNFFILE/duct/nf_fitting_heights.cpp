// The heights of a fitting's points: the shape library's port offsets above the fitting's base,
// on a base chosen by code and orientation from the element's elevation.
#include "AddIn/KXRVMNFFILE/records/nf_duct_element.h"

#include "ductform/query/connection_points.h"

#include <array>
#include <string_view>

namespace nf_fitting_heights_detail {

// The height offset of port n; 0 when the shape library does not know the code or port (its
// answer then leaves the zero output as it was).
double PortHeight(const std::wstring& code, int orientation, int port,
                  const std::array<double, 50>& parameters)
{
    // The generator may change its record: it gets a copy.
    std::array<double, 50> record = parameters;
    double x = 0.0, y = 0.0, z = 0.0;
    if (DuctUtil_GetDuctPartsCPPos(code.c_str(), orientation, port, record.data(), &x, &y, &z) != 0)
        return 0.0;
    return z;
}

bool IsCode(std::wstring_view code, std::initializer_list<std::wstring_view> codes)
{
    for (std::wstring_view c : codes)
        if (c == code)
            return true;
    return false;
}

// The base most codes use: half of P1 for plan views, of P2 for sections, of P0 for elevations.
double ViewBase(double e, int orientation, const std::array<double, 50>& p)
{
    if (orientation <= 2)
        return e + p[1] / 2.0;
    if (orientation <= 4)
        return e + p[2] / 2.0;
    return e + p[0] / 2.0;
}

}  // namespace nf_fitting_heights_detail

bool NfDuctElement::SetFittingHeights(NfDuctLink& link)
{
    using namespace nf_fitting_heights_detail;
    const int o = orientation;
    if (o < 1 || o > 6)
        return false;
    const std::wstring& code = shapeProgram;
    const auto& p = parameterValues;
    const double e = elevation;
    const auto z = [&](int port) { return PortHeight(code, o, port, p); };

    const bool hopper = IsCode(code, {L"LJD110", L"LJD111", L"LJD410", L"LJD411"});
    if (hopper && slopeBlock.kind != 0) {
        // The collector took these heights from the slope data.
        link.hasHeights = 1;
        return true;
    }
    if (IsCode(code, {L"LJD120", L"LJD120T", L"LJD121K", L"LJD12B", L"LJD12BK", L"LMDP001",
                      L"LMDP011"})) {
        double b = e + p[1] / 2.0;
        if (IsCode(code, {L"LJD120", L"LJD120T"}))
            b = ViewBase(e, o, p);
        else if (IsCode(code, {L"LMDP001", L"LMDP011"}))
            b = (o == 3 || o == 4) ? e : ViewBase(e, o, p);
        start.z = z(1) + b;
        middle.z = b;
        end.z = z(2) + b;
    } else if (code == L"LJD141") {
        const double base = ViewBase(e, o, p);
        end.z = z(2) + base;
        if (o == 1)
            start.z = base + p[4];
        else if (o == 2)
            start.z = base - p[4];
        else if (o == 5)
            start.z = end.z - p[11];
        else if (o == 6)
            start.z = end.z + p[11];
        else
            start.z = end.z;
        middle.z = (start.z + end.z) / 2.0;
    } else if (IsCode(code, {L"LJD110", L"LJD111"})) {
        const double b = (code == L"LJD110" && (o == 3 || o == 4)) ? e : e + p[1] / 2.0;
        start.z = z(1) + b;
        middle.z = start.z;
        end.z = z(2) + b;
    } else if (code == L"LJD411") {
        start.z = z(2) + e;
        middle.z = start.z;
        end.z = z(1) + e;
    } else if (code == L"LJD410") {
        const double t = values[0] <= 125.0 ? 75.0 : values[0] <= 300.0 ? 95.0 : 115.0;
        const double b = o == 3 ? e - t / 2.0 : o == 4 ? e + t / 2.0 : e;
        start.z = z(1) + b;
        end.z = z(2) + b;
        middle.z = (start.z + end.z) / 2.0;
    } else if (IsCode(code, {L"LJD140", L"LJD150"})) {
        const double b = ViewBase(e, o, p);
        start.z = z(1) + b;
        middle.z = z(2) + b;
        end.z = z(3) + b;
        branch.z = b;
    } else if (code == L"LJD440") {
        start.z = z(1) + e;
        end.z = z(3) + e;
        middle.z = (start.z + end.z) / 2.0;
        branch.z = z(2) + e;
    } else if (IsCode(code, {L"LMDP011S", L"LMDP001SS", L"LJD420", L"LJD421"})) {
        start.z = z(1) + e;
        middle.z = e;
        end.z = z(2) + e;
    } else {
        return false;
    }
    link.hasHeights = 1;
    return true;
}
