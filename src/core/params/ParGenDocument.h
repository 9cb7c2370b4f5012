#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <optional>

class QIODevice;

// ParGen.xml: the communication parameters of one configuration. The file holds texts only;
// every reader asks for the elements it needs and applies its own default to a missing one.
class ParGenDocument
{
public:
    // The 18 elements in the order the file holds them.
    static const QStringList &elementNames();
    // The editor's defaults, by element name.
    static QString defaultValue(const QString &elementName);
    static inline const QString RootName = QStringLiteral("Par_Gen");
    static inline const QString VersionComment = QStringLiteral("SW_VERSION = 1.000");

    // A missing file reads as a document without elements; one that is not well-formed throws
    // XmlParseError, one that cannot be opened FileError.
    static ParGenDocument read(const QString &filePath);
    static ParGenDocument parse(QIODevice &device, const QString &filePathForMessages);

    // The text of the first element of that exact name, or nothing when there is none.
    std::optional<QString> text(const QString &elementName) const;
    // The text, or the editor's default when the element is missing.
    QString textOrDefault(const QString &elementName) const;

    // `values` holds the 18 texts in elementNames() order; characters XML 1.0 cannot hold are left
    // out. write() returns false when the device failed; save() replaces the file only when
    // everything was written and throws FileError.
    static bool write(const QStringList &values, QIODevice &device);
    static void save(const QStringList &values, const QString &filePath);

private:
    QHash<QString, QString> m_texts;
};
