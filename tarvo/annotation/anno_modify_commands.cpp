// The annotation editing commands and their entries for other code.
#include "tarvo/annotation/anno_modify_commands.h"

#include "hostutil/commands.h"
#include "kxcomn/data/route/route_geometry_rules.h"
#include "tarvo/annotation/anno_geometry.h"
#include "tarvo/annotation/anno_modify_context.h"
#include "tarvo/annotation/anno_modify_dialog.h"
#include "tarvo/annotation/anno_route_place.h"
#include "tarvo/annotation/anno_route_texts.h"
#include "tarvo/annotation/annotation_selection.h"
#include "tarvo/annotation/count_notes.h"
#include "tarvo/annotation/leader_settings.h"
#include "tarvo/annotation/part_picks.h"
#include "tarvo/common/route_sign_switches.h"
#include "tarvo/common/resources.h"
#include "tarvo/common/records/selection_data.h"

#include "host/base/text.h"
#include "host/db/entities/text.h"
#include "host/db/open.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"

namespace {

namespace annotation = tarvo::annotation;
namespace ids = annotation::anno_modify;

void QueueStep(const wchar_t* command)
{
    (void)ApiComn_sendCommand(command, false, true, false);
}

// The pick point of part i of a multiple selection: the previous one when the part runs parallel
// to the previous part and the previous point's perpendicular meets it, so that the texts of
// parallel routes line up.
host::Point3d LinedUpPickPoint(const host::ObjectIdList& parts,
                               const std::vector<host::Point3d>& points, std::size_t i,
                               const host::Point3d& previous)
{
    const host::Point3d own = i < points.size() ? points[i] : previous;
    if (i == 0)
        return own;
    host::Point3d a, b, c, d, foot;
    if (GetPartEndPoints(parts[i - 1], a, b) != 0 || GetPartEndPoints(parts[i], c, d) != 0)
        return own;
    if (!RuleComn_isDirection(a, b, c, d, true))
        return own;
    return PerpendicularFoot(c, d, previous, foot) == 0 ? previous : own;
}

enum class Chosen { Picked, Stop, Repeat };

// Multiple selection, modes 1 to 3: new texts on the parts without one; the first part's text
// is then edited when any part had one.
Chosen ChooseFromPartSelection(CAnnoModify& dialog, annotation::AnnoModifyContext& context,
                               host::ObjectId& entity, host::ObjectId& part, host::Point3d& point)
{
    int status = 5100;
    if (!context.automatic) {
        context.pickedIds.clear();
        context.pickedPoints.clear();
        status = SelectRoutePartsForAnnotation(&dialog, context.pickedIds, &context.pickedPoints);
    }
    if (status != 5100)
        return status == 5000 || status == -5002 ? Chosen::Stop : Chosen::Stop;
    const host::ObjectIdList parts = context.pickedIds;
    const std::vector<host::Point3d> points = context.pickedPoints;
    bool anyHad = false;
    host::Point3d previous;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        previous = LinedUpPickPoint(parts, points, i, previous);
        if (!FindAnnoTextId(parts[i], context.mode).IsNull()) {
            anyHad = true;
            continue;
        }
        if (SetupAnnoTarget(context, parts[i], parts[i]) == 0) {
            context.pickPoint = previous;
            (void)PlaceAnnotation(context, false);
        }
    }
    if (parts.empty())
        return Chosen::Stop;
    if (anyHad) {
        part = parts.front();
        entity = FindAnnoTextId(part, context.mode);
        point = points.empty() ? host::Point3d{} : points.front();
        if (context.moveAlongRoute == 0 && parts.size() > 1)
            dialog.SetMoveAlongRoute(1);
        return Chosen::Picked;
    }
    if (context.automatic)
        return Chosen::Stop;
    return Chosen::Repeat;
}

// Multiple selection, mode 0: one selected text per step.
Chosen ChooseFromTextSelection(CAnnoModify& dialog, annotation::AnnoModifyContext& context,
                               host::ObjectId& entity, host::ObjectId& part, int& which)
{
    if (context.pickedIds.empty()) {
        context.pickedHolders.clear();
        const int status = SelectAnnotations(&dialog, context.pickedIds, context.pickedHolders);
        if (status != 5100 || context.pickedIds.empty()) {
            context.pickedIds.clear();
            context.pickedHolders.clear();
            return Chosen::Stop;
        }
    }
    if (context.pickedHolders.size() != context.pickedIds.size())
        return Chosen::Stop;
    entity = context.pickedIds.front();
    part = context.pickedHolders.front();
    which = context.pickedHolders.size() > 1 && context.pickedHolders[1] == part ? 2 : 1;
    context.pickedIds.erase(context.pickedIds.begin());
    context.pickedHolders.erase(context.pickedHolders.begin());
    return Chosen::Picked;
}

