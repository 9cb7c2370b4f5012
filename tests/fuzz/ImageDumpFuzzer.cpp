/*
 * Writes each fuzz input to a file and runs the dump command on it, first in plain form and then
 * with --json. Output and errors go to in-memory strings, so only the exit code is judged: 0 or 1
 * is accepted and any other code aborts so the fuzzer records the input.
 */
#include "cli/DumpCommand.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>
#include <cstdlib>

// tarsido-cli dump over any file, in both of its output forms.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // Static, so one folder is reused for every input; Truncate below keeps a longer earlier input
    // from leaking into this one.
    static QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("bank.bin"));
    QFile file(path);
    // Without the file nothing can be tested, so the run is stopped rather than passing quietly.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        std::abort();
    file.write(reinterpret_cast<const char *>(data), static_cast<qint64>(size));
    file.close();

    for (const bool json : {false, true}) {
        QString out;
        QString err;
        QTextStream outStream(&out);
        QTextStream errStream(&err);
        CliContext context{json ? QStringList{path, QStringLiteral("--json")} : QStringList{path}, outStream,
                           errStream};
        const int exitCode = runDumpCommand(context);
        // Aborting turns any exit code other than 0 or 1 into a crash that the fuzzer records.
        if (exitCode != 0 && exitCode != 1)
            std::abort();
    }
    return 0;
}
