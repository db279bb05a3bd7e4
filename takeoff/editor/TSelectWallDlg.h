#pragma once

#include <QDialog>

class QListWidget;

// The borderless list of wall types that pops up at the pointer when the
// user starts drawing walls without a default wall type; a click picks.
class TSelectWallDlg : public QDialog {
    Q_OBJECT
public:
    TSelectWallDlg(const QStringList& Walls, QPoint Pointer, QWidget* parent = nullptr);
    QString wallName() const { return m_wall; }
    QListWidget* list() const { return m_list; }

private:
    QListWidget* m_list = nullptr;
    QString m_wall;
};

// The wall type of the kind picked at the pointer; empty when there are no
// wall types of the kind (nothing is shown then) or nothing was picked.
QString ShowSelectWallDlg(QWidget* Parent, const QString& SystemPath, const QString& DataBaseSystemPath,
                          const QString& OrigionalDataBaseSystemPath, bool External, QPoint Pointer);

#include "dialogs/TakeoffDialogServices.h"

// The element dialogs the program installs: the wall type picker, the
// wall types editor, the number of floors and the line setup; the others
// keep their defaults until they exist.
class TakeoffWindowElementDialogs final : public TakeoffElementDialogs {
public:
    bool ShowNumberOfFloorsDlg(const TakeoffDialogContext& Context) override;
    bool ShowLineSetupDlg(const TakeoffDialogContext& Context) override;
    bool ShowSetWallTypesDlg(const TakeoffDialogContext& Context, bool DefaultWalls) override;
    QString ShowSelectWallDlg(const TakeoffDialogContext& Context, bool External, QPoint Position) override;
};
