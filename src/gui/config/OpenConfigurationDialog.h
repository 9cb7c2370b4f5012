#pragma once

#include "gui/widgets/TitledDialog.h"

#include "core/config/ConfigurationStore.h"
#include "core/lang/Msg.h"

#include <QStringList>
#include <functional>
#include <optional>

class PictureButton;
class QLabel;
class QListWidget;

// Lists the configurations found under PROJECTS and hands back the one chosen.
class OpenConfigurationDialog : public TitledDialog
{
    Q_OBJECT
public:
    static constexpr int ClientWidth = 377;
    static constexpr int ClientHeight = 351;

    OpenConfigurationDialog(ProgramState &state, Services &services, QWidget *parent);
    void retranslate() override;

    // Runs the dialog; the name chosen with OK (empty when the list was empty), nothing when
    // cancelled.
    std::optional<QString> choose();
    // What OK would hand back now: the selected entry, empty while the list is empty.
    const QString &chosenName() const { return m_chosenName; }

signals:
    // The main window follows when the open configuration is renamed or removed.
    void configurationRenamed(const QString &oldName, const QString &newName);
    void configurationRemoved(const QString &name);

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void loadConfigurationList();
    int findConfiguration(const QString &name) const;
    void configurationClicked();

    QLabel *m_captionLabel = nullptr;
    QListWidget *m_configurationList = nullptr;
    PictureButton *m_okButton = nullptr;
    PictureButton *m_cancelButton = nullptr;
    // Commands of our own beside the list: also in its context menu, and as Ctrl+D, F2 and Delete.
    PictureButton *m_duplicateButton = nullptr;
    PictureButton *m_renameButton = nullptr;
    PictureButton *m_removeButton = nullptr;

    void createWidgets();
    void prepareToShow();
    void fillList(const QString &selectedName);
    QString selectedName() const;
    // Asks for a name until the store takes it or the user cancels; false when cancelled.
    bool askName(const QString &title, Msg::Id labelEntry, const QString &proposal,
                 const std::function<ConfigurationStore::CreateResult(const QString &)> &apply, QString &taken);
    void duplicateConfiguration();
    void renameConfiguration();
    void removeConfiguration();
    void showContextMenu(const QPoint &position);

    // The configuration names found at the last showing.
    QStringList m_configurationNames;
    QString m_chosenName;
};
