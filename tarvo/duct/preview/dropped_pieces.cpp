// Deleting preview pieces that are not handed on, with their unused block definitions.
#include "tarvo/duct/preview/dropped_pieces.h"

#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entity.h"
#include "host/db/ids.h"
#include "host/db/open.h"

namespace tarvo::duct {

void DropPreviewPiece(std::unique_ptr<host::Entity>& piece)
{
    if (piece == nullptr)
        return;
    host::ObjectId definition;
    if (const auto* reference = dynamic_cast<const host::BlockReference*>(piece.get()))
        definition = reference->BlockRecordId();
    piece.reset();
    if (definition.IsNull())
        return;
    auto record = host::OpenForWrite<host::BlockRecord>(definition);
    if (record && !record->HasReferences())
        (void)record->Erase();
}

}  // namespace tarvo::duct
