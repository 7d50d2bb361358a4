/*
 * Removes the previous translator before anything else, so switching to English, or a failed load,
 * leaves Qt's built-in texts.
 */
#include "ui/qttranslation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QTranslator>

bool installQtTranslation(Language language)
{
    // The application object owns the translator and may delete it; the QPointer then turns null,
    // so a later call skips the removal.
    static QPointer<QTranslator> installed;
    if (installed) {
        QCoreApplication::removeTranslator(installed);
        delete installed;
    }
    // Qt's own texts are English.
    if (language == Language::English)
        return true;
    auto* translator = new QTranslator(QCoreApplication::instance());
    const QString code = QString::fromUtf8(languageName(language).code.data(),
        static_cast<qsizetype>(languageName(language).code.size()));
    if (!translator->load(QLocale(code), QStringLiteral("qtbase"), QStringLiteral("_"),
            QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    // Remembered only once loaded, as the failure path has already deleted its translator.
    installed = translator;
    return QCoreApplication::installTranslator(translator);
}
