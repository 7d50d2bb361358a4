/*
 * Runs the language rule over a table of cases from the JSON file named by the macro
 * LANGUAGE_CASES, and compares the code of the language chosen for each list of tags with the one
 * the case expects.
 */
#include "scene/language.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// The cases the web page's test checks its own rule against, from the one file both read.
QJsonArray languageCases()
{
    QFile file(QStringLiteral(LANGUAGE_CASES));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).object().value("cases").toArray();
}

TEST(LanguageCases, EveryListOfPreferencesChoosesAsTheSharedTableSays)
{
    const QJsonArray cases = languageCases();
    // An unreadable file or broken JSON gives an empty array, and the loop below would then pass
    // without checking anything.
    ASSERT_FALSE(cases.isEmpty()) << "no cases in " << LANGUAGE_CASES;
    for (const QJsonValue& value : cases) {
        const QJsonObject c = value.toObject();
        std::vector<std::string> tags;
        for (const QJsonValue& tag : c.value("tags").toArray())
            tags.push_back(tag.toString().toStdString());
        EXPECT_EQ(languageName(preferredLanguage(tags)).code,
            c.value("language").toString().toStdString())
            << c.value("name").toString().toStdString();
    }
}

} // namespace
