// Section mark blocks and their pair records.
#include "tarvo/routeedit/section/section_marks.h"

#include "hostutil/xdata_core.h"
#include "kxcomn/data/data_warnings.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/route/route_geometry_rules.h"
#include "tarvo/common/section/plan_links.h"
#include "tarvo/common/routines/number_texts.h"
#include "tarvo/common/routines/product_drawing.h"
#include "tarvo/pipe/common/part_file_insert.h"
#include "tarvo/routeedit/section/section_groups.h"

#include "host/base/format.h"
#include "host/base/paths.h"
#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/color.h"
#include "host/db/database.h"
#include "host/db/entities/point_entity.h"
#include "host/db/entities/text.h"
#include "host/db/group.h"
#include "host/db/layer_record.h"
#include "host/db/open.h"
#include "host/dxf/dxf_file.h"
#include "host/geom/angles.h"

#include <filesystem>
#include <utility>

namespace {

// Works out how the two marks of a section line face, builds them as blocks and ties them
// together. PlanSectionMarks is pure geometry; its line and text angles are what MakeSectionMark
// takes. ReadSectionMarkDrawing gives a checked drawing, LoadSectionMarkBlock inserts it as a
// block with the letter written in, and MakeSectionMark places the reference in model space. The
// overloads that take a path read the drawing and pass it on, so a caller holding a drawing can
// make several marks from one read. LinkSectionMarks comes last, because each record needs the
// handle of the other, finished mark.
constexpr int kLeftOfLine = 2;  // RuleComn_isSide: left of or on the directed line
constexpr wchar_t kMarkNotMade[] = L"; the section mark is not made";

// Mark and title drawings are named ".dwg"; the ".dxf" beside such a name is read.
std::filesystem::path MarkDrawingFile(const std::wstring& path)
{
    std::filesystem::path file = host::PathArg(path).Resolve();
    // The extension is compared without regard to case, so "A.DWG" becomes "A.dxf"; a name with
    // another extension is read as it stands.
    if (host::CompareCaseless(host::PathToText(file.extension()), L".dwg") == 0)
        file.replace_extension(L".dxf");
    return file;
}

// The points of the drawing's model space on the connection layer.
int MarkConnectionPointCount(const host::Database& drawing)
{
    auto space = host::OpenForRead<host::BlockRecord>(drawing.ModelSpaceId());
    if (!space)
        return 0;
    int count = 0;
    for (host::ObjectId id : space->EntityIds())
        if (auto point = host::OpenForRead<host::PointEntity>(id))
            count += point->Layer() == KXCONECT_LAYER ? 1 : 0;
    return count;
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
    // For p1 (100,0) and p2 (0,0) the angle is 180, so the ends are exchanged and the angle
    // becomes 0. From here on it is below 180.
    if (plan.lineAngleDeg >= 180.0) {
        std::swap(plan.first, plan.second);
        plan.lineAngleDeg -= 180.0;
    }
    // The side is tested against the exchanged ends, since reversing a line also exchanges its
    // left and right. A point on the line itself counts as left and changes nothing.
    if (RuleComn_isSide(plan.first, plan.second, side) != kLeftOfLine) {
        plan.drawingsSwapped = true;
        // The ends stay where they are; only the facing turns. The sum lies from 180 up to 360,
        // the range in which OrderSectionLineEnds puts the larger coordinate first.
        plan.lineAngleDeg += 180.0;
        // Half a turn inside a mark that is itself turned 180 adds up to 360, so the letter of a
        // horizontal line stays upright. With a free angle the letter simply turns with its mark.
        plan.textAngleDeg = freeAngle ? 0.0 : 180.0;
    }
    return plan;
}

std::optional<host::Database> ReadSectionMarkDrawing(const std::wstring& path)
{
    const std::wstring file = host::PathToText(MarkDrawingFile(path));
    std::optional<host::Database> drawing = tarvo::ReadProductDrawing(file, kMarkNotMade);
    if (!drawing)
        return std::nullopt;
    // The drawing's point on code layer "11" becomes the mark's connection point: the end of the
    // section line that picking the mark finds.
    (void)PipeComn_PrepareCodeLayers(*drawing);
    // ReadSectionMarkPair accepts a mark with exactly one connection point, so a drawing with none
    // or two is refused here, before anything is inserted. The count has to follow the layer
    // preparation, which supplies the points it looks for.
    if (const int ends = MarkConnectionPointCount(*drawing); ends != 1) {
        kxcomn::WarnDataOnce(host::Format(L"%s: %d points on layer 11 (the end of the section "
                                          L"line), one is needed",
                                          file, ends) +
                             kMarkNotMade);
        return std::nullopt;
    }
    return drawing;
}

}  // namespace tarvo::section

