/*
 * File helpers for tests that report problems as gtest failures instead of throwing.
 */
#include "TestFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

QByteArray readFileBytes(const QString &path)
{
    QFile file(path);
    // A non-fatal failure: the test goes on with what readAll gives.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << "cannot read " << path.toStdString();
    return file.readAll();
}

void writeFileBytes(const QString &path, const QByteArray &bytes)
{
    // Parent folders are created first, so a test may write into a folder that does not exist yet.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << "cannot write " << path.toStdString();
    ASSERT_EQ(file.write(bytes), bytes.size());
}

QString fixturePath(const QString &name)
{
    // TARSIDO_FIXTURES must be a string literal, because it is joined to "/" at compile time.
    return QStringLiteral(TARSIDO_FIXTURES "/") + name;
}
