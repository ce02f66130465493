// Duct piece and riser section pieces.
#include "tarvo/routeedit/section/duct_piece_section.h"

#include "tarvo/duct/core/fitting_para_reads.h"
#include "tarvo/duct/core/para_record.h"
#include "tarvo/duct/piece/hatch_duct_piece.h"
#include "tarvo/duct/state/duct_engine_state.h"
#include "tarvo/duct/piece/piece_block.h"
#include "tarvo/duct/symbols/plan_symbol_makers.h"
#include "tarvo/routeedit/section/duct_section_geometry.h"
#include "tarvo/routeedit/section/duct_section_pieces.h"

#include "hostutil/blocks_core.h"
#include "hostutil/entities.h"
#include "kxcomn/data/attribute_data.h"
#include "tarvo/common/routines/part_reads.h"
#include "kxcomn/data/route/route_geometry_rules.h"
#include "kxcomn/data/route/route_line_blocks.h"

#include "host/base/numbers.h"
#include "host/base/format.h"
#include "host/base/text.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/open.h"

#include <cmath>
#include <memory>

namespace {

constexpr double kPiecePi = 3.141592653589793;

struct PieceLook {
    std::wstring layer;
    int colour = 256;
    host::LineWeight weight = host::LineWeight::ByLayer;
};

PieceLook LookOf(host::ObjectId part)
{
    PieceLook look;
    if (auto entity = host::OpenForRead<host::Entity>(part)) {
        look.layer = entity->Layer();
        look.colour = entity->ColorIndex();
        look.weight = entity->GetLineWeight();
    }
    return look;
}

int MaterialOf(const host::StringList& para)
{
    std::wstring value;
    (void)DuctCore_GetParaValue(para, L"材質:", value);
    return host::WtoI(value);
}

// Adds the made piece to model space with the source's look and names its block.
bool AddSectionReference(std::unique_ptr<host::BlockReference> reference, const PieceLook& look,
                         const std::wstring& name, host::ObjectId& piece)
{
    const std::wstring madeName = reference->BlockName();
    (void)reference->SetLayer(look.layer);
    (void)reference->SetColorIndex(look.colour);
    (void)reference->SetLineWeight(look.weight);
    if (!tarvo::section::duct::AddToModelSpace(std::move(reference), piece)) {
        (void)hostutil::EraseBlockIfUnused(madeName);
        return false;
    }
    (void)hostutil::RenameBlock(madeName, name);
    return true;
}

// A duct band from a to b of the given width drawn by the duct engine's piece builder.
bool DrawBand(const host::Point3d& a, const host::Point3d& b, double width, bool rectangular,
              int material, const PieceLook& look, const std::wstring& name, host::ObjectId& piece)
{
    if (a.DistanceTo(b) <= 0.0)
        return false;
    std::unique_ptr<host::BlockReference> reference;
    if (DuctCore_CreatePieceBlock(reference) != 0 || !reference)
        return false;
    const host::Line axis(a, b);
    host::Point3d first = a;
    host::Point3d last = b;
    if (DuctCore_HatchDuctPiece(&axis, first, last, reference.get(), width, 0, rectangular ? 1 : 0,
                                material, 0, nullptr, 0.0, nullptr, nullptr, nullptr, nullptr,
                                nullptr, nullptr, 0, nullptr, nullptr, 0, 0.0, 0.0) != 0) {
        (void)hostutil::EraseBlockIfUnused(reference->BlockName());
        return false;
    }
    return AddSectionReference(std::move(reference), look, name, piece);
}

host::Point3d InSection(const host::Point3d& p, const tarvo::section::duct::SectionFrame& frame)
{
    const host::Point3d turned =
        tarvo::section::duct::RotatePointAboutBase(p, frame.planBase, frame.angleDeg);
    return {turned.x - frame.planBase.x + frame.sectionBase.x, turned.y, 0.0};
}

}  // namespace

