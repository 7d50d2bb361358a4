#include "logic/replacement.h"

std::string_view replacementKindName(ReplacementKind kind)
{
    constexpr std::array<std::string_view, 4> kNames { "correct", "empty", "opened", "shorted" };
    static_assert(kNames.size() == static_cast<std::size_t>(ReplacementKind::Shorted) + 1);
    return kNames[static_cast<std::size_t>(kind)];
}

std::string_view replacementName(Replacement choice)
{
    constexpr std::array<std::string_view, 3> kNames { "none", "short", "open" };
    static_assert(kNames.size() == static_cast<std::size_t>(Replacement::Open) + 1);
    return kNames[static_cast<std::size_t>(choice)];
}