void EditLikeButton(int button)
{
    CAnnoModify* dialog = AnnoModifyDialog();
    if (dialog == nullptr)
        return;
    AnnoModify_OneShot() = true;
    (void)host::Post(dialog->Handle(), host::msg::kCommand,
                     host::MakeWParam(static_cast<unsigned>(button), host::notify::kButtonClicked),
                     0);
}

}  // namespace

AnnoPendingRequest& AnnoModify_PendingRequest()
{
    static AnnoPendingRequest request;
    return request;
}

bool& AnnoModify_OneShot()
{
    static bool oneShot = false;
    return oneShot;
}

void AnnoModify_StepCommand()
{
    CAnnoModify* dialog = AnnoModifyDialog();
    if (dialog == nullptr) {
        QueueStep(L"KX_ANNO_ANMODIFY");
        return;
    }
    dialog->FocusDrawing();
    dialog->TakeControlValues();
    annotation::AnnoModifyContext& context = annotation::AnnoModify();
    AnnoPendingRequest& pending = AnnoModify_PendingRequest();
    host::ObjectId entity, part;
    host::Point3d point;
    int which = 1;

    if (pending.set) {
        entity = pending.text;
        part = pending.part;
        point = pending.point;
    } else if (context.multiSelect != 0 && context.mode >= 1 && context.mode <= 3) {
        const Chosen chosen = ChooseFromPartSelection(*dialog, context, entity, part, point);
        if (chosen == Chosen::Repeat)
            QueueStep(L"KX_ANNO_ANROCATE");
        if (chosen != Chosen::Picked) {
            dialog->busy = 0;
            return;
        }
    } else if (context.multiSelect != 0 && context.mode == 0) {
        if (ChooseFromTextSelection(*dialog, context, entity, part, which) != Chosen::Picked) {
            dialog->busy = 0;
            return;
        }
    } else if (context.automatic) {
        if (context.pickedIds.empty())
            return;
        entity = part = context.pickedIds.front();
        point = context.pickedPoints.empty() ? host::Point3d{} : context.pickedPoints.front();
    } else {
        const std::wstring prompt = tarvo::LoadText(tarvo::res::kAnnoPick);
        const int status = PickNestedEntityWithPrompt(entity, point, part, prompt.c_str());
        if (status != 5100) {
            dialog->busy = 0;
            return;
        }
    }

    context.pickPoint = point;
    if (SetupAnnoTarget(context, entity, part) != 0) {
        if (pending.set)
            pending = {};
        else if (!context.automatic)
            QueueStep(L"KX_ANNO_ANROCATE");
        return;
    }
    if (context.mode >= 1 && context.mode <= 3) {
        if (context.placeNew) {
            (void)PlaceAnnotation(context, true);
        } else {
            LoadAnnoValues(context);
            dialog->ShowAnnoValues(true);
            if (context.mode == 2 && context.elevWords && context.routeKind == 1)
                dialog->PresetElevationWord();
            // The plug-in's selection answers from its record; the drag picks nested parts.
            const bool filtering = tarvo::CurrentSelectionData() != nullptr;
            if (filtering)
                RADUvezDisable();
            dialog->busy = 1;
            (void)dialog->RunMoveDrag();
            if (filtering)
                RADUvezEnable();
            context.pickedIds.clear();
            context.pickedPoints.clear();
            if (context.elevWords)
                dialog->ResetElevationWord();
            dialog->ShowAnnoValues(false);
        }
    } else if (context.mode == 0) {
        if (context.routeKind == 3)
            (void)EraseCountNotes(part, entity);
        else
            (void)EraseAnnotation(context, 0, which, 0);
    }
    dialog->busy = 0;
    if (context.automatic)
        return;
    if (pending.set) {
        pending = {};
        return;
    }
    if (!AnnoModify_OneShot())
        QueueStep(L"KX_ANNO_ANROCATE");
    AnnoModify_OneShot() = false;
}

