#pragma once

#include "core/program/Product.h"

#include <QString>

class HttpGet;

// Asking the maker's web server whether a newer version of the program exists.
namespace VersionCheck {

// The version service and the download page on `host`.
QString serviceUrl(const QString &host = Product::MakerHost);
QString downloadPageUrl(const QString &host = Product::MakerHost);

// The caption of a link label: one anchor to the download page around `text`.
QString downloadLinkCaption(const QString &text, const QString &host = Product::MakerHost);

// The value of a version text such as "VER. 1.002" (1002): the digit before the point and the
// three after it, read from the text after the first blank; -1 when that is not a number.
int versionNumber(const QString &versionText);

// Whether a reply of the version service names a version newer than `runningVersion`.
bool isNewerVersion(const QString &reply, const QString &runningVersion = Product::Version);

// One request to the version service; any failure counts as no newer version and shows nothing.
bool checkVersion(HttpGet &httpGet, const QString &host = Product::MakerHost);

} // namespace VersionCheck
