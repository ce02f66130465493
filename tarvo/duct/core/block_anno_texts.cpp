// The annotation texts of a route block.
#include "tarvo/duct/core/block_anno_texts.h"

#include "kxcomn/data/layer_names.h"

#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/text.h"
#include "host/db/entity.h"
#include "host/db/open.h"

#include <utility>

// Reads or sets the size, height and use texts of a block by walking the entities of its
// definition and matching each text's layer. One table ties each layer to one of the caller's
// strings and serves both directions. Because the texts belong to the definition, a write shows in
// every reference to that block.
void DuctCore_AccessBlockTexts(int mode, const host::Entity& reference, std::wstring& useText,
                               std::wstring& sizeText, std::wstring& heightText)
{
    const auto* block = dynamic_cast<const host::BlockReference*>(&reference);
    if (block == nullptr)
        return;
    const bool reading = mode == 0;
    // Any mode other than 0 writes. The strings are emptied only after the kind check, so an
    // object that is no block reference leaves them untouched, while a definition that cannot be
    // opened leaves them empty.
    if (reading) {
        useText.clear();
        sizeText.clear();
        heightText.clear();
    }
    const std::pair<const std::wstring*, std::wstring*> layers[] = {
        {&KXANNOSIZE_LAYER, &sizeText},
        {&KXANNOFL_LAYER, &heightText},
        {&KXANNOVARIOUS_LAYER, &useText},
    };
    host::ObjectIdList members;
    {
        auto definition = host::OpenForRead<host::BlockRecord>(block->BlockRecordId());
        if (!definition)
            return;
        // The ids are copied out so that the definition is closed again before its members are
        // opened.
        members = definition->EntityIds();
    }
    for (host::ObjectId id : members) {
        std::wstring* value = nullptr;
        {
            auto text = host::OpenForRead<host::Text>(id);
            if (!text)
                continue;
            for (const auto& [layer, output] : layers) {
                if (host::EqualCaseless(text->Layer(), *layer)) {
                    value = output;
                    break;
                }
            }
            if (value == nullptr)
                continue;
            if (reading) {
                *value = text->TextString();
                // The walk goes on after a match, so a later text on the same layer replaces this
                // one.
                continue;
            }
        }
        // The read handle is closed first: the host does not open an object for writing while it
        // is open for reading.
        if (!value->empty()) {
            if (auto writable = host::OpenForWrite<host::Text>(id))
                (void)writable->SetTextString(*value);
        }
    }
}

// The string order differs from DuctCore_AccessBlockTexts: here the use text comes last, there
// first. All three have the same type, so swapped arguments would still compile.
void DuctCore_AccessBlockAnnoTexts(int mode, host::ObjectId reference, std::wstring& sizeText,
                                   std::wstring& heightText, std::wstring& useText)
{
    auto entity = host::OpenForRead<host::Entity>(reference);
    if (entity)
        DuctCore_AccessBlockTexts(mode, *entity, useText, sizeText, heightText);
}
