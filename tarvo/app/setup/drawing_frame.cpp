// The drawing frame: reading the frame drawing, inserting it as block KX_WAKU, the frame's
// records and the system variables that follow the drawing scale.
#include "tarvo/app/setup/drawing_frame.h"

#include "hostutil/blocks_core.h"
#include "hostutil/entities_core.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/annotation_scaling.h"
#include "kxcomn/data/data_warnings.h"
#include "kxcomn/data/route/route_upkeep.h"
#include "kxcomn/data/settings.h"
#include "tarvo/common/drawing_scale.h"
#include "tarvo/common/plugin_settings.h"
#include "tarvo/common/records/frame_records.h"
#include "tarvo/common/resources.h"
#include "tarvo/common/settings_access.h"
#include "tarvo/app/setup/frame_place.h"
#include "tarvo/app/setup/scale_dim_style.h"
#include "tarvo/common/section/section_control.h"

#include "host/base/numbers.h"
#include "host/base/paths.h"
#include "host/base/result.h"
#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/drawing_extents.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/polyline.h"
#include "host/db/entities/polyline2d.h"
#include "host/db/layer_record.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/dxf/dxf_file.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/editor/sysvars.h"
#include "host/geom/extents.h"
#include "host/geom/scale3d.h"

#include <optional>
#include <utility>

