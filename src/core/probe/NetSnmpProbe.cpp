/*
 * Sends SNMP GET and SET requests through net-snmp's single-session API and turns the answers into
 * ProbeResults. run checks each request and groups the valid ones by address, version and
 * community. It then probes up to MaxParallelAgents agents at a time, with one thread and one
 * AgentSession each. probeAgent packs rules into GET PDUs of at most MaxBatch variables, splits a
 * batch that is too big, and asks again without the variable an agent blamed. After a failed
 * exchange it stops asking that agent. set sends one SET and then reads the object back through
 * probeAgent.
 */
#include "core/probe/NetSnmpProbe.h"

#include "core/probe/NetSnmpLibrary.h"
#include "core/probe/OidText.h"
#include "core/probe/ProbeFindings.h"

// clang-format off
#include <net-snmp/net-snmp-config.h>
#include <net-snmp/net-snmp-includes.h>
// clang-format on

#include <QElapsedTimer>

#include <arpa/inet.h>
#include <deque>
#include <map>
#include <sys/select.h>
#include <thread>

namespace {

// How often a wait for an answer looks at the cancel flag.
constexpr int CancelPollMs = 50;

// A rule together with its OID as net-snmp arcs, filled in by refusal().
struct Prepared
{
    ProbeRequest request;
    std::vector<oid> name;
};

// status starts as STAT_TIMEOUT and is overwritten only when exchangeFinished sees a received
// message.
struct Exchange
{
    bool done = false;
    int status = STAT_TIMEOUT;
    netsnmp_pdu *response = nullptr;
};

// Called from snmp_sess_read or snmp_sess_timeout on the thread running exchange(). The cloned PDU
// becomes the caller's to free, and returning 1 reports the message as handled.
int exchangeFinished(int operation, netsnmp_session *, int, netsnmp_pdu *pdu, void *magic)
{
    auto *exchange = static_cast<Exchange *>(magic);
    exchange->done = true;
    if (operation == NETSNMP_CALLBACK_OP_RECEIVED_MESSAGE) {
        exchange->status = STAT_SUCCESS;
        exchange->response = snmp_clone_pdu(pdu);
    } else {
        exchange->status = STAT_TIMEOUT;
    }
    return 1;
}

// One session to one agent, driven by hand so that a wait can be cancelled within CancelPollMs.
class AgentSession
{
public:
    // The peer is "udp:<address>:<port>" with the address trimmed. Timeouts are converted from
    // milliseconds to microseconds, so 2000 becomes 2000000.
    AgentSession(const ProbeRequest &rule, const ProbeOptions &options)
    {
        netsnmp_session settings;
        snmp_sess_init(&settings);
        const QByteArray peer = QStringLiteral("udp:%1:%2").arg(rule.address.trimmed()).arg(options.port).toLatin1();
        m_community = rule.community.toUtf8();
        settings.peername = const_cast<char *>(peer.constData());
        // Only the text "1" selects SNMPv1; any other text, "2" included, gives v2c. refusal()
        // lets only "1" and "2" reach here from run and set.
        settings.version = rule.version.trimmed() == QLatin1String("1") ? SNMP_VERSION_1 : SNMP_VERSION_2c;
        settings.community = reinterpret_cast<u_char *>(m_community.data());
        settings.community_len = size_t(m_community.size());
        settings.timeout = long(options.timeoutMs) * 1000;
        settings.retries = options.retries;
        m_session = snmp_sess_open(&settings);
        // On failure the error text comes from the settings, since there is no session to ask; the
        // library allocates that text and it is released with free.
        if (!m_session) {
            char *text = nullptr;
            snmp_error(&settings, nullptr, nullptr, &text);
            m_openError = QString::fromLocal8Bit(text ? text : "");
            free(text);
        }
    }
    ~AgentSession()
    {
        if (m_session)
            snmp_sess_close(m_session);
    }
    AgentSession(const AgentSession &) = delete;
    AgentSession &operator=(const AgentSession &) = delete;

    bool isOpen() const { return m_session != nullptr; }
    const QString &openError() const { return m_openError; }

