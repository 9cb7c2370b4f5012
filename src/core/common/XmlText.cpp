/*
 * Decides which characters XML 1.0 allows. Writes element text so that a parser returns it
 * unchanged, by sending carriage returns as references and dropping characters XML cannot hold.
 */
#include "core/common/XmlText.h"

#include <QXmlStreamWriter>

bool isXmlCharacter(char32_t c)
{
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD) ||
           (c >= 0x10000 && c <= 0x10FFFF);
}

bool isXmlText(const QString &text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        // A high surrogate is accepted only when a low one follows; any other surrogate fails the
        // check below.
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            ++i; // a pair stands for a character beyond the first plane, which XML allows
            continue;
        }
        if (c.isSurrogate() || !isXmlCharacter(c.unicode()))
            return false;
    }
    return true;
}

void writeXmlText(QXmlStreamWriter &xml, const QString &text)
{
    QString run;
    for (const char32_t c : text.toUcs4()) {
        // The pending run is written first so the reference lands in order: "a\rb" goes out as a,
        // &#13;, b.
        if (c == 0xD) {
            xml.writeCharacters(run);
            run.clear();
            xml.writeEntityReference(QStringLiteral("#13"));
        } else if (isXmlCharacter(c)) {
            run.append(QString::fromUcs4(&c, 1));
        }
    }
    xml.writeCharacters(run);
}
