#pragma once

#include "legacy/common/LegacyDialogHost.h"

#include <QDialog>
#include <QWidget>

class QPushButton;
class QScrollArea;

namespace KelvracompInputDialogs {

// The drawing of the key: the failure modes and their codes.
class MemberActionKeyBox : public QWidget {
    Q_OBJECT
public:
    explicit MemberActionKeyBox(QWidget* Parent);
    // The size the drawn text takes.
    QSize textSize() const;

protected:
    void paintEvent(QPaintEvent* Event) override;
};

// "Member Action Key": the table of failure modes and their one-letter
// codes used in the result displays.
class TMemberActionTableDlg : public QDialog {
    Q_OBJECT
public:
    explicit TMemberActionTableDlg(QWidget* Parent);

    QScrollArea* ScrollBox1 = nullptr;
    MemberActionKeyBox* PaintBox1 = nullptr;
    QPushButton* OKBtn = nullptr;

protected:
    void resizeEvent(QResizeEvent* Event) override;
};

bool ShowMemberActionTableDlg(const LegacyDialogs::DialogHost& Host);

} // namespace KelvracompInputDialogs
