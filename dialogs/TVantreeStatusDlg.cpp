/*
 * Keeps one shared status window for long work, opened, written to and freed through free
 * functions. Cancel does not stop anything itself: it sets a flag that the working code has to
 * poll, and the window stays open until it is freed or replaced.
 */
#include "dialogs/TVantreeStatusDlg.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QPointer<TVantreeStatusDlg> current;
// Kept outside the window, so the answer can still be read after the window is freed.
bool cancelHit = false;

} // namespace

TVantreeStatusDlg::TVantreeStatusDlg(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->setSpacing(4);
    QFont arial(QStringLiteral("Arial"));
    for (int i = 0; i < 4; ++i) {
        m_labels[i] = new QLabel(m_lines.line(i + 1), this);
        m_labels[i]->setFont(arial);
        m_labels[i]->setMinimumHeight(14);
        layout->addWidget(m_labels[i]);
    }
    m_cancel = new QPushButton(tr("Cancel"), this);
    layout->addWidget(m_cancel, 0, Qt::AlignHCenter);
    connect(m_cancel, &QPushButton::clicked, this, [] { cancelHit = true; });
}

void TVantreeStatusDlg::setLine(int Line, const QString& Text)
{
    if (m_lines.write(Line, Text))
        m_labels[Line - 1]->setText(Text);
    repaint();
}

void ShowVantreeStatusDlg(QWidget* Parent, const QString& Caption, bool ShowCancel)
{
    // Deletes the earlier window first, so two never exist together.
    FreeVantreeStatusDlg();
    current = new TVantreeStatusDlg(Parent);
    current->setWindowTitle(Caption);
    current->cancelButton()->setVisible(ShowCancel);
    // Reset for each opening; otherwise a press from the previous job would cancel the new one at
    // its first poll.
    cancelHit = false;
    current->show();
    if (ShowCancel)
        current->cancelButton()->setFocus();
}

void WriteVantreeStatusDlgLabel(int Line, const QString& Text)
{
    if (current)
        current->setLine(Line, Text);
}

bool GetVantreeCancelHit()
{
    return cancelHit;
}

void FreeVantreeStatusDlg()
{
    delete current.data();
    current = nullptr;
}

TVantreeStatusDlg* currentVantreeStatusDlg()
{
    return current.data();
}
