// The wiring piece makers.
#include "tarvo/wiring/wiring_piece_rebuild.h"

#include "tarvo/annotation/annotation_carry.h"
#include "tarvo/annotation/annotation_layer_flags.h"
#include "tarvo/common/hide/auto_hide.h"
#include "tarvo/duct/piece/detail/piece_rebuild_common.h"

#include "hostutil/xdata.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/route/part_properties.h"
#include "kxcomn/data/route/route_connection_queries.h"
#include "kxcomn/data/route/route_groups.h"
#include "kxcomn/data/route/route_line_blocks.h"
#include "kxcomn/data/route_block_display.h"
#include "kxcomn/data/settings.h"

#include "host/base/text.h"
#include "host/db/entities/line.h"
#include "host/db/entity.h"
#include "host/db/layer_record.h"
#include "host/db/open.h"

#include <optional>
#include <string>

namespace {

constexpr int kRebuildRouteKind = 3;

// What a new piece takes from the piece it replaces.
struct PieceTemplate {
    double linetypeScale = 1.0;
    std::wstring height;  // S401
    host::StringList link;
    bool hasLink = false;
    std::wstring layer, linetype;
    int lineWeight = 0;
    int colour = 0;
};

PieceTemplate ReadTemplate(host::ObjectId piece)
{
    PieceTemplate read;
    if (auto entity = host::OpenForRead<host::Entity>(piece))
        read.linetypeScale = entity->LinetypeScale();
    CAttributeData attributes;
    read.height = attributes.GetValueAttID(piece, L"S401");
    read.hasLink = ApiComn_extractAttributesArrayID(piece, L"KX_LINK", &read.link, false) == 0;
    (void)RootComn_GetRootLineInfo(piece, L"RT", read.layer, read.linetype, read.lineWeight,
                                   read.colour);
    return read;
}

void JoinTemplateGroup(host::ObjectId oldPiece, host::ObjectId made)
{
    const host::ObjectId group = RuleComn_getGroupID(oldPiece, kRebuildRouteKind);
    if (group.IsNull())
        return;
    std::wstring name;
    (void)RootComn_AddGroupMember(group, made, name);
}

// The new piece's display and records from the template, and its notes carried over.
void TakeOverTemplate(host::ObjectId oldPiece, host::ObjectId made, const PieceTemplate& from,
                      int carryKind, int readHeight)
{
    if (GetBlockAnnotationLayerFlags(oldPiece) != 0 && WiringKeepsRouteSigns())
        tarvo::duct::EraseAnnotationsInBlock(made);
    (void)CarryAnnotationToReplacedBlock(oldPiece, made, L"", {}, carryKind, 2.5, 1.0, false,
                                         readHeight);
    KxComn_ExChangeProperties(made, from.layer.c_str(), from.linetype.c_str(), from.lineWeight,
                              from.colour, 0, 0);
}

void GiveLink(host::ObjectId made, const PieceTemplate& from)
{
    if (from.hasLink)
        (void)ApiComn_appendAttributesArray(made, L"KX_LINK", &from.link, false);
}

// The new piece's hidden lines against what it crosses, at the template's height; the template
// itself is never paired.
void HideAtTemplateHeight(host::ObjectId made, const PieceTemplate& from,
                          const host::ObjectIdList* references)
{
    (void)KxceComn_AutoHideEntity(made, from.height.empty() ? nullptr : from.height.c_str(), false,
                                  references);
}

// The template's layer unlocked while the new piece takes its place on it, and locked again
// afterwards: the new piece's records and linetype scale are written to that layer.
class TemplateLayerUnlock {
public:
    explicit TemplateLayerUnlock(host::ObjectId piece)
    {
        if (auto entity = host::OpenForRead<host::Entity>(piece))
            m_layer = entity->LayerId();
        if (auto layer = host::OpenForWrite<host::LayerRecord>(m_layer); layer && layer->IsLocked())
            m_relock = layer->SetLocked(false) == host::Status::Ok;
    }
    ~TemplateLayerUnlock()
    {
        if (!m_relock)
            return;
        if (auto layer = host::OpenForWrite<host::LayerRecord>(m_layer))
            (void)layer->SetLocked(true);
    }
    TemplateLayerUnlock(const TemplateLayerUnlock&) = delete;
    TemplateLayerUnlock& operator=(const TemplateLayerUnlock&) = delete;

private:
    host::ObjectId m_layer;
    bool m_relock = false;
};

void SetLinetypeScale(host::ObjectId made, double scale)
{
    if (auto entity = host::OpenForWrite<host::Entity>(made))
        (void)entity->SetLinetypeScale(scale);
}

}  // namespace

bool WiringKeepsRouteSigns()
{
    std::wstring keep;
    (void)KxComn_readEnvConfig(keep, L"経路記号強制保持");
    return host::CompareCaseless(keep, L"ON") == 0;
}

int RebuildWiringPiece(host::ObjectId oldPiece, host::Line* line, host::Point3d measureStart,
                       host::Point3d measureEnd, host::ObjectId* newId, double* length)
{
    if (line == nullptr)
        return -1;
    const PieceTemplate from = ReadTemplate(oldPiece);
    const TemplateLayerUnlock unlocked(oldPiece);
    (void)line->SetLinetypeScale(from.linetypeScale);
    host::ObjectId made;
    if (RuleComn_rootBlock(line, measureStart, measureEnd, &made, length) != 0 || made.IsNull())
        return -1;
    TakeOverTemplate(oldPiece, made, from, kRebuildRouteKind, 1);
    JoinTemplateGroup(oldPiece, made);
    GiveLink(made, from);
    const host::ObjectIdList references{oldPiece};
    HideAtTemplateHeight(made, from, &references);
    if (newId != nullptr)
        *newId = made;
    SetLinetypeScale(made, from.linetypeScale);
    return 0;
}

int MergeWiringPiece(host::ObjectId oldPiece, host::Line* line, host::Point3d measureStart,
                     host::Point3d measureEnd, host::ObjectId* newId, double* length)
{
    if (line == nullptr)
        return -1;
    const PieceTemplate from = ReadTemplate(oldPiece);
    const TemplateLayerUnlock unlocked(oldPiece);
    host::ObjectId made;
    if (RuleComn_rootBlock(line, measureStart, measureEnd, &made, length) != 0 || made.IsNull())
        return -1;
    JoinTemplateGroup(oldPiece, made);
    TakeOverTemplate(oldPiece, made, from, 2, 0);
    GiveLink(made, from);
    HideAtTemplateHeight(made, from, nullptr);
    if (newId != nullptr)
        *newId = made;
    return 0;
}

int WiringRoute_RebuildPieceAlongLine(host::ObjectId oldPiece, host::Line* line,
                                      host::Point3d measureStart, host::Point3d measureEnd,
                                      host::ObjectId* newId, double* length)
{
    return RebuildWiringPiece(oldPiece, line, measureStart, measureEnd, newId, length);
}

int MergeWiringLineBlock(host::ObjectId oldPiece, host::Line* line, host::Point3d measureStart,
                         host::Point3d measureEnd, host::ObjectId* newId, double* length)
{
    return MergeWiringPiece(oldPiece, line, measureStart, measureEnd, newId, length);
}
