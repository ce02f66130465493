// A leader annotation written by test code into a route drawing: one multi-line text listing the
// size texts of its pieces, a leader from the first piece to the text, mark blocks and the
// records that tie them together, sized for a drawing scale.
#pragma once

#include "tarvo/common/section/leader_annotations.h"

#include "hostutil/xdata_core.h"

#include "host/base/format.h"
#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/leader.h"
#include "host/db/entities/mtext.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tarvo::testing {

struct LeaderAnnotation {
    host::ObjectId text;
    host::ObjectId leader;
    host::ObjectIdList marks;  // one per piece; null where a piece has no mark
};

inline std::wstring HandleOf(host::ObjectId id)
{
    return id.IsNull() ? std::wstring() : id.GetHandle().ToText();
}

inline void WriteStrings(host::ObjectId id, const wchar_t* app, const host::StringList& strings)
{
    ASSERT_EQ(hostutil::WriteXDataStrings(id, app, strings), hostutil::XDataWrite::Written);
}

inline host::StringList StringsOf(host::ObjectId id, const wchar_t* app)
{
    return hostutil::XDataStrings(id, app).value_or(host::StringList{});
}

// Texts at (2000, 600), the leader from arrowAt (by default (500, 0)) by (1500, 600) to
// (1900, 600); heights per unit of scale 3, width 0.8, gap 1 and arrow 4, sized for scale.
// withMark[i] gives piece i a mark.
inline LeaderAnnotation MakeLeaderAnnotation(host::Database& db, const host::ObjectIdList& pieces,
                                             const std::wstring& contents,
                                             const std::vector<bool>& withMark, double scale,
                                             const host::Point3d& arrowAt = {500, 0, 0})
{
    LeaderAnnotation made;
    host::ObjectId markBlock;
    {
        auto table = host::OpenForWrite<host::BlockTable>(db.BlockTableId());
        markBlock = table->Has(L"ANNO_MARK") ? *table->GetId(L"ANNO_MARK")
                                              : *table->Add(std::make_unique<host::BlockRecord>(
                                                    L"ANNO_MARK"));
    }
    {
        auto space = host::OpenForWrite<host::BlockRecord>(db.ModelSpaceId());
        made.text = *space->AppendEntity(
            std::make_unique<host::MText>(host::Point3d(2000, 600, 0), contents, 3.0 * scale));
        auto leader = std::make_unique<host::Leader>(std::vector<host::Point3d>{
            arrowAt, {1500, 600, 0}, {1900, 600, 0}});
        (void)leader->AttachAnnotation(made.text);
        (void)leader->SetArrowSize(4.0 * scale);
        (void)leader->SetGap(1.0 * scale);
        made.leader = *space->AppendEntity(std::move(leader));
        for (std::size_t i = 0; i < pieces.size(); ++i)
            made.marks.push_back(
                i < withMark.size() && withMark[i]
                    ? *space->AppendEntity(std::make_unique<host::BlockReference>(
                          host::Point3d(100.0 * static_cast<double>(i), 0, 0), markBlock))
                    : host::ObjectId{});
    }
    host::StringList objects, marks;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        objects.push_back(HandleOf(pieces[i]));
        marks.push_back(HandleOf(made.marks[i]));
    }
    WriteStrings(made.text, kAnnoLeaderApp, objects);
    WriteStrings(made.text, kMarkLeaderApp, marks);
    WriteStrings(made.text, kTextLeaderApp, {HandleOf(made.leader)});
    WriteStrings(made.text, kTextScaleApp,
                 {host::Format(L"%lf", scale), L"3.000000", L"0.800000", L"1.000000",
                  L"4.000000"});
    WriteStrings(made.leader, kTextLeaderApp, {HandleOf(made.text)});
    for (const host::ObjectId piece : pieces)
        WriteStrings(piece, kAnnoLeaderApp, {HandleOf(made.text), HandleOf(made.leader)});
    return made;
}

inline std::wstring ContentsOf(host::ObjectId text)
{
    auto opened = host::OpenForRead<host::MText>(text);
    return opened ? opened->Contents() : std::wstring(L"(gone)");
}

inline bool IsGone(host::ObjectId id)
{
    return !host::OpenForRead<host::DbObject>(id);
}

}  // namespace tarvo::testing
