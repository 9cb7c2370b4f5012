#pragma once

#include "gui/widgets/TitledDialog.h"

#include "core/config/ConfigurationStore.h"
#include "core/lang/Msg.h"

#include <QStringList>
#include <functional>

class PictureButton;
class QLabel;
class QListWidget;

// Lists the configurations found under PROJECTS and returns the one chosen in m_chosenName.
class OpenConfigurationDialog : public TitledDialog
{
    Q_OBJECT
public:
    static constexpr int ClientWidth = 377;
    static constexpr int ClientHeight = 351;

    OpenConfigurationDialog(ProgramState &state, Services &services, QWidget *parent);
    void retranslate() override;

    void loadConfigurationList();
    int findConfiguration(const QString &name) const;
    void configurationClicked();

    // The configuration names found at the last showing.
    QStringList m_configurationNames;
    // The configuration chosen, read by the main window after OK; empty when the list was empty.
    QString m_chosenName;

signals:
    // The main window follows when the open configuration is renamed or removed.
    void configurationRenamed(const QString &oldName, const QString &newName);
    void configurationRemoved(const QString &name);

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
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
};
