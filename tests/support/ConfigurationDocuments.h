#pragma once

#include <QList>
#include <QPair>
#include <QString>

// Writes the two documents of a configuration the way a test needs them: only the elements and
// attributes given, in the order given, so a test can leave any of them out.
using NamedTexts = QList<QPair<QString, QString>>;

void writeParGenDocument(const QString &path, const NamedTexts &elements);
void writeSnmpManagerDocument(const QString &path, const QList<NamedTexts> &rows);

// The 18 elements as the parameters editor writes them, with `changes` replacing some texts.
NamedTexts editorParGen(const NamedTexts &changes = {});
// One row with all 15 attributes as the table editor writes them, with `changes` replacing some.
NamedTexts editorRow(const NamedTexts &changes = {});
