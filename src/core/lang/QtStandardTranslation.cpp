/*
 * Keeps at most one Qt catalog installed in the application. use() removes and frees the current
 * translator before it tries the new locale, so a failed switch leaves no catalog installed and
 * localeInUse() empty. The translator is owned through a unique pointer, and both destruction and
 * move assignment remove it from the application first.
 */
#include "core/lang/QtStandardTranslation.h"

#include "core/lang/LanguageFile.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

QtStandardTranslation::QtStandardTranslation() = default;

QtStandardTranslation::~QtStandardTranslation()
{
    // removeTranslator is called only while an application object still exists.
    if (m_translator && QCoreApplication::instance())
        QCoreApplication::removeTranslator(m_translator.get());
}

QtStandardTranslation::QtStandardTranslation(QtStandardTranslation &&other) noexcept
    : m_translator(std::move(other.m_translator)), m_locale(std::move(other.m_locale))
{
    // Emptied so the moved-from object reports no locale, matching its now empty translator.
    other.m_locale.clear();
}

QtStandardTranslation &QtStandardTranslation::operator=(QtStandardTranslation &&other) noexcept
{
    if (this != &other) {
        // use() removes and frees this object's own translator before it looks at the name, so
        // only the incoming one stays installed.
        use(QString());
        m_translator = std::move(other.m_translator);
        m_locale = std::move(other.m_locale);
        other.m_locale.clear();
    }
    return *this;
}

QString QtStandardTranslation::systemFolder()
{
    return QLibraryInfo::path(QLibraryInfo::TranslationsPath);
}

bool QtStandardTranslation::use(const QString &localeName, const QString &folder)
{
    if (m_translator) {
        QCoreApplication::removeTranslator(m_translator.get());
        m_translator.reset();
    }
    m_locale.clear();
    if (!LanguageFile::isLocaleName(localeName))
        return false;
    auto translator = std::make_unique<QTranslator>();
    // Looks for, for example, qtbase_pt_BR in `folder`. The translator is installed only after a
    // successful load, and if either step fails the local pointer destroys it at return.
    if (!translator->load(QStringLiteral("qtbase_") + localeName, folder) ||
        !QCoreApplication::installTranslator(translator.get()))
        return false;
    m_translator = std::move(translator);
    m_locale = localeName;
    return true;
}
