// Pipe elements for the NF pipe conversion's tests, made in code with their type, kind, system
// number and slot points, as the collect step leaves them; and the export dialog the conversion
// reports to.
#pragma once

#include "AddIn/KXRVMNFFILE/dialog/nf_export_dialog.h"
#include "AddIn/KXRVMNFFILE/pipe/nf_pipe.h"

#include "host/base/format.h"
#include "host/geom/point_vector.h"

#include <string>
#include <vector>

namespace nf_pipe_test {

using host::Point3d;

struct PieceSpec {
    std::wstring type = L"PIPE";
    int kind = kxrvmnf::kPipeSegment;
    // Slots 0 and 2, and 3 for a tee (slot 2 its branch); slot 1 the mean of the first two.
    std::vector<Point3d> slots;
    int system = 1;
    double slope = 0.0;
    double size = 0.0;
    std::wstring sizeText = {};
    std::wstring related = {};
};

inline CNfPipe Piece(const PieceSpec& spec, CKXNFDlg* dialog = nullptr)
{
    CNfPipe pipe({}, dialog);
    pipe.element.type = spec.type;
    pipe.kind = spec.kind;
    pipe.slope = spec.slope;
    pipe.header.lineNumber = host::Format(L"%04d", spec.system);
    pipe.element.lineName = L"WP1 " + pipe.header.lineNumber;
    pipe.element.outsideDiameter = spec.size;
    pipe.element.sizeText = spec.sizeText;
    pipe.element.endCode1 = L"C1 ";
    pipe.element.endCode2 = L"C2 ";
    pipe.element.branchMark = L"        ";
    pipe.element.branchEndMark = L"    ";
    pipe.header.exclusionText = spec.related;
    pipe.nameBase = L"N";
    const bool tee = spec.type == kxrvmnf::kTeeType;
    pipe.slots.codes = tee ? std::array<std::wstring, 4>{L"C1 ", L"CP ", L"L1 ", L"C2 "}
                           : std::array<std::wstring, 4>{L"C1 ", L"CP ", L"C2 ", L"   "};
    auto& p = pipe.slots.points;
    p[0] = spec.slots.at(0);
    p[2] = spec.slots.at(1);
    if (tee)
        p[3] = spec.slots.at(2);
    p[1] = {(p[0].x + p[2].x) / 2, (p[0].y + p[2].y) / 2, (p[0].z + p[2].z) / 2};
    if (tee)  // a tee's centre is where its run ends meet its branch
        p[1] = {(p[0].x + p[3].x) / 2, (p[0].y + p[3].y) / 2, (p[0].z + p[3].z) / 2};
    return pipe;
}

inline PieceSpec PipeFrom(Point3d a, Point3d b, int system = 1, double size = 0.0)
{
    PieceSpec spec;
    spec.slots = {a, b};
    spec.system = system;
    spec.size = size;
    spec.sizeText = size > 0 ? host::Format(L"%g", size) : L"";
    return spec;
}

inline PieceSpec Fitting(const wchar_t* type, std::vector<Point3d> slots, int system = 1)
{
    PieceSpec spec;
    spec.type = type;
    spec.kind = kxrvmnf::kOtherPart;
    spec.slots = std::move(slots);
    spec.system = system;
    return spec;
}

}  // namespace nf_pipe_test
