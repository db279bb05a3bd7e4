/*
 * Splits the reaction summary into SummaryRules, which holds the data, the two images and the
 * printing and needs no widget, and a dialog that shows them. The dialog owns its rules object and
 * hands it the viewport size once. The images and the printout all come from the list built at
 * that moment, so later changes to the member do not appear in them until FormShow runs again.
 */
#pragma once

#include "legacy/KelvraCompOutput/KelvraCompSummaryUnit.h"
#include "legacy/common/LegacyDialogs.h"

#include <QDialog>
#include <QImage>

class QPushButton;
class QRadioButton;
class QScrollArea;
class QLabel;
class TClientData;
class TKELVRAPrinter;
class TKelvraCompCalcData;
class TKelvraSystemData;
class TKelvracompData;
class TSystemData;

namespace KelvraCompOutPutDialogs {

// The member reaction summary of a job, drawn for the screen factored and
// unfactored, and printed either or both.
class SummaryRules
{
public:
    enum class PrintChoice { Factored, Unfactored, Both };

    // The five objects are kept by reference and must outlive this one; the paths and the host are
    // copied.
    SummaryRules(TSystemData& SystemSettings, TKelvraSystemData& Settings, TKelvraCompCalcData& CalcData,
                 TKelvracompData& Member, TClientData& JobDetails, const QString& SystemPath,
                 const QString& DataBaseSystemPath, const LegacyDialogs::DialogHost& Host);
    ~SummaryRules();
    // A copy would share the raw list pointer, and both destructors would then release it.
    SummaryRules(const SummaryRules&) = delete;
    SummaryRules& operator=(const SummaryRules&) = delete;

    // Builds the summary list and draws both views at least the size given.
    void FormShow(int Width, int Height);
    // Null until FormShow has run; the next FormShow replaces the image behind the reference.
    const QImage& Factored() const { return FactoredScreenBitMap; }
    const QImage& Unfactored() const { return UnFactoredScreenBitMap; }
    // Stays owned by this object, and the pointer is stale after the next FormShow.
    const KelvraCompSummaryUnit::TMember* List() const { return m_list; }
    // True when the pages reached the printer (or its PDF file).
    bool Print(PrintChoice Choice, TKELVRAPrinter* Printer = nullptr);

private:
    QImage draw(bool Unfactored) const;

    TSystemData& m_system;
    TKelvraSystemData& m_settings;
    TKelvraCompCalcData& m_calc;
    TKelvracompData& m_member;
    TClientData& m_job;
    QString m_systemPath;
    QString m_dataBasePath;
    LegacyDialogs::DialogHost m_host;
    // Null until FormShow builds it; Print reads it, so FormShow comes first.
    KelvraCompSummaryUnit::TMember* m_list = nullptr;
    QImage FactoredScreenBitMap;
    QImage UnFactoredScreenBitMap;
    // Smallest size of a drawn view, at least 1 x 1 once FormShow has run.
    int m_width = 0;
    int m_height = 0;
};

// "Member Reaction Summary".
class TKelvraCompSummaryDlg : public QDialog
{
    Q_OBJECT

public:
    TKelvraCompSummaryDlg(TSystemData& SystemSettings, TKelvraSystemData& Settings, TKelvraCompCalcData& CalcData,
                          TKelvracompData& Member, TClientData& JobDetails, const QString& SystemPath,
                          const QString& DataBaseSystemPath, const LegacyDialogs::DialogHost& Host,
                          QWidget* parent = nullptr);

    SummaryRules& Rules() { return m_rules; }

    // The widgets belong to the dialog through Qt parenting and are deleted with it.
    QPushButton* OkBtn = nullptr;
    QPushButton* PrintBtn = nullptr;
    QRadioButton* FactoredBtn = nullptr;   // "Factored Summary"
    QRadioButton* UnfactoredBtn = nullptr; // "UnFactored Summary"
    QScrollArea* ScrollBox1 = nullptr;
    QLabel* PaintBox1 = nullptr;

    // Puts up the image for the checked radio button without drawing it again.
    void ShowView();

protected:
    void showEvent(QShowEvent* event) override;

private:
    SummaryRules m_rules;
    // Set at the first show event, so the list and images are built just once per dialog.
    bool m_shown = false;
};

// True when closed with "Ok".
bool ShowKelvraCompSummaryDlg(const LegacyDialogs::DialogHost& Host, const QString& SystemPath,
                              const QString& DataBaseSystemPath, TSystemData& SystemSettings,
                              TKelvraSystemData& Settings, TKelvraCompCalcData& CalcData, TKelvracompData& Member,
                              TClientData& JobDetails);

} // namespace KelvraCompOutPutDialogs
