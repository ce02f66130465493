// The conduit drag's previews: a segment (route-mark block or plain line, then the rubber line)
// and the cross joint at a corner, shown only where the route turns at a right angle.
#include "tarvo/rack/conduit/denro_engine.h"
#include "tarvo/rack/conduit/denro_engine_rules.h"
#include "tarvo/rack/conduit/denro_view.h"
#include "tarvo/rack/conduit/denro_view_ids.h"

#include "tarvo/pipe/common/prog_part_block.h"
#include "tarvo/pipe/common/part_file_insert.h"

#include "hostutil/drag/drag.h"
#include "kxcomn/data/data_warnings.h"
#include "kxcomn/data/part_attribute_files.h"
#include "kxcomn/data/part_drawing_files.h"
#include "kxcomn/data/route/route_geometry_rules.h"
#include "kxcomn/data/route/route_upkeep.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/open.h"
#include "host/geom/matrix.h"

#include <cmath>
#include <cstdlib>
#include <memory>
#include <numbers>
#include <optional>

namespace tarvo::rack::conduit::engine {
namespace {

constexpr wchar_t kJointPrefix[] = L"RBC";
constexpr int kJointKindFloor = 2;

// The drag takes an entity it was given; one it refused is freed here.
void AppendDenroPreview(CDrag& drag, std::unique_ptr<host::Entity> entity, const std::wstring& text)
{
    if (entity && drag.Append(entity.get(), text.c_str(), 1) != 0)
        (void)entity.release();
}

// The SDNM value of the joint table, as the library reads a part's drawing name (its faults
// said there); empty when there is none.
std::wstring DenroJointSdnm(const std::wstring& table)
{
    if (table.empty())
        return {};
    return kxcomn::PartDrawingNameOf(table, L"SDNM").value_or(std::wstring());
}

}  // namespace

// The cross-joint table of the palette's joint folder; empty when there is none.
std::wstring DenroJointTable(const CDenroView& palette)
{
    return DenroJointTablePath(RoutePartIndexFolder(), palette.jointFolder).value_or(L"");
}

host::Line* MakeDenroSegmentPreview(const host::Point3d& a, const host::Point3d& b, CDrag& drag,
                                    CDenroView& palette)
{
    const std::wstring text = host::Format(L"RT %s", palette.usageTablePath);
    const int first = drag.Length();
    std::unique_ptr<host::Entity> mark;
    std::wstring drawing;
    if (palette.GetRouteMarkDrawing(drawing) == 0) {
        std::unique_ptr<host::BlockReference> reference;
        const std::wstring size = palette.Item(view_ids::kSizeList).Text();
        if (PipeComn_InsertRouteMarkFromDwg(reference, drawing, host::WtoF(size)) == 0 &&
            reference) {
            mark = std::move(reference);
        } else if (const auto missing = MissingRouteMarkDrawing(drawing)) {
            // The size table names the drawing: without it the conduit is a bare line. One that
            // is there and cannot be read its reader has said.
            kxcomn::WarnDataOnce(*missing + L": not found; the conduit of size " + size +
                                 L" is drawn as a line");
        }
    }
    if (!mark)
        mark = std::make_unique<host::Line>(a, b);
    AppendDenroPreview(drag, std::move(mark), text);
    auto line = std::make_unique<host::Line>(a, b);
    host::Line* made = line.get();
    AppendDenroPreview(drag, std::move(line), text);
    // The mark is shown once the segment has a length.
    drag.SetEntEnable(first, 0);
    return drag.Length() > first + 1 ? made : nullptr;
}

host::Line* MakeDenroJointPreview(const host::Point3d& p, CDrag& drag, CDenroView& palette,
                                  bool withSegment)
{
    drag.RemoveAll(1);
    const std::wstring table = DenroJointTable(palette);
    const std::wstring size = palette.Item(view_ids::kSizeList).Text();
    if (const auto path = DenroJointDrawingPath(RoutePartIndexFolder(), DenroJointSdnm(table), size)) {
        std::unique_ptr<host::BlockReference> joint;
        if (PipeComn_InsertPartFile(joint, *path, kJointPrefix, p, true, 1, nullptr) == 0 && joint)
            AppendDenroPreview(drag, std::move(joint), host::Format(L"CS %s", table));
        else
            kxcomn::SayMissingPartDrawing(*path, L"; the corner gets no joint");
    }
    return withSegment ? MakeDenroSegmentPreview(p, p, drag, palette) : nullptr;
}

void AlignDenroJoint(CDrag& drag, const host::Line& line, const host::ObjectIdList& parts,
                     host::ObjectId otherPiece)
{
    host::Entity* first = drag.Length() > 0 ? drag.At(0) : nullptr;
    if (parts.empty() || GetDenroPartKind(parts.back()) != 1 || first == nullptr ||
        GetDenroPartKindOfEntity(*first) < kJointKindFloor)
        return;
    host::Point3d a, b;
    if (!DenroPieceEnds(parts.back(), a, b))
        return;
    const int f = FoldedDegrees(RuleComn_getIntAngle(a, b));
    int g = FoldedDegrees(RuleComn_getIntAngle(line.Start(), line.End()));
    host::Point3d u, v;
    if (!otherPiece.IsNull() && DenroPieceEnds(otherPiece, u, v))
        g = FoldedDegrees(RuleComn_getIntAngle(u, v));
    host::StringList tags;
    if (std::abs(f - g) == 90) {
        if (auto* joint = dynamic_cast<host::BlockReference*>(first)) {
            // Back to the drawing's own orientation, then turned with the line about its start.
            if (const auto inverse = joint->BlockTransform().Inverse())
                (void)joint->TransformBy(*inverse);
            const double angle =
                std::atan2(line.End().y - line.Start().y, line.End().x - line.Start().x);
            (void)joint->TransformBy(host::Matrix3d::Rotation(angle, host::Vector3d(0, 0, 1),
                                                              host::Point3d(0, 0, 0)));
            (void)joint->TransformBy(host::Matrix3d::Translation(
                host::Vector3d(line.Start().x, line.Start().y, line.Start().z)));
        }
        tags.push_back(L"CS");
    }
    RuleComn_dragDrawEnable(tags, &drag);
}

}  // namespace tarvo::rack::conduit::engine
