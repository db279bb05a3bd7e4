#pragma once

#include "design/dialogs/DesignScheduleRules.h"
#include "design/outputs/DesignScheduleUnit.h"

#include <QDialog>
#include <QImage>

class QCheckBox;
class QHeaderView;
class QPushButton;
class QScrollArea;
class QStandardItemModel;
class TKELVRAPrinter;
class TLumoraClientdata;
class TLumoraSystemData;
class DesignSchedulePaintBox;

// The member schedule window of the design program (its own name beside
// the takeoff's schedule viewer): the schedule of the current design job, page by page as it is
// printed, with its columns widened or narrowed on the header, printed,
// and saved as a DXF drawing or a JPEG picture.
class TDesignScheduleDlg : public QDialog {
    Q_OBJECT
public:
    TDesignScheduleDlg(const QString& SystemPath, TLumoraSystemData& SystemData, TLumoraClientdata& ClientData,
                 TKELVRAPrinter& Printer, QWidget* Parent = nullptr);
    ~TDesignScheduleDlg() override;

    // The window's commands, as its buttons run them.
    void FormShow();
    void DrawPage();
    void ResetBtnClick();
    void PreviousPageBtnClick();
    void NextPageBtnClick();
    void PreliminaryJobSelectClick();
    void HeaderSectionResized(int Section, int NewWidth);
    void PrintBtnClick();
    void SaveAsDXFBtnClick();
    void SaveAsJPGBtnClick();
    void OkBtnClick();
    void ScaleScheduleColumnWidths();

    // What the window shows, for its tests.
    const DesignScheduleRules::ScheduleWidths& widths() const { return m_widths; }
    int page() const { return m_page; }
    int pageCount() const { return m_pageCount; }
    int leftMargin() const { return m_leftMargin; }
    int referenceWidth() const { return m_referenceWidth; }
    const QImage& bitmap() const { return m_bitmap; }
    const DesignScheduleUnit::TMembSched* scheduleList() const { return m_list.get(); }
    // The drawing's own first paint, which the paint box calls.
    void paintBoxPainted();

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;
    void showEvent(QShowEvent* Event) override;
    void done(int Result) override;

private:
    void drawOnce();
    void refresh();
    void resizeRule();
    void resetRule(bool Refresh);
    DesignScheduleRules::PrinterPage printerPage();
    QFont settingsFont() const;

    QString m_systemPath;
    TLumoraSystemData& m_systemData;
    TLumoraClientdata& m_clientData;
    TKELVRAPrinter& m_printer;

    DesignScheduleUnit::TMembSchedList m_list;
    DesignScheduleRules::ScheduleWidths m_widths;
    int m_referenceWidth = 0;
    int m_leftMargin = 0;
    int m_page = 1;
    int m_pageCount = 1;
    QImage m_bitmap;
    bool m_firstPaint = false;
    bool m_painted = false; // the first paint has laid the view out
    bool m_shown = false;
    bool m_settingHeader = false;

    QPushButton* m_okBtn = nullptr;
    QPushButton* m_resetBtn = nullptr;
    QPushButton* m_previousPageBtn = nullptr;
    QPushButton* m_nextPageBtn = nullptr;
    QPushButton* m_printBtn = nullptr;
    QPushButton* m_saveAsDXFBtn = nullptr;
    QPushButton* m_saveAsJPGBtn = nullptr;
    QCheckBox* m_preliminary = nullptr;
    QHeaderView* m_header = nullptr;
    QStandardItemModel* m_headerModel = nullptr;
    QScrollArea* m_scroll = nullptr;
    DesignSchedulePaintBox* m_paintBox = nullptr;
};

// Shows the member schedule of the job the settings name, maximised and
// modal, with Printer (the program-wide one when null) as the program-wide
// printer for the time of the window; true when closed with "Ok".
bool ShowDesignScheduleDlg(QWidget* Parent, const QString& SystemPath, TLumoraSystemData& SystemData,
                           TLumoraClientdata& ClientData, TKELVRAPrinter* Printer);
