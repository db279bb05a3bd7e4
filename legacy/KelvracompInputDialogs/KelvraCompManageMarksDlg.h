#pragma once

#include "legacy/common/LegacyDialogs.h"
#include "model/member/MessageHost.h"

#include <QDialog>
#include <QStringList>

class QListWidget;
class QPushButton;

namespace KelvracompInputDialogs {

// The order of the job's live marks as the manage dialog shows it. A mark
// and the alternative sizes that follow it form a block that moves whole.
class ManageMarkOrder
{
public:
    void load(const QString& path, const QString& name, const LegacyDialogs::DialogHost& host);
    void setMarks(const QStringList& marks);

    const QStringList& list() const { return m_list; }
    const QStringList& fileOrder() const { return m_fileOrder; }
    int selected() const { return m_selected; }
    void select(int index);

    // The first and last position of the block holding index.
    void GetMarkPosInList(int& StartPos, int& EndPos, int Index) const;
    bool canMoveUp() const;
    bool canMoveDown() const;
    void MoveMarkUp();
    void MoveMarkDown();

    // Writes the shown order into the member file. Positions count the live
    // marks only: a list position becomes the file position of the live
    // mark that stands there, so records flagged deleted keep their places
    // among the others. The file is read once and rewritten once, its
    // records copied as they are; a file that cannot be read whole is not
    // written (and said so). The number of marks moved, counted as the
    // moves from the top, one mark at a time, that make the order.
    int apply(const QString& path, const QString& name, const LegacyDialogs::DialogHost& host);

private:
    enum class Rewrite { Written, Failed, Changed };
    // Changed: the file's live marks are no longer those listed.
    Rewrite rewriteInOrder(const QString& path, const QString& name, const MessageHost& host) const;

    QStringList m_fileOrder;
    QStringList m_list;
    int m_selected = -1;
};

// The manage-marks dialog.
class TManageMarkDlg : public QDialog
{
    Q_OBJECT

public:
    TManageMarkDlg(const QString& path, const QString& name, const LegacyDialogs::DialogHost& host,
                   QWidget* parent = nullptr);

    QListWidget* ListBox1 = nullptr;
    QPushButton* MoveMarkUp = nullptr;
    QPushButton* MoveMarkDown = nullptr;
    ManageMarkOrder Order;

    void SetButtons();
    void OkBtnClick();

private:
    void showList();
    // the list box shows the selected mark where the moves have put it
    void SetSelectedMarkPos();

    QString m_path;
    QString m_name;
    LegacyDialogs::DialogHost m_host;
};

bool ShowManageMarkDlg(const LegacyDialogs::DialogHost& Host, const QString& Path, const QString& FileName);

} // namespace KelvracompInputDialogs
