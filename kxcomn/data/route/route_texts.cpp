// Annotation texts of route blocks: the show and keep switches, hiding and showing the texts,
// adding route blocks, and collecting or copying the texts of a route block.
#include "kxcomn/data/route/route_texts.h"

#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/part_blocks.h"
#include "kxcomn/data/part_placing.h"
#include "kxcomn/data/resources.h"
#include "kxcomn/data/route/route_part_support.h"
#include "kxcomn/data/route/route_texts_wording.h"
#include "kxcomn/data/route/route_upkeep.h"

#include "host/base/resources.h"
#include "host/base/result.h"
#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/text.h"
#include "host/db/open.h"
#include "host/editor/command_line.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/editor/view.h"

#include <algorithm>
#include <memory>
#include <optional>

namespace kxcomn::route {
namespace {

// Printed when a cloned text cannot be put into the block.
constexpr unsigned kAnnotationFailedText = 199;  // "\n注記作図エラー"

// Both live as long as the library; only the route replacement turns the show switch off.
bool gAnnotationShown = true;
bool gAnnotationKept = false;

bool IsAnnotationLayer(const std::wstring& layer)
{
    // Exact comparison: these texts are made by the program, never typed.
    return layer == KXANNOFL_LAYER || layer == KXANNOSIZE_LAYER || layer == KXANNOVARIOUS_LAYER;
}

// The change is made to the texts in the block definition, not to the entity passed in, which is
// why that can be const. Other references to the same definition show the change too.
void SetAnnotationVisibility(const host::Entity* entity, bool hide)
{
    if (entity == nullptr || host::Cast<host::BlockReference>(entity) == nullptr)
        return;
    if (!PartNameOf(entity).starts_with(L"RT"))
        return;
    auto definition = host::OpenForRead<host::BlockRecord>(entity->ReferencedBlockId());
    if (!definition)
        return;
    // The ids are copied out so that the definition is closed before its texts are opened and
    // changed.
    const host::ObjectIdList members = definition->EntityIds();
    definition.Close();
    for (host::ObjectId id : members) {
        auto text = host::OpenForRead<host::Text>(id);
        if (!text || !IsAnnotationLayer(text->Layer()))
            continue;
        // Texts are opened for reading first and upgraded only when their layer matches, so other
        // members are never opened for writing. A text that cannot be upgraded keeps its
        // visibility.
        if (text.UpgradeToWrite() == host::Status::Ok)
            text->SetVisible(!hide);
    }
}

// Gives a copy that belongs to the caller and is in no block yet, or null when the source does not
// open as a text or its clone is not one.
std::unique_ptr<host::Text> CloneText(host::ObjectId source)
{
    auto text = host::OpenForRead<host::Text>(source, true);
    if (!text)
        return nullptr;
    std::unique_ptr<host::DbObject> copy = text->Clone();
    if (host::Cast<host::Text>(copy.get()) == nullptr)
        return nullptr;
    // Ownership passes from the general pointer to the typed one; release keeps the first from
    // deleting the object as well.
    return std::unique_ptr<host::Text>(static_cast<host::Text*>(copy.release()));
}

void UpdateScreen()
{
    if (host::Document* document = host::DocumentManager::Get().Current()) {
        document->QueueGraphicsFlush();
        document->FlushGraphics();
    }
    // This runs even when there is no current document.
    host::UpdateDisplay();
}

// Puts a clone of the source text, moved by transform and with the wording of the text in the
// block, in that text's place (same id, extended data and extension dictionary).
void ReplaceWithSource(host::ObjectId blockTextId, host::ObjectId source,
                       const host::Matrix3d& transform)
{
    // The clone is made first, so without a usable source the text in the block stays as it is.
    std::unique_ptr<host::Text> clone = CloneText(source);
    if (!clone)
        return;
    auto blockText = host::OpenForRead<host::Text>(blockTextId);
    if (!blockText)
        return;
    clone->TransformBy(transform);
    // Only the look and the place come from the source; the wording must be read from the block's
    // text before that text is handed over.
    clone->SetTextString(blockText->TextString());
    // The hand-over is tried only after the upgrade succeeded, and a failure of either prints the
    // same message.
    if (blockText.UpgradeToWrite() != host::Status::Ok ||
        blockText->HandOverTo(std::move(clone)) != host::Status::Ok)
        host::Print(kxcomn::LoadText(kAnnotationFailedText));
}

// Clones each source text into the definition with its wording made from the target's
// attributes.
void AppendSourceTexts(host::ObjectId definitionId, const host::ObjectIdList& sources,
                       host::ObjectId target, const host::Matrix3d& transform, int mode)
{
    auto definition = host::OpenForWrite<host::BlockRecord>(definitionId);
    if (!definition)
        return;
    // Read once before the loop, because all the clones take their wording from the same target.
    const AnnotationAttributes attributes = AnnotationAttributesOf(target);
    for (host::ObjectId source : sources) {
        std::unique_ptr<host::Text> clone = CloneText(source);
        if (!clone)
            continue;
        // The clone still carries the layer and wording of its source, and both feed the new
        // wording. On the size layer "100A" becomes "150A" when the target's diameter is "150":
        // the number is replaced and the suffix kept.
        clone->SetTextString(
            AnnotationWording(clone->Layer(), clone->TextString(), attributes, mode));
        clone->TransformBy(transform);
        if (!definition->AppendEntity(std::move(clone)))
            host::Print(kxcomn::LoadText(kAnnotationFailedText));
    }
}

// Works in two ways on the same scan of the block's members: mode 0 only collects ids into texts,
// while the other modes use texts as sources, first for replacing and then for appending what was
// not used.
host::Matrix3d Annotate(int mode, host::ObjectId target, host::StringList& layers,
                        host::ObjectIdList& texts, const host::Matrix3d* transform)
{
    host::ScopedResourceModule resources(kxcomn::ResourceModule());
    // Stays at its default value when the target does not open. Once the target has been read,
    // each later return gives its block transform, even if nothing was copied.
    host::Matrix3d blockTransform;
    host::ObjectId definitionId;
    {
        // The scope closes the reference before RedrawReference opens the same object for writing
        // at the end.
        auto reference = host::OpenForRead<host::BlockReference>(target, OpensErased());
        if (!reference)
            return blockTransform;
        blockTransform = reference->BlockTransform();
        definitionId = reference->BlockRecordId();
    }
    host::ObjectIdList members;
    {
        // Closed again at the end of this scope, since AppendSourceTexts opens the same definition
        // for writing. The copied id list also keeps the loop clear of texts added later.
        auto definition = host::OpenForRead<host::BlockRecord>(definitionId);
        if (!definition)
            return blockTransform;
        members = definition->EntityIds();
    }
    const bool copying = mode != 0;
    if (copying && transform == nullptr)
        return blockTransform;  // nothing to place the copies by

    // Sources are struck off this copy as they are used, while texts itself must keep its order to
    // stay parallel to layers. With sources t1 and t2 for layers A and B and a block text on A
    // only, t1 replaces that text and t2 is left to be appended.
    host::ObjectIdList leftOver = texts;
    for (host::ObjectId id : members) {
        // The index is kept outside the scope so that the text is closed before ReplaceWithSource
        // opens it again, finally for writing.
        std::optional<std::size_t> layerIndex;
        {
            auto text = host::OpenForRead<host::Text>(id);
            if (!text)
                continue;
            layerIndex = LayerIndex(layers, text->Layer());
        }
        if (!layerIndex)
            continue;
        const std::size_t index = *layerIndex;
        if (!copying) {
            texts.push_back(id);
            continue;
        }
        // The lists are parallel; a layer without a source text has nothing to copy.
        if (index >= texts.size())
            continue;
        const host::ObjectId source = texts[index];
        ReplaceWithSource(id, source, *transform);
        // A source can serve several block texts on its layer. It is struck off at the first, and
        // the search for it then finds nothing, hence the test against end.
        if (auto it = std::find(leftOver.begin(), leftOver.end(), source); it != leftOver.end())
            leftOver.erase(it);
    }
    if (!copying)
        return blockTransform;
    if (!leftOver.empty())
        AppendSourceTexts(definitionId, leftOver, target, *transform, mode);
    (void)RedrawReference(target);
    UpdateScreen();
    return blockTransform;
}

}  // namespace

bool AnnotationShown() noexcept
{
    return gAnnotationShown;
}

void SetAnnotationShown(bool shown) noexcept
{
    gAnnotationShown = shown;
}

bool AnnotationKept() noexcept
{
    return gAnnotationKept;
}

void SetAnnotationKept(bool keep) noexcept
{
    gAnnotationKept = keep;
}

}  // namespace kxcomn::route

