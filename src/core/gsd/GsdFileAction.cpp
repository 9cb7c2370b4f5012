/*
 * Runs the GSD creation step for the open configuration. It checks that ParGen.xml exists, reads
 * and range-checks the counts, asks for a file name, confirms any replacement and writes the file.
 * A TarsidoError from reading or writing becomes a failure prompt instead of leaving the function.
 */
#include "core/gsd/GsdFileAction.h"

#include "core/common/Errors.h"
#include "core/gsd/GsdByteCounts.h"
#include "core/gsd/GsdText.h"
#include "core/lang/Msg.h"
#include "core/program/ProgramState.h"
#include "core/seams/Prompts.h"

#include <QFileInfo>

QString GsdFileAction::withGsdExtension(const QString &fileName)
{
    // The test ignores letter case, so "Device.GSD" stays as typed rather than becoming
    // "Device.GSD.gsd".
    if (fileName.endsWith(QLatin1String(".gsd"), Qt::CaseInsensitive))
        return fileName;
    return fileName + QStringLiteral(".gsd");
}

void GsdFileAction::createGsdFile(const ProgramState &state, Prompts &prompts)
{
    if (!QFileInfo(state.parGenPath()).isFile()) {
        prompts.error(state.text(Msg::GsdNeedsParameters));
        return;
    }
    try {
        const GsdByteCounts counts = GsdByteCounts::read(state.parGenPath());
        // Checked before the dialog, so the user is not asked for a name that would then be refused.
        const QString problem = counts.rangeProblem(state.parGenPath());
        if (!problem.isEmpty()) {
            prompts.failure(problem);
            return;
        }

        const QString chosen = prompts.saveFileName(state.activeConfigurationFolder(), Filter);
        if (chosen.isEmpty())
            return;
        const QString fileName = withGsdExtension(chosen);
        // The extension is added before the existence check, so the question concerns the file
        // that will actually be written.
        if (QFileInfo::exists(fileName) && !prompts.question(state.text(Msg::GsdFileExists)))
            return;
        writeGsdText(fileName, counts);
    } catch (const TarsidoError &error) {
        prompts.failure(error.text());
    }
}
