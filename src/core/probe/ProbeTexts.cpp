/*
 * Maps a probe result's status and its findings to catalog texts. Only WrongValue, AgentError and
 * BadRequest add the result's detail.
 */
#include "core/probe/ProbeTexts.h"

#include "core/lang/MessageCatalog.h"
#include "core/lang/Msg.h"

namespace ProbeTexts {

QString statusText(const ProbeResult &result, const MessageCatalog &catalog)
{
    switch (result.status) {
    case ProbeStatus::Answered:
        return catalog.text(Msg::ProbeAnswered);
    case ProbeStatus::NoAnswer:
        return catalog.text(Msg::ProbeNoAnswer);
    case ProbeStatus::NoSuchObject:
        return catalog.text(Msg::ProbeNoSuchObject);
    case ProbeStatus::NoSuchInstance:
        return catalog.text(Msg::ProbeNoSuchInstance);
    case ProbeStatus::AuthorizationError:
        return catalog.text(Msg::ProbeAuthorizationError);
    case ProbeStatus::NotWritable:
        return catalog.text(Msg::ProbeNotWritable);
    case ProbeStatus::WrongValue:
        // For WrongValue, a detail is shown in parentheses after the catalog text; an empty detail
        // adds nothing.
        return result.detail.isEmpty()
                   ? catalog.text(Msg::ProbeWrongValue)
                   : catalog.text(Msg::ProbeWrongValue) + QStringLiteral(" (") + result.detail + QLatin1Char(')');
    case ProbeStatus::AgentError:
        // The detail is appended directly, with no separator added here.
        return catalog.text(Msg::ProbeAgentError) + result.detail;
    case ProbeStatus::BadRequest:
        return catalog.text(Msg::ProbeBadRequest) + result.detail;
    case ProbeStatus::NotTestable:
        return catalog.text(Msg::ProbeNotTestable);
    case ProbeStatus::Cancelled:
        return catalog.text(Msg::ProbeCancelled);
    }
    // Reached only by a status value outside the listed enumerators.
    return {};
}

QString findingsText(const ProbeResult &result, const MessageCatalog &catalog)
{
    QStringList texts;
    // Findings are kept in the order the result holds them.
    for (const ProbeFinding finding : result.findings) {
        switch (finding) {
        case ProbeFinding::TypeMismatch:
            texts.append(catalog.text(Msg::ProbeTypeMismatch));
            break;
        case ProbeFinding::StringTooLong:
            texts.append(catalog.text(Msg::ProbeStringTooLong));
            break;
        case ProbeFinding::IntegerTooWide:
            texts.append(catalog.text(Msg::ProbeIntegerTooWide));
            break;
        }
    }
    return texts.join(QStringLiteral("; "));
}

} // namespace ProbeTexts
