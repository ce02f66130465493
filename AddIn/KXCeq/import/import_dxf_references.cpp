// The block references of the import's elements in the ENTITIES section: the CEQ's layer,
// colour, position and rotation with the piece's records, or, for a reference that carries
// records already, those records brought up to the CEQ's values.
#include "AddIn/KXCeq/import/import_dxf_steps.h"

#include "AddIn/KXCeq/exchange_state.h"
#include "AddIn/KXCeq/export/export_tables.h"
#include "AddIn/KXCeq/import/reference_records.h"
#include "AddIn/KXCeq/import/size_texts.h"
#include "AddIn/KXCeq/records/duct_size_keys.h"

#include "host/base/format.h"
#include "host/base/text.h"

#include <algorithm>
#include <cwchar>
#include <optional>
#include <vector>

namespace kxceq::import_dxf {
namespace {

class ReferenceWriter {
public:
    ReferenceWriter(Rewrite& rewrite, DxfPairWriter& out) : m_rw(rewrite), m_out(out) {}

    void ElementReference(Element& element, const std::vector<DxfPair>& reference)
    {
        ImportElementRecord& e = *element.record;
        m_rw.state.importList.cursor = &e;
        const bool records = e.hasRecords != 0;
        const bool alternate = e.alternateOrigin != 0 && e.straightPiece == 0;
        bool named = false;
        element.hadRotation = false;
        m_partName.clear();
        m_recordsCopied = false;
        std::size_t i = 0;
        auto write = [&](const std::string& code, const std::string& value) {
            m_out.Write(code, value);
        };
        for (; i < reference.size(); ++i) {
            const DxfPair& p = reference[i];
            if (!named && p.code == "  8" && i > 0 && reference[i - 1].Is("100", "AcDbEntity")) {
                write(p.code, records ? p.value : LayerOr(e, p.value));
                const bool linetype = i + 1 < reference.size() && reference[i + 1].code == "  6";
                if (linetype) {
                    const DxfPair& lt = reference[++i];
                    if (IsContinuous(lt.value)) {
                        write(lt.code, "Continuous");
                        const bool colour = i + 1 < reference.size() && reference[i + 1].code == " 62";
                        if (colour) {
                            ++i;
                            write(" 62", records || !HasColour(e) ? reference[i].value : Colour6(e));
                        } else if (!records && HasColour(e)) {
                            write(" 62", Colour6(e));
                        }
                    } else {
                        write(lt.code, Lower(lt.value));
                    }
                } else if (!records) {
                    write("  6", "Continuous");
                    if (HasColour(e))
                        write(" 62", Colour6(e));
                }
                continue;
            }
            if (!named) {
                if (p.code == "  2") {
                    write(p.code, element.blockName);
                    named = true;
                } else {
                    write(p.code, p.value);
                }
                continue;
            }
            if (p.code == " 10") {
                write(p.code, Cp932(alternate ? e.placementX : e.workX));
            } else if (p.code == " 20") {
                if (alternate && element.keptPosition)
                    write(p.code, p.value);
                else
                    write(p.code, Cp932(alternate ? e.placementY : e.workY));
            } else if (p.code == " 30") {
                write(p.code, "0.0");
            } else if (p.code == " 41" || p.code == " 42" || p.code == " 43") {
                write(p.code, p.value);
            } else if (p.code == " 50") {
                element.hadRotation = true;
                element.rotationText = p.value;
                if (records)
                    write(p.code, p.value);
            } else if (records) {
                write(p.code, RecordLine(e, p));
            } else if (p.code == " 66") {
                write(p.code, p.value);  // attributes follow: their SEQEND must stay owned
            }
            // Without records the reference's other groups are dropped: its records follow.
        }
        if (!records)
            NewRecords(element);
    }

    void NewRecords(Element& element)
    {
        ImportElementRecord& e = *element.record;
        if (!(element.keptPosition && !element.hadRotation) && e.insertRotation != 0.0) {
            double degrees = e.insertRotation * kDegreesPerRadian;
            if (degrees >= 360.0)
                degrees -= 360.0;
            m_out.Write(" 50", CleanDecimal(degrees));
        }
        m_rw.state.importDxfText.clear();
        WriteReferenceRecords(m_rw.state);
        m_out.WriteRaw(Cp932(m_rw.state.importDxfText));
        m_rw.state.importDxfText.clear();
    }

