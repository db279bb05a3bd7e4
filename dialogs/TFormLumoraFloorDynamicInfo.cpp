/*
 * Shows fixed texts on floor dynamics criteria in a small modal form, and serves the settings
 * dialogs with that form and with a font choice. Both pages are built in the constructor; ShowPage
 * merely picks one, so the caller has to choose it before the form runs. WindowSettingsDialogs
 * passes its main window on as the parent of whatever it opens.
 */
#include "dialogs/TFormLumoraFloorDynamicInfo.h"

#include "core/controls/FormPlacement.h"
#include "core/controls/KELVRACreateWindowUnit.h"
#include "core/print/KXFontMap.h"

#include <QFontDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// Gives a page without a parent; addTab hands it to the tab widget, which then owns it. The labels
// belong to the page.
QWidget* makePage(const QString& heading, const QStringList& lines)
{
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    auto* title = new QLabel(heading, page);
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    layout->addWidget(title);
    layout->addSpacing(8);
    for (const QString& line : lines)
        layout->addWidget(new QLabel(line, page));
    // The stretch takes up the spare height, so the shorter page keeps its lines at the top.
    layout->addStretch(1);
    return page;
}

} // namespace

TFormLumoraFloorDynamicInfo::TFormLumoraFloorDynamicInfo(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                          | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
{
    setWindowTitle(QStringLiteral("Lumora Floor Dynamic Informations"));
    m_pages = new QTabWidget(this);
    m_pages->addTab(makePage(QStringLiteral("AS 1684.1 - 1999 Floor dynamics criteria"),
                             {QStringLiteral("1. Minimum floor Natural Frequency - 8 Hertz"),
                              QStringLiteral("2. Maximum differential deflection between joists of 2 mm under "
                                             "concentrated load of 1.0 kN mid-span to "),
                              QStringLiteral("simulate the foot force effect on the design of floor joists. ")}),
                    QStringLiteral("AS1684"));
    m_pages->addTab(makePage(QStringLiteral("Spanza preferred Floor dynamic criteria (modified Eurocode)"),
                             {QStringLiteral("1. Minimum floor Natural Frequency - 8 Hertz"),
                              QStringLiteral("2. Maximum differential deflection between joists of :"),
                              QStringLiteral("- 1.8 mm for spans <= 4200 mm"),
                              QStringLiteral("- 1700/L for spans >= 4200 mm"),
                              QStringLiteral("under concentrated load of 1.0 kN mid-span to simulate the foot force "
                                             "effect on the design of floor joists. ")}),
                    QStringLiteral("Eurocode"));
    // the pages are chosen by the main window, never by the user
    m_pages->tabBar()->hide();
    m_pages->setDocumentMode(true);

    m_ok = new QPushButton(QStringLiteral("OK"), this);
    m_ok->setDefault(true);
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_ok);
    buttons->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pages);
    layout->addLayout(buttons);
    // The layout fixes the dialog at its size hint, so the user cannot resize it. The tab widget
    // reserves room for the larger page.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void TFormLumoraFloorDynamicInfo::ShowPage(int Item)
{
    // Any value other than 1 shows the first page: 0 does, and so would 7.
    m_pages->setCurrentIndex(Item == 1 ? 1 : 0);
}

void ShowFloorDynamicInfoForm(QWidget* MainWindow, int Item)
{
    TFormLumoraFloorDynamicInfo form(MainWindow);
    form.ShowPage(Item);
    // The size must be settled before the form is placed, because centring depends on it.
    form.adjustSize();
    if (MainWindow)
        placeForm(&form, MainWindow->frameGeometry(), KELVRACreateWindowUnit::CentreOnMainForm,
                                 wsNormal);
    else
        centreOnScreen(&form);
    form.exec();
}

std::optional<KXFont> WindowSettingsDialogs::ChooseFont(const KXFont& Initial)
{
    bool ok = false;
    const QFont chosen = QFontDialog::getFont(&ok, KXFontMap::toQFont(Initial), m_mainWindow);
    // Cancel gives no font at all, which the caller can tell from a font confirmed without change.
    if (!ok)
        return std::nullopt;
    // Starts from the given font, so that whatever the font dialog does not return keeps its
    // value.
    KXFont font = Initial;
    font.name = chosen.family();
    // QFont reports -1 as the point size when its size was set in pixels; the initial size is kept
    // then.
    if (chosen.pointSize() > 0)
        font.setSize(chosen.pointSize());
    font.setStyle(fsBold, chosen.bold());
    font.setStyle(fsItalic, chosen.italic());
    font.setStyle(fsUnderline, chosen.underline());
    font.setStyle(fsStrikeOut, chosen.strikeOut());
    return font;
}

void WindowSettingsDialogs::ShowFloorDynamicInfo(int Item)
{
    ShowFloorDynamicInfoForm(m_mainWindow, Item);
}