    // Sends the PDU (which it takes over) and waits for the answer. STAT_SUCCESS leaves the
    // answer in `response` for the caller to free; -1 means cancelled.
    int exchange(netsnmp_pdu *pdu, const std::atomic_bool *cancel, netsnmp_pdu **response)
    {
        // The callback receives the address of this local Exchange, and the loop below runs until
        // the callback marks it done or the cancel flag is seen.
        Exchange exchange;
        // A PDU the library refused to send is still owned here, so it is freed before returning
        // STAT_ERROR.
        if (!snmp_sess_async_send(m_session, pdu, exchangeFinished, &exchange)) {
            snmp_free_pdu(pdu);
            return STAT_ERROR;
        }
        while (!exchange.done) {
            if (cancel && cancel->load())
                return -1; // the pending request goes with the session
            int fdCount = 0;
            int block = 0;
            fd_set readable;
            FD_ZERO(&readable);
            // The wait is the shorter of CancelPollMs and the library's next timer, unless the
            // library asks to block. A 30 ms library timer waits 30 ms; a 2 s timer waits 50 ms,
            // so cancel is polled.
            timeval wait{0, CancelPollMs * 1000};
            timeval libraryWait{0, 0};
            snmp_sess_select_info(m_session, &fdCount, &readable, &libraryWait, &block);
            if (!block && timercmp(&libraryWait, &wait, <))
                wait = libraryWait;
            // When data arrives it is read and the callback runs. When the wait expires,
            // snmp_sess_timeout resends or finally reports a timeout. A select error simply loops.
            const int ready = select(fdCount, &readable, nullptr, nullptr, &wait);
            if (ready > 0)
                snmp_sess_read(m_session, &readable);
            else if (ready == 0)
                snmp_sess_timeout(m_session);
        }
        *response = exchange.response;
        return exchange.status;
    }