int LoadSectionMarkBlock(std::unique_ptr<host::BlockReference>& reference, const std::wstring& path,
                         const host::Point3d& point, const std::wstring& letter,
                         double textAngleDeg)
{
    // Emptied before the read, so a failed call leaves null and not a reference from an earlier
    // call.
    reference.reset();
    const std::optional<host::Database> drawing = tarvo::section::ReadSectionMarkDrawing(path);
    if (!drawing)
        return -1;
    return LoadSectionMarkBlock(reference, *drawing, point, letter, textAngleDeg);
}

int LoadSectionMarkBlock(std::unique_ptr<host::BlockReference>& reference,
                         const host::Database& drawing, const host::Point3d& point,
                         const std::wstring& letter, double textAngleDeg)
{
    reference.reset();
    host::Database* db = host::WorkingDatabase();
    if (db == nullptr)
        return -2;
    // The anonymous name gives each call a block definition of its own. That is why the letter can
    // be written into the definition's text without changing the letter of other marks.
    auto block = db->Insert(L"*U", drawing);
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
            // Only the first text takes the letter; later texts keep what the drawing gave them. A
            // drawing without text still yields a reference and 0.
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
    const std::optional<host::Database> drawing = tarvo::section::ReadSectionMarkDrawing(path);
    if (!drawing)
        return {};
    return MakeSectionMark(*drawing, point, letter, lineAngleDeg, textAngleDeg, scale);
}

host::ObjectId MakeSectionMark(const host::Database& drawing, const host::Point3d& point,
                               const std::wstring& letter, double lineAngleDeg, double textAngleDeg,
                               double scale)
{
    std::unique_ptr<host::BlockReference> mark;
    if (LoadSectionMarkBlock(mark, drawing, point, letter, textAngleDeg) != 0 || !mark)
        return {};
    // Not null here: LoadSectionMarkBlock has already returned -2 when there is no working
    // database.
    host::Database* db = host::WorkingDatabase();
    // The layer has to exist before the mark is put on it, and SetLayer's result is not looked at,
    // so a missing layer ends the call here.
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
    // Ownership passes to model space with the move; on the earlier returns the unique_ptr still
    // holds the mark and frees it.
    auto added = space->AppendEntity(std::move(mark));
    return added ? *added : host::ObjectId();
}

int LinkSectionMarks(host::ObjectId first, host::ObjectId second, double lineAngleDeg,
                     const std::wstring& letter, const std::wstring& scaleText)
{
    const std::wstring angle = KxceComn_FormatReal(lineAngleDeg, 2);
    // The loop writes the records crosswise: for handles 2A and 2B, mark 2A gets "2B" and mark 2B
    // gets "2A", so picking either one finds the other.
    for (const auto& [mark, partner] : {std::pair{first, second}, std::pair{second, first}}) {
        // The picking code reads this list by index, the angle at 0 and the partner's handle at 3,
        // so the order must not change.
        const host::StringList record = {angle, letter, scaleText,
                                         KxceComn_GetHandleStringById(partner)};
        // A failed write ends the call before a group is made.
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
