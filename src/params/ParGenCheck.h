#pragma once

#include <QStringList>
#include <optional>

class ParGenDocument;

// The checks of the communication parameters editor (Controllo_Dati), over the 18 texts of
// ParGen.xml in ParGenDocument::elementNames() order. The gateway bytes are checked only while
// SNMP_Manager_EN_GAT is exactly "1". Returns the catalog entry of the first failing check.
std::optional<int> parGenFirstFailure(const QStringList &values);

// The 18 texts of a document as the editor shows them: the element's text, or its default.
QStringList parGenValues(const ParGenDocument &document);
