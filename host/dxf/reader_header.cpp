// Reading the HEADER section into header variables (and the code page it names), and the
// CLASSES section, kept for the records of types the host does not model.
#include "host/dxf/detail/reader_state.h"

#include "host/base/text.h"

namespace host::dxf::detail {

// ---- HEADER

bool Reader::ReadHeader()
{
    Group g;
    std::wstring name;
    while (m_groups.Next(g)) {
        m_lastLine = g.line;
        if (g.code == 0) {
            if (Trimmed(g.text) == "ENDSEC")
                return true;
            m_groups.Fail(g, "ENDSEC expected");
            return false;
        }
        if (g.code == 9) {
            name = m_input.Decode(Trimmed(g.text));
            if (!name.empty() && name.front() == L'$')
                name.erase(0, 1);
            continue;
        }
        CodedValue value;
        if (!m_input.ReadValue(g, value))
            return false;
        if (name.empty()) {
            Warn(g, L"a header value without a variable name: skipped");
            continue;
        }
        if (EqualCaseless(name, L"ACADVER")) {
            m_version = TextOf(value.value).value_or(L"");
            if (m_version >= L"AC1021")
                m_input.SetCodePage(CodePage::Utf8);
        } else if (EqualCaseless(name, L"DWGCODEPAGE")) {
            if (m_version < L"AC1021")
                m_input.SetCodePage(CodePageFromName(TextOf(value.value).value_or(L"")));
            continue;  // files we write are UTF-8; the writer names the code page itself
        } else if (EqualCaseless(name, L"HANDSEED")) {
            // Raised now, so that objects the reader adds itself stay clear of the file's.
            m_handSeed = ParseHandle(TextOf(value.value).value_or(L"")).value_or(0);
            if (m_handSeed != 0)
                (void)m_db.SetHeaderVar(L"HANDSEED", {5, Handle(m_handSeed).ToText()});
            // The file's handles lie below its seed. The bits must know every handle noted, so
            // they start only before the first; a seed far beyond the records is not believed.
            constexpr std::uint64_t kMostHandleBits = std::uint64_t{1} << 26;  // 8 MB of bits
            if (m_highestHandle == 0 && m_fileHandles.empty() && m_handSeed <= kMostHandleBits) {
                m_fileHandles.assign(static_cast<std::size_t>(m_handSeed), false);
                m_recordHandles.KeepDenseBelow(m_handSeed);
            }
            continue;
        }
        if (Status s = m_db.SetHeaderVar(name, value); s != Status::Ok)
            Warn(g, L"$" + PrintableExcerpt(name) + L": value not taken (" + StatusName(s) + L")");
        name.clear();  // a variable holds one value (points are merged)
    }
    return false;
}

// ---- CLASSES: kept for the records of types we do not model, which write them back.

bool Reader::ReadClasses()
{
    return ForEachRecord([&](std::string_view, RawRecord& record) {
        const CodedValue* name = FindCode(record.fields, 1);
        if (record.type == L"CLASS" && name != nullptr)
            m_classFields[TextOf(name->value).value_or(L"")] = record.fields;
        return true;
    });
}

CodedList Reader::ClassFieldsFor(const std::wstring& type) const
{
    auto it = m_classFields.find(type);
    return it != m_classFields.end() ? it->second : CodedList{};
}

}  // namespace host::dxf::detail
