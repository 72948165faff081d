// Gives the values of an enumeration their own names as texts.
#pragma once

#include <QString>

#include <array>
#include <optional>

namespace tessary::CStringUtils {

template <class Enum, std::size_t Count>
struct EnumConstants {
    std::array<const char*, Count> names;

    QString Text(Enum value) const { return names.at(static_cast<std::size_t>(value)); }

    std::optional<Enum> fromText(const QString& text) const {
        for (std::size_t i = 0; i < Count; ++i) {
            if (text == names[i])
                return static_cast<Enum>(i);
        }
        return std::nullopt;
    }
};

// Takes the names in the order of the values.
template <class Enum>
constexpr auto InitEnumConstants(auto... names) {
    return EnumConstants<Enum, sizeof...(names)>{{names...}};
}

} // namespace tessary::CStringUtils
