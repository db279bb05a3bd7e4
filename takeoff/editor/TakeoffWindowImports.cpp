/*
 * Connects the plan import to the takeoff window: it shows the file and wall dialogs on the
 * window's parent, translates filter texts for Qt, and fills the import context from the job
 * session.
 */
#include "takeoff/editor/TakeoffWindowImports.h"

#include "takeoff/dialogs/TDefineBraktonExtWallDlg.h"
#include "takeoff/editor/PlanImportServices.h"
#include "takeoff/editor/TakeoffJobSession.h"

#include <QFileDialog>

QString TakeoffWindowImportDialogs::chooseImportFile(const QString& InitialDir, const QString& Filter,
                                                     const QString& DefaultExt)
{
    QFileDialog dialog(m_parent, QString(), InitialDir, TakeoffWindowImports::dialogFilter(Filter));
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    QString suffix = DefaultExt;
    // The suffix is kept without its dot, so ".abc" and "abc" work alike.
    if (suffix.startsWith(u'.'))
        suffix.remove(0, 1);
    dialog.setDefaultSuffix(suffix);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

bool TakeoffWindowImportDialogs::ShowDefineBraktonExtWallDlg(const QString& SystemPath,
                                                             const QString& DataBaseSystemPath,
                                                             const QString& OrigionalDataBaseSystemPath,
                                                             QStringList& WallList, QStringList* ReferenceList,
                                                             QStringList& BuildingList, bool FromBraktonFile)
{
    // The leading :: reaches the free function, which this method's own name would hide. It takes
    // the building list before the wall list, the reverse of the order here.
    return ::ShowDefineBraktonExtWallDlg(m_parent, SystemPath, DataBaseSystemPath, OrigionalDataBaseSystemPath,
                                         BuildingList, ReferenceList, WallList, FromBraktonFile);
}

namespace TakeoffWindowImports {

QString dialogFilter(const QString& Filter)
{
    // "Plans (*.abc)|*.abc;*.xyz" becomes "Plans (*.abc *.xyz)"; a text without a bar is returned
    // unchanged.
    const qsizetype bar = Filter.indexOf(u'|');
    if (bar < 0)
        return Filter;
    // Qt reads the patterns from the parentheses, blank-separated
    QString description = Filter.left(bar);
    // Patterns already in the description are cut off, so the result has one pair of parentheses.
    const qsizetype open = description.indexOf(u'(');
    if (open >= 0)
        description.truncate(open);
    const QString patterns = Filter.mid(bar + 1).trimmed().replace(u';', u' ');
    return description.trimmed() + QStringLiteral(" (") + patterns + u')';
}

void fillContext(WallImportContext& Context, TakeoffJobSession& Session, int CurrFloor, PlanImportDialogs* Dialogs)
{
    // The context points into the session here and for the settings, so the session must outlive
    // it. The default beam data further down is copied instead.
    Context.TakeoffData = &Session.TakeoffData;
    Context.mct = Session.ClientData.GetMaterialCodeType();
    Context.TakeoffSystemdata = &Session.TakeoffSettings;
    Context.SystemPath = Session.SystemPath;
    Context.DataBaseSystemPath = Session.DataBaseSystemPath();
    Context.OrigionalDataBaseSystemPath = Session.OrigionalDataBaseSystemPath();
    Context.LastFilePath = Session.LastPath();
    Context.LastFileName = Session.LastName();
    Context.CurrFloor = CurrFloor;
    Context.Dialogs = Dialogs;
    Context.DefaultFloorBeamData = *Session.ClientData.GetDefaultFloorBeamData();
    Context.Converter = &BqxToXWallFileConverter::instance();
}

} // namespace TakeoffWindowImports
