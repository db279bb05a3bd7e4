/*
 * Offers the standard loads of one variable as a list and hands the number in the chosen line back
 * to the caller. The constructor fills the list, a selection copies its line into the label below,
 * and Ok reads the magnitude out of that label, so the label is the state the list and Ok share.
 * ShowLoadMagnitudeSelectDlg runs the dialog modally and writes the caller's value only after an
 * accepted close.
 */
#include "design/dialogs/TLoadMagnitudeSelectDlg.h"

#include "core/controls/newkelvrawerr.h"
#include "design/dialogs/LoadMagnitudeRules.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>

using namespace LoadMagnitudeRules;

TLoadMagnitudeSelectDlg::TLoadMagnitudeSelectDlg(QWidget* Parent, const QString& SystemPath, const QString& Title,
                                                 Variables Code)
    : QDialog(Parent)
{
    auto* layout = new QVBoxLayout(this);
    ListBox1 = new QListWidget(this);
    layout->addWidget(ListBox1);
    Label1 = new QLabel(NoLoadSelected, this);
    layout->addWidget(Label1);
    auto* buttons = new QHBoxLayout;
    OkBtn = new QPushButton(QStringLiteral("Ok"), this);
    OkBtn->setDefault(true);
    CancelBtn = new QPushButton(QStringLiteral("Cancel"), this);
    buttons->addStretch();
    buttons->addWidget(OkBtn);
    buttons->addWidget(CancelBtn);
    layout->addLayout(buttons);

    setWindowTitle(Caption(Code, Title));
    const QStringList lines = StandardLoadLines(SystemPath, Code);
    ListBox1->addItems(lines);
    const QFontMetrics metrics(ListBox1->font());
    int widest = 0;
    for (const QString& line : lines)
        widest = std::max(widest, metrics.horizontalAdvance(line));
    // The 40 pixels are room beside the text: a widest line of 300 asks for 340. The minimum is
    // raised, never lowered.
    if (widest + 40 > ListBox1->minimumWidth())
        ListBox1->setMinimumWidth(widest + 40);
    if (lines.isEmpty()) {
        m_noLoads = true;
        Label1->setText(NoLoadSelectedEmpty);
    }

    // a line the user picks (the focus alone makes a line current without
    // picking it)
    ListBox1->setSelectionMode(QAbstractItemView::SingleSelection);
    connect(ListBox1, &QListWidget::itemSelectionChanged, this, [this] {
        const QList<QListWidgetItem*> picked = ListBox1->selectedItems();
        // An emptied selection leaves the last text in the label, so Ok tests the selection as
        // well.
        if (!picked.isEmpty())
            Label1->setText(picked.first()->text());
    });
    connect(OkBtn, &QPushButton::clicked, this, &TLoadMagnitudeSelectDlg::OkBtnClick);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
}

void TLoadMagnitudeSelectDlg::showEvent(QShowEvent* Event)
{
    QDialog::showEvent(Event);
    if (m_firstShow && m_noLoads) {
        m_firstShow = false;
        // The zero timer lets this show event return first; the message then runs from the event
        // loop, and reject() ends exec() with nothing chosen.
        QTimer::singleShot(0, this, [this] {
            newkelvrawerr::KELVRAShowMessage(NoLoadsMessage);
            reject();
        });
    }
    m_firstShow = false;
}

void TLoadMagnitudeSelectDlg::OkBtnClick()
{
    // no line chosen yet, whichever way the label says so: the caller's
    // load stays as it is
    if (ListBox1->selectedItems().isEmpty() || Label1->text().compare(NoLoadSelected, Qt::CaseInsensitive) == 0) {
        newkelvrawerr::KELVRAShowMessage(SelectLoadFirst);
        return;
    }
    // The label holds a picked line here, as an empty selection has already returned above.
    Magnitude = LineMagnitude(Label1->text());
    accept();
}

bool ShowLoadMagnitudeSelectDlg(QWidget* Owner, const QString& SystemPath, const QString& Title, double& Magnitude,
                                Variables Code)
{
    auto dialog = std::make_unique<TLoadMagnitudeSelectDlg>(Owner, SystemPath, Title, Code);
    if (dialog->exec() != QDialog::Accepted)
        return false;
    Magnitude = dialog->Magnitude;
    return true;
}
