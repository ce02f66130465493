// Section mark blocks and their pair records.
#include "tarvo/routeedit/section/section_marks.h"

#include "hostutil/xdata_core.h"
#include "kxcomn/data/route/route_geometry_rules.h"
#include "tarvo/common/section/plan_links.h"
#include "tarvo/common/routines/number_texts.h"
#include "tarvo/pipe/common/part_file_insert.h"
#include "tarvo/routeedit/section/section_groups.h"

#include "host/base/paths.h"
#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/color.h"
#include "host/db/database.h"
#include "host/db/entities/text.h"
#include "host/db/group.h"
#include "host/db/layer_record.h"
#include "host/db/open.h"
#include "host/dxf/dxf_file.h"
#include "host/geom/angles.h"

#include <filesystem>
#include <utility>

namespace {

constexpr int kLeftOfLine = 2;  // RuleComn_isSide: left of or on the directed line

// Mark and title drawings are named ".dwg"; the ".dxf" beside such a name is read.
std::filesystem::path MarkDrawingFile(const std::wstring& path)
{
    std::filesystem::path file = host::PathArg(path).Resolve();
    if (host::CompareCaseless(host::PathToText(file.extension()), L".dwg") == 0)
        file.replace_extension(L".dxf");
    return file;
}

}  // namespace

namespace tarvo::section {

SectionMarkPlan PlanSectionMarks(const host::Point3d& p1, const host::Point3d& p2,
                                 const host::Point3d& side, bool freeAngle)
{
    SectionMarkPlan plan;
    plan.first = p1;
    plan.second = p2;
    plan.lineAngleDeg = host::RadToDeg(host::AngleOf(p1, p2));
    if (plan.lineAngleDeg >= 180.0) {
        std::swap(plan.first, plan.second);
        plan.lineAngleDeg -= 180.0;
    }
    if (RuleComn_isSide(plan.first, plan.second, side) != kLeftOfLine) {
        plan.drawingsSwapped = true;
        plan.lineAngleDeg += 180.0;
        plan.textAngleDeg = freeAngle ? 0.0 : 180.0;
    }
    return plan;
}

}  // namespace tarvo::section

int LoadSectionMarkBlock(std::unique_ptr<host::BlockReference>& reference, const std::wstring& path,
                         const host::Point3d& point, const std::wstring& letter,
                         double textAngleDeg)
{
    reference.reset();
    host::Database* db = host::WorkingDatabase();
    if (db == nullptr)
        return -2;
    auto read = host::dxf::Read(MarkDrawingFile(path));
    if (!read)
        return -1;
    // The drawing's point on code layer "11" becomes the mark's connection point: the end of the
    // section line that picking the mark finds.
    (void)PipeComn_PrepareCodeLayers(read->db);
    auto block = db->Insert(L"*U", read->db);
    if (!block)
        return -2;
    {
        auto record = host::OpenForRead<host::BlockRecord>(*block);
        if (!record)
            return -3;
        for (host::ObjectId member : record->EntityIds()) {
            auto text = host::OpenForWrite<host::Text>(member);
            if (!text)
                continue;
            (void)text->SetTextString(letter);
            (void)text->SetRotationRad(host::DegToRad(textAngleDeg));
            break;
        }
    }
    reference = std::make_unique<host::BlockReference>(point, *block);
    return 0;
}

host::ObjectId MakeSectionMark(const std::wstring& path, const host::Point3d& point,
                               const std::wstring& letter, double lineAngleDeg,
                               double textAngleDeg, double scale)
{
    std::unique_ptr<host::BlockReference> mark;
    if (LoadSectionMarkBlock(mark, path, point, letter, textAngleDeg) != 0 || !mark)
        return {};
    host::Database* db = host::WorkingDatabase();
    if (!host::FindOrAddLayer(*db, tarvo::section::kSectionMarkLayer))
        return {};
    (void)mark->SetRotationRad(host::DegToRad(lineAngleDeg));
    (void)mark->SetLayer(tarvo::section::kSectionMarkLayer);
    (void)mark->SetLinetype(L"ByLayer");
    (void)mark->SetLineWeight(host::LineWeight::ByLayer);
    (void)mark->SetColorIndex(256);
    (void)mark->SetScaleFactors(host::Scale3d(scale, scale, scale));
    auto space = host::OpenForWrite<host::BlockRecord>(db->ModelSpaceId());
    if (!space)
        return {};
    auto added = space->AppendEntity(std::move(mark));
    return added ? *added : host::ObjectId();
}

int LinkSectionMarks(host::ObjectId first, host::ObjectId second, double lineAngleDeg,
                     const std::wstring& letter, const std::wstring& scaleText)
{
    const std::wstring angle = KxceComn_FormatReal(lineAngleDeg, 2);
    for (const auto& [mark, partner] : {std::pair{first, second}, std::pair{second, first}}) {
        const host::StringList record = {angle, letter, scaleText,
                                         KxceComn_GetHandleStringById(partner)};
        if (hostutil::WriteXDataStrings(mark, tarvo::section::kSectionMarkApp, record) !=
            hostutil::XDataWrite::Written)
            return -1;
    }
    host::ObjectId group;
    if (CreateNamedGroup(L"*", group) != 0)
        return -1;
    auto opened = host::OpenForWrite<host::Group>(group);
    if (!opened || opened->Append(second) != host::Status::Ok ||
        opened->Append(first) != host::Status::Ok)
        return -1;
    return 0;
}
