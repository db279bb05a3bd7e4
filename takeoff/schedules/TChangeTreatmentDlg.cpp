/*
 * Builds a small modal dialog with a treatment tick box and a class list, and hands the user's
 * choice back through two references. ShowChangeTreatmentDlg runs it and reads both getters once
 * OK has closed it. The controls open on fixed defaults, unticked and "H2S", because the caller's
 * values are not read in.
 */
#include "takeoff/schedules/TChangeTreatmentDlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TChangeTreatmentDlg::TChangeTreatmentDlg(QWidget* Parent) : QDialog(Parent)
{
    setWindowTitle(QStringLiteral("Change Treatment"));
    m_treated = new QCheckBox(QStringLiteral("Apply Treatment"), this);
    m_treated->setObjectName(QStringLiteral("LOSPTreatedEdit"));
    m_class = new QComboBox(this);
    m_class->setObjectName(QStringLiteral("TreatmentclassSelect"));
    m_class->addItems({QStringLiteral("H2S"), QStringLiteral("H2"), QStringLiteral("H3")});
    m_class->setCurrentIndex(0);
    auto* note = new QLabel(QStringLiteral("NOTE: "), this);
    auto* text = new QLabel(QStringLiteral("Treatment to each member will only change to the selected option if this "
                                           "type of treatment is avaliable for that type of timber."),
                            this);
    text->setWordWrap(true);
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
    auto* row = new QHBoxLayout;
    row->addWidget(m_treated);
    row->addWidget(m_class);
    auto* noteRow = new QHBoxLayout;
    noteRow->addWidget(note);
    noteRow->addWidget(text, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addLayout(noteRow);
    layout->addLayout(buttons);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

bool TChangeTreatmentDlg::lospTreated() const
{
    return m_treated->isChecked();
}

// Matches on the text, not on the list position, because the two orders differ: "H2S" sits at
// index 0 but gives 2, while "H2" sits at index 1 and gives 0. A class added to the list needs a
// branch here, or it gives -1.
int TChangeTreatmentDlg::treatmentClass() const
{
    const QString text = m_class->currentText();
    if (text == QLatin1String("H2"))
        return 0;
    if (text == QLatin1String("H3"))
        return 1;
    if (text == QLatin1String("H2S"))
        return 2;
    return -1;
}

// On Cancel, or when the window is closed, this returns before either reference is written, so the
// caller's values stay as they were.
bool ShowChangeTreatmentDlg(QWidget* Parent, bool& LOSPTreated, int& TreatmentClass)
{
    TChangeTreatmentDlg dialog(Parent);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    LOSPTreated = dialog.lospTreated();
    TreatmentClass = dialog.treatmentClass();
    return true;
}
