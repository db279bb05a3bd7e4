#include "programs/bracing/BracingMain.h"

#include "core/controls/MessageBoxPromptHandler.h"
#include "core/files/SuitePaths.h"
#include "design/dialogs/DesignDialogsService.h"
#include "dialogs/TakeoffDialogServices.h"
#include "dialogs/TakeoffProgramGuard.h"
#include "dialogs/TakeoffWindowJobDialogs.h"
#include "dialogs/VeskCommonDataModule.h"

#include <QApplication>
#include <QFileDialog>

namespace {

// The job headers ("*.TCT") the File menu opens and saves.
class BracingFileChooser final : public TakeoffFileChooser {
public:
    explicit BracingFileChooser(QWidget* Parent) : m_parent(Parent) {}
    QString OpenJobFile(const QString& InitialFolder) override
    {
        return QFileDialog::getOpenFileName(m_parent, QString(), InitialFolder, QStringLiteral("*.TCT"));
    }
    QString SaveJobFile(const QString& InitialFolder, const QString& InitialName) override
    {
        QFileDialog dialog(m_parent, QString(), InitialFolder, QStringLiteral("*.TCT"));
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setDefaultSuffix(QStringLiteral("TCT"));
        dialog.selectFile(InitialName);
        return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
    }

private:
    QWidget* m_parent;
};

} // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Lumora Bracing"));
    installMessageBoxPromptHandler();

    // one bracing program at a time
    TakeoffProgramGuard guard(QString(), QStringLiteral("LumoraBracing"));
    if (!guard.tryAcquire())
        return 0;

    const QString systemPath = SuitePaths::programFolder();
    // the client details and the wind speed dialogs of the suite
    TakeoffWindowJobDialogs jobDialogs;
    TakeoffDialogServices::install(&jobDialogs);
    DesignDialogsService::InstallDesignDialogs();

    BracingMain::TMainForm window(systemPath);
    TVeskCommonDataModuleUnit dataModule(systemPath);
    BracingFileChooser fileChooser(&window);
    TakeoffDialogServices::install(&fileChooser);
    jobDialogs.setOwner(&window);
    window.show();
    return application.exec();
}
