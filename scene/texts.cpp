#include "scene/texts.h"

#include "scene/englishtexts.h"
#include "scene/germantexts.h"

namespace {

const TextTable& tableOf(Language language)
{
    switch (language) {
    case Language::German:
        return kGermanTexts;
    case Language::English:
        return kEnglishTexts;
    }
    return kGermanTexts;
}

} // namespace

std::string_view textFor(TextId id, Language language)
{
    return tableOf(language)[static_cast<std::size_t>(id)].text;
}
