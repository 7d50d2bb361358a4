/*
 * Finds a text's wording by using the language and the TextId as plain array indices, with no
 * search at run time.
 */
#include "scene/texts.h"

#include "scene/englishtexts.h"
#include "scene/germantexts.h"

#include <algorithm>
#include <array>

namespace {

// Every language's table, in the order of Language.
constexpr std::array<const TextTable*, kLanguages.size()> kTables {
#define UEBERLAGERUNG_LANGUAGE_TABLE(name, code, separator, ownName) &k##name##Texts,
    UEBERLAGERUNG_LANGUAGES(UEBERLAGERUNG_LANGUAGE_TABLE)
#undef UEBERLAGERUNG_LANGUAGE_TABLE
};

constexpr bool everyTableHasEveryTextInOrder()
{
    return std::all_of(kTables.begin(), kTables.end(),
        [](const TextTable* table) { return hasEveryTextInOrder(*table); });
}
// A row missing or out of place in any language's table stops the build here, since textFor would
// otherwise return another text's wording.
static_assert(everyTableHasEveryTextInOrder());

} // namespace

std::string_view textFor(TextId id, Language language)
{
    return (*kTables[static_cast<std::size_t>(language)])[static_cast<std::size_t>(id)].text;
}
