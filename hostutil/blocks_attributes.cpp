// Attributes of block references: reading one by tag, and giving a reference the attributes its
// block defines, with texts from another reference or from tag lists.
#include "hostutil/blocks.h"
#include "hostutil/blocks_core.h"

#include "host/base/numbers.h"
#include "host/base/result.h"
#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/entities/attribute.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/geom/matrix.h"
#include "hostutil/detail/block_support.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

// The text, height and width factor a new attribute takes instead of its definition's.
struct AttributeValues {
    // Without a value the text set up from the definition stays. An empty string is a value too,
    // and blanks the attribute.
    std::optional<std::wstring> text;
    // Height and width factor are applied only under Placement::PointsOnly; the other placement
    // derives both from the definition.
    std::optional<double> height;
    std::optional<double> widthFactor;
};

// Where the attribute's geometry comes from: the reference's transform applied after it joined
// the reference, or only its points placed before.
enum class Placement { TransformAfterAppend, PointsOnly };

std::optional<std::wstring> AttributeText(const host::BlockReference& reference,
                                          std::wstring_view tag)
{
    // Ids that don't open as attributes are skipped, and the first matching tag in the reference's
    // order wins. The text is returned by value, so it outlives the handle it was read through.
    for (host::ObjectId id : reference.AttributeIds()) {
        auto attribute = host::OpenForRead<host::Attribute>(id);
        if (attribute && host::EqualCaseless(attribute->Tag(), tag))
            return attribute->TextString();
    }
    return std::nullopt;
}

// The source reference's attribute texts for the tags the block defines.
std::vector<std::pair<std::wstring, std::wstring>> SourceTexts(host::ObjectId source)
{
    std::vector<std::pair<std::wstring, std::wstring>> texts;
    auto reference = host::OpenForRead<host::BlockReference>(source);
    // A source that cannot be opened as a block reference gives an empty list, so the new
    // attributes keep their default texts and the call still succeeds.
    if (!reference)
        return texts;
    for (host::ObjectId id : reference->AttributeIds()) {
        auto attribute = host::OpenForRead<host::Attribute>(id);
        if (attribute)
            texts.emplace_back(attribute->Tag(), attribute->TextString());
    }
    return texts;
}

void DrawOnScreen()
{
    if (host::Document* document = host::DocumentManager::Get().Current())
        document->Redraw();
}

// Adds one attribute made from the definition to the reference (open for write).
void AddAttribute(host::BlockReference& reference, const host::AttributeDefinition& definition,
                  const AttributeValues& values, Placement placement)
{
    // The definition's points are in the block's coordinates; this matrix carries them to where
    // the reference stands.
    const host::Matrix3d transform = reference.BlockTransform();
    auto attribute = std::make_unique<host::Attribute>();
    // The identity matrix leaves the new attribute in block coordinates, so the reference's
    // transform is applied once, by one of the two placements below. If this step fails, the
    // definition is passed over and the caller is not told.
    if (attribute->SetAttributeFromBlock(definition, host::Matrix3d::Identity()) !=
        host::Status::Ok)
        return;
    (void)attribute->SetTextStyleId(definition.TextStyleId());
    if (values.text)
        (void)attribute->SetTextString(*values.text);
    // The points are moved before the append, while the attribute is still owned here. With the
    // block origin at zero and an unscaled, unrotated reference at (10, 0), a definition at (1, 2)
    // lands at (11, 2). Height and width factor change only when a value was supplied.
    if (placement == Placement::PointsOnly) {
        (void)attribute->SetPosition(transform * definition.Position());
        (void)attribute->SetAlignmentPoint(transform * definition.AlignmentPoint());
        if (values.height)
            (void)attribute->SetHeight(*values.height);
        if (values.widthFactor)
            (void)attribute->SetWidthFactor(*values.widthFactor);
    }
    // Ownership passes to the reference here, so from now on the attribute is reached only through
    // the returned id.
    auto added = reference.AppendAttribute(std::move(attribute));
    if (!added || placement != Placement::TransformAfterAppend)
        return;
    // The setters must follow TransformBy, as they replace what it left with values worked out
    // from the definition and the reference. A definition height of 2.5 under a scale factor of 2
    // ends as 5.
    auto placed = host::OpenForWrite<host::Attribute>(*added);
    if (!placed)
        return;
    (void)placed->TransformBy(transform);
    (void)placed->SetWidthFactor(definition.WidthFactor());
    (void)placed->SetRotationRad(reference.RotationRad());
    (void)placed->SetHeight(definition.Height() * transform.ScaleFactor());
    (void)placed->SetPosition(transform * definition.Position());
    (void)placed->SetAlignmentPoint(transform * definition.AlignmentPoint());
}

