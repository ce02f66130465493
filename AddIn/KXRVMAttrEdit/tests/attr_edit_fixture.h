// Block references built in the case's drawing with KX_ATTR records given as item texts, the
// pattern folder of the case's system folder with the shipped patterns, and the records read back.
#pragma once

#include "AddIn/KXRVMAttrEdit/model/attr_edit_model.h"
#include "AddIn/shared/tests/frame_fixture.h"
#include "hostutil/xdata_core.h"

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"

namespace kxattredit_test {

namespace fs = std::filesystem;

// "<ID>|<value>|<type>|<input>|<number>|<display>|" with the fields the case does not care for.
inline std::wstring Item(const std::wstring& id, const std::wstring& value = L"v",
                         const std::wstring& type = L"0", const std::wstring& input = L"1",
                         const std::wstring& number = L"1", const std::wstring& display = L"1")
{
    return id + L"|" + value + L"|" + type + L"|" + input + L"|" + number + L"|" + display + L"|";
}

// The IDs of a record's items, header left out.
inline std::vector<std::wstring> IdsOf(const host::StringList& record)
{
    std::vector<std::wstring> ids;
    for (std::size_t k = 1; k < record.size(); ++k)
        ids.push_back(record[k].substr(0, record[k].find(L'|')));
    return ids;
}

class AttrEditFixture : public kxaddin_test::FrameFixture {
protected:
    void SetUp() override
    {
        FrameFixture::SetUp();
        fs::create_directories(PatternFolder());
        for (const auto& entry :
             fs::directory_iterator(fs::path(KX_SOURCE_ROOT) / "data" / "System" / "Custom" /
                                    fs::u8path("パターンファイル")))
            fs::copy_file(entry.path(), PatternFolder() / entry.path().filename());
    }
    void TearDown() override
    {
        if (host::FindPlugIn(L"KXRVMAttrEdit.arx"))
            (void)host::UnloadPlugIn(L"KXRVMAttrEdit.arx");
        FrameFixture::TearDown();
    }

    host::Database& Db() { return *host::WorkingDatabase(); }
    fs::path PatternFolder() const
    {
        return Folder() / "drive-c" / "kx" / "System" / "Custom" / fs::u8path("パターンファイル");
    }
    // Writes a pattern file of the lines given (UTF-8) into the pattern folder.
    void WritePattern(const std::string& name, const std::vector<std::wstring>& lines) const
    {
        std::wstring text;
        for (const std::wstring& line : lines)
            text += line + L"\r\n";
        ASSERT_EQ(host::WriteTextFile(PatternFolder() / fs::u8path(name + ".csv"), text,
                                      host::TextEncoding::Cp932),
                  host::Status::Ok);
    }
    std::wstring PatternPath(const std::string& name) const
    {
        return host::PathToText(PatternFolder() / fs::u8path(name + ".csv"));
    }
    // A reference in model space carrying the items under the header "<n>|<part>|1.0|" (no record
    // for a null items).
    host::ObjectId Block(const std::vector<std::wstring>* items, const wchar_t* part = L"空調機")
    {
        if (m_definition.IsNull()) {
            auto table = Db().OpenForWrite<host::BlockTable>(Db().BlockTableId());
            auto added = table->Add(std::make_unique<host::BlockRecord>(L"KK-TEST"));
            EXPECT_TRUE(added);
            m_definition = *added;
        }
        auto space = host::OpenForWrite<host::BlockRecord>(Db().ModelSpaceId());
        auto id = space->AppendEntity(
            std::make_unique<host::BlockReference>(host::Point3d(), m_definition));
        EXPECT_TRUE(id);
        space.Close();
        if (items != nullptr) {
            host::StringList record = {std::to_wstring(items->size()) + L"|" + part + L"|1.0|"};
            record.insert(record.end(), items->begin(), items->end());
            EXPECT_EQ(hostutil::WriteXDataStrings(*id, L"KX_ATTR", record),
                      hostutil::XDataWrite::Written);
        }
        return *id;
    }
    host::ObjectId Block(const std::vector<std::wstring>& items) { return Block(&items); }
    // The block's record as stored; empty without one.
    static host::StringList Record(host::ObjectId id)
    {
        host::StringList record;
        (void)hostutil::ReadXDataStrings(id, L"KX_ATTR", record);
        return record;
    }
    // A model over the blocks with the case's folders and tables.
    kxattredit::AttrEditModel& Model(const host::ObjectIdList& ids)
    {
        m_model.ResolvePaths(host::PathToText(MainFile()));
        EXPECT_TRUE(m_model.LoadTables());
        m_model.ReadBlocks(ids);
        return m_model;
    }

    kxattredit::AttrEditModel m_model;

private:
    host::ObjectId m_definition;
};

}  // namespace kxattredit_test
