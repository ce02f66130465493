// Table-driven sizing of 3D parts: raceway parts from the raceway table and its size rows,
// straight runs from their "-RT.csv" size table, equipment drawn from a DXF figure from the CSV
// beside the figure's name; and the elevation of a point on a part from its port attributes.
#include "AddIn/kx3dview/convert/conversion_support.h"
#include "AddIn/kx3dview/parts/part_params.h"
#include "AddIn/kx3dview/parts/part_record.h"
#include "AddIn/kx3dview/settings/env3d.h"
#include "AddIn/kx3dview/tables/splitter.h"

#include "host/base/numbers.h"

#include <cmath>

namespace kx3d {

namespace {

// The fields of a line split at separator and trimmed; a line ending in "\r" loses it first.
host::StringList SizingFields(std::wstring line, wchar_t separator)
{
    if (!line.empty() && line.back() == L'\r')
        line.pop_back();
    return SplitTrimmed(line, separator);
}

}  // namespace

bool Ckx2dparts::isRacewayPart() const
{
    const std::wstring* name = Env().raceway.matchName(attributes);
    return name != nullptr && has3DPartFile(*name);
}

bool Ckx2dparts::isRacewayStraightRun() const
{
    const std::wstring* kind = Env().raceway.matchKind(attributes);
    return kind != nullptr && *kind == L"pipe";
}

// Straight runs are sized from their table and connection points, the other raceway parts from
// "SSP1". The shape name is set last, so a part that could not be sized keeps the one it had.
bool Ckx2dparts::sizeRacewayPart()
{
    const std::wstring* name = Env().raceway.matchName(attributes);
    if (name == nullptr || !has3DPartFile(*name))
        return false;
    if (!(isRacewayStraightRun() ? sizeStraightRun() : sizeFromSsp1()))
        return false;
    shapeName = *name;
    return true;
}

bool Ckx2dparts::sizeFromSsp1()
{
    std::wstring ssp1;
    if (!getAttrText(L"SSP1", ssp1))
        return false;
    std::wstring size = ssp1;
    if (linkFields.size() >= 5) {
        for (const host::StringList& row : Env().racewaySizes) {
            // The first row that agrees with link fields 1, 2 and 4 and with "SSP1" wins. Its size
            // has three numbers, and "x0" supplies the fourth: "300x100x200" becomes
            // "300x100x200x0", so H2 is 0. Without a matching row "SSP1" itself must hold the four
            // numbers.
            if (row.size() >= 5 && row[0] == linkFields[1] && row[1] == linkFields[2] &&
                row[2] == linkFields[4] && row[3] == ssp1) {
                size = row[4] + L"x0";
                break;
            }
        }
    }
    const host::StringList fields = SplitTrimmed(size, L'x');
    if (fields.size() < 4)
        return false;
    double numbers[4];
    // Parsed completely before the parameters are set, so a field that is no number changes
    // nothing. Fields after the fourth are ignored.
    for (std::size_t i = 0; i < 4; ++i)
        if (!parseNumber(fields[i], numbers[i]))
            return false;
    setParamNumber(L"W1", numbers[0]);
    setParamNumber(L"H1", numbers[1]);
    setParamNumber(L"W2", numbers[2]);
    setParamNumber(L"H2", numbers[3]);
    return true;
}

bool Ckx2dparts::sizeStraightRun()
{
    const Cenv3d& env = Env();
    std::wstring key;
    // Both connection points and link field 4 are used further down without another test, and that
    // field is checked because it becomes part of the file path.
    if (!getAttrText(env.rParam, key) || connections.size() < 2 || linkFields.size() < 5 ||
        !IsSafeRelativeName(linkFields[4]))
        return false;
    const auto lines = ReadRawLines(env.matProp2ddir + linkFields[4] + L"-RT.csv");
    if (!lines)
        return false;
    for (const std::wstring& line : *lines) {
        if (!line.empty() && line.front() == L'#')
            continue;
        const host::StringList fields = SizingFields(line, L'|');
        // Short rows and other keys are passed over, and the first match ends the search: for key
        // "A" the row "A|70|40" gives W 70 and H 40.
        if (fields.size() < 3 || fields[0] != key)
            continue;
        const host::Point3d& p0 = connections[0].worldPoint;
        const host::Point3d& p1 = connections[1].worldPoint;
        const double dx = p1.x - p0.x;
        const double dy = p1.y - p0.y;
        setParamNumber(L"W", host::WtoF(fields[1]));
        setParamNumber(L"H", host::WtoF(fields[2]));
        // The length is measured in plan, leaving heights out: ends at (0,0) and (300,400) give
        // 500.
        setParamNumber(L"L", std::hypot(dx, dy));
        rotation = std::atan2(dy, dx);
        return true;
    }
    return false;
}

bool Ckx2dparts::sizeDxfEquipment()
{
    if (linkFields.empty() || host::WtoI(linkFields.front()) != 0)
        return false;
    const Cenv3d& env = Env();
    std::wstring figure;
    // The length is tested before the subtraction, which would wrap around for a name shorter than
    // the suffix. The suffix matches in either case.
    if (!getAttrText(env.ductName, figure) || figure.size() < 4 ||
        host::ToLowerAscii(figure.substr(figure.size() - 4)) != L".dxf")
        return false;
    figure.resize(figure.size() - 4);
    if (!IsSafeRelativeName(figure))
        return false;
    const auto lines = ReadRawLines(env.dxfkikidir + figure + L".csv");
    if (!lines || lines->size() < 2)
        return false;
    const host::StringList ids = SizingFields((*lines)[0], L'|');
    const host::StringList names = SizingFields((*lines)[1], L'|');
    // The two lines are read as columns. Column 0 of the second line names the 3D part, and each
    // later column pairs an attribute ID with a parameter name, so the counts must agree and at
    // least one pair must exist.
    if (ids.size() != names.size() || ids.size() <= 1 || !has3DPartFile(names[0]))
        return false;
    shapeName = names[0];
    AttributeMap pairs;  // attribute ID -> parameter name, a later column replacing an earlier
    for (std::size_t i = 1; i < ids.size(); ++i)
        pairs[ids[i]] = names[i];
    for (const auto& [id, name] : pairs) {
        double value = 0.0;
        // Equipment counts as sized only when each listed attribute reads as a number; one that
        // does not ends the method, with the shape name and earlier parameters already set.
        if (!getAttrNumber(id, value))
            return false;
        setParamNumber(name, value);
    }
    return true;
}

// Always answers true and always sets the height: from the port nearest in plan if its attribute
// gives an elevation, otherwise from the part's position or the reference.
bool Ckx2dparts::pointElevation(host::Point3d& point, const host::Point3d& reference) const
{
    int nearest = -1;
    double best = 0.0;
    for (std::size_t i = 0; i < connections.size(); ++i) {
        const host::Point3d& c = connections[i].worldPoint;
        const double d = std::hypot(c.x - point.x, c.y - point.y);
        // Strictly smaller, so of two connections equally near the earlier one is kept.
        if (nearest < 0 || d < best) {
            nearest = static_cast<int>(i);
            best = d;
        }
    }
    if (nearest >= 0) {
        std::wstring port;
        // Port attributes count from 1, so connection 0 reads "SPP1"; "SPPX" is tried where that
        // one does not read.
        if (getAttrText(L"SPP" + std::to_wstring(nearest + 1), port) || getAttrText(L"SPPX", port)) {
            const host::StringList fields = SplitTrimmed(port, L',');
            // Field 6 must begin with "E" for field 5 to be taken as an elevation above the part's
            // position: with field 5 "250" and the part at 1000 the point lies at 1250.
            if (fields.size() >= 7 && !fields[6].empty() && fields[6].front() == L'E' &&
                !fields[5].empty()) {
                double e = 0.0;
                bool found = parseNumber(fields[5], e);
                // A "$" makes the rest of the field an attribute name. Its value must begin with a
                // digit, so one such as "-50" is not taken and the fallback below applies.
                if (!found && fields[5].front() == L'$') {
                    std::wstring value;
                    found = getAttrText(std::wstring_view(fields[5]).substr(1), value) &&
                            !value.empty() && value.front() >= L'0' && value.front() <= L'9';
                    if (found)
                        e = host::WtoF(value);
                }
                if (found) {
                    point.z = position.z + e;
                    return true;
                }
            }
        }
    }
    // A point less than 1 from the reference in plan gets the part's own height; farther away it
    // takes the reference's.
    const double plan = std::hypot(point.x - reference.x, point.y - reference.y);
    point.z = plan < 1.0 ? position.z : reference.z;
    return true;
}

}  // namespace kx3d