    // A line of the records a reference already carries, brought up to the CEQ's values.
    std::string RecordLine(const ImportElementRecord& e, const DxfPair& pair)
    {
        if (pair.code != "1000" || m_recordsCopied)
            return pair.value;
        const std::wstring line = FromCp932(pair.value);
        if (e.kind == kDuctElement) {
            if (line.starts_with(L"SNAM|")) {
                m_partName = host::Split(line, L"|").size() > 1 ? host::Split(line, L"|")[1] : L"";
                return pair.value;
            }
            if (line.starts_with(L"S503|") && !e.codeText.empty())
                return Cp932(WithSecondField(line, e.codeText));
            if (auto size = DuctSizeItem(line, e.parameterList))
                return Cp932(WithSecondField(line, *size));
            const std::size_t colon = line.find(L':');
            if (colon != std::wstring::npos && line.find(L'|') == std::wstring::npos &&
                !e.parameterList.empty()) {
                std::wstring pairs;
                if (DuctShapeRow(m_partName, pairs) != 0)
                    pairs.clear();
                if (auto value = SizeParameterValue(pairs, line.substr(0, colon), e.parameterList))
                    return Cp932(line.substr(0, colon + 1) + host::Format(L"%lf", *value));
            }
            return pair.value;
        }
        if (e.kind == kPipeElement && !e.parameterList.empty()) {
            if (line.starts_with(L"S120|"))
                return Cp932(L"S120|" + PipeSizes(line, e.parameterList) + L"|1|1|7|1|");
            if (line.starts_with(L"S401|"))
                return Cp932(WithSecondField(line, e.elevationText));
            if (line.starts_with(L"$P01"))
                m_recordsCopied = true;
        }
        return pair.value;
    }

    static std::wstring WithSecondField(const std::wstring& line, const std::wstring& value)
    {
        const std::size_t first = line.find(L'|');
        const std::size_t second = line.find(L'|', first + 1);
        return line.substr(0, first + 1) + value +
               (second == std::wstring::npos ? std::wstring() : line.substr(second));
    }

    // A duct's size item (S121 width, S122 height, S120 diameter) from the CEQ's WA, HA or DA.
    static std::optional<std::wstring> DuctSizeItem(const std::wstring& line,
                                                    const std::wstring& parameters)
    {
        static const wchar_t* const kItems[][2] = {
            {L"S121|", L"WA"}, {L"S122|", L"HA"}, {L"S120|", L"DA"}};
        for (const auto& item : kItems) {
            if (line.starts_with(item[0]))
                return EntryValue(parameters, item[1]);
        }
        return std::nullopt;
    }

    // A pipe's S120 from the CEQ's end sizes, as many as the item named: a fitting's "50x40"
    // names both its ends, a straight piece's or a valve's "50" one size. The first end's size
    // (empty without one) when the item named none.
    static std::wstring PipeSizes(const std::wstring& line, const std::wstring& parameters)
    {
        const host::StringList fields = host::Split(line, L"|");
        const std::wstring own = fields.size() > 1 ? fields[1] : std::wstring();
        const std::vector<std::wstring> ends = EntryEndSizes(parameters);
        const std::size_t named =
            std::min<std::size_t>(std::count(own.begin(), own.end(), L'x') + 1, ends.size());
        std::wstring sizes;
        for (std::size_t i = 0; i < named; ++i)
            sizes += (i == 0 ? L"" : L"x") + ends[i];
        return sizes;
    }

    // The CEQ value of a duct parameter: through the shape row's pairs ("W1/WA|H1/HA") when the
    // row pairs the parameter, else under its standard key unless the row pairs another one to
    // that key. The export writes a part's sizes the same way.
    static std::optional<double> SizeParameterValue(const std::wstring& pairs,
                                                    const std::wstring& key,
                                                    const std::wstring& parameters)
    {
        bool paired = false, keyTaken = false;
        const wchar_t* standard = StandardDuctSizeKey(key);
        for (const std::wstring& entry : host::Split(pairs, L"|")) {
            const std::size_t slash = entry.find(L'/');
            if (slash == std::wstring::npos)
                continue;
            paired = paired || entry.substr(0, slash) == key;
            keyTaken = keyTaken || (standard != nullptr && entry.substr(slash + 1) == standard);
        }
        if (paired)
            return ShapeValue(pairs, key, parameters);
        if (standard == nullptr || keyTaken)
            return std::nullopt;
        const auto value = EntryValue(parameters, standard);
        return value ? std::optional<double>(std::wcstod(value->c_str(), nullptr)) : std::nullopt;
    }

    // The CEQ value of a parameter line's key through the shape row's pairs ("W1/WA|H1/HA").
    static std::optional<double> ShapeValue(const std::wstring& pairs, const std::wstring& key,
                                            const std::wstring& parameters)
    {
        for (const std::wstring& entry : host::Split(pairs, L"|")) {
            const std::size_t slash = entry.find(L'/');
            if (slash == std::wstring::npos || entry.substr(0, slash) != key)
                continue;
            const std::wstring ceqKey = entry.substr(slash + 1);
            const std::size_t at = parameters.find(ceqKey);
            if (at == std::wstring::npos)
                return std::nullopt;
            const std::size_t equals = parameters.find(L'=', at + ceqKey.size());
            if (equals == std::wstring::npos)
                return std::nullopt;
            const std::size_t end = parameters.find(L';', equals);
            return std::wcstod(parameters.substr(equals + 1, end - equals - 1).c_str(), nullptr);
        }
        return std::nullopt;
    }

private:
    Rewrite& m_rw;
    DxfPairWriter& m_out;
    std::wstring m_partName;     // SNAM of the reference's own records
    bool m_recordsCopied = false;  // a pipe's "$P01" ends the changes
};

}  // namespace

void WriteElementReference(Rewrite& rewrite, DxfPairWriter& out, Element& element,
                           const std::vector<DxfPair>& reference)
{
    ReferenceWriter(rewrite, out).ElementReference(element, reference);
}

}  // namespace kxceq::import_dxf
