/*
 * Runs a modal timber picker whose decisions are made by a RibbonPlateRules object, while the
 * dialog only moves values to and fro. Each user action follows one path: the controls are read
 * into the rules, the matching rules method runs, and the controls are filled again from the
 * result. A flag keeps the refill from being taken for user input. OK reads the controls once more
 * before the rules get the design data; Cancel just rejects.
 */
#include "design/dialogs/TSelectRibbonPlateDlg.h"

#include "dialogs/TimberSelectionBinder.h"
#include "model/settings/LumoraSystemDataClass.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include <memory>

TSelectRibbonPlateDlg::TSelectRibbonPlateDlg(QWidget* Parent, TDesignData& Mark, const TLumoraClientdata& ClientData,
                                             const QString& SystemPath, const QString& DataBasePath,
                                             const QString& OrigionalDataBasePath,
                                             TNewLumoraTimberSize& TimberSizes)
    : QDialog(Parent)
    , m_mark(Mark)
    , m_rules(Mark, ClientData, SystemPath, DataBasePath, OrigionalDataBasePath, TimberSizes)
{
    setWindowTitle(QStringLiteral("Select Ribbon Plate"));
    auto* layout = new QVBoxLayout(this);
    // Assigns only the base part of the dialog, which copies the picker's control pointers into
    // it. This has to come before any use of SizePanel, VanrSelectTimber and the rest.
    static_cast<TimberSelectionBinder::TimberPickerControls&>(*this) =
        TimberSelectionBinder::addTimberPicker(this, layout);
    // A second name for the same widget, not a second panel.
    VanrSolidPanel = SizePanel;

    auto* buttons = new QHBoxLayout;
    OkBtn = new QPushButton(QStringLiteral("OK"), this);
    OkBtn->setDefault(true);
    CancelBtn = new QPushButton(QStringLiteral("Cancel"), this);
    buttons->addStretch();
    buttons->addWidget(OkBtn);
    buttons->addWidget(CancelBtn);
    layout->addLayout(buttons);

    // The rules are prepared and shown before any signal is connected, so the first fill cannot
    // reach the handlers.
    m_rules.FormShow();
    showAll();

    // Builds one slot for each rules method. The inner lambda holds its own copies of the dialog
    // pointer and the method pointer, so it stays valid after the constructor returns. The row
    // number from the signal is dropped, because takeAll reads the controls themselves.
    const auto handler = [this](void (RibbonPlateRules::*click)()) {
        return [this, click](int) {
            if (m_updating)
                return;
            takeAll();
            (m_rules.*click)();
            showAll();
        };
    };
    connect(VanrSelectTimber, &QComboBox::activated, this, handler(&RibbonPlateRules::VanrSelectTimberClick));
    connect(VanrWidthEdit, &QComboBox::activated, this, handler(&RibbonPlateRules::VanrWidthEditClick));
    connect(VanrGradeEdit, &QComboBox::activated, this, handler(&RibbonPlateRules::VanrGradeEditClick));
    connect(TreatmentclassSelect, &QComboBox::activated, this,
            handler(&RibbonPlateRules::TreatmentclassSelectClick));
    connect(LOSPTreatedEdit, &QCheckBox::clicked, this, [this](bool) {
        if (m_updating)
            return;
        takeAll();
        m_rules.LOSPTreatedEditClick();
        showAll();
    });
    connect(OkBtn, &QPushButton::clicked, this, [this] {
        // Brings the rules level with the controls before they are given the design data.
        takeAll();
        m_rules.OkBtnClick(m_mark);
        accept();
    });
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
}

void TSelectRibbonPlateDlg::takeAll()
{
    TimberSelectionBinder::take(*this, m_rules);
}

void TSelectRibbonPlateDlg::showAll()
{
    // A plain flag, not a counter: showAll ends by clearing it, so a nested call would end the
    // guard early.
    m_updating = true;
    TimberSelectionBinder::show(m_rules, m_rules.VanrSolidPanel, *this);
    m_updating = false;
}

bool ShowSelectRibbonPlateDlg(QWidget* Owner, TDesignData& Mark, const TLumoraSystemData& SystemData,
                              const TLumoraClientdata& ClientData, const QString& SystemPath,
                              TNewLumoraTimberSize& TimberSizes)
{
    // The two database paths come from the same call and differ only in its last argument: false
    // for the working path, true for the original one.
    auto dialog = std::make_unique<TSelectRibbonPlateDlg>(
        Owner, Mark, ClientData, SystemPath, SystemData.GetDataBaseSystemPath(SystemPath, false),
        SystemData.GetDataBaseSystemPath(SystemPath, true), TimberSizes);
    return dialog->exec() == QDialog::Accepted;
}
