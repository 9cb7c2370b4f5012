#pragma once

#include "gui/widgets/TitledDialog.h"

#include <optional>

class PictureButton;
class QLabel;
class QLineEdit;

// Asks for a name and creates the configuration folder; the caller opens it.
class NewConfigurationDialog : public TitledDialog
{
    Q_OBJECT
public:
    static constexpr int ClientWidth = 331;
    static constexpr int ClientHeight = 162;

    NewConfigurationDialog(ProgramState &state, Services &services, QWidget *parent);
    void retranslate() override;

    // Runs the dialog; the name of the configuration it created, or nothing when cancelled.
    std::optional<QString> createConfiguration();

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Checks the name (Msg::NameEmpty, NameAlreadyExists, NameCannotBeCreated in that order, the dialog staying open
    // with the text kept), creates the folder with its "bin" and closes with OK.
    void confirm();

    QLabel *m_captionLabel = nullptr;
    QLineEdit *m_nameEdit = nullptr;
    PictureButton *m_okButton = nullptr;
    PictureButton *m_cancelButton = nullptr;

    void createWidgets();
    void prepareToShow();

    std::optional<QString> m_createdName;
};
