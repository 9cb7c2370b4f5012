/*
 * Each error builds its whole user-facing message once, in the constructor, and passes it to
 * std::runtime_error, so what() holds the full text. The subclasses also keep the parts of that
 * message in fields, where callers and tests can read them.
 */
#include "core/common/Errors.h"

#include <QDir>

TarsidoError::TarsidoError(const QString &filePath, const QString &message)
    : std::runtime_error(message.toStdString()), m_filePath(filePath)
{
}

XmlParseError::XmlParseError(const QString &filePath, int line, int column, const QString &parserText)
    : TarsidoError(filePath, QStringLiteral("%1 is not a valid XML document: %2 (line %3, column %4)")
                                 .arg(QDir::toNativeSeparators(filePath), parserText)
                                 .arg(line)
                                 .arg(column)),
      m_line(line), m_column(column), m_parserText(parserText)
{
}

FileError::FileError(const QString &filePath, const QString &action, const QString &reason)
    : TarsidoError(filePath,
                   QStringLiteral("Could not %1 %2: %3").arg(action, QDir::toNativeSeparators(filePath), reason)),
      m_reason(reason)
{
}
