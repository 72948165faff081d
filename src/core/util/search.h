// Looking an entry up in a list by one of its fields.
#pragma once

#include <algorithm>
#include <optional>

namespace tessary {

// The first entry whose field has that value, or null.
template <class List, class Value, class Field = std::identity>
const typename List::value_type* findBy(const List& list, const Value& value, Field field = {}) {
    const auto found = std::ranges::find(list, value, field);
    return found == list.end() ? nullptr : &*found;
}

template <class List, class Value, class Field = std::identity>
std::optional<int> positionOf(const List& list, const Value& value, Field field = {}) {
    const auto found = std::ranges::find(list, value, field);
    if (found == list.end())
        return std::nullopt;
    return static_cast<int>(found - list.begin());
}

} // namespace tessary
