// A module's table of calls, answered by one export of the module and loaded from beside another
// module at most once; kept till the process ends (the kernel's own state lives as long as any
// solid may), or why it could not be had, told on every call after.
#pragma once

#include "host/base/modules.h"
#include "host/base/result.h"

#include <filesystem>
#include <mutex>
#include <string>
#include <string_view>

namespace host::solid_detail {

template <class Table>
class ModuleTable {
public:
    // The table, which the first call has load (given this) take or load beside a module.
    template <class Load>
    Result<const Table*> Get(Load&& load)
    {
        std::call_once(m_once, [&] { load(*this); });
        if (m_table == nullptr)
            return Error{Status::ReadFailed, m_failure};
        return m_table;
    }

    // A table the program holds itself.
    void Take(const Table* table) { m_table = table; }
    // The table the export answers of the module fileName in beside's folder; a failure starts
    // with refusal.
    void LoadBeside(ModuleHandle beside, const std::filesystem::path& fileName,
                    std::string_view exportName, std::wstring_view refusal)
    {
        auto entry = LoadExportBeside(beside, fileName, exportName);
        if (!entry) {
            m_failure = std::wstring(refusal) + entry.error().message;
            return;
        }
        m_table = reinterpret_cast<const Table* (*)()>(*entry)();
        if (m_table == nullptr)
            m_failure = std::wstring(refusal) + L"its module gave no calls";
    }

private:
    std::once_flag m_once;
    const Table* m_table = nullptr;
    std::wstring m_failure;
};

}  // namespace host::solid_detail
