// Duct fittings whose 3D shape is a ready part file of the fitting library: the per-name table
// picks the file (its "_sp" variant for a fitting turned in 3D), the parameters become the shape
// parameters with the insulation and lining allowances, and the version and rotation are set.
#include "AddIn/kx3dview/parts/part_record.h"

#include "AddIn/kx3dview/app/mode_state.h"
#include "AddIn/kx3dview/convert/conversion_state.h"
#include "AddIn/kx3dview/convert/conversion_support.h"
#include "AddIn/kx3dview/convert/offset_rise.h"
#include "AddIn/kx3dview/convert/rise_elbows.h"
#include "AddIn/kx3dview/convert/transition_ends.h"
#include "AddIn/kx3dview/settings/env3d.h"

#include "host/base/numbers.h"
#include "host/base/result.h"
#include "host/base/text.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <optional>

namespace kx3d {

namespace {

constexpr double kFittingPi = 3.141592653589793;
constexpr double kUprightCornerMatch = 0.5;  // a connection point at the elbow's corner, in plan

// The four part files that have a variant for fittings turned in 3D.
constexpr std::pair<const wchar_t*, const wchar_t*> kRotatedVariants[] = {
    {L"tugite_ds_08.kxx", L"tugite_ds_08_sp.kxx"},
    {L"tugite_ds_24.kxx", L"tugite_ds_24_sp.kxx"},
    {L"tugite_dr_04.kxx", L"tugite_dr_04_sp.kxx"},
    {L"tugite_dr_05.kxx", L"tugite_dr_05_sp.kxx"},
};

std::wstring RotatedVariant(const std::wstring& name)
{
    std::wstring lower = host::ToLowerAscii(name);
    for (const auto& [plain, variant] : kRotatedVariants) {
        const std::size_t at = lower.find(plain);
        if (at == std::wstring::npos)
            continue;
        lower.replace(at, std::wcslen(plain), variant);
        return FileExists(Env().parts3ddir + lower) ? lower : name;
    }
    return name;
}

// The part file of an elbow standing upright: the upright variant of a plan elbow's file; empty
// for a file that has none.
std::wstring UprightVariant(const std::wstring& name)
{
    if (!host::EqualCaseless(name, L"pipe_elbow.kxx"))
        return {};
    const std::wstring variant = L"pipe_elbow_upright.kxx";
    return FileExists(Env().parts3ddir + variant) ? variant : std::wstring();
}

// S458 and S475 of the fitting, or of the first neighbour that has one of them.
void InsulationValues(const Ckx2dparts& part, std::wstring& s458, std::wstring& s475)
{
    s458 = part.attribute(L"S458");
    s475 = part.attribute(L"S475");
    if (IsDashOrEmpty(s458))
        s458.clear();
    if (IsDashOrEmpty(s475))
        s475.clear();
    if (!s458.empty() || !s475.empty())
        return;
    for (const Ckx2dparts::ConnectInfo& c : part.connections) {
        if (c.connectedHandle.empty())
            continue;
        Ckx2dparts neighbour(part.database, c.connectedHandle);
        if (!neighbour.load())
            continue;
        if (const std::wstring v = neighbour.attribute(L"S458"); !IsDashOrEmpty(v)) {
            s458 = v;
            return;
        }
        if (const std::wstring v = neighbour.attribute(L"S475"); !IsDashOrEmpty(v)) {
            s475 = v;
            return;
        }
    }
}

// The name of the fitting's table: its part-name attribute, else its fitting code. The duct and
// pipe routes write no part-name attribute of a fitting table on the fittings they draw (a pipe
// fitting's SBNM is its kind for the NF export, ELL or TEE, which names no table); the code,
// "複線PG" of the duct route's KX_DUCTPARA or of a program part's KX_PROG_PARTS, names the
// fitting's kind.
std::wstring FittingTableName(const Ckx2dparts& part)
{
    const std::wstring code = part.parameter(L"複線PG");
    if (std::wstring name = part.attribute(Env().ductName); !name.empty()) {
        const bool namesATable =
            IsSafeRelativeName(name) && FileExists(Env().ductdir + name + L".csv");
        if (namesATable || code.empty())
            return name;
    }
    return code;
}

// A pipe elbow of a rise or a drop (views 5 and 6) is built by the upright variant of its part
// definition; it stands at the height of the pipe its level leg joins, and its rise goes up the
// corner to the pipe that meets it there: the plan draws the bend and the rise as one part.
// Without those pipes it keeps its own height and has no rise.
void PlaceUprightPipeElbow(Ckx2dparts& part)
{
    const std::wstring& view = part.shapeParameters[kPlanRepresentationKey];
    if (view != L"5" && view != L"6")
        return;
    const std::wstring variant = UprightVariant(part.shapeName);
    if (variant.empty())
        return;
    part.shapeName = variant;
    const Ckx2dparts::ConnectInfo* level = nullptr;
    const Ckx2dparts::ConnectInfo* corner = nullptr;
    for (const Ckx2dparts::ConnectInfo& c : part.connections) {
        if (c.connectedHandle.empty())
            continue;
        const bool atCorner = std::hypot(c.worldPoint.x - part.position.x,
                                         c.worldPoint.y - part.position.y) < kUprightCornerMatch;
        (atCorner ? corner : level) = &c;
    }
    if (level != nullptr)
        part.position.z = level->worldPoint.z;
    const double rise = corner != nullptr ? corner->worldPoint.z - part.position.z : 0.0;
    part.shapeParameters[L"RISE"] = NumberText(std::max(rise, 0.0));
}

// The 3D part file that line 1 of a fitting's table names; nullopt, said with the table and line,
// when the table is missing or cannot be read, names none, or names one outside the 3D parts
// folder.
std::optional<std::wstring> PartFileOfTable(const std::wstring& table, const std::wstring& handle)
{
    const std::wstring refused = L"; part " + handle + L" is not drawn from the fitting library";
    const auto lines = ReadRawLines(table);
    if (!lines) {
        if (FileExists(table))
            host::LogLine(L"3D: " + table + L": cannot be read" + refused);
        else
            host::LogLine(L"3D: " + table + L": not found" + refused);
        return std::nullopt;
    }
    const std::wstring file = lines->empty() ? std::wstring() : host::Trim(lines->front());
    if (file.empty()) {
        host::LogLine(L"3D: " + table + L":1: no 3D part file named" + refused);
        return std::nullopt;
    }
    if (!IsSafeRelativeName(file)) {
        host::LogLine(L"3D: " + table + L":1: 3D part \"" + file +
                      L"\" is not a name below the 3D parts folder" + refused);
        return std::nullopt;
    }
    // A name of no file is said here with its table; the part is then not built.
    if (!FileExists(Env().parts3ddir + file))
        host::LogLine(L"3D: " + table + L":1: 3D part \"" + file +
                      L"\" is not in the 3D parts folder; part " + handle + L" is not drawn");
    return file;
}

}  // namespace

bool Ckx2dparts::convTugite()
{
    const Cenv3d& env = Env();
    const std::wstring name = FittingTableName(*this);
    if (name.empty())
        return false;
    if (!hasParameter(env.ductVersion)) {
        // A fitting of the library whose parameter record lacks its version cannot be placed.
        if (IsSafeRelativeName(name) && FileExists(env.ductdir + name + L".csv"))
            host::LogLine(L"3D: part " + handleText() + L": fitting \"" + name + L"\" has no " +
                      env.ductVersion + L" in KX_DUCTPARA; the part is skipped");
        return false;
    }
    version = host::WtoI(parameter(env.ductVersion));
    if (!IsSafeRelativeName(name)) {
        host::LogLine(L"3D: part " + handleText() + L": fitting name \"" + name +
                      L"\" is not a name below the fitting tables' folder; refused");
        return false;
    }
    const std::wstring table = env.ductdir + name + L".csv";
    const std::optional<std::wstring> file = PartFileOfTable(table, handleText());
    if (!file)
        return false;
    shapeName = hasRotate3d() ? RotatedVariant(*file) : *file;

    const double lining = isDuctPart() && !env.ductMatProp.empty() &&
                                  parameter(env.ductMatProp) == env.silenceDuct
                              ? host::WtoF(env.silenceDuctR)
                              : 0.0;
    double allowance = 0.0;
    if (ModeState().conversionMode != 0) {
        std::wstring s458, s475;
        InsulationValues(*this, s458, s475);
        allowance = DuctInsulationAllowance(attribute(L"SBNM"), attribute(L"SC03"),
                                            attribute(L"S016"), s458, s475);
    }
    InsulationAllowance() = allowance;

    const bool pass = ModeState().insulationPass != 0;
    for (const auto& [key, value] : parameters) {
        std::wstring text = value;
        double number = host::WtoF(value);
        bool changed = false;
        const wchar_t first = key.empty() ? L'\0' : static_cast<wchar_t>(std::towupper(key[0]));
        if (pass && (first == L'W' || first == L'D' || first == L'H') &&
            !host::EqualCaseless(key, L"Hatch")) {
            number += allowance;
            changed = true;
        } else if (pass && key == L"R2") {
            number -= allowance / 2;
            changed = true;
        }
        if ((key == L"D1" || key == L"D2") && lining != 0.0) {
            number += lining;
            changed = true;
        }
        shapeParameters[key] = changed ? NumberText(number) : text;
    }

    // The version below replaces the plan's representation number in the map; a part definition
    // still needs the representation to tell an elbow from its mirror image (1/2 turn opposite
    // ways in plan), so it is kept under a key of its own.
    shapeParameters[kPlanRepresentationKey] = parameter(env.ductVersion);
    if (const std::wstring svno = attribute(L"SVNO"); !svno.empty()) {
        version = host::WtoI(svno);
        shapeParameters[env.ductVersion] = svno;
    } else if (isPipePart() && linkFields.size() >= 6) {
        // A pipe fitting's link names the view its drawing is of (an elbow's hand, a rise or a
        // drop). The part definition builds the solid in that view, as it does a duct fitting in
        // its plan representation, so the placement takes the current part data's and does not
        // turn it again.
        shapeParameters[kPlanRepresentationKey] = std::to_wstring(host::WtoI(linkFields[5]));
        version = 1;
        shapeParameters[env.ductVersion] = L"";
        PlaceUprightPipeElbow(*this);
    } else if (hasParameter(L"VsNo")) {
        version = host::WtoI(parameter(L"VsNo"));
        shapeParameters[env.ductVersion] = parameter(L"VsNo");
    }
    if (hasParameter(L"複線角度"))
        rotation = host::WtoF(parameter(L"複線角度")) * kFittingPi / 180.0;
    (void)FitTransitionEnds(*this);
    (void)FitOffsetRise(*this);
    (void)PlaceRiseElbowCorner(*this);
    applyShiftParameter();
    return true;
}

void Ckx2dparts::applyShiftParameter()
{
    const int shift = host::WtoI(parameter(L"移動距離"));
    if (shift == 0)
        return;
    host::Vector3d move(0, shift, 0);
    const Cenv3d& env = Env();
    if (version >= 0 && static_cast<std::size_t>(version) < env.versions.size()) {
        const auto& m = env.versions[static_cast<std::size_t>(version)].matrix;
        move = host::Vector3d(m[0] * move.x + m[1] * move.y + m[2] * move.z,
                              m[4] * move.x + m[5] * move.y + m[6] * move.z,
                              m[8] * move.x + m[9] * move.y + m[10] * move.z);
    }
    move = host::Matrix3d::Rotation(rotation, host::Vector3d(0, 0, 1)) * move;
    position = position + move;
}

}  // namespace kx3d