    // Asks the open session for its last error; callers use it after an exchange returns something
    // other than success or timeout.
    QString lastError() const
    {
        int libraryError = 0;
        int systemError = 0;
        char *text = nullptr;
        snmp_sess_error(m_session, &libraryError, &systemError, &text);
        const QString result = QString::fromLocal8Bit(text ? text : "");
        free(text);
        return result;
    }

private:
    QByteArray m_community;
    void *m_session = nullptr;
    QString m_openError;
};

// Uppercase bytes separated by spaces: 0x0a, 0xff gives "0A FF".
QString hexText(const u_char *bytes, size_t length)
{
    return QString::fromLatin1(QByteArray(reinterpret_cast<const char *>(bytes), int(length)).toHex(' ')).toUpper();
}

// Printable ASCII plus tab, carriage return and line feed; one other byte anywhere sends the whole
// value to hex.
bool printable(const u_char *bytes, size_t length)
{
    for (size_t i = 0; i < length; ++i) {
        const u_char c = bytes[i];
        if ((c < 0x20 || c > 0x7E) && c != '\t' && c != '\r' && c != '\n')
            return false;
    }
    return true;
}

// The value of an answered variable, and its findings against the rule.
void describeValue(const netsnmp_variable_list *variable, const ProbeRequest &request, ProbeResult &result)
{
    AgentValue value;
    switch (variable->type) {
    case ASN_INTEGER: {
        const long number = *variable->val.integer;
        value.snmpType = QStringLiteral("INTEGER");
        value.isInteger = true;
        value.negative = number < 0;
        // Negating number + 1 avoids overflowing the most negative long; for example, -5 gives 4 +
        // 1 = 5.
        value.magnitude = number < 0 ? quint64(-(number + 1)) + 1 : quint64(number);
        result.value = QString::number(number);
        break;
    }
    case ASN_COUNTER:
    case ASN_GAUGE:
    case ASN_TIMETICKS:
    case ASN_UINTEGER: {
        // These types are 32-bit, so only the low 32 bits of the stored long count.
        const quint64 number = quint64(*variable->val.integer) & 0xFFFFFFFFu;
        value.snmpType = variable->type == ASN_COUNTER     ? QStringLiteral("Counter32")
                         : variable->type == ASN_GAUGE     ? QStringLiteral("Gauge32")
                         : variable->type == ASN_TIMETICKS ? QStringLiteral("TimeTicks")
                                                           : QStringLiteral("Unsigned32");
        value.isInteger = true;
        value.magnitude = number;
        result.value = QString::number(number);
        break;
    }
    case ASN_COUNTER64: {
        // Joins the high and low 32-bit halves into one 64-bit value.
        const quint64 number = (quint64(variable->val.counter64->high) << 32) | variable->val.counter64->low;
        value.snmpType = QStringLiteral("Counter64");
        value.isInteger = true;
        value.magnitude = number;
        result.value = QString::number(number);
        break;
    }
    case ASN_OCTET_STR:
        value.snmpType = QStringLiteral("OCTET STRING");
        // The byte length is kept for ProbeFindings even when the shown value is hex.
        value.byteLength = int(variable->val_len);
        result.value =
            printable(variable->val.string, variable->val_len)
                ? QString::fromLatin1(reinterpret_cast<const char *>(variable->val.string), int(variable->val_len))
                : hexText(variable->val.string, variable->val_len);
        break;
    case ASN_OBJECT_ID:
        value.snmpType = QStringLiteral("OBJECT IDENTIFIER");
        // val_len counts bytes, so dividing by sizeof(oid) gives the number of arcs.
        result.value = OidText::format(variable->val.objid, variable->val_len / sizeof(oid));
        break;
    case ASN_IPADDRESS:
        value.snmpType = QStringLiteral("IpAddress");
        // An address of any other length leaves the value text empty while the type is still
        // reported.
        if (variable->val_len == 4) {
            const u_char *b = variable->val.string;
            result.value = QStringLiteral("%1.%2.%3.%4").arg(b[0]).arg(b[1]).arg(b[2]).arg(b[3]);
        }
        break;
    default:
        // An unnamed type shows its tag as two hex digits, so tag 5 reads "ASN.1 type 0x05", with
        // the raw bytes in hex.
        value.snmpType = QStringLiteral("ASN.1 type 0x%1").arg(variable->type, 2, 16, QLatin1Char('0'));
        result.value = hexText(variable->val.string, variable->val_len);
        break;
    }
    result.snmpType = value.snmpType;
    // Findings compare the rule's expected type and byte count with what the agent returned.
    result.findings = ProbeFindings::check(request.type, request.numBytes, value);
}

// Maps an SNMP error status to a ProbeStatus; any status not listed, tooBig included, becomes
// AgentError.
ProbeStatus errorStatus(long errorCode)
{
    switch (errorCode) {
    case SNMP_ERR_NOSUCHNAME:
        return ProbeStatus::NoSuchObject;
    case SNMP_ERR_AUTHORIZATIONERROR:
        return ProbeStatus::AuthorizationError;
    case SNMP_ERR_NOTWRITABLE:
    case SNMP_ERR_READONLY:
    case SNMP_ERR_NOACCESS:
        return ProbeStatus::NotWritable;
    case SNMP_ERR_WRONGTYPE:
    case SNMP_ERR_WRONGVALUE:
    case SNMP_ERR_WRONGLENGTH:
    case SNMP_ERR_BADVALUE:
    case SNMP_ERR_INCONSISTENTVALUE:
        return ProbeStatus::WrongValue;
    default:
        return ProbeStatus::AgentError;
    }
}

// A result for the request's row with only a status and optional detail; value, type and round
// trip stay empty.
ProbeResult resultFor(const ProbeRequest &request, ProbeStatus status, const QString &detail = QString())
{
    ProbeResult result;
    result.row = request.row;
    result.status = status;
    result.detail = detail;
    return result;
}

// Asks one agent for every rule of `rules`, in batches, reporting each rule once.
void probeAgent(const std::vector<Prepared> &rules, const ProbeOptions &options, const std::atomic_bool &cancel,
                const SnmpProbe::Report &report)
{
    // Every rule in `rules` shares address, version and community, so the first one opens the
    // session. run and set never pass an empty list.
    AgentSession session(rules.front().request, options);
    if (!session.isOpen()) {
        for (const Prepared &rule : rules)
            report(resultFor(rule.request, ProbeStatus::AgentError, session.openError()));
        return;
    }
    // Batches hold indexes into `rules`: consecutive runs of MaxBatch, with the last one shorter.
    std::deque<std::vector<int>> batches;
    for (int first = 0; first < int(rules.size()); first += NetSnmpProbe::MaxBatch) {
        std::vector<int> batch;
        for (int i = first; i < std::min<int>(first + NetSnmpProbe::MaxBatch, int(rules.size())); ++i)
            batch.push_back(i);
        batches.push_back(batch);
    }
    // An agent that did not answer one PDU is not asked again: every rule still waiting gets the
    // same verdict, so a silent agent costs one timeout, not one per batch.
    std::optional<ProbeStatus> verdict;
    QString verdictDetail;
    while (!batches.empty()) {
        std::vector<int> batch = batches.front();
        batches.pop_front();
        // Once cancelled, or once the agent has failed an exchange, each remaining batch is
        // reported without sending it: Cancelled, or the stored verdict and detail.
        if (cancel.load() || verdict) {
            for (int i : batch)
                report(resultFor(rules[i].request, verdict.value_or(ProbeStatus::Cancelled), verdictDetail));
            continue;
        }
        netsnmp_pdu *pdu = snmp_pdu_create(SNMP_MSG_GET);
        for (int i : batch)
            snmp_add_null_var(pdu, rules[i].name.data(), rules[i].name.size());
        QElapsedTimer clock;
        clock.start();
        netsnmp_pdu *response = nullptr;
        const int status = session.exchange(pdu, &cancel, &response);
        const int roundTrip = int(clock.elapsed());
        // Putting the batch back lets the next pass report its rules as Cancelled, so every rule
        // is still reported once.
        if (status == -1) {
            batches.push_front(batch);
            continue;
        }
        // The failed batch goes back to the front, so it and all later batches receive this
        // verdict on the following passes.
        if (status != STAT_SUCCESS) {
            verdict = status == STAT_TIMEOUT ? ProbeStatus::NoAnswer : ProbeStatus::AgentError;
            verdictDetail = status == STAT_TIMEOUT ? QString() : session.lastError();
            batches.push_front(batch);
            continue;
        }
        const long errorCode = response->errstat;
        const int errorIndex = int(response->errindex);
        if (errorCode == SNMP_ERR_NOERROR) {
            const netsnmp_variable_list *variable = response->variables;
            // Answered variables are matched to the batch by position. A missing variable makes
            // that rule AgentError, and the variable cursor stops advancing.
            for (int i : batch) {
                ProbeResult result = resultFor(rules[i].request, ProbeStatus::Answered);
                result.roundTripMs = roundTrip;
                if (!variable)
                    result.status = ProbeStatus::AgentError;
                else if (variable->type == SNMP_NOSUCHOBJECT || variable->type == SNMP_ENDOFMIBVIEW)
                    result.status = ProbeStatus::NoSuchObject;
                else if (variable->type == SNMP_NOSUCHINSTANCE)
                    result.status = ProbeStatus::NoSuchInstance;
                else
                    describeValue(variable, rules[i].request, result);
                report(result);
                if (variable)
                    variable = variable->next_variable;
            }
        } else if (errorCode == SNMP_ERR_TOOBIG && batch.size() > 1) {
            const auto middle = batch.begin() + batch.size() / 2;
            batches.push_front(std::vector<int>(middle, batch.end()));
            batches.push_front(std::vector<int>(batch.begin(), middle));
        } else if (errorIndex >= 1 && errorIndex <= int(batch.size()) && batch.size() > 1) {
            // Version 1 answers a whole PDU with the error of its first bad variable: that rule
            // gets the error, the others are asked again without it.
            ProbeResult failed = resultFor(rules[batch[errorIndex - 1]].request, errorStatus(errorCode),
                                           QString::fromLatin1(snmp_errstring(int(errorCode))));
            failed.roundTripMs = roundTrip;
            report(failed);
            batch.erase(batch.begin() + (errorIndex - 1));
            batches.push_front(batch);
        } else {
            for (int i : batch) {
                ProbeResult failed = resultFor(rules[i].request, errorStatus(errorCode),
                                               QString::fromLatin1(snmp_errstring(int(errorCode))));
                failed.roundTripMs = roundTrip;
                report(failed);
            }
        }
        // Only an exchange that returned success reaches here, so `response` is always set.
        snmp_free_pdu(response);
    }
}

// The key of one agent. Address and version are trimmed before they are stored but the community
// is not, so " public" and "public" are two agents.
struct AgentKey
{
    QString address;
    QString version;
    QString community;
    bool operator<(const AgentKey &other) const
    {
        return std::tie(address, version, community) < std::tie(other.address, other.version, other.community);
    }
};

// The rule as a net-snmp OID, or the reason it cannot be sent.
std::optional<ProbeResult> refusal(const ProbeRequest &request, std::vector<oid> &name)
{
    const QString version = request.version.trimmed();
    if (version == QLatin1String("3"))
        return resultFor(request, ProbeStatus::NotTestable);
    if (version != QLatin1String("1") && version != QLatin1String("2"))
        return resultFor(request, ProbeStatus::BadRequest, QStringLiteral("Version"));
    in_addr address{};
    if (inet_pton(AF_INET, request.address.trimmed().toLatin1().constData(), &address) != 1)
        return resultFor(request, ProbeStatus::BadRequest, QStringLiteral("IP Address"));
    const std::optional<std::vector<quint32>> arcs = OidText::parse(request.oid.trimmed());
    if (!arcs || arcs->size() < 2 || arcs->size() > MAX_OID_LEN)
        return resultFor(request, ProbeStatus::BadRequest, QStringLiteral("OID"));
    name.assign(arcs->begin(), arcs->end());
    return std::nullopt;
}

// Builds a one-variable SET. Type "Int" must parse as a long within the 32-bit range, so
// "3000000000" is refused with problem "value". Every other type sends the UTF-8 bytes as an OCTET
// STRING.
netsnmp_pdu *setPdu(const Prepared &rule, const QString &value, QString &problem)
{
    netsnmp_pdu *pdu = snmp_pdu_create(SNMP_MSG_SET);
    if (rule.request.type.trimmed() == QLatin1String("Int")) {
        bool ok = false;
        const long number = value.trimmed().toLong(&ok);
        if (!ok || number < INT32_MIN || number > INT32_MAX) {
            problem = QStringLiteral("value");
            snmp_free_pdu(pdu);
            return nullptr;
        }
        snmp_pdu_add_variable(pdu, rule.name.data(), rule.name.size(), ASN_INTEGER, &number, sizeof(number));
    } else {
        const QByteArray bytes = value.toUtf8();
        snmp_pdu_add_variable(pdu, rule.name.data(), rule.name.size(), ASN_OCTET_STR, bytes.constData(),
                              size_t(bytes.size()));
    }
    return pdu;
}

} // namespace

