#pragma once

#include "core/print/NewKelvraGraf.h"
#include "dialogs/InstallationValues.h"
#include "dialogs/TakeoffDialogServices.h"
#include "launcher/MenusystemDataClass.h"
#include "model/jobs/LumoraClientDataClass.h"

#include <QImage>
#include <QMainWindow>
#include <QPointer>

#include <functional>
#include <list>
#include <memory>

class QAction;
class QLabel;
class QScrollArea;
class QToolBar;
class TLumoraSystemData;

namespace MenuMain {

// What counts the ticks a program start waits for: a one-second timer in
// the program, a quicker one in tests.
class TTickSource {
public:
    virtual ~TTickSource() = default;
    virtual void start(std::function<void()> Tick) = 0;
    virtual void stop() = 0;
};

// The menu picture: shows the picture with the highlighted hot spot and
// reports the mouse to the window.
class TMenuPicture;

// The launcher's window: the menu picture with its hot spots, the job
// commands, the settings commands and the program start through the link
// file. Its start-up runs on the first paint.
class TMainForm : public QMainWindow {
    Q_OBJECT
public:
    explicit TMainForm(const QString& SystemPath, QWidget* parent = nullptr);
    ~TMainForm() override;

    // The tick source in force (not owned); nullptr for the window's timer.
    void setTickSource(TTickSource* Source) { m_tickSource = Source; }

    // Start-up, run once from the first paint.
    void FormPaint();
    bool StartUpPending() const { return m_startUpPending; }

    // The hot spots: a mouse move over the picture and a press on it or a
    // caption label.
    void Image1MouseMove(QPoint Point);
    void Image1MouseDown();
    int CurrentHotSpot() const { return m_currentHotSpot; }
    // How often the picture was painted again for a new highlight.
    int HotSpotRepaints() const { return m_hotSpotRepaints; }

    bool StartSuiteProgram(const QString& Executable, int Number, int Ticks);
    bool QuerySaveClientDetails();
    void ShowJobDetails();
    void ShowLastFileDetails();
    void OpenRecentFile(int N);

    // Commands. FromStartUp marks the new-job command of the start-up
    // choice.
    void NewBtnClick(bool FromStartUp = false);
    void OpenBtnClick();
    // true when the job header was written
    bool SaveBtnClick();
    bool SaveAs1Click();
    void Exit1Click();
    void ClientDetails1Click();
    void SystemValues1Click();
    void SetTimberCosts1Click();
    void Fonts1Click();
    void UserDetails1Click();
    void EmailJob1Click();
    void CheckForUpdates1Click();
    void HelpGuide1Click();
    void About1Click();
    void ReportsClick();

    // State, for the window's callers and tests.
    bool ClientDetailsChanged() const { return m_clientDetailsChanged; }
    void SetClientDetailsChanged(bool Changed) { m_clientDetailsChanged = Changed; }
    bool StartingProgram() const { return m_startingProgram; }
    bool ProgramStarted() const { return m_programStarted; }
    int TimerTicks() const { return m_timerTicks; }
    int SettingsSaves() const { return m_settingsSaves; }
    TLumoraSystemData& SystemData() { return *m_systemData; }
    TLumoraClientdata& ClientData() { return m_clientData; }
    const TInstallationValues& Installation() const { return m_installation; }
    QString FileLabelText() const;
    QString JobLabelText() const;
    QString ReferenceLabelText() const;
    QString VersionLabelText() const;
    QString ReleaseDateLabelText() const;
    // Whether the window's commands take input (off while a start waits).
    bool CommandsEnabled() const;
    QList<QAction*> RecentFileActions() const { return m_lastFileActions; }
    QLabel* CaptionLabel(int HotSpot) const;
    QAction* SetTimberCostsAction() const { return m_setTimberCosts; }
    QImage ShownPicture() const;

protected:
    void showEvent(QShowEvent* Event) override;
    void paintEvent(QPaintEvent* Event) override;
    void closeEvent(QCloseEvent* Event) override;
    bool event(QEvent* Event) override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    void FormCreate();
    void FormShow();
    void buildMenus();
    void buildToolBars();
    void buildFooter();
    void registerHotSpots();
    void placeToolBars();
    void setCommandsEnabled(bool Enabled);
    // the last file's header loaded; false, after its message, when it
    // could not be read
    bool loadLastJobHeader();
    // The job becomes the last file and its header is loaded. A header
    // that cannot be read leaves the job in hand: its header, the last file
    // and the recent files as they were, so that no command goes on with one
    // job's header under another job's name. False then.
    // A job whose header reads but another file of which is damaged is
    // opened, each damaged file told, and is not put on the recent files.
    bool openJob(const QString& Folder, const QString& Name);
    // Tells each file of the job that does not read whole (its take-off
    // model, design marks and ini files); false when one did not.
    bool tellDamagedJobFiles(const QString& Folder, const QString& Name);
    void repaintPicture();
    bool saveSystemData();
    TakeoffDialogContext dialogContext();
    QString dataBasePath(bool Origional) const;

    QString m_systemPath;
    TInstallationValues m_installation;
    std::unique_ptr<TLumoraSystemData> m_systemData;
    TLumoraClientdata m_clientData;
    MenusystemDataClass::TMenuSystemData m_menuSettings;
    TselectRectList m_hotSpots;
    QImage MenuPicture;
    QImage m_highlight;

    bool m_shownOnce = false;
    bool m_startUpPending = true;
    bool m_clientDetailsChanged = false;
    bool m_startingProgram = false;
    bool m_programStarted = false;
    bool JobChosen = false;
    bool m_closeAllowed = false;   // the save question was answered or is not to be asked
    bool m_closed = false;
    int m_timerTicks = 0;
    int m_currentHotSpot = 0;
    int m_hotSpotRepaints = 0;
    int m_settingsSaves = 0;
    TTickSource* m_tickSource = nullptr;
    std::unique_ptr<TTickSource> m_timer1;

    QWidget* m_controlBar = nullptr;
    QToolBar* m_exitToolBar = nullptr;
    QToolBar* m_fileToolBar = nullptr;
    QScrollArea* m_scrollBox = nullptr;
    TMenuPicture* m_image1 = nullptr;
    QLabel* m_hintLabel = nullptr;
    QLabel* m_fileLabel = nullptr;
    QWidget* m_jobPanel = nullptr;
    QLabel* m_jobLabel = nullptr;
    QLabel* m_referenceLabel = nullptr;
    QLabel* m_versionLabel = nullptr;
    QLabel* m_releaseDateLabel = nullptr;
    QList<QPair<int, QLabel*>> m_captionLabels;
    QAction* m_n2 = nullptr;
    QList<QAction*> m_lastFileActions;
    QAction* m_setTimberCosts = nullptr;
};

} // namespace MenuMain
