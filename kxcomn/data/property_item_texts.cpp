// The text holder and the property list's three tables of choice texts.
#include "kxcomn/data/property_item_texts.h"

#include "kxcomn/data/resources.h"

#include <span>

namespace kxcomn {
namespace {

// Constant-initialised, so the tables exist before any code of the library runs and need no work
// at load or unload.
constinit const ItemText kValueTypes[] = {ItemText(L"Number"), ItemText(L"Currency"),
                                          ItemText(L"Time"), ItemText(L"Date"),
                                          ItemText(L"Other type")};
constinit const ItemText kInputStyles[] = {ItemText(L"Only data"), ItemText(L"Input line"),
                                           ItemText(L"Data item"), ItemText(L"List"),
                                           ItemText(L"Form"),      ItemText(L"Macro")};
constinit const ItemText kYesNo[] = {ItemText(L"No"), ItemText(L"Yes")};

const wchar_t* EntryText(std::span<const ItemText> table, int index) noexcept
{
    if (index < 0 || static_cast<std::size_t>(index) >= table.size())
        return nullptr;
    return table[static_cast<std::size_t>(index)].Text();
}

}  // namespace

ItemText::ItemText(const std::wstring& text) : m_owned(std::make_unique<std::wstring>(text)) {}

ItemText ItemText::FromResource(unsigned id)
{
    return ItemText(LoadText(id));
}

ItemText::ItemText(const ItemText& other)
    : m_borrowed(other.m_borrowed),
      m_owned(other.m_owned ? std::make_unique<std::wstring>(*other.m_owned) : nullptr)
{
}

ItemText& ItemText::operator=(const ItemText& other)
{
    if (this != &other)
        *this = ItemText(other);  // copy first, so a failed copy leaves this holder as it was
    return *this;
}

ItemText& ItemText::operator=(const wchar_t* borrowed)
{
    // Borrowing its own owned characters would leave a dangling pointer once they are freed.
    if (borrowed != nullptr && borrowed == Text())
        return *this;
    Release();
    m_borrowed = borrowed;
    return *this;
}

ItemText::~ItemText() = default;

const wchar_t* ItemText::Text() const noexcept
{
    return m_owned ? m_owned->c_str() : m_borrowed;
}

void ItemText::Release() noexcept
{
    m_owned.reset();
    m_borrowed = nullptr;
}

const wchar_t* ValueTypeText(int index) noexcept
{
    return EntryText(kValueTypes, index);
}

const wchar_t* InputStyleText(int index) noexcept
{
    return EntryText(kInputStyles, index);
}

const wchar_t* YesNoText(int index) noexcept
{
    return EntryText(kYesNo, index);
}

}  // namespace kxcomn