// Library setup runs once per process, however many probes are made.
NetSnmpProbe::NetSnmpProbe()
{
    NetSnmpLibrary::initialise();
}

// Refused requests are reported first, on the calling thread. The others are probed in rounds of
// MaxParallelAgents threads, and each round is joined before the next starts. report is called
// from several worker threads at once, so it must handle concurrent calls.
void NetSnmpProbe::run(const QVector<ProbeRequest> &requests, const ProbeOptions &options,
                       const std::atomic_bool &cancel, const Report &report)
{
    std::map<AgentKey, std::vector<Prepared>> agents;
    for (const ProbeRequest &request : requests) {
        Prepared prepared{request, {}};
        if (const std::optional<ProbeResult> refused = refusal(request, prepared.name)) {
            report(*refused);
            continue;
        }
        // std::map keeps agents sorted by key, so groups are started in address, version,
        // community order.
        agents[{request.address.trimmed(), request.version.trimmed(), request.community}].push_back(prepared);
    }
    std::vector<const std::vector<Prepared> *> groups;
    for (const auto &agent : agents)
        groups.push_back(&agent.second);
    for (size_t first = 0; first < groups.size(); first += MaxParallelAgents) {
        std::vector<std::thread> workers;
        for (size_t i = first; i < std::min(groups.size(), first + MaxParallelAgents); ++i)
            workers.emplace_back(probeAgent, std::cref(*groups[i]), std::cref(options), std::cref(cancel),
                                 std::cref(report));
        for (std::thread &worker : workers)
            worker.join();
    }
}