void AnnoModify_RotateCommand()
{
    CAnnoModify* dialog = AnnoModifyDialog();
    if (dialog == nullptr) {
        QueueStep(L"KX_ANNO_ANMODIFY");
        return;
    }
    dialog->FocusDrawing();
    annotation::AnnoModifyContext& context = annotation::AnnoModify();
    context.mode = 4;
    const std::wstring prompt = tarvo::LoadText(tarvo::res::kAnnoPickRotate);
    for (;;) {
        host::ObjectId entity, part;
        host::Point3d point;
        const int status = PickNestedEntityWithPrompt(entity, point, part, prompt.c_str());
        if (status == 5000 || status == -5001 || status == -5002)
            break;
        if (status != 5100)
            continue;
        if (dialog->StartRotation(entity, part))
            return;
    }
    dialog->PutAwayRotation();
}

void AnnoModify_AutoMoveCommand()
{
    CAnnoModify* dialog = AnnoModifyDialog();
    if (dialog == nullptr) {
        QueueStep(L"KX_ANNO_ANMODIFY KX_ANNO_AUTOMOVE");
        return;
    }
    dialog->FocusDrawing();
    annotation::AnnoModifyContext& context = annotation::AnnoModify();
    host::ObjectId entity, part;
    host::Point3d point;
    const std::wstring prompt = tarvo::LoadText(tarvo::res::kAnnoPick);
    const int status = PickNestedEntityWithPrompt(entity, point, part, prompt.c_str());
    if (status != 5100) {
        dialog->busy = 0;
        return;
    }
    if (auto text = host::OpenForRead<host::Text>(entity)) {
        const std::wstring layer = host::ToUpperWide(text->Layer());
        for (int mode = 1; mode <= 3; ++mode)
            if (layer == host::ToUpperWide(AnnoLayerOfMode(mode)))
                context.mode = mode;
    }
    context.pickPoint = point;
    if (SetupAnnoTarget(context, entity, part) == 0) {
        context.placeNew = false;
        LoadAnnoValues(context);
        dialog->ShowAnnoValues(true);
        dialog->busy = 1;
        (void)dialog->RunMoveDrag();
        dialog->ShowAnnoValues(false);
        dialog->busy = 0;
    }
    QueueStep(L"KX_ANNO_AUTOMOVE");
}

void AnnoModify_EditElevationCommand()
{
    EditLikeButton(ids::kElevationMode);
}

void AnnoModify_EditSizeCommand()
{
    EditLikeButton(ids::kSizeMode);
}

void AnnoModify_EditUseCommand()
{
    EditLikeButton(ids::kUseMode);
}

void AutoModifyAnnotation(host::ObjectId part, host::ObjectId text, const host::Point3d& point,
                          int mode)
{
    if (EnsureAnnoModifyDialog() == nullptr)
        return;
    AnnoModify_PendingRequest() = {true, part, text, point, mode};
    annotation::AnnoModify().mode = mode == 1 ? 1 : mode == 2 ? 2 : 3;
    QueueStep(L"KX_ANNO_ANROCATE");
}

void DrawSizeAnnotations(const host::ObjectIdList& parts, const std::vector<host::Point3d>& points)
{
    annotation::RouteEditMode() = 0;
    if (EnsureAnnoModifyDialog() == nullptr)
        return;
    LoadLeaderSettings();
    annotation::AnnoModifyContext& context = annotation::AnnoModify();
    context.pickedIds.clear();
    context.pickedPoints.clear();
    for (std::size_t i = 0; i < parts.size() && i < points.size(); ++i) {
        if (HasSizeAnnotation(parts[i]))
            continue;
        if (context.pickedIds.size() >= annotation::kMaxLeaderTargets)
            break;
        context.pickedIds.push_back(parts[i]);
        context.pickedPoints.push_back(points[i]);
    }
    if (context.pickedIds.empty())
        return;
    context.mode = 1;
    const annotation::ScopedValue<bool> automatic(context.automatic, true);
    AnnoModify_StepCommand();
}

void KXAddinDrawAnnoSize(const host::ObjectIdList& parts,
                         const std::vector<host::Point3d>& points) noexcept
{
    DrawSizeAnnotations(parts, points);
}