using namespace kxcomn::route;

// The function is noexcept, so an exception leaving it would end the program; the guard stops it
// here. Any hide value other than 0 hides.
void RuleComn_setAnnotationVisibility(host::BlockReference* reference, int hide) noexcept
{
    host::Guarded(0, [&] {
        SetAnnotationVisibility(reference, hide != 0);
        return 0;
    });
}

void RuleComn_setAnnotationVisibilityById(host::ObjectId id, int hide) noexcept
{
    host::Guarded(0, [&] {
        auto entity = host::OpenForRead<host::Entity>(id, OpensErased());
        if (entity)
            SetAnnotationVisibility(entity.get(), hide != 0);
        return 0;
    });
}

int RuleComn_addEntity(host::Entity* entity, host::ObjectId* id) noexcept
{
    if (entity == nullptr)
        return -1;
    // The texts are hidden before the entity is added, so it enters the drawing with them already
    // invisible. With the switch on, their visibility is left as it is. If this step throws,
    // nothing is added and the result is -1.
    const bool prepared = host::Guarded(false, [&] {
        if (!AnnotationShown())
            SetAnnotationVisibility(entity, true);
        return true;
    });
    if (!prepared)
        return -1;
    // Outside the guard: an exception must not pass for a refusal once the drawing has it.
    host::ObjectId added;
    const int status = kxcomn::AddPartEntity(entity, added);
    // The caller's id is written only on success, and a null pointer means that the id is not
    // wanted.
    if (status == 0 && id != nullptr)
        *id = added;
    return status;
}

