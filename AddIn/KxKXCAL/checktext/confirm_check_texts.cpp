#include "AddIn/KxKXCAL/checktext/confirm_check_texts.h"

#include "AddIn/KxKXCAL/app/strings.h"
#include "AddIn/KxKXCAL/checktext/size_check_text.h"
#include "hostutil/xdata.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/route/route_upkeep.h"
#include "kxcomn/data/size_check_layer.h"
#include "kxcomn/ui/attribute_items.h"

#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/coded_value.h"
#include "host/db/color.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/text.h"
#include "host/db/open.h"
#include "host/editor/command_line.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/editor/selection.h"
#include "host/geom/matrix.h"

#include <memory>
#include <optional>

namespace kxcal {

namespace {

constexpr int kConfirmed = 0;
constexpr int kNoText = 1;
constexpr int kNoLink = 2;
constexpr int kNoPiece = 3;
constexpr int kTextUnopened = 4;
constexpr unsigned kMessages[] = {0, res::kNoNoteEntity, res::kNoRouteFromNote, res::kNoRoute,
                                  res::kNoteOpenFailed};
constexpr int kNoteColor = 256;

// The check texts the user picks; none when the selection was cancelled or empty.
std::optional<host::SelectionSet> PickCheckTexts()
{
    const host::CodedList filter{{8, std::wstring(kxcomn::kSizeCheckLayer)},
                                 {0, std::wstring(L"TEXT")}};
    host::SelectionSetName name{};
    if (host::SelectionGet(L"", nullptr, nullptr, &filter, name) != host::Status::Normal)
        return std::nullopt;
    host::SelectionSet set(name);
    if (set.Ids().empty())
        return std::nullopt;
    return set;
}

// The piece the text's KX_ROUTELINK names, by handle in the working drawing.
std::optional<host::ObjectId> LinkedPiece(host::ObjectId text)
{
    host::StringList strings;
    if (ApiComn_extractAttributesArrayID(text, kRouteLinkApp, &strings, false) != 0 ||
        strings.empty())
        return std::nullopt;
    host::Database* db = host::WorkingDatabase();
    const auto handle = host::Handle::FromText(strings.front());
    if (db == nullptr || !handle)
        return std::nullopt;
    auto id = db->IdFromHandle(*handle);
    if (!id)
        return std::nullopt;
    return *id;
}

void UpdateDisplay()
{
    if (host::Document* doc = host::DocumentManager::Get().Current()) {
        doc->QueueGraphicsFlush();
        doc->FlushGraphics();
    }
}

}  // namespace

int ConfirmSizeCheckText(host::ObjectId textId)
{
    if (textId.IsNull())
        return kNoText;
    const std::optional<host::ObjectId> pieceId = LinkedPiece(textId);
    if (!pieceId)
        return kNoLink;
    const kxcomn::CurrentDocumentWriteLock lock;
    auto piece = host::OpenForRead<host::BlockReference>(*pieceId);
    if (!piece)
        return kNoPiece;
    auto text = host::OpenForRead<host::Text>(textId);
    if (!text)
        return kTextUnopened;
    std::unique_ptr<host::Entity> copy(static_cast<host::Entity*>(text->Clone().release()));
    const host::Point3d at = piece->Position();
    (void)copy->TransformBy(host::Matrix3d::Translation(host::Vector3d{-at.x, -at.y, -at.z}));
    (void)copy->SetLayer(KXANNOSIZE_LAYER);
    (void)copy->SetLineWeight(host::LineWeight::ByLayer);
    (void)copy->SetLinetype(L"Continuous");
    (void)copy->SetColorIndex(kNoteColor);
    auto block = host::OpenForWrite<host::BlockRecord>(piece->BlockRecordId());
    if (!block)
        return kConfirmed;  // the copy goes; the text stays a check text
    if (!block->AppendEntity(std::move(copy)))
        return kConfirmed;
    block.Close();
    piece.Close();
    (void)RuleComn_blockRefresh(*pieceId);
    if (text.UpgradeToWrite() == host::Status::Ok)
        (void)text->Erase();
    return kConfirmed;
}

void CalComn_ConfirmSizeCheckTexts()
{
    host::Print(LoadText(res::kPickSizeNotes));
    const std::optional<host::SelectionSet> set = PickCheckTexts();
    if (!set)
        return;
    for (const host::ObjectId id : set->Ids()) {
        const int code = ConfirmSizeCheckText(id);
        if (code != kConfirmed)
            host::Print(LoadText(kMessages[code]));
    }
    UpdateDisplay();
}

int CalComn_EraseSizeCheckTexts()
{
    const std::optional<host::SelectionSet> set = PickCheckTexts();
    if (!set)
        return 0;
    {
        const kxcomn::CurrentDocumentWriteLock lock;
        for (const host::ObjectId id : set->Ids())
            if (auto text = host::OpenForWrite<host::Entity>(id))
                (void)text->Erase();
    }
    UpdateDisplay();
    return 1;
}

}  // namespace kxcal
