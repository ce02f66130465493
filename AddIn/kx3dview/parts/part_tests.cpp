// The small questions the conversions ask a part record: its kind, its rules, its own 3D
// rotation, whether a neighbour is a duct piece of the other shape, how far a connection rises
// for an off-centre fitting at its end, and whether its solid gets the varied colour.
#include "AddIn/kx3dview/parts/part_record.h"

#include "AddIn/kx3dview/records/placement_records.h"
#include "AddIn/kx3dview/settings/env3d.h"

#include "host/base/numbers.h"
#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "hostutil/xdata_core.h"

#include <cmath>
#include <numbers>

namespace kx3d {

namespace {

int FirstLinkKind(const host::StringList& link)
{
    // -1 matches none of the kinds tested here, so a record without link fields is not mistaken
    // for equipment, which is kind 0.
    return link.empty() ? -1 : host::WtoI(link.front());
}

bool IsNumberText(const std::wstring& text)
{
    return !text.empty() && host::ParseRealStrict(text).has_value();
}

// The key pair the off-centre height of connection sector s on a neighbour of k connections
// reads; none when that connection gets no offset.
std::optional<std::pair<const wchar_t*, const wchar_t*>> OffsetKeys(int sector, std::size_t k,
                                                                    bool ljd150, int vsNo)
{
    const auto in = [sector](std::initializer_list<int> set) {
        for (const int s : set)
            if (s == sector)
                return true;
        return false;
    };
    using Keys = std::pair<const wchar_t*, const wchar_t*>;
    const Keys second{L"Z2", L"H2"}, third{L"Z3", L"H3"}, fourth{L"Z4", L"H4"};
    // Sectors are 45 degrees wide, counted from the neighbour's +x axis. 3 and 4 span 135 to 225
    // degrees, the side around -x, which gets no offset for any connection count.
    if (sector == 3 || sector == 4 || k < 2)
        return std::nullopt;
    if (k == 2)
        return second;
    // For this fitting the plan representation number decides which sectors belong to the third
    // connection, so it must be tested before the general three-way case.
    if (k == 3 && ljd150) {
        switch (vsNo) {
        case 1: return in({2, 5, 7}) ? third : second;
        case 2: return in({0, 1, 6}) ? third : second;
        case 3: return sector == 7 ? std::optional<Keys>(Keys{L"S3", L"W3"}) : std::nullopt;
        case 4: return std::nullopt;
        default: return second;
        }
    }
    // For example, a point at 90 degrees is in sector 2 and reads Z2 and H2, while one at 330
    // degrees is in sector 7 and reads Z3 and H3.
    if (k == 3)
        return in({0, 1, 7}) ? third : second;
    if (in({0, 7}))
        return third;
    if (in({1, 2}))
        return fourth;
    // Of four connections, sectors 5 and 6 are what remains here, since 3 and 4 were turned away
    // at the top.
    return second;
}

}  // namespace

bool Ckx2dparts::isEquipmentPart() const { return FirstLinkKind(linkFields) == 0; }
bool Ckx2dparts::isPipePart() const { return FirstLinkKind(linkFields) == 1; }
bool Ckx2dparts::isDuctPart() const { return FirstLinkKind(linkFields) == 2; }
bool Ckx2dparts::isSingleLine() const { return !linkFields.empty() && linkFields.back() == L"0"; }
// Shape is decided by the configured rule over the attributes, not by the link kind, so it is
// independent of the pipe and duct tests.
bool Ckx2dparts::isRoundPart() const { return Env().circular.matches(attributes); }
bool Ckx2dparts::isRectangularDuct() const { return Env().rectangular.matches(attributes); }

bool Ckx2dparts::hasRotate3d() const
{
    const host::ObjectId id = objectId();
    return !id.IsNull() && hostutil::HasXData(id, kRotate3dApp);
}

// Finds which side of the neighbour the connection lies on, picks the neighbour's height keys for
// that side and computes the rise from them. Every missing input gives 0.0, the same answer as a
// fitting without offset.
double Ckx2dparts::connectionHeightOffset(int index) const
{
    if (index < 0 || static_cast<std::size_t>(index) >= connections.size())
        return 0.0;
    const ConnectInfo& c = connections[static_cast<std::size_t>(index)];
    if (c.connectedHandle.empty())
        return 0.0;
    double angle = std::atan2(c.connectedBlockPoint.y, c.connectedBlockPoint.x);
    // atan2 gives negative angles below the x axis; the shift brings them into one full turn so
    // that the sector is never negative.
    if (angle < 0)
        angle += 2 * std::numbers::pi;
    // A point at (0, -5) has the angle 3/2 pi, which gives 6. The remainder folds an angle rounded
    // up to a full turn back to sector 0.
    const int sector = static_cast<int>(angle / std::numbers::pi * 4) % 8;

    Ckx2dparts neighbour(database, c.connectedHandle);
    {
        auto reference = neighbour.openReference();
        if (!reference || !neighbour.read(*reference) || !neighbour.readConnections(*reference))
            return 0.0;
    }
    // OffsetKeys distinguishes at most four connections, so larger fittings stop here.
    if (neighbour.connections.size() > 4)
        return 0.0;
    const std::wstring code = neighbour.parameter(L"複線PG");
    const bool ljd150 = host::EqualCaseless(code, L"LJD150");
    const auto keys = OffsetKeys(sector, neighbour.connections.size(), ljd150,
                                 host::WtoI(neighbour.parameter(L"VsNo")));
    if (!keys)
        return 0.0;
    const std::wstring& versionKey = Env().ductVersion;
    if (!neighbour.hasParameter(keys->first) || !neighbour.hasParameter(keys->second) ||
        !neighbour.hasParameter(versionKey))
        return 0.0;
    const double z = host::WtoF(neighbour.parameter(keys->first));
    const double h = host::WtoF(neighbour.parameter(keys->second));
    const int n = static_cast<int>(std::trunc(host::WtoF(neighbour.parameter(versionKey))));
    if (ljd150) {
        // Versions 3 and 4 measure against W2, the others against H1. The key must exist before
        // its value is used.
        const wchar_t* widthKey = (n == 3 || n == 4) ? L"W2" : L"H1";
        if (!neighbour.hasParameter(widthKey))
            return 0.0;
        const double w = host::WtoF(neighbour.parameter(widthKey));
        // The result is the shift z less half the difference of the two sizes. With z 50, h 300
        // and w 200, version 1 gives 50 - 50 = 0, and version 2, which negates z, gives -50 - 50 =
        // -100.
        if (n == 1 || n == 3)
            return z - (h - w) / 2;
        if (n == 2 || n == 4)
            return -z - (h - w) / 2;
        return 0.0;
    }
    if (!neighbour.hasParameter(L"H1"))
        return 0.0;
    const double w = host::WtoF(neighbour.parameter(L"H1"));
    const double as = host::WtoF(neighbour.parameter(L"AS"));
    // Outside LJD150, a non-zero AS rules out the offset whatever the version.
    if (as != 0.0)
        return 0.0;
    if (n == 1)
        return z - (h - w) / 2;
    if (n == 2)
        return -z - (h - w) / 2;
    return 0.0;
}

// The tests run in a fixed order and the first that applies decides; moving one changes the answer
// for parts that meet several.
bool Ckx2dparts::usesVariedColour() const
{
    const Cenv3d& env = Env();
    // The pipe categories' own answer (a category of another kind than "pipe") comes first once
    // their table is read; it lands with the pipe-category conversion of the part dispatch.
    if (FirstLinkKind(linkFields) == 4) {
        // Both sizes must parse strictly as numbers; an empty or partly numeric text does not
        // count.
        if (IsNumberText(attribute(env.ductWidth)) && IsNumberText(attribute(env.ductHeight)))
            return false;
        if (linkFields.size() >= 4) {
            const std::wstring& fourth = linkFields[3];
            for (const wchar_t* plain : {L"LJDF30", L"LJDF21", L"LJDF22", L"LJDF2B", L"LJDF2C"})
                if (fourth == plain)
                    return false;
        }
        return true;
    }
    const std::wstring material = parameter(L"材質");
    // This comes before the shape tests, so a round or rectangular part with material 1 or 2 still
    // gets the varied colour.
    if (material == L"1" || material == L"2")
        return true;
    if (isRoundPart() || isRectangularDuct() || (!isPipePart() && !isDuctPart()))
        return false;
    if (attribute(L"$P0K") == L"1" && parameter(L"単線PG").find(L"Elbow") != std::wstring::npos)
        return false;
    if (parameter(L"複線PG").find(L"LJD120T") != std::wstring::npos)
        return false;
    // The mark is looked for on the block definition, not on the reference. If the definition
    // cannot be opened, the decision passes to SCOL.
    if (auto definition = openDefinition(); definition && hostutil::HasXData(*definition, L"KX_PROG_PARTS"))
        return false;
    return attribute(L"SCOL") != L"1";
}

}  // namespace kx3d
