// The routines the section builders share.
#include "tarvo/routeedit/section/section_run_common.h"

#include "tarvo/common/section/plan_links.h"
#include "tarvo/common/section/section_state.h"
#include "tarvo/duct/core/duct_number_text.h"
#include "tarvo/duct/core/para_record.h"
#include "tarvo/routeedit/section/duct_piece_fittings.h"

#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/block_extents.h"
#include "kxcomn/data/part_blocks.h"
#include "kxcomn/data/route/connected_parts.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"
#include "host/geom/matrix.h"

#include <cmath>

namespace tarvo::section {

// Supplies the arithmetic, parameter lookups and record building that the section builders need in
// the same form. Most routines work from their arguments alone; the equipment scale, the base
// angle for letter F and the work object handed to a drawer come from shared drawing state.
// FittingParaNumber reads through FittingParaText, so both find a key in the same way.
bool NoSectionHeightLimit(double upper, double lower)
{
    return upper == lower || (upper == kSectionNoUpper && lower == kSectionNoLower);
}

void GrowByPartExtents(const host::ObjectIdList& parts, host::Extents3d& extents)
{
    for (host::ObjectId id : parts)
        if (host::OpenForRead<host::BlockReference>(id))
            (void)KxComn_getBlockRefGeomExtents(id, extents, host::Matrix3d::Identity(), 0);
}

double SectionEquipmentScale()
{
    // The starting value is what the bands see if the call leaves s alone: 1.0 lies in neither
    // band and gives 0.01.
    double s = 1.0;
    (void)KxComn_GetScale(&s);
    // The else keeps a scale from being adjusted twice: 50 becomes 62.5 and returns 0.625, 200
    // becomes 160 and returns 1.6, while 100 passes unchanged as 1.0.
    if (s >= 30.0 && s < 100.0)
        s *= 1.25;
    else if (s < 1.0 || s >= 200.0)
        s *= 0.8;
    return s / 100.0;
}

double NormalisedSectionAngle(double deg)
{
    // fmod keeps the sign of deg, so 450 gives 90 at once, but -90 stays -90 and needs the added
    // turn to become 270.
    const double a = std::fmod(deg, 360.0);
    return a < 0.0 ? a + 360.0 : a;
}

std::wstring FittingParaText(const host::StringList& para, const wchar_t* key)
{
    std::wstring value;
    (void)DuctCore_GetParaValue(para, key, value);
    return value;
}

double FittingParaNumber(const host::StringList& para, const wchar_t* key)
{
    return host::WtoF(FittingParaText(para, key));
}

bool HasFittingParaItem(const host::StringList& para, const std::wstring& key)
{
    for (const std::wstring& item : para)
        if (item.starts_with(key))
            return true;
    return false;
}

host::StringList FittingLinkWithView(const host::StringList& link, int view)
{
    if (link.empty())
        return link;
    host::StringList fields = host::Split(link.front(), L"|");
    // The empty field after a closing "|" is dropped, because the loop below ends each field with
    // its own "|" and would otherwise lengthen the record at every rewrite.
    if (!fields.empty() && fields.back().empty())
        fields.pop_back();
    // Field 5 is the sixth one; a shorter record keeps its fields without a view. View 3 is
    // written as "03".
    if (fields.size() > 5)
        fields[5] = host::Format(L"%02d", view);
    std::wstring rebuilt;
    for (const std::wstring& field : fields)
        rebuilt += field + L"|";
    host::StringList out = link;
    out.front() = rebuilt;
    return out;
}

std::optional<double> ConnectedRunDepth(const duct::NearCandidates& runParts, host::ObjectId part,
                                        int (*kindOf)(host::ObjectId))
{
    CAttributeData attributes;
    host::ObjectIdList found;
    const host::ObjectIdList near = runParts.Near(part);
    // A kind 1 piece wins wherever it stands in the list; the second search runs only when this
    // one returns nothing.
    if (RootComn_GetConnectBlock4(near, part, found, 1, 2) == 0)
        for (host::ObjectId id : found)
            if (kindOf(id) == 1)
                return host::WtoF(attributes.GetValueAttID(id, L"S122"));
    if (RootComn_GetConnectBlock4(near, part, found, 6, 2) == 0)
        for (host::ObjectId id : found)
            if (kindOf(id) == 5)
                return host::WtoF(attributes.GetValueAttID(id, L"S122"));
    return std::nullopt;
}

host::StringList SectionPlaneRecord(host::ObjectId part, const std::wstring& letter)
{
    host::StringList plane{KxceComn_GetHandleStringById(part), letter};
    if (letter == L"F") {
        std::wstring base;
        DuctCore_GetBaseAngleText(base);
        plane.push_back(base);
    }
    return plane;
}

void DrawSectionRunByLetter(SectionRunDrawer drawer, const host::ObjectIdList& parts,
                            double upper, double lower, const std::wstring& letter,
                            std::array<host::Extents3d, 2>& extents, const host::Point3d& p,
                            double angleDeg)
{
    tarvo::SectionDrawing drawing;
    drawing.objects = parts;
    drawing.base = p;
    drawing.origin = p;
    drawing.upperWindow = upper;
    drawing.lowerWindow = lower;
    // trunc cuts towards zero: 45.9 gives 45 and -45.9 gives -45.
    drawing.angleDeg = letter == L"A"   ? 0.0
                       : letter == L"B" ? 270.0
                       : letter == L"C" ? 180.0
                       : letter == L"D" ? 90.0
                                        : std::trunc(angleDeg);
    drawing.extents = extents;
    drawer(drawing, tarvo::Sections().work);
    // The drawer grows the copy held in drawing, so the result has to be copied back for the
    // caller.
    extents = drawing.extents;
}

}  // namespace tarvo::section
