/*
 * Writes a configuration folder's commissioning report to a PDF or HTML file. It also picks the Qt
 * application object the CLI starts with. The report is read with the current time and the
 * folder's own directory name.
 */
#include "cli/ReportCommand.h"

#include "core/common/Errors.h"
#include "core/lang/MessageCatalog.h"
#include "core/report/CommissioningReport.h"
#include "core/report/ReportFile.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>

#include <cstring>

int runReportCommand(CliContext &context)
{
    QStringList arguments = context.arguments;
    // Only the first --output and its value are taken and removed; a second --output stays among
    // the arguments and fails the single-folder check.
    const int option = arguments.indexOf(QStringLiteral("--output"));
    QString output;
    if (option >= 0 && option + 1 < arguments.size()) {
        output = arguments[option + 1];
        arguments.remove(option, 2);
    }
    if (arguments.size() != 1 || output.isEmpty() || arguments[0].startsWith(QLatin1String("--"))) {
        context.err << "usage: tarsido-cli report CONFIG_DIR --output FILE.pdf|FILE.html\n";
        return CliExit::Usage;
    }
    const QFileInfo folder(arguments[0]);
    if (!folder.isDir()) {
        context.err << "not a configuration folder: " << QDir::toNativeSeparators(arguments[0]) << '\n';
        return CliExit::Usage;
    }
    MessageCatalog catalog;
    catalog.useDefaultTexts();
    try {
        // cleanPath on the absolute path drops a trailing separator, so "configs/plant/" still
        // yields the name "plant".
        const QString name = QDir(QDir::cleanPath(folder.absoluteFilePath())).dirName();
        const CommissioningReport report =
            CommissioningReport::read(folder.filePath(), name, QDateTime::currentDateTime(), catalog);
        ReportFile::save(report, output);
    } catch (const TarsidoError &error) {
        context.err << error.text() << '\n';
        return CliExit::Failed;
    }
    return CliExit::Ok;
}

std::unique_ptr<QCoreApplication> createCliApplication(int &argc, char **argv)
{
    // Only argv[1] is checked, so report must be the first argument for the Gui application to be
    // created.
    if (argc < 2 || std::strcmp(argv[1], "report") != 0)
        return std::make_unique<QCoreApplication>(argc, argv);
    // Offscreen is forced only when no platform and neither an X11 nor a Wayland display is set in
    // the environment.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
        qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    return std::make_unique<QGuiApplication>(argc, argv);
}
