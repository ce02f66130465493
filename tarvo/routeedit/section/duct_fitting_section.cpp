// Duct fitting section pieces.
#include "tarvo/routeedit/section/duct_fitting_section.h"

#include "tarvo/common/routines/explode_hatches.h"
#include "tarvo/duct/core/para_record.h"
#include "tarvo/duct/core/view_numbers.h"
#include "tarvo/duct/linked/section_mirror_view_block.h"
#include "tarvo/routeedit/section/duct_section_geometry.h"
#include "tarvo/routeedit/section/duct_section_pieces.h"
#include "tarvo/routeedit/section/duct_view_table.h"

#include "hostutil/blocks_core.h"
#include "hostutil/entities.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/numeric_helpers.h"
#include "tarvo/common/routines/part_reads.h"
#include "kxcomn/data/route/connect_points.h"
#include "kxcomn/data/route/route_geometry_rules.h"

#include "host/base/numbers.h"
#include "host/base/format.h"
#include "host/base/text.h"
#include "host/db/entities/block_reference.h"
#include "host/db/layer_record.h"
#include "host/db/open.h"

#include <cmath>
#include <memory>
#include <vector>

namespace {

constexpr double kFittingPi = 3.141592653589793;

std::wstring FittingParaValue(const host::StringList& para, const wchar_t* key)
{
    std::wstring value;
    (void)DuctCore_GetParaValue(para, key, value);
    return value;
}

double FittingParaReal(const host::StringList& para, const wchar_t* key)
{
    return host::WtoF(FittingParaValue(para, key));
}

bool HasParaItem(const host::StringList& para, const std::wstring& key)
{
    for (const std::wstring& item : para)
        if (item.starts_with(key))
            return true;
    return false;
}

void SetParaItem(host::StringList& para, const std::wstring& key, const std::wstring& value)
{
    for (std::wstring& item : para)
        if (item.starts_with(key)) {
            item = key + value;
            return;
        }
    para.push_back(key + value);
}

// The fitting's KX_LINK with field 5 the section representation, each field followed by "|".
host::StringList FittingLinkForView(const host::StringList& link, int view)
{
    if (link.empty())
        return link;
    host::StringList fields = host::Split(link.front(), L"|");
    if (!fields.empty() && fields.back().empty())
        fields.pop_back();
    if (fields.size() > 5)
        fields[5] = host::Format(L"%02d", view);
    std::wstring rebuilt;
    for (const std::wstring& field : fields)
        rebuilt += field + L"|";
    host::StringList out = link;
    out.front() = rebuilt;
    return out;
}

double NormalisedFittingAngle(double deg)
{
    double a = std::fmod(std::round(deg * 1000.0) / 1000.0, 360.0);
    return a < 0.0 ? a + 360.0 : a;
}

// The fitting's height offset above its S401 (half its vertical size for rectangular fittings,
// the rise allowance of sloped round tees).
double FittingHeightOffset(host::ObjectId part, const host::StringList& para, const std::wstring& code)
{
    CAttributeData attributes;
    const bool rectangular = attributes.GetValueAttID(part, L"S016") == L"KAKU";
    const double as = FittingParaReal(para, L"AS:");
    if (!rectangular) {
        if (as != 0.0 && code == L"LJD410") {
            const double k = tarvo::section::duct::RoundSlopedTeeAllowance(
                FittingParaReal(para, L"D1:"), FittingParaReal(para, L"D2:"));
            const double t = std::tan(as * kFittingPi / 180.0) * k / 2.0;
            return FittingParaReal(para, L"REVE:") != 0.0 ? t : -t;
        }
        return 0.0;
    }
    if (as != 0.0)
        return -std::cos(as * kFittingPi / 180.0) * FittingParaReal(para, L"Z2:") / 2.0;
    return FittingParaReal(para, L"H1:") / 2.0;
}

}  // namespace

namespace tarvo::section::duct {

bool DrawFittingSection(host::ObjectId part, const SectionFrame& frame, host::ObjectId& piece)
{
    PieceRecords records = SourceRecords(part);
    host::StringList& para = records.para;
    const int vsNo = host::WtoI(FittingParaValue(para, L"VsNo:"));
    if (vsNo == 0 || para.empty())
        return false;
    const std::wstring code = FittingParaValue(para, L"複線PG:");
    const double planDirection = FittingParaReal(para, L"複線角度:") + frame.angleDeg;
    int direction = static_cast<int>(KxComn_C4O5I(NormalisedFittingAngle(planDirection)));
    direction %= 360;
    if (direction % 90 != 0 &&
        !FittingDirectionAllowed(code, vsNo, HasParaItem(para, L"A2:"),
                                 FittingParaReal(para, L"A2:")))
        return false;

    host::ObjectId probe = part;
    std::vector<host::Point3d> connects;
    if (KxComn_GetConnectPoint(probe, connects, KXCONECT_LAYER.c_str(), nullptr) != 0 ||
        connects.empty())
        return false;

    int view = 0;
    int viewAngle = 0;
    if (!GetDuctViewNo(vsNo, direction, view, viewAngle))
        return false;
    double theta = viewAngle;
    const double as = FittingParaReal(para, L"AS:");
    if (vsNo == 1 && as != 0.0 &&
        (code == L"LJD110" || code == L"LJD111" || code == L"LJD410" || code == L"LJD411"))
        SlopedTeeRepresentation(code, as, FittingParaReal(para, L"REVE:"), view, theta);

    const auto name = UniqueSectionBlockName(tarvo::PartNameOf(part) + L"SEC");
    if (!name || !tarvo::duct::MakeFittingViewBlock(*name, para, direction, view, false))
        return false;

    CAttributeData attributes;
    const double s401 = host::WtoF(attributes.GetValueAttID(part, L"S401"));
    const host::Point3d p = RuleComn_getInsertPos(part);
    const host::Point3d turned = RotatePointAboutBase(p, frame.planBase, frame.angleDeg);
    const host::Point3d at(turned.x - frame.planBase.x + frame.sectionBase.x,
                           s401 + frame.sectionBase.y + FittingHeightOffset(part, para, code), 0.0);
    host::BlockReference* inserted = nullptr;
    (void)ApiComn_CreateInsert(&inserted, name->c_str(), at,
                               NormalisedFittingAngle(theta) * kFittingPi / 180.0, 1, 1, 1);
    std::unique_ptr<host::BlockReference> made(inserted);
    if (!AddToModelSpace(std::move(made), piece)) {
        // The definition made for the piece must not stay behind unreferenced.
        (void)hostutil::EraseBlockIfUnused(*name);
        return false;
    }
    (void)ExplodeHatchesInBlock(piece);
    {
        auto source = host::OpenForRead<host::Entity>(part);
        auto written = host::OpenForWrite<host::Entity>(piece);
        if (source && written) {
            std::wstring layer = source->Layer();
            if (!frame.InRange(s401)) {
                layer = KXSHELTER_LAYER;
                if (host::Database* db = written->GetDatabase())
                    (void)host::FindOrAddLayer(*db, layer);
            }
            (void)written->SetLayer(layer);
            (void)written->SetColorIndex(source->ColorIndex());
            (void)written->SetLineWeight(source->GetLineWeight());
        }
    }
    records.link = FittingLinkForView(records.link, view);
    SetParaItem(para, L"VsNo:", host::Format(L"%d", view));
    SetParaItem(para, L"複線角度:", host::Format(L"%.6f", theta));
    records.origin = {host::Format(L"%lf", p.x), host::Format(L"%lf", p.y)};
    WritePieceRecords(part, piece, records);
    return true;
}

}  // namespace tarvo::section::duct