namespace tarvo::section::duct {

bool DrawDuctPieceSection(host::ObjectId part, const SectionFrame& frame, host::ObjectId& piece)
{
    host::Point3d s;
    host::Point3d e;
    if (RuleComn_rootPoint(part, s, e, false) != 0 || s.DistanceTo(e) <= 0.0)
        return false;
    CAttributeData attributes;
    const auto real = [&](const wchar_t* id) { return host::WtoF(attributes.GetValueAttID(part, id)); };
    const bool rectangular = attributes.GetValueAttID(part, L"S016") != L"MARU";
    const double s401 = real(L"S401");
    const double slope = real(L"S402");
    const double planDirection = std::atan2(e.y - s.y, e.x - s.x) * 180.0 / kPiecePi;
    const PieceCourse course = CourseInView(frame.angleDeg, planDirection);
    if (frame.HasRange() && course == PieceCourse::Along && !frame.InRange(s401))
        return false;
    PieceRecords records = SourceRecords(part);
    const PieceLook look = LookOf(part);
    const int material = MaterialOf(records.para);
    const host::Point3d a = InSection(s, frame);
    const host::Point3d b = InSection(e, frame);

    if (course == PieceCourse::Into && slope == 0.0) {
        // Cut: the stand symbol of the duct at its middle height.
        const auto cut = UniqueSectionBlockName(L"RBS");
        const auto name = cut ? UniqueSectionBlockName(*cut + L"SEC") : std::nullopt;
        if (!name)
            return false;
        const double c = s401 + frame.sectionBase.y + (rectangular ? real(L"S122") / 2.0 : 0.0);
        // The stand symbol is drawn at the engine's size texts: the duct's for the call.
        tarvo::duct::DuctSizeTexts& sizes = tarvo::duct::DuctEngine().sizeTexts;
        const tarvo::duct::DuctSizeTexts saved = sizes;
        const auto whole = [&](const wchar_t* id) {
            return host::Format(L"%d", static_cast<int>(real(id)));
        };
        sizes = rectangular ? tarvo::duct::DuctSizeTexts{whole(L"S121"), whole(L"S122"), whole(L"S121")}
                            : tarvo::duct::DuctSizeTexts{whole(L"S120"), whole(L"S120"), whole(L"S120")};
        std::unique_ptr<host::BlockReference> symbol;
        SetSectionOutlineFlag(1);
        const int made = DuctCore_MakeStandSymbol(symbol, 1, rectangular ? 1 : 0, 0, material, 0.0,
                                                  90.0, 90.0, host::Point3d(a.x, c, 0.0));
        SetSectionOutlineFlag(0);
        sizes = saved;
        if (made != 0 || !symbol || !AddSectionReference(std::move(symbol), look, *name, piece))
            return false;
        records.para.push_back(L"断面:奥行ﾀﾞｸﾄ");
    } else {
        const auto name = UniqueSectionBlockName(tarvo::PartNameOf(part) + L"SEC");
        if (!name)
            return false;
        const double run = a.x != b.x ? b.x - a.x : b.y - a.y;
        const BandHeights heights =
            DuctBandHeights(s401, real(L"S122"), rectangular, slope, run, frame.sectionBase.y);
        host::Point3d first(a.x, heights.first, 0.0);
        host::Point3d last(b.x, heights.second, 0.0);
        if (frame.HasRange()) {
            const double low = frame.sectionBase.y + frame.lower;
            const double high = frame.sectionBase.y + frame.upper;
            if (std::max(first.y, last.y) < low || std::min(first.y, last.y) > high)
                return false;
        }
        const double width = rectangular ? real(course == PieceCourse::Into ? L"S121" : L"S122")
                                         : real(L"S120");
        if (!DrawBand(first, last, width, rectangular, material, look, *name, piece))
            return false;
    }
    records.origin = {host::Format(L"%lf", s.x), host::Format(L"%lf", s.y),
                      host::Format(L"%lf", e.x), host::Format(L"%lf", e.y)};
    WritePieceRecords(part, piece, records);
    return true;
}

bool DrawRiserSection(host::ObjectId riser, const SectionFrame& frame, host::ObjectId& piece)
{
    CAttributeData attributes;
    const host::Point3d q = RuleComn_getInsertPos(riser);
    const host::Point3d at = InSection(q, frame);
    const RiserSpan span = RiserHeights(attributes.GetValueAttID(riser, L"S401"),
                                        attributes.GetValueAttID(riser, L"S304"), frame.upper,
                                        frame.lower);
    const bool rectangular = attributes.GetValueAttID(riser, L"S016") != L"MARU";
    const double width = host::WtoF(attributes.GetValueAttID(riser, rectangular ? L"S121" : L"S120"));
    const auto mark = UniqueSectionBlockName(L"RTM");
    const auto name = mark ? UniqueSectionBlockName(*mark + L"SEC") : std::nullopt;
    if (!name)
        return false;
    PieceRecords records = SourceRecords(riser);
    const host::Point3d bottom(at.x, frame.sectionBase.y + span.bottom, 0.0);
    const host::Point3d top(at.x, frame.sectionBase.y + span.top, 0.0);
    if (!DrawBand(bottom, top, width, rectangular, MaterialOf(records.para), LookOf(riser), *name,
                  piece))
        return false;
    records.origin = {host::Format(L"%lf", q.x), host::Format(L"%lf", q.y),
                      host::Format(L"%lf", q.x), host::Format(L"%lf", q.y)};
    WritePieceRecords(riser, piece, records);
    return true;
}

}  // namespace tarvo::section::duct