// Returns the refusal, a value or session problem, the SET's error, or after a successful SET the
// result of a fresh GET of the same object.
ProbeResult NetSnmpProbe::set(const ProbeRequest &request, const QString &value, const ProbeOptions &options)
{
    Prepared rule{request, {}};
    if (const std::optional<ProbeResult> refused = refusal(request, rule.name))
        return *refused;
    QString problem;
    netsnmp_pdu *pdu = setPdu(rule, value, problem);
    if (!pdu)
        return resultFor(request, ProbeStatus::WrongValue, problem);
    AgentSession session(request, options);
    // exchange() never received the PDU, so it is still owned here.
    if (!session.isOpen()) {
        snmp_free_pdu(pdu);
        return resultFor(request, ProbeStatus::AgentError, session.openError());
    }
    netsnmp_pdu *response = nullptr;
    // No cancel flag is given, so the wait lasts until the library answers or times out.
    const int status = session.exchange(pdu, nullptr, &response);
    if (status != STAT_SUCCESS)
        return resultFor(request, status == STAT_TIMEOUT ? ProbeStatus::NoAnswer : ProbeStatus::AgentError,
                         status == STAT_TIMEOUT ? QString() : session.lastError());
    const long errorCode = response->errstat;
    // Only the error status is needed, so the answer is freed at once.
    snmp_free_pdu(response);
    if (errorCode != SNMP_ERR_NOERROR)
        return resultFor(request, errorStatus(errorCode), QString::fromLatin1(snmp_errstring(int(errorCode))));

    ProbeResult readBack;
    const std::atomic_bool never{false};
    // A read-back through a new session with a flag that is never set; probeAgent reports a single
    // rule exactly once, so readBack always holds its result.
    probeAgent({rule}, options, never, [&readBack](const ProbeResult &result) { readBack = result; });
    return readBack;
}
