// The section-part preview: the program part's two views printed, the other view dragged.
#include "tarvo/app/section_part_preview.h"

#include "hostutil/drag/drag.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/dxf/part_drawing.h"
#include "tarvo/pipe/common/prog_part_block.h"
#include "tarvo/common/routines/pipe_common.h"
#include "tarvo/common/routines/pipe_root.h"
#include "tarvo/common/section/section_control.h"

#include "host/base/format.h"
#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"
#include "host/editor/command_line.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/editor/selection.h"
#include "host/geom/angles.h"

namespace tarvo {

namespace {

// Shows how a placed program part looks in its other view, plan or section, and lets the user move
// that view on the cursor. The part's link, attribute and plane data and its rotation are read
// first; from these the other view's drawing name, direction and angle are worked out. The drawing
// is then read into a block definition under a fixed name, which the drag step finds by that name,
// so the definition has to be made before the drag starts. A missing document, part or view ends
// the command quietly.
constexpr wchar_t kCurrentViewLine[] = L"\n%s=[%s][視方向=%s][角度=%.*g][継手=%d]";  // 811
constexpr wchar_t kOtherViewLine[] = L"\n%s=[視方向=%s][角度=%.*g]\n";               // 812
constexpr wchar_t kPlanLabel[] = L"平面";                                            // 810
constexpr wchar_t kSectionLabel[] = L"断面";                                         // 809
constexpr wchar_t kDragPrompt[] = L"平断部品";                                       // 813
// Significant digits for %.*g, not decimals: 123.456 is printed as 123.5 and 90.0 as 90.
constexpr int kDigits = 4;

// Objects already selected are used first, and a new selection is asked for only when there are
// none. If the existing selection holds no block with both records, the result is null without
// asking again. With several matches the first one counts.
host::ObjectId FirstProgramObject()
{
    const host::CodedList filter{{0, std::wstring(L"INSERT")}};
    host::ObjectIdList picked;
    if (auto implied = host::SelectionSet::Select(L"I", &filter))
        picked = implied->Ids();
    if (picked.empty())
        if (auto set = host::SelectionSet::Select(L"", &filter))
            picked = set->Ids();
    for (const host::ObjectId id : picked)
        if (hostutil::HasXData(id, L"KX_LINK") && hostutil::HasXData(id, L"KX_ATTR"))
            return id;
    return {};
}

// Called by the drag with the current point. It moves only the first entity, which is enough as
// DragBlock appends just one, and leaves its rotation alone.
void FollowCursor(dragdata* data)
{
    if (auto* preview = host::Cast<host::BlockReference>(data->entities.front()))
        (void)preview->SetPosition(data->point);
}

// A reference to the block at the origin, turned by angleDeg, dragged on the cursor; the drag
// owns and frees it.
void DragBlock(host::Database& db, double angleDeg)
{
    host::ObjectId block;
    {
        auto table = host::OpenForRead<host::BlockTable>(db.BlockTableId());
        if (!table)
            return;
        // A name that is not in the table becomes a null id, so nothing is dragged. The inner
        // block closes the table before the reference is created.
        block = table->GetId(kSectionPartBlock).ValueOr(host::ObjectId{});
    }
    if (block.IsNull())
        return;
    auto* preview = new host::BlockReference(host::Point3d(), block);
    (void)preview->SetRotationRad(host::DegToRad(angleDeg));
    CDrag drag;
    drag.EnableBlkErase(0);  // the definition stays in the drawing after the preview
    (void)drag.Append(preview);
    (void)drag.Dynamic(kDragPrompt, nullptr, nullptr, &FollowCursor, nullptr, nullptr, nullptr);
}

}  // namespace

void SectionPartPreview()
{
    host::Document* doc = host::DocumentManager::Get().Current();
    if (doc == nullptr)
        return;
    const host::ObjectId part = FirstProgramObject();
    if (part.IsNull())
        return;
    const auto link = hostutil::XDataStrings(part, L"KX_LINK");
    const host::StringList fields = host::Split(link && !link->empty() ? link->front() : L"", L"|");
    // The view direction is the sixth "|" field of the link; a shorter link prints it as empty.
    const std::wstring view = fields.size() > 5 ? fields[5] : L"";
    const int joint = JointNumber(CAttributeData().GetValueAttID(part, L"SSCL"));
    double rotationDeg = 0.0;
    {
        // The reference is open only for reading the angle and is closed again before the part is
        // handed on by id below.
        auto reference = host::OpenForRead<host::BlockReference>(part);
        if (!reference)
            return;
        rotationDeg = host::RadToDeg(reference->RotationRad());
    }
    const auto planeData = hostutil::XDataStrings(part, L"KX_PLANE");
    // The plane code is the second string of the record; without one, direction "A" is assumed.
    const std::wstring plane = planeData && planeData->size() > 1 ? (*planeData)[1] : L"A";
    const bool inSection = CSecCtrl::IsSectionDocument(doc);

    double otherDeg = 0.0;
    std::wstring drawing;
    std::wstring otherView;
    // This fills otherDeg, drawing and otherView together; on failure the command ends before
    // anything is printed or any block is made.
    if (KxceComn_MakeProgPartBlock(part, plane, inSection ? L"T" : L"", otherDeg, drawing,
                                   &otherView) != 0)
        return;
    const wchar_t* currentLabel = inSection ? kSectionLabel : kPlanLabel;
    const wchar_t* otherLabel = inSection ? kPlanLabel : kSectionLabel;
    host::Print(host::Format(L"\n[%s]", drawing.c_str()));
    host::Print(host::Format(kCurrentViewLine, currentLabel, plane.c_str(), view.c_str(), kDigits,
                             rotationDeg, joint));
    host::Print(host::Format(kOtherViewLine, otherLabel, otherView.c_str(), kDigits, otherDeg));

    const int lineKind = CPipeRoot{}.IsRootSD(part) == 1 ? 1 : 0;
    // The drawing name found above is read here into the block DragBlock looks up. The rotation is
    // not part of that block: otherDeg is applied to the dragged reference.
    CAcadDxf reader(drawing, 1, 0, 0);
    (void)reader.MakeBlock(kSectionPartBlock, true, lineKind, false);
    DragBlock(doc->GetDatabase(), otherDeg);
}

}  // namespace tarvo