namespace tarvo {

namespace {

constexpr wchar_t kFloorRecord[] = L"KX_FLOOR";
constexpr wchar_t kProjectRecord[] = L"KX_PROJECT";
constexpr wchar_t kLevelRecord[] = L"KX_LEVEL";

// Unlocks the layer when it is locked; true when it was.
bool UnlockLayer(host::Database& db, host::ObjectId layer)
{
    auto record = db.OpenForWrite<host::LayerRecord>(layer);
    if (!record || !record->IsLocked())
        return false;
    return record->SetLocked(false) == host::Status::Ok;
}

void LockLayers(host::Database& db, const std::vector<host::ObjectId>& layers)
{
    for (const host::ObjectId layer : layers)
        if (auto record = db.OpenForWrite<host::LayerRecord>(layer))
            (void)record->SetLocked(true);
}

bool IsPolyline(const host::Entity& entity)
{
    return entity.IsKindOf(host::Polyline::Type()) || entity.IsKindOf(host::Polyline2d::Type());
}

// Unlocks the locked layers of the block's entities and gives its first polyline the block's
// colour, linetype and line weight; the name of that polyline's layer, empty when it has none.
std::wstring PrepareFrameBlock(host::Database& db, host::ObjectId block,
                               std::vector<host::ObjectId>& unlockedLayers)
{
    host::ObjectIdList entities;
    if (auto record = db.OpenForRead<host::BlockRecord>(block))
        entities = record->EntityIds();
    std::wstring borderLayer;
    bool borderFound = false;
    for (const host::ObjectId id : entities) {
        host::ObjectId layer;
        if (auto entity = db.OpenForRead<host::Entity>(id))
            layer = entity->LayerId();
        if (UnlockLayer(db, layer))
            unlockedLayers.push_back(layer);
        if (borderFound)
            continue;
        auto entity = db.OpenForWrite<host::Entity>(id);
        if (!entity || !IsPolyline(*entity))
            continue;
        borderFound = true;
        (void)entity->SetLinetype(L"ByBlock");
        (void)entity->SetLineWeight(host::LineWeight::ByBlock);
        (void)entity->SetColorIndex(0);
        borderLayer = entity->Layer();
    }
    return borderLayer;
}

// A block name for the new frame while the old frame still refers to KX_WAKU.
std::wstring StagingBlockName()
{
    for (int n = 1;; ++n) {
        std::wstring name = std::wstring(kFrameBlockName) + L"_" + std::to_wstring(n);
        if (!hostutil::BlockExists(name))
            return name;
    }
}

// Linked section drawings share the plan's scale: a section drawing takes its plan's frame
// scale; a plan writes its scale into the frame of its first section drawing.
std::wstring LinkSectionScale(const std::wstring& scale)
{
    host::Document* current = host::DocumentManager::Get().Current();
    host::Document* linked = nullptr;
    const int role = CSecCtrl::GetDocumentRole(current);
    if (role == CSecCtrl::kNoSectionRole || !CSecCtrl::GetPlanRecord(current, linked) ||
        linked == nullptr)
        return scale;
    const host::ObjectId linkedFrame = KxceComn_FindFrameBlock(&linked->GetDatabase());
    if (role == CSecCtrl::kSectionDrawingRole) {
        const auto record = hostutil::XDataStrings(linkedFrame, kFrameBlockName);
        return record && !record->empty() ? (*record)[0] : scale;
    }
    if (linkedFrame.IsNull())
        return scale;
    host::DocumentLock lock(*linked);
    host::StringList record =
        hostutil::XDataStrings(linkedFrame, kFrameBlockName).value_or(host::StringList{});
    if (record.empty())
        record.push_back(scale);
    else
        record[0] = scale;
    (void)hostutil::WriteXDataStrings(linkedFrame, kFrameBlockName, record);
    return scale;
}

// Where the new frame goes: a remade frame stays where the old one lay; a first frame goes round
// the drawing's content when that lies away from the frame's place at the origin. reference is
// the new frame at the origin at its scale.
host::Point3d NewFramePlace(host::Database& db, bool hadFrame, host::ObjectId oldFrame,
                            const host::BlockReference& reference, double scale)
{
    if (hadFrame) {
        auto old = db.OpenForRead<host::BlockReference>(oldFrame);
        return old ? old->Position() : host::Point3d{};
    }
    const auto content = host::ModelSpaceExtents(db);
    const auto frameBox = host::GeomExtentsBestFit(reference);
    if (!content || !frameBox)
        return {};
    return FramePlace(*content, *frameBox, scale);
}

// The default project of a new frame: the customer's current project, else DEF_PROJECT when
// its project file exists; empty when there is none.
std::wstring DefaultProject()
{
    const std::wstring customer = ReadSetting(L"CUSTOM", L"CUSTOMNAME");
    const std::wstring system = SystemFolder();
    if (customer == L"モルヴァン" || customer == L"RVM") {
        const std::wstring file = JoinPath(JoinPath(system, L"Custom"),
                                           customer == L"RVM" ? L"rvm.ini" : L"mv.ini");
        return ReadKey(file, L"プロジェクト", L"カレント").value_or(L"");
    }
    const std::wstring name = ReadOption(L"DEF_PROJECT");
    if (name.empty())
        return {};
    const std::wstring file =
        JoinPath(JoinPath(system, LoadText(res::kProjectFolder)), name + L".prj");
    return host::PathExists(host::PathArg(file).Resolve()) ? name : std::wstring();
}

void WriteRecords(host::ObjectId frame, const FrameValues& values, const std::wstring& scale,
                  const std::optional<host::StringList>& oldProject)
{
    (void)hostutil::WriteXDataStrings(frame, kFrameBlockName, {scale, values.paper});
    (void)hostutil::WriteXDataStrings(frame, kFloorRecord, {values.floorName, values.floorHeight});
    if (oldProject) {
        (void)hostutil::WriteXDataStrings(frame, kProjectRecord, *oldProject);
    } else if (const std::wstring project = DefaultProject(); !project.empty()) {
        (void)hostutil::WriteXDataStrings(frame, kProjectRecord, {project + L"|0|0"});
    }
    if (values.groundDifference != nullptr)
        (void)hostutil::WriteXDataStrings(
            frame, kLevelRecord,
            {values.groundDifference, values.groundHeight != nullptr ? values.groundHeight : L"",
             values.seaLevelDifference != nullptr ? values.seaLevelDifference : L""});
}

// The scale-dependent system variables of the drawing.
void SetScaleVariables(const std::wstring& scaleText, FrameKind kind)
{
    const double scale = host::WtoF(scaleText);
    std::wstring keep;
    const bool keepLinetypeScale =
        KxComn_readEnvConfig(keep, L"線種尺度設定") == 0 && keep == L"ON";
    if (!keepLinetypeScale || kind == FrameKind::Dialog || host::GetVarReal(L"LTSCALE") == 1.0)
        (void)host::SetVarReal(L"LTSCALE", scale);
    (void)host::SetVarInt(L"PDMODE", 3);
    (void)host::SetVarReal(L"PDSIZE", scale > 0.5 ? scale / 100.0 : 1.0);
    (void)host::SetVarInt(L"INSUNITS", 4);
    std::wstring dimScale;
    if (KxComn_readEnvConfig(dimScale, L"寸法尺度設定") != 0)
        dimScale = ReadSetting(LoadText(res::kEnvironmentSection), L"DIMSCALE");
    if (dimScale != L"OFF")
        (void)host::SetVarReal(L"DIMSCALE", scale);
    (void)host::SetVarInt(L"USERI1", host::WtoI(scaleText));
    if (ReadSetting(L"CUSTOM", L"CUSTOMNAME") == LoadText(res::kOrmundCustomer))
        (void)MakeScaleDimStyle(L'A', scale, true);
}

// The annotation scale of the frame's scale, current for the set-up. A scale that had to be made
// gives the route notes their scales again.
void EnsureFrameAnnotationScale(FrameKind kind)
{
    if (kind == FrameKind::ScaleFollowUp)
        return;
    if (SetDrawingAnnotationScale(kind == FrameKind::Setup) == 1 &&
        KxComn_GetEnableAnnoScale() == 1)
        (void)KxComn_SetEnableAnnoScale(-1);
}

}  // namespace

bool IsPlainPaperName(std::wstring_view paper)
{
    if (paper.empty() || paper == L"." || paper == L"..")
        return false;
    for (const wchar_t c : paper)
        if (c < 0x20 || c == L'\\' || c == L'/' || c == L':' || c == L'*' || c == L'?' ||
            c == L'"' || c == L'<' || c == L'>' || c == L'|')
            return false;
    return true;
}

int InsertFrameBlock(host::Database side, std::unique_ptr<host::BlockReference>& reference,
                     const wchar_t* blockName, std::vector<host::ObjectId>& unlockedLayers)
{
    reference.reset();
    host::Database* db = host::WorkingDatabase();
    if (db == nullptr || blockName == nullptr)
        return -2;
    if (hostutil::BlockExists(blockName))
        (void)hostutil::EraseBlockIfUnused(blockName);
    const auto block = db->Insert(blockName, side);
    {
        host::Database freed = std::move(side);  // the side database goes here, read or not
    }
    if (!block) {
        host::LogLine(L"frame block " + std::wstring(blockName) + L": " + block.error().message);
        return -2;
    }
    if (hostutil::MakeInsert(reference, blockName, host::Point3d{}, 0.0, host::Scale3d{1, 1, 1}) !=
        hostutil::InsertMaking::Made)
        return -3;
    const std::wstring borderLayer = PrepareFrameBlock(*db, *block, unlockedLayers);
    if (!borderLayer.empty())
        (void)reference->SetLayer(borderLayer);
    (void)reference->SetLinetype(L"ByLayer");
    (void)reference->SetLineWeight(host::LineWeight::ByLayer);
    (void)reference->SetColorIndex(256);
    return 0;
}

namespace detail {

void MakeDrawingFrameWith(const FrameValues& values, host::ObjectId& frame, FrameKind kind,
                          const FrameBlockInserter& insert)
{
    frame = {};
    host::Database* db = host::WorkingDatabase();
    if (db == nullptr)
        return;
    host::ObjectId oldFrame;
    const bool hadFrame = FindFrameInsert(kFrameBlockName, oldFrame) == 0;
    host::ObjectId frameLayer;
    if (hadFrame)
        if (auto entity = db->OpenForRead<host::Entity>(oldFrame))
            frameLayer = entity->LayerId();
    const bool frameLayerUnlocked = UnlockLayer(*db, frameLayer);
    std::vector<host::ObjectId> unlockedLayers;

    const std::wstring scale = LinkSectionScale(values.scale != nullptr ? values.scale : L"");
    const std::wstring folder = ReadSetting(LoadText(res::kEnvironmentSection), L"図面枠");
    const std::wstring paper = values.paper != nullptr ? values.paper : L"";
    std::optional<host::Database> side;
    if (!folder.empty() && IsPlainPaperName(paper)) {
        if (auto read =
                host::dxf::Read(host::PathArg(JoinPath(folder, paper + L".dwg")).Resolve())) {
            kxcomn::WarnDataOnce(host::dxf::ReadWarningsLine(read->warnings));
            side.emplace(std::move(read->db));
        } else {  // no frame is made, and the user is told which drawing did not read
            kxcomn::WarnDataOnce(read.error().message + L"; no frame is made");
        }
    } else if (!folder.empty()) {
        host::LogLine(L"frame paper \"" + paper + L"\" is not a plain name: no frame is made");
    }
    if (side) {
        // The old frame stays until the new one is in the drawing, so a failed insert leaves the
        // drawing with its frame and records.
        std::optional<host::StringList> oldProject;
        if (hadFrame)
            oldProject = hostutil::XDataStrings(oldFrame, kProjectRecord);
        const std::wstring blockName =
            hadFrame && hostutil::BlockExists(kFrameBlockName) ? StagingBlockName()
                                                               : std::wstring(kFrameBlockName);
        std::unique_ptr<host::BlockReference> reference;
        if (insert(std::move(*side), reference, blockName.c_str(), unlockedLayers) == 0 &&
            reference != nullptr) {
            const double factor = host::WtoF(scale);
            (void)reference->SetScaleFactors(host::Scale3d{factor, factor, factor});
            (void)reference->SetPosition(
                NewFramePlace(*db, hadFrame, oldFrame, *reference, factor));
            std::unique_ptr<host::Entity> entity = std::move(reference);
            host::ObjectId made;
            if (hostutil::AddToModelSpace(entity, made) == hostutil::EntityAdding::Added ||
                !made.IsNull()) {
                if (hadFrame) {
                    (void)RuleComn_eraseAll(oldFrame);
                    if (blockName != kFrameBlockName) {
                        (void)hostutil::EraseBlockIfUnused(kFrameBlockName);
                        if (hostutil::RenameBlock(blockName, kFrameBlockName) !=
                            hostutil::BlockRenaming::Renamed)
                            host::LogLine(L"frame block " + blockName + L" keeps its name");
                    }
                }
                frame = made;
                WriteRecords(made, values, scale, oldProject);
            }
        }
    }
    if (!frame.IsNull()) {
        SetScaleVariables(scale, kind);
        EnsureFrameAnnotationScale(kind);
    }
    LockLayers(*db, unlockedLayers);
    if (frameLayerUnlocked)
        LockLayers(*db, {frameLayer});
}

}  // namespace detail

void MakeDrawingFrame(const FrameValues& values, host::ObjectId& frame, FrameKind kind)
{
    detail::MakeDrawingFrameWith(values, frame, kind, &InsertFrameBlock);
}

}  // namespace tarvo
