// The texts of a route piece's note as the placement engine's tests write and read them: small
// texts in the piece's block on the size-note layer, in drawing coordinates (pieces are drawn
// unturned).
#pragma once

#include "tarvo/equipment/engine/tests/placement_test_parts.h"

#include "kxcomn/data/layer_names.h"

#include "host/db/ids.h"

#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/text.h"
#include "host/db/open.h"
#include "host/geom/point_vector.h"

#include <gtest/gtest.h>

#include <cstddef>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace tarvo::testing {

struct NoteOnPiece {
    std::wstring text;
    host::Point3d at;
};

inline std::vector<NoteOnPiece> NotesOnPiece(host::ObjectId piece)
{
    std::vector<NoteOnPiece> notes;
    auto reference = host::OpenForRead<host::BlockReference>(piece);
    if (!reference)
        return notes;
    const host::Vector3d origin = reference->Position().AsVector();
    auto block = host::OpenForRead<host::BlockRecord>(reference->BlockRecordId());
    for (const host::ObjectId id : block->EntityIds())
        if (auto text = host::OpenForRead<host::Text>(id))
            notes.push_back({text->TextString(), text->Position() + origin});
    return notes;
}

// Writes "SA 400X300 FL+2700" as three small texts 200 apart, 250 above the piece's run, their
// middle near x; returns them as written, or nothing when the piece cannot be opened.
inline std::vector<NoteOnPiece> WriteSizeNote(host::ObjectId piece, double x)
{
    const wchar_t* const words[] = {L"SA", L"400X300", L"FL+2700"};
    std::vector<NoteOnPiece> written;
    auto reference = host::OpenForRead<host::BlockReference>(piece);
    if (!reference)
        return written;
    const host::Vector3d origin = reference->Position().AsVector();
    auto block = host::OpenForWrite<host::BlockRecord>(reference->BlockRecordId());
    if (!block)
        return written;
    for (int i = 0; i < 3; ++i) {
        const host::Point3d at{x - 250 + 200 * i, 250, 0};
        auto text = std::make_unique<host::Text>(at - origin, words[i], 20);
        if (text->SetLayer(KXANNOSIZE_LAYER) != host::Status::Ok ||
            !block->AppendEntity(std::move(text)))
            return {};
        written.push_back({words[i], at});
    }
    return written;
}

// The written note stands once, as written, on the made piece that ends at keeper (replacing what
// the rebuild drew there); the other made pieces hold no copy of it.
inline void ExpectNoteKeptOnceOn(const host::ObjectIdList& made, const host::Point3d& keeper,
                                 const std::vector<NoteOnPiece>& written)
{
    int keepers = 0;
    for (const host::ObjectId piece : made) {
        const std::vector<NoteOnPiece> notes = NotesOnPiece(piece);
        if (!EndsAt(piece, keeper)) {
            for (const NoteOnPiece& note : notes)
                for (const NoteOnPiece& word : written)
                    EXPECT_FALSE(note.text == word.text && note.at.DistanceTo(word.at) < 1.0)
                        << "a second copy on the other piece";
            continue;
        }
        ++keepers;
        ASSERT_EQ(notes.size(), written.size()) << "each text once";
        for (std::size_t i = 0; i < written.size(); ++i) {
            EXPECT_EQ(notes[i].text, written[i].text);
            EXPECT_LT(notes[i].at.DistanceTo(written[i].at), 1e-6) << "where it was written";
        }
    }
    EXPECT_EQ(keepers, 1) << "one piece keeps the note";
}

}  // namespace tarvo::testing
