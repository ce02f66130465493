// The value of one attribute in a raw KX_ATTR list, read and set.
#include "tarvo/common/records/attribute_values.h"

#include "host/base/format.h"

namespace tarvo {
namespace {

// "<ID>|": the element prefix, so that "S39" never finds S390.
std::wstring ElementPrefix(const std::wstring& id)
{
    return id + L"|";
}

int ElementIndex(const host::StringList& record, const std::wstring& id)
{
    const std::wstring prefix = ElementPrefix(id);
    // Starts at 1 because element 0 is the header, not an attribute. When an ID occurs twice, the
    // first one counts for reading and setting alike.
    for (std::size_t i = 1; i < record.size(); ++i)
        if (record[i].starts_with(prefix))
            return static_cast<int>(i);
    return -1;
}

}  // namespace

std::wstring DerivedText(double value)
{
    // Fifteen digits hide binary rounding: 0.1 + 0.2 is written as 0.3.
    return host::Format(L"%.*g", 15, value);
}

std::optional<std::wstring> AttributeValue(const host::StringList& record, const std::wstring& id)
{
    const int index = ElementIndex(record, id);
    if (index < 0)
        return std::nullopt;
    const std::wstring& element = record[static_cast<std::size_t>(index)];
    // Skips the ID and its bar: in "S39|250|x" the value starts at 4 and ends before the bar at 7,
    // giving "250". Without a second bar the rest of the element is the value.
    const std::size_t start = id.size() + 1;
    const std::size_t end = element.find(L'|', start);
    return element.substr(start, end == std::wstring::npos ? std::wstring::npos : end - start);
}

bool SetAttributeValue(host::StringList& record, const std::wstring& id, const std::wstring& value)
{
    const int index = ElementIndex(record, id);
    if (index < 0)
        return false;
    std::wstring& element = record[static_cast<std::size_t>(index)];
    const std::size_t start = id.size() + 1;
    const std::size_t end = element.find(L'|', start);
    // Fields after the value are kept, and a missing closing bar is added: "S39|250" set to 300
    // becomes "S39|300|". The value must not contain a bar itself, as that would begin another
    // field.
    element = element.substr(0, start) + value +
              (end == std::wstring::npos ? std::wstring(L"|") : element.substr(end));
    return true;
}

}  // namespace tarvo
