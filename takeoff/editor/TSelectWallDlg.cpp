/*
 * Lets the user pick a wall type from a popup list and connects the program's dialog interface to
 * the dialogs that do the work. The free function gathers the wall names, runs the list modally
 * and returns the clicked name. The interface methods take the paths and data out of the context
 * and pass them on, with no parent widget.
 */
#include "takeoff/editor/TSelectWallDlg.h"

#include "takeoff/dialogs/TLineSetupDlg.h"
#include "takeoff/dialogs/TNumberOfFloorsDlg.h"
#include "takeoff/dialogs/TSetWallTypesDlg.h"
#include "model/takeoff/TakeoffWallTypes.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QListWidget>
#include <QScreen>
#include <QVBoxLayout>

TSelectWallDlg::TSelectWallDlg(const QStringList& Walls, QPoint Pointer, QWidget* parent)
    : QDialog(parent, Qt::Popup | Qt::FramelessWindowHint)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_list = new QListWidget(this);
    layout->addWidget(m_list);
    int widest = 0;
    const QFontMetrics metrics(font());
    for (const QString& wall : Walls) {
        auto* item = new QListWidgetItem(wall, m_list);
        // The width hint is 0 because the dialog gets its width from the longest name measured
        // here.
        item->setSizeHint(QSize(0, 14));
        widest = std::max(widest, metrics.horizontalAdvance(wall));
    }
    const QScreen* screen = QGuiApplication::primaryScreen();
    // There may be no primary screen, so a fixed size stands in for it and the placement still has
    // bounds to work with.
    const QSize screenSize = screen ? screen->size() : QSize(1920, 1080);
    setGeometry(TakeoffWallTypes::PickerGeometry(Pointer, int(Walls.size()), widest, screenSize));
    connect(m_list, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        // Stored before accept() ends exec(), since the caller reads wallName() as soon as that
        // returns.
        m_wall = item->text();
        accept();
    });
}

QString ShowSelectWallDlg(QWidget* Parent, const QString& SystemPath, const QString& DataBaseSystemPath,
                          const QString& OrigionalDataBaseSystemPath, bool External, QPoint Pointer)
{
    QStringList walls;
    TakeoffWallTypes::GetAllWalls(SystemPath, DataBaseSystemPath, OrigionalDataBaseSystemPath, External, walls);
    if (walls.isEmpty())
        return {};
    TSelectWallDlg picker(walls, Pointer, Parent);
    return picker.exec() == QDialog::Accepted ? picker.wallName() : QString();
}

QString TakeoffWindowElementDialogs::ShowSelectWallDlg(const TakeoffDialogContext& Context, bool External,
                                                       QPoint Position)
{
    // The leading :: is needed: the member has the same name and would hide the free function.
    return ::ShowSelectWallDlg(nullptr, Context.SystemPath, Context.DataBaseSystemPath,
                               Context.OrigionalDataBaseSystemPath, External, Position);
}

bool TakeoffWindowElementDialogs::ShowNumberOfFloorsDlg(const TakeoffDialogContext& Context)
{
    // The data is passed by reference, so a context without it gives false before the pointer is
    // dereferenced.
    return Context.TakeoffData && ::ShowNumberOfFloorsDlg(nullptr, *Context.TakeoffData, Context.FPath, Context.FName);
}

bool TakeoffWindowElementDialogs::ShowLineSetupDlg(const TakeoffDialogContext& Context)
{
    return Context.TakeoffSettings && ::ShowLineSetupDlg(nullptr, *Context.TakeoffSettings);
}

bool TakeoffWindowElementDialogs::ShowSetWallTypesDlg(const TakeoffDialogContext& Context, bool DefaultWalls)
{
    return ::ShowSetWallTypesDlg(nullptr, Context.SystemPath, Context.DataBaseSystemPath,
                                 Context.OrigionalDataBaseSystemPath, DefaultWalls);
}
