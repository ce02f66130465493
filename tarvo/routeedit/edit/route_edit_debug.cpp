// The label and switch commands of route-edit maintenance.
#include "tarvo/routeedit/edit/route_edit_debug.h"

#include "hostutil/commands_core.h"
#include "kxcomn/data/part_blocks.h"
#include "kxcomn/data/route/route_geometry_rules.h"
#include "tarvo/common/resources.h"
#include "tarvo/common/section/plan_links.h"
#include "tarvo/common/routines/part_reads.h"
#include "tarvo/duct/core/attr_items.h"
#include "tarvo/duct/core/route_part_pick.h"
#include "tarvo/routeedit/edit/route_highlight.h"

#include "host/base/format.h"
#include "host/db/color.h"
#include "host/db/entities/text.h"
#include "host/editor/command_line.h"

#include <memory>
#include <string>

namespace tarvo::routeedit {

namespace {

// The two label commands share LabelPickedPart, which prints a picked part's handle or name and
// also leaves that text in the drawing as an entity. The third command flips the SEVN attribute of
// a picked part between "1" and "0", highlighting the part meanwhile. None of them uses the
// route-edit model or state.
constexpr double kLabelHeight = 50.0;
constexpr double kLabelWidthFactor = 0.8;
constexpr int kLabelColour = 1;

// The label text at the part's insertion point, in plain layer-0 lines of the drawing's defaults.
void PlaceLabel(host::ObjectId part, const std::wstring& text)
{
    auto label = std::make_unique<host::Text>(RuleComn_getInsertPos(part), text, kLabelHeight);
    label->SetDatabaseDefaults();
    (void)label->SetWidthFactor(kLabelWidthFactor);
    (void)label->SetRotationRad(0.0);
    (void)label->SetLayer(L"0");
    (void)label->SetColorIndex(kLabelColour);
    (void)label->SetLinetype(L"CONTINUOUS");
    (void)label->SetLineWeight(host::LineWeight::W030);
    // A result other than 0 leaves the text with the unique pointer, which deletes it on return.
    if (KxComn_addEntity(label.get(), nullptr) == 0)
        (void)label.release();  // the drawing owns it now
}

}  // namespace

void LabelPickedPart(PartLabel label)
{
    host::ObjectId picked;
    host::ObjectId part;
    host::Point3d point;
    (void)PickRoutePart(picked, part, point, L"Catch Element.");
    if (part.IsNull()) {
        host::Print(L"\r\nNull OId");
        return;
    }
    // An erased part still has an id that is not null, so it needs its own test before its name
    // and position are read.
    if (part.IsErased()) {
        host::Print(L"\r\nErased OId");
        return;
    }
    const bool handle = label == PartLabel::Handle;
    const std::wstring text = handle ? KxceComn_GetHandleStringById(part) : PartNameOf(part);
    const std::wstring title =
        tarvo::LoadText(handle ? tarvo::res::kLabelHandleTitle : tarvo::res::kLabelPartNameTitle);
    host::Print(host::Format(L"\r\n%s = [%s]", title.c_str(), text.c_str()));
    PlaceLabel(part, text);
    (void)hostutil::SendCommandLine(L"KX_KPKP", false, false, true);
}

void LabelHandleCommand()
{
    LabelPickedPart(PartLabel::Handle);
}

void LabelPartNameCommand()
{
    LabelPickedPart(PartLabel::PartName);
}

void SwitchSevnCommand()
{
    host::ObjectId part;
    host::Point3d point;
    // Any end of the pick other than a normal one returns here, before the highlight is set, so
    // nothing has to be undone.
    if (PickEntityUntilEnter(part, point, tarvo::LoadText(tarvo::res::kColourNumberPrompt)) !=
            kPickNormal ||
        part.IsNull())
        return;
    RouteEdit_HighlightPart(part);
    std::wstring value;
    DuctCore_GetAttrValue(part, L"SEVN", value);
    // Anything but "1" counts as off. An empty value or "0" therefore becomes "1", and a second
    // run turns it to "0".
    if (value != L"1") {
        (void)DuctCore_SetEntityAttr(part, L"SEVN", L"1");
        host::Print(L"\r\nSEVN = OFF-->ON\r\n");
    } else {
        (void)DuctCore_SetEntityAttr(part, L"SEVN", L"0");
        host::Print(L"\r\nSEVN = ON-->OFF\r\n");
    }
    // No path returns between the highlight and this call, so the two stay paired; a new early
    // return would have to remove the highlight too.
    RouteEdit_UnhighlightPart(part);
}

}  // namespace tarvo::routeedit
