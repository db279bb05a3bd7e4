/*
 * Declares a dialog that keeps pointers to two of its labels, so that its double-click handlers
 * can reveal one of them after construction, and the support addresses which the dialog turns into
 * links.
 */
#pragma once

#include <QDialog>

class QLabel;

// "About Lumora": the suite's version; a double click shows its release
// date.
class TAboutDlg : public QDialog {
    Q_OBJECT
public:
    explicit TAboutDlg(QWidget* Parent);

    QLabel* VersionLabel() const { return m_version; }
    QLabel* ReleaseDateLabel() const { return m_releaseDate; }

protected:
    void mouseDoubleClickEvent(QMouseEvent* Event) override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    QLabel* m_version = nullptr;
    QLabel* m_releaseDate = nullptr;
};

inline const QString SupportEmail = QStringLiteral("support@vantree.com.au");
inline const QString SupportWeb = QStringLiteral("https://www.vantree.com.au");

bool ShowAboutDlg(QWidget* Parent);
