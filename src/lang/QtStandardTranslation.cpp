/*
 * Installs Qt's own translation of its standard texts, the file qtbase_<locale> from a given
 * folder, into the application. It holds at most one such translator at a time, and removes it
 * when it is replaced or when this object is destroyed.
 */
#include "lang/QtStandardTranslation.h"

#include "lang/LanguageFile.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

QtStandardTranslation::QtStandardTranslation() = default;

QtStandardTranslation::~QtStandardTranslation()
{
    if (m_translator && QCoreApplication::instance())
        QCoreApplication::removeTranslator(m_translator.get());
}

QString QtStandardTranslation::systemFolder()
{
    return QLibraryInfo::path(QLibraryInfo::TranslationsPath);
}

bool QtStandardTranslation::use(const QString &localeName, const QString &folder)
{
    // The old translator is removed and the locale cleared before the name is checked, so a failed
    // call leaves no Qt translation installed and an empty locale.
    if (m_translator) {
        QCoreApplication::removeTranslator(m_translator.get());
        m_translator.reset();
    }
    m_locale.clear();
    if (!LanguageFile::isLocaleName(localeName))
        return false;
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(QStringLiteral("qtbase_") + localeName, folder) ||
        !QCoreApplication::installTranslator(translator.get()))
        return false;
    m_translator = std::move(translator);
    m_locale = localeName;
    return true;
}
