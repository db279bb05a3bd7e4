/*
 * Draws the key of failure modes and their codes in a scrollable dialog. MemberActionKeyBox
 * measures its text in textSize and paints it by the same arithmetic, while the dialog uses that
 * measure to size the box and itself.
 */
#include "legacy/KelvracompInputDialogs/KelvraCompMemberActionTableDlg.h"

#include "legacy/KelvracompInputDialogs/DesignInputRules.h"
#include "legacy/common/LegacyDialogs.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

namespace KelvracompInputDialogs {

namespace {

QFont boldUnderlined(QFont f)
{
    f.setBold(true);
    f.setUnderline(true);
    return f;
}

} // namespace

MemberActionKeyBox::MemberActionKeyBox(QWidget* Parent) : QWidget(Parent) { setObjectName(QStringLiteral("PaintBox1")); }

// Must match paintEvent's layout, or text is cut off. With w = 10, a widest name of 120 and "Code"
// 30 wide, the width is 20 + 120 + 20 + 30 + 20 = 210.
QSize MemberActionKeyBox::textSize() const
{
    const QFontMetrics plain(font()), bold(boldUnderlined(font()));
    const int w = plain.horizontalAdvance(QLatin1Char('W'));
    int widest = bold.horizontalAdvance(QStringLiteral("Failure Mode"));
    for (const auto& e : MemberActionKey::Entries())
        widest = std::max(widest, plain.horizontalAdvance(e.Name));
    const int width = 2 * w + widest + 2 * w + bold.horizontalAdvance(QStringLiteral("Code")) + 2 * w;
    const int height = (int(MemberActionKey::Entries().size()) + 2) * plain.height();
    return {width, height};
}

void MemberActionKeyBox::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), palette().color(QPalette::Button));
    const QFontMetrics plain(font());
    const int w = plain.horizontalAdvance(QLatin1Char('W'));
    const int line = plain.height();
    int widest = QFontMetrics(boldUnderlined(font())).horizontalAdvance(QStringLiteral("Failure Mode"));
    for (const auto& e : MemberActionKey::Entries())
        widest = std::max(widest, plain.horizontalAdvance(e.Name));
    // The code column starts after the widest name or the heading, whichever is wider, so no name
    // runs into it.
    const int codeX = 2 * w + widest + 2 * w;
    p.setFont(boldUnderlined(font()));
    p.drawText(2 * w, line, QStringLiteral("Failure Mode"));
    p.drawText(codeX, line, QStringLiteral("Code"));
    p.setFont(font());
    int y = 2 * line;
    for (const auto& e : MemberActionKey::Entries()) {
        p.drawText(2 * w, y, e.Name);
        p.drawText(codeX, y, QString(e.Code));
        y += line;
    }
}

TMemberActionTableDlg::TMemberActionTableDlg(QWidget* Parent) : QDialog(Parent)
{
    auto* main = new QVBoxLayout(this);
    ScrollBox1 = new QScrollArea(this);
    ScrollBox1->setObjectName(QStringLiteral("ScrollBox1"));
    ScrollBox1->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    ScrollBox1->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    PaintBox1 = new MemberActionKeyBox(ScrollBox1);
    // The scroll area takes ownership of the box. It is not set to resize its widget, so the box's
    // size is set by hand, here and in resizeEvent.
    ScrollBox1->setWidget(PaintBox1);
    PaintBox1->resize(PaintBox1->textSize());
    main->addWidget(ScrollBox1);
    auto* buttons = new QHBoxLayout;
    OKBtn = new QPushButton(QStringLiteral("OK"), this);
    OKBtn->setObjectName(QStringLiteral("OKBtn"));
    buttons->addStretch();
    buttons->addWidget(OKBtn);
    main->addLayout(buttons);
    connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
    resize(PaintBox1->textSize() + QSize(60, 80));
}

// A text of 210 by 192 in a viewport of 300 by 100 gives a box of 300 by 192: the background fills
// the width and only vertical scrolling is needed.
void TMemberActionTableDlg::resizeEvent(QResizeEvent* Event)
{
    QDialog::resizeEvent(Event);
    // the drawing takes at least the visible area: scroll bars only when the text needs them
    PaintBox1->resize(PaintBox1->textSize().expandedTo(ScrollBox1->viewport()->size()));
}

bool ShowMemberActionTableDlg(const LegacyDialogs::DialogHost& Host)
{
    return LegacyDialogs::ShowHostedDialog<TMemberActionTableDlg>(
        Host, QStringLiteral("Member Action Key"),
        [&](QWidget* owner) { return std::make_unique<TMemberActionTableDlg>(owner); },
        [](TMemberActionTableDlg&) {});
}

} // namespace KelvracompInputDialogs
