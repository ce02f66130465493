// Reading the ACDSDATA section (AC1027 on): the binary bodies of 3D solids. A solid this host
// modelled takes its exact model from its extension dictionary on first use and needs no body
// once it has; a solid of another program keeps its body as read, so that a save writes it back
// unchanged.
#include "host/dxf/detail/reader_state.h"

#include "host/db/entities/opaque_entity.h"
#include "host/db/open.h"
#include "host/dxf/record_input.h"

namespace host::dxf::detail {

namespace {

// The groups of an ACDSRECORD that carry a body: the owner under {2 "AcDbDs::ID"} (320), the
// body under {2 "ASM_Data"} (310 chunks).
constexpr int kOwnerHandleGroup = 320;
constexpr int kBodyChunkGroup = 310;

}  // namespace

bool Reader::ReadModelerData()
{
    return ForEachRecord([&](std::string_view type, RawRecord& record) {
        if (type == "ACDSRECORD")
            KeepForeignBody(record.fields);
        return true;
    });
}

void Reader::KeepForeignBody(const CodedList& fields)
{
    std::uint64_t owner = 0;
    bool inBody = false;
    std::string body;
    for (const CodedValue& cv : fields) {
        if (cv.code == kOwnerHandleGroup && owner == 0) {
            if (const auto* text = std::get_if<std::wstring>(&cv.value))
                owner = ParseHandle(*text).value_or(0);
            else if (const auto* id = std::get_if<ObjectId>(&cv.value))
                owner = id->GetHandle().Value();
        } else if (cv.code == 2) {
            const auto* text = std::get_if<std::wstring>(&cv.value);
            inBody = text != nullptr && *text == L"ASM_Data";
        } else if (cv.code == kBodyChunkGroup && inBody) {
            if (const auto* bytes = std::get_if<std::vector<std::uint8_t>>(&cv.value))
                body.append(bytes->begin(), bytes->end());
        }
    }
    if (owner != 0 && !body.empty())
        m_modelerBodies.emplace_back(owner, std::move(body));
}

void Reader::ApplyModelerBodies()
{
    for (auto& [owner, body] : m_modelerBodies) {
        auto id = m_db.IdFromHandle(Handle(owner));
        if (!id)
            continue;
        // A solid of ours keeps the body beside its stored model, which is read (and checked)
        // on first use, not here: the body stands in for a stored model found damaged then.
        if (auto solid = OpenForWrite<Solid3d>(*id))
            (void)solid->SetKeptBinaryBody(std::move(body));
    }
    m_modelerBodies.clear();
}

}  // namespace host::dxf::detail
