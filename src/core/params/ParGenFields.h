#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <optional>

class ParGenDocument;

// What the communication parameters editor shows: the texts as the user typed them, the gateway
// switch and the chosen baud-rate entry. Loading, checking and the texts written back live here
// so they hold without any window.
struct ParGenFields
{
    std::array<QString, 4> ip;
    std::array<QString, 4> mask;
    std::array<QString, 4> gateway;
    bool gatewayEnabled = false;
    QString stationName;
    QString stationAddress;
    int baudrateIndex = 0;
    QString bytesIn;
    QString bytesOut;

    // The entries of the baud-rate list; the device negotiates the rate itself.
    static const QStringList &baudrateEntries();

    // Missing elements take the editor's defaults; the gateway is in use only for the text "1".
    static ParGenFields fromDocument(const ParGenDocument &document);

    // The catalog entry of the first check that fails, in the editor's order, or nothing.
    std::optional<int> firstFault() const;

    // The 18 texts in ParGenDocument::elementNames() order.
    QStringList documentValues() const;
};
