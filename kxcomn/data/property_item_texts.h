// The fixed choices the property list offers (a value type, an input style, yes or no), shown as
// texts from three small tables by index, and the text holder their entries are made of.
#pragma once

#include "kxcomn/export.h"

#include <memory>
#include <string>

namespace kxcomn {

// A text that is either borrowed (a constant the holder never frees) or owned (a copy, or a
// text loaded from the library's string table, freed with the holder).
class KXCOMN_API ItemText {
public:
    // No text: Text() is null.
    constexpr ItemText() noexcept = default;
    // Borrows text, which must outlive the holder (a string literal, a table entry).
    constexpr explicit ItemText(const wchar_t* borrowed) noexcept : m_borrowed(borrowed) {}
    // Owns a copy of text.
    explicit ItemText(const std::wstring& text);
    // Owns the library's text with this id (empty when the table has none).
    static ItemText FromResource(unsigned id);

    // A copy owns a copy of an owned text and borrows a borrowed one again.
    ItemText(const ItemText& other);
    ItemText& operator=(const ItemText& other);
    ItemText(ItemText&& other) noexcept = default;
    ItemText& operator=(ItemText&& other) noexcept = default;
    // Releases the held text, then borrows text. Assigning a holder its own text keeps it.
    ItemText& operator=(const wchar_t* borrowed);
    ~ItemText();

    // The characters; null when the holder has no text.
    const wchar_t* Text() const noexcept;
    bool IsOwned() const noexcept { return m_owned != nullptr; }
    // Frees an owned text; the holder has no text afterwards.
    void Release() noexcept;

private:
    const wchar_t* m_borrowed = nullptr;
    std::unique_ptr<std::wstring> m_owned;  // set only when owned
};

// The entries of the three tables by index: value types "Number", "Currency", "Time", "Date",
// "Other type" (0-4); input styles "Only data", "Input line", "Data item", "List", "Form",
// "Macro" (0-5); "No", "Yes" (0-1). Null for an index outside the table. The texts are constant.
KXCOMN_API const wchar_t* ValueTypeText(int index) noexcept;
KXCOMN_API const wchar_t* InputStyleText(int index) noexcept;
KXCOMN_API const wchar_t* YesNoText(int index) noexcept;

}  // namespace kxcomn
