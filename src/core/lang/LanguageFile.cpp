#include "core/lang/LanguageFile.h"

#include "core/common/DecimalText.h"
#include "core/common/TrimControl.h"

#include <QStringDecoder>

namespace LanguageFile {

namespace {

const QChar Pilcrow(0x00B6);

} // namespace

QStringList decodeLines(const QByteArray &bytes)
{
    QString text;
    // Only the first byte-order mark says the encoding; a second one is a character of the first
    // line, which the decoders would otherwise swallow as a mark of their own.
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        QStringDecoder decoder(QStringDecoder::Utf8, QStringConverter::Flag::ConvertInitialBom);
        text = decoder(QByteArrayView(bytes.constData() + 3, bytes.size() - 3));
    } else if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF")) {
        const bool littleEndian = bytes.startsWith("\xFF\xFE");
        QStringDecoder decoder(littleEndian ? QStringDecoder::Utf16LE : QStringDecoder::Utf16BE,
                               QStringConverter::Flag::ConvertInitialBom);
        text = decoder(QByteArrayView(bytes.constData() + 2, bytes.size() - 2));
    } else {
        QStringDecoder decoder("windows-1252");
        text = decoder.isValid() ? decoder(bytes) : QString::fromLatin1(bytes);
    }

    QStringList lines;
    qsizetype start = 0;
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size; ++i) {
        const QChar c = text[i];
        if (c != QLatin1Char('\r') && c != QLatin1Char('\n'))
            continue;
        lines.append(text.mid(start, i - start));
        if (c == QLatin1Char('\r') && i + 1 < size && text[i + 1] == QLatin1Char('\n'))
            ++i;
        start = i + 1;
    }
    if (start < size)
        lines.append(text.mid(start));
    return lines;
}

Line parseLine(const QString &rawLine, int entryCount)
{
    // Views all the way down: a whole file is parsed at start-up and on every language switch,
    // and only the text that ends up in the catalog needs a copy.
    const QStringView line = trimControl(QStringView(rawLine));
    Line result;

    if (line.startsWith(QLatin1String("STR"))) {
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (equals < 0) {
            result.kind = LineKind::NoEquals;
            return result;
        }
        // The index field ends two characters before the "=": the character just before it is the
        // blank of "STR 5 = text" and never belongs to the index, so "STR 5=text" has no index.
        const qsizetype fieldLength = equals - 4;
        const QStringView field = fieldLength > 0 ? trimControl(line.mid(3, fieldLength)) : QStringView();
        result.index = decimalValueOr(field, -1);
        if (result.index == -1 && field != QLatin1String("-1")) {
            result.kind = LineKind::BadIndex;
            return result;
        }
        if (result.index < 0 || result.index >= entryCount) {
            result.kind = LineKind::IndexOutOfRange;
            return result;
        }
        QStringView text = trimControl(line.mid(equals + 1));
        const qsizetype comment = text.indexOf(QLatin1String("/#/"));
        if (comment >= 0)
            text = trimControl(text.left(comment));
        if (text.isEmpty()) {
            result.kind = LineKind::EmptyText;
            return result;
        }
        // A pilcrow opens a text whose outer blanks count; the next one, or any in an unquoted
        // text, ends it.
        if (text.startsWith(Pilcrow))
            text = text.mid(1);
        const qsizetype closing = text.indexOf(Pilcrow);
        if (closing >= 0)
            text = text.left(closing);
        result.kind = LineKind::Entry;
        result.text = text.toString();
        return result;
    }

    if (line.startsWith(QLatin1String("//VERSION"), Qt::CaseInsensitive)) {
        result.kind = LineKind::Version;
        result.text = trimControl(line.mid(9)).toString();
    } else if (line.startsWith(QLatin1String("//LOCALE"), Qt::CaseInsensitive)) {
        // A comment to every other reader of the files, so older programs pass over it.
        const QStringView name = trimControl(line.mid(8));
        if (isLocaleName(name)) {
            result.kind = LineKind::Locale;
            result.text = name.toString();
        }
    }
    return result;
}

bool isLocaleName(QStringView name)
{
    // Two or three letters of language, then optionally "_" and a region or script.
    if (name.size() < 2 || name.size() > 10)
        return false;
    qsizetype underscore = -1;
    for (qsizetype i = 0; i < name.size(); ++i) {
        const char16_t c = name[i].unicode();
        const bool letter = (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
        if (c == u'_' && underscore < 0 && i > 0 && i + 1 < name.size())
            underscore = i;
        else if (!letter)
            return false;
    }
    return (underscore < 0 ? name.size() : underscore) <= 3;
}

} // namespace LanguageFile
