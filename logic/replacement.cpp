/*
 * Turns the two enums of the replacement phase into fixed text by position, so each table must
 * keep its enum's order; the static_asserts check only the count.
 */
#include "logic/replacement.h"

std::string_view replacementKindName(ReplacementKind kind)
{
    constexpr auto kNames
        = std::to_array<std::string_view>({ "correct", "empty", "opened", "shorted" });
    static_assert(kNames.size() == kReplacementKindCount);
    return kNames[static_cast<std::size_t>(kind)];
}

std::string_view replacementName(Replacement choice)
{
    constexpr auto kNames = std::to_array<std::string_view>({ "none", "short", "open" });
    static_assert(kNames.size() == kReplacementCount);
    return kNames[static_cast<std::size_t>(choice)];
}
