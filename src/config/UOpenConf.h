#pragma once

#include "app/TitledDialog.h"

#include "config/ConfigurationStore.h"

#include <QStringList>
#include <functional>

class PictureButton;
class QLabel;
class QListWidget;

// Lists the configurations found under PROJECTS and returns the one chosen in Name_Conf.
class TFOpenConf : public TitledDialog
{
    Q_OBJECT
public:
    static constexpr int ClientWidth = 377;
    static constexpr int ClientHeight = 351;

    TFOpenConf(ProgramState &state, Services &services, QWidget *parent);
    void Set_Lang() override;

    void Load_Existing_Configuration();
    int Search_Open_Conf(const QString &name) const;
    void ListBox1Click();

    QLabel *Label1 = nullptr;
    QListWidget *ListBox1 = nullptr;
    PictureButton *Btn_OK = nullptr;
    PictureButton *Btn_Cancel = nullptr;
    // Commands of our own beside the list: also in its context menu, and as Ctrl+D, F2 and Delete.
    PictureButton *duplicateButton = nullptr;
    PictureButton *renameButton = nullptr;
    PictureButton *removeButton = nullptr;

    // The configuration names found at the last showing.
    QStringList SL;
    // The configuration chosen, read by the main window after OK; empty when the list was empty.
    QString Name_Conf;

signals:
    // The main window follows when the open configuration is renamed or removed.
    void configurationRenamed(const QString &oldName, const QString &newName);
    void configurationRemoved(const QString &name);

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void FormCreate();
    void FormShow();
    void fillList(const QString &selectedName);
    QString selectedName() const;
    // Asks for a name until the store takes it or the user cancels; false when cancelled.
    bool askName(const QString &title, int labelEntry, const QString &proposal,
                 const std::function<ConfigurationStore::CreateResult(const QString &)> &apply, QString &taken);
    void duplicateConfiguration();
    void renameConfiguration();
    void removeConfiguration();
    void showContextMenu(const QPoint &position);
};
