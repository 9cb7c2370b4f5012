#pragma once

#include <QString>

#include <memory>

class QTranslator;

// Qt's own texts (the standard buttons of message boxes, the file dialog) in the language of the
// loaded language file, from Qt's translation catalogs (qtbase_<locale>.qm). Switching swaps the
// installed translator; a locale without a catalog leaves Qt's English texts.
class QtStandardTranslation
{
public:
    QtStandardTranslation();
    ~QtStandardTranslation();
    QtStandardTranslation(const QtStandardTranslation &) = delete;
    QtStandardTranslation &operator=(const QtStandardTranslation &) = delete;
    // The installed translator goes with the object, so only one of them ever removes it.
    QtStandardTranslation(QtStandardTranslation &&other) noexcept;
    QtStandardTranslation &operator=(QtStandardTranslation &&other) noexcept;

    // Qt's translations folder, where Debian's qt6-translations-l10n puts the catalogs.
    static QString systemFolder();

    // Installs the catalog of `localeName` ("it", "pt_BR") from `folder` in place of the one in use,
    // or none for an empty name or a locale without a catalog. Returns whether one is installed.
    bool use(const QString &localeName, const QString &folder = systemFolder());

    QString localeInUse() const { return m_locale; }

private:
    std::unique_ptr<QTranslator> m_translator;
    QString m_locale;
};
