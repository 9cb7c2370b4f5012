#pragma once

#include <QDialog>

class PictureButton;
class QLabel;
class ProgramState;
struct Services;

// The About box: fixed texts, the same in every language, so it has no retranslate.
class AboutDialog : public QDialog
{
    Q_OBJECT
public:
    static constexpr int ClientWidth = 435;
    static constexpr int ClientHeight = 162;

    AboutDialog(ProgramState &state, Services &services, QWidget *parent);

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Opens the maker's home page; the logo and the address label both lead here.
    void openVendorSite();

    QLabel *m_logo = nullptr;
    QLabel *m_productLabel = nullptr;
    QLabel *m_descriptionLabel = nullptr;
    QLabel *m_codeCaption = nullptr;
    QLabel *m_codeLabel = nullptr;
    QLabel *m_versionCaption = nullptr;
    QLabel *m_versionLabel = nullptr;
    QLabel *m_documentCaption = nullptr;
    QLabel *m_documentLabel = nullptr;
    QLabel *m_languageVersionCaption = nullptr;
    QLabel *m_languageVersionLabel = nullptr;
    QLabel *m_vendorLink = nullptr;
    PictureButton *m_closeButton = nullptr;

    void prepareToShow();
    QLabel *createLabel(const char *name, int left, int top, const QString &text = {});

    ProgramState &m_state;
    Services &m_services;
};
