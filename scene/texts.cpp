#include "texts.h"

#include "englishtexts.h"
#include "germantexts.h"

std::string_view textFor(TextId id)
{
    return kGermanTexts[static_cast<std::size_t>(id)].text;
}
