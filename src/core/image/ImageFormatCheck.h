#pragma once

#include <QByteArray>
#include <QStringList>

struct DecodedImage;

// What a complete image holds that no build writes: fixed fields or the gap changed, records in
// use with unknown flags, modes or conversions or a community without its terminating zero, and
// data in records past the record count. One line per fault, naming where it lies.
QStringList imageFormatProblems(const QByteArray &bytes, const DecodedImage &image);