void RuleComn_keepAnnotation(bool keep) noexcept
{
    kxcomn::route::SetAnnotationKept(keep);
}

host::Matrix3d RuleComn_annotation(int mode, host::ObjectId target, host::StringList& layers,
                                   host::ObjectIdList& texts, host::Matrix3d* transform) noexcept
{
    // An exception gives the default matrix, the same result as a target that does not open.
    return host::Guarded(host::Matrix3d(),
                         [&] { return Annotate(mode, target, layers, texts, transform); });
}

int RuleComn_findLayerIndex(host::StringList& layers, const wchar_t* name) noexcept
{
    // Must come before the call below, because a string view cannot be made from a null pointer.
    if (name == nullptr)
        return -1;
    const auto index = kxcomn::route::LayerIndex(layers, name);
    return index ? static_cast<int>(*index) : -1;
}

std::optional<std::size_t> kxcomn::route::LayerIndex(const host::StringList& layers,
                                                     std::wstring_view name)
{
    // The scan runs from the front, so of entries that differ only in case the first one counts.
    const auto it = std::find_if(layers.begin(), layers.end(), [&](const std::wstring& layer) {
        return host::EqualCaseless(layer, name);
    });
    if (it == layers.end())
        return std::nullopt;
    return static_cast<std::size_t>(it - layers.begin());
}