// Walks the reference's block and adds an attribute for each non-constant definition, with the
// values valuesFor gives for the definition's tag.
template <class ValuesFor>
int AddAttributes(host::ObjectId id, Placement placement, ValuesFor valuesFor)
{
    // Set before the attribute is added, so it records that a non-constant definition was met, not
    // that an attribute was appended.
    bool sawDefinition = false;
    {
        // Write access is needed for appending. The enclosing braces end this handle's life before
        // the reference is opened again for the redraw.
        auto opened = host::OpenForWrite<host::DbObject>(id);
        if (!opened)
            return 1;
        auto* reference = host::Cast<host::BlockReference>(opened.get());
        if (reference == nullptr)
            return 1;
        auto block = host::OpenForRead<host::BlockRecord>(reference->BlockRecordId());
        if (!block)
            return 2;
        // The ids are copied out so that the block record can be closed before its entities are
        // opened one by one.
        const host::ObjectIdList ids = block->EntityIds();
        block.Close();
        for (host::ObjectId entityId : ids) {
            // Opening with this type doubles as the filter: lines, nested references and other
            // entities yield no definition and are skipped.
            auto definition = host::OpenForRead<host::AttributeDefinition>(entityId);
            if (!definition || definition->IsConstant())
                continue;
            sawDefinition = true;
            AddAttribute(*reference, *definition, valuesFor(definition->Tag()), placement);
        }
    }
    // The reference must still open for read, otherwise the redraw is skipped. The temporary
    // handle is destroyed before DrawOnScreen runs.
    if (sawDefinition && host::OpenForRead<host::BlockReference>(id))
        DrawOnScreen();
    // A block without attribute definitions also ends here, with nothing added and no redraw.
    return 0;
}

// The entry of list as a number; nothing when the list is too short.
std::optional<double> NumberAt(const host::StringList& list, std::size_t index)
{
    if (index >= list.size())
        return std::nullopt;
    return host::WtoF(list[index]);
}

}  // namespace

namespace hostutil {

std::optional<std::wstring> AttributeTextOf(const host::Entity& blockReference,
                                            std::wstring_view tag)
{
    const auto* reference = host::Cast<host::BlockReference>(&blockReference);
    if (reference == nullptr)
        return std::nullopt;
    return AttributeText(*reference, tag);
}

AttributeAdding AddAttributesFrom(host::ObjectId blockReference, host::ObjectId sourceReference)
{
    // The source texts are copied and its handles released before the target is opened for write,
    // so the two openings don't overlap even when both ids are the same.
    const auto sourceTexts = sourceReference.IsNull()
                                 ? std::vector<std::pair<std::wstring, std::wstring>>{}
                                 : SourceTexts(sourceReference);
    // AddAttributes returns 0, 1 or 2, which are the values of Added, NotReference and NoBlock;
    // the numbers must stay in step for this cast.
    return static_cast<AttributeAdding>(AddAttributes(
        blockReference, Placement::TransformAfterAppend, [&](const std::wstring& tag) {
            AttributeValues values;
            for (const auto& [sourceTag, text] : sourceTexts) {
                if (host::EqualCaseless(sourceTag, tag)) {
                    values.text = text;
                    break;
                }
            }
            return values;
        }));
}

AttributeAdding AddAttributesFromLists(host::ObjectId blockReference, const host::StringList& tags,
                                       const host::StringList& texts,
                                       const host::StringList& heights,
                                       const host::StringList& widths)
{
    // With 3 tags and 2 texts, say, all four lists are ignored, heights and widths included, yet
    // the attributes are still added with the definitions' own values.
    const bool useLists = !tags.empty() && tags.size() == texts.size();
    return static_cast<AttributeAdding>(
        AddAttributes(blockReference, Placement::PointsOnly, [&](const std::wstring& tag) {
            AttributeValues values;
            if (!useLists)
                return values;
            for (std::size_t i = 0; i < tags.size(); ++i) {
                if (!host::EqualCaseless(tags[i], tag))
                    continue;
                // The equal lengths checked through useLists keep this index in range.
                values.text = texts[i];
                // Height and width lists may be shorter than the tags: a missing entry keeps
                // the definition's value.
                values.height = NumberAt(heights, i);
                values.widthFactor = NumberAt(widths, i);
                // When a tag is listed twice, the first entry decides.
                break;
            }
            return values;
        }));
}

}  // namespace hostutil

extern "C" {

HOSTUTIL_API int ApiComn_GetAttributeByInsert(host::Entity* blockReference, const wchar_t* tag,
                                              std::wstring& text)
{
    if (blockReference == nullptr || tag == nullptr)
        return -1;
    // The first argument is the code for a failure inside the call, here the same as for no such
    // attribute. The caller's text is assigned only on success and otherwise keeps its content.
    return host::Guarded(-1, [&] {
        auto found = hostutil::AttributeTextOf(*blockReference, tag);
        if (!found)
            return -1;
        text = std::move(*found);
        return 0;
    });
}

HOSTUTIL_API int ApiComn_AddBlockWithAttribute(host::ObjectId blockReference,
                                               host::ObjectId sourceReference)
{
    // A failure caught here gives 1, the same code as for an id that is not a block reference.
    return host::Guarded(1, [&] {
        return static_cast<int>(hostutil::AddAttributesFrom(blockReference, sourceReference));
    });
}

HOSTUTIL_API int ApiComn_AddAttribute(host::ObjectId blockReference, const host::StringList& tags,
                                      const host::StringList& texts,
                                      const host::StringList* heights,
                                      const host::StringList* widths)
{
    return host::Guarded(1, [&] {
        // A missing list sets nothing, as an empty one does.
        const host::StringList none;
        return static_cast<int>(hostutil::AddAttributesFromLists(
            blockReference, tags, texts, heights != nullptr ? *heights : none,
            widths != nullptr ? *widths : none));
    });
}

}  // extern "C"
