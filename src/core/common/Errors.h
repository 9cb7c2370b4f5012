#pragma once

#include <QString>
#include <stdexcept>

// The error an action ends with when a document cannot be read or a file cannot be written.
// what() is the whole text shown to the user; the fields let callers and tests look closer.
class TarsidoError : public std::runtime_error
{
public:
    TarsidoError(const QString &filePath, const QString &message);
    QString filePath() const { return m_filePath; }
    QString text() const { return QString::fromUtf8(what()); }

private:
    QString m_filePath;
};

// A document that is not well-formed XML.
class XmlParseError : public TarsidoError
{
public:
    XmlParseError(const QString &filePath, int line, int column, const QString &parserText);
    int line() const { return m_line; }
    int column() const { return m_column; }
    QString parserText() const { return m_parserText; }

private:
    int m_line;
    int m_column;
    QString m_parserText;
};

// A file that could not be opened, read or written.
class FileError : public TarsidoError
{
public:
    FileError(const QString &filePath, const QString &action, const QString &reason);
    QString reason() const { return m_reason; }

private:
    QString m_reason;
};
