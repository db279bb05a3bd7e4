/*
 * Runs one shared progress window through free functions: Create builds it hidden, Show displays
 * it, the Write, Clear and Set calls feed it, and Close deletes it. The pointer they share is null
 * before Create and after Close, and the feeding calls then do nothing. Text has to be written
 * after Show, because showing the window blanks its lines.
 */
#include "dialogs/TKelvraCompStatusDlg.h"

#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// A QPointer turns null by itself when the parent form deletes the window, so later calls see no
// window instead of a dangling pointer.
QPointer<TKelvraCompStatusDlg> current;

} // namespace

TKelvraCompStatusDlg::TKelvraCompStatusDlg(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowSystemMenuHint)
{
    setWindowTitle(tr("Status"));
    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    for (int i = 0; i < 7; ++i) {
        m_labels[i] = new QLabel(m_lines.line(i + 1), this);
        m_labels[i]->setFixedWidth(360);
        QFont font = m_labels[i]->font();
        font.setPointSize(i < 5 ? 8 : 10);
        m_labels[i]->setFont(font);
        layout->addWidget(m_labels[i]);
    }
    m_gauge = new QProgressBar(this);
    m_gauge->setValue(0);
    m_gauge->setVisible(false);
    layout->addWidget(m_gauge);
    m_cancel = new QPushButton(tr("Cancel"), this);
    m_cancel->setVisible(false);
    layout->addWidget(m_cancel, 0, Qt::AlignHCenter);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void TKelvraCompStatusDlg::setLine(int Line, const QString& Text)
{
    if (m_lines.write(Line, Text)) {
        m_labels[Line - 1]->setText(Text);
        // Draws at once, without waiting for an event loop that a busy caller may not be running.
        m_labels[Line - 1]->repaint();
    }
    update();
}

void TKelvraCompStatusDlg::clearLines()
{
    m_lines.clear();
    for (int i = 0; i < 7; ++i) {
        m_labels[i]->setText(m_lines.line(i + 1));
        m_labels[i]->repaint();
    }
}

void TKelvraCompStatusDlg::showEvent(QShowEvent* event)
{
    clearLines();
    if (QWidget* owner = parentWidget()) {
        const QRect frame = owner->geometry();
        // Centres on the owner: a 380 by 200 window over an owner at (100, 100) sized 800 by 600
        // has centre (499, 399) and moves to (309, 299).
        move(frame.center() - QPoint(width() / 2, height() / 2));
    }
    QDialog::showEvent(event);
}

void CreateKelvraCompStatusDlg(QWidget* MainForm, bool ShowGauge, bool ShowCancel)
{
    CloseKelvraCompStatusDlg();
    current = new TKelvraCompStatusDlg(MainForm);
    current->gauge()->setVisible(ShowGauge);
    current->gauge()->setValue(0);
    current->cancelButton()->setVisible(ShowCancel);
}

void ShowKelvraCompStatusDlg()
{
    if (current)
        current->show();
}

void WriteKelvraCompStatusDlgLabel(const QString& Text, int Line)
{
    if (current)
        current->setLine(Line, Text);
}

void ClearKelvraCompStatusDlgLabels()
{
    if (current)
        current->clearLines();
}

void SetKelvraCompStatusDlgGaugeProgressMaxValue(int Maximum)
{
    if (current) {
        current->gauge()->setMaximum(Maximum);
        current->update();
    }
}

void SetKelvraCompStatusDlgGaugeProgress(int Progress)
{
    if (current) {
        // QProgressBar ignores values outside its range, so the maximum is set first: with the
        // default 0 to 100, a progress of 150 is dropped.
        current->gauge()->setValue(Progress);
        current->update();
    }
}

void CloseKelvraCompStatusDlg()
{
    delete current.data();
    current = nullptr;
}

TKelvraCompStatusDlg* currentKelvraCompStatusDlg()
{
    return current.data();
}
