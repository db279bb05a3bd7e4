/*
 * Builds a fixed-size window by hand and runs a chain of lists: a choice fills the regions, a
 * region fills the locations and may set RegionFactor, and a location gives the load shown. The
 * constructor creates and connects the controls first, then reads the state code and arranges the
 * window for it. Accept writes the text kept in m_sgText, or 0.1 where no snow applies; Cancel and
 * the close box write 0. m_answered records a successful write, so that closing the window does
 * not overwrite the answer.
 */
#include "programs/snow/TForm1.h"

#include "programs/snow/SnowExchangeFiles.h"
#include "programs/snow/SnowMessageBox.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>

namespace {

const QColor Olive(160, 153, 0);
const QColor Red(255, 0, 0);
const QColor Green(0, 128, 0);
const QColor Blue(0, 0, 255);
const QColor Black(0, 0, 0);
const QColor White(255, 255, 255);

// Sizes are pixels, not points, so the text keeps its proportion to the fixed pixel layout at any
// screen resolution.
QFont arial(int PixelSize, bool Bold = false, bool Underline = false)
{
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(PixelSize);
    font.setBold(Bold);
    font.setUnderline(Underline);
    return font;
}

// Text colour, and a background of its own when Background is valid.
void colour(QWidget* w, const QColor& Text, const QColor& Background = QColor())
{
    // The role that paints the text depends on the widget: a label uses WindowText, a push button
    // ButtonText. Setting them together lets one helper serve both.
    QPalette palette = w->palette();
    palette.setColor(QPalette::WindowText, Text);
    palette.setColor(QPalette::ButtonText, Text);
    palette.setColor(QPalette::Text, Text);
    if (Background.isValid()) {
        palette.setColor(QPalette::Window, Background);
        // A child widget does not fill its own background by default; without this the Window
        // colour would not show.
        w->setAutoFillBackground(true);
    }
    w->setPalette(palette);
}

template <typename W>
W* place(QWidget* parent, const char* Name, int Left, int Top, int Width, int Height, const QFont& Font)
{
    // The parent owns the widget and deletes it, which is why the form's members are plain
    // pointers without cleanup.
    auto* w = new W(parent);
    w->setObjectName(QString::fromLatin1(Name));
    w->setGeometry(Left, Top, Width, Height);
    w->setFont(Font);
    return w;
}

QLabel* label(QWidget* parent, const char* Name, const char* Text, int Left, int Top, int Width, int Height,
              const QFont& Font)
{
    auto* l = place<QLabel>(parent, Name, Left, Top, Width, Height, Font);
    l->setText(QString::fromLatin1(Text));
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // a caption wider than its designed box (the fonts differ from system to
    // system) widens the box rather than losing its end
    if (l->sizeHint().width() > Width)
        l->resize(l->sizeHint().width(), Height);
    return l;
}

QLabel* picture(QWidget* parent, const char* Name, const QString& Resource)
{
    // Both maps take this same box, so FormCreate shows one and hides the other for each state it
    // recognises.
    auto* image = place<QLabel>(parent, Name, 315, 8, 481, 554, QFont());
    // the picture shows the bitmap from its top left corner, clipped at
    // its own edge
    image->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    image->setPixmap(QPixmap(Resource));
    return image;
}

} // namespace

TForm1::TForm1(const QString& Folder, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint)
    , m_folder(Folder.isEmpty() ? QCoreApplication::applicationDirPath() : Folder)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QString::fromLatin1(Caption));
    setFixedSize(ClientWidth, ClientHeight);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, palette.color(QPalette::Light));   // the button-highlight colour
    setPalette(palette);
    setAutoFillBackground(true);
    createControls();
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - QPoint(ClientWidth / 2, ClientHeight / 2));
    // Has to follow createControls, as it reads and changes the controls. It runs inside the
    // constructor, so an error box for the code file comes up before the window is shown.
    FormCreate();
}

TForm1::~TForm1() = default;

void TForm1::createControls()
{
    RadioButton1 = place<QRadioButton>(this, "RadioButton1", 8, 8, 113, 22, arial(11, true));
    RadioButton1->setText(QStringLiteral("No Snow"));
    colour(RadioButton1, Red, White);
    RadioButton2 = place<QRadioButton>(this, "RadioButton2", 92, 8, 113, 22, arial(11, true));
    RadioButton2->setText(QStringLiteral("Snow"));
    colour(RadioButton2, Green);
    Label10 = label(this, "Label10", SnowLoadCatalogue::NoStateCaption, 8, 43, 121, 19, arial(17, true));
    Label10->adjustSize();   // the caption grows with the state's name
    Label10->move(8, 43);
    colour(Label10, Blue, White);
    Label9 = label(this, "Label9", "Alpine/Sub-Alpine:", 8, 76, 101, 14, arial(11, true));
    ComboBox2 = place<QComboBox>(this, "ComboBox2", 8, 88, 301, 22, arial(11));
    Label2 = label(this, "Label2", "Region:", 8, 116, 41, 14, arial(11, true));
    ComboBox3 = place<QComboBox>(this, "ComboBox3", 8, 128, 301, 22, arial(11));
    Label1 = label(this, "Label1", "Snow Load Not Required", 37, 136, 229, 22, arial(19, true));
    colour(Label1, Red, White);
    Label3 = label(this, "Label3", "Location:", 8, 156, 50, 14, arial(11, true));
    ComboBox4 = place<QComboBox>(this, "ComboBox4", 8, 168, 301, 22, arial(11));
    Label5 = label(this, "Label5", "Ground Snow Load (Sg):", 8, 196, 133, 14, arial(11, true, true));
    colour(Label5, Black);
    // Label4 starts with its design caption while m_sgText is empty; the first setSg brings the
    // two into step.
    Label4 = label(this, "Label4", SgDesignCaption, 8, 216, 107, 15, arial(12, true));
    colour(Label4, Black);
    Label6 = label(this, "Label6", "kPa", 115, 216, 17, 14, arial(11));
    Button2 = place<QPushButton>(this, "Button2", 150, 236, 84, 23, arial(11, true));
    Button2->setText(QStringLiteral("Accept"));
    colour(Button2, Green);
    Button3 = place<QPushButton>(this, "Button3", 240, 236, 69, 23, arial(11));
    Button3->setText(QStringLiteral("Cancel"));
    Image1 = picture(this, "Image1", QStringLiteral(":/snow/SnowMapAustralia.png"));
    Image2 = picture(this, "Image2", QStringLiteral(":/snow/SnowMapNewZealand.png"));
    // the labels stay above the pictures and the lists where they overlap
    Label1->raise();

    for (QComboBox* list : {ComboBox2, ComboBox3, ComboBox4}) {
        list->setEditable(false);
        list->setMaxVisibleItems(20);
    }
    // Each call puts its second widget right after its first, so the calls must follow the chain
    // from ComboBox2 to RadioButton2 in this order.
    setTabOrder(ComboBox2, ComboBox3);
    setTabOrder(ComboBox3, Button2);
    setTabOrder(Button2, Button3);
    setTabOrder(Button3, ComboBox4);
    setTabOrder(ComboBox4, RadioButton1);
    setTabOrder(RadioButton1, RadioButton2);
    ComboBox2->setFocus();

    connect(Button2, &QPushButton::clicked, this, &TForm1::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &TForm1::Button3Click);
    // The two radio buttons share a parent and so exclude each other. Checking one unchecks the
    // other and both emit toggled; the test lets only the newly checked one act.
    connect(RadioButton1, &QRadioButton::toggled, this, [this](bool Checked) {
        if (Checked)
            RadioButton1Click();
    });
    connect(RadioButton2, &QRadioButton::toggled, this, [this](bool Checked) {
        if (Checked)
            RadioButton2Click();
    });
    // activated comes only from the user's own selection, never from code
    connect(ComboBox2, &QComboBox::activated, this, &TForm1::ComboBox2Change);
    connect(ComboBox3, &QComboBox::activated, this, &TForm1::ComboBox3Change);
    connect(ComboBox4, &QComboBox::activated, this, &TForm1::ComboBox4Change);
}

// Ends in one of four states. A failed read leaves the controls as createControls made them; a
// snow state fills ComboBox2; a state without snow keeps its caption, Label1, a map and Accept; an
// unknown code enters neither branch, so the lists stay empty and Label1 stays visible.
void TForm1::FormCreate()
{
    const SnowExchangeFiles::CodeRead code = SnowExchangeFiles::ReadCountryCode(m_folder);
    if (!code.Ok) {
        // the window stays in its designed state, with nothing to hand back
        // but an empty line, "0" or "0.1"
        m_sgText.clear();
        SnowMessageBox::ShowError(code.Error);
        return;
    }
    if (const std::optional<QString> caption = SnowLoadCatalogue::StateCaption(code.Code)) {
        Label10->setText(*caption);
        Label10->adjustSize();
    }
    for (QComboBox* list : {ComboBox2, ComboBox3, ComboBox4})
        list->setCurrentIndex(0);
    setSg(QString());
    // Hidden explicitly before the window is first shown, it stays hidden when show() reveals the
    // other children.
    RadioButton2->hide();

    // The caption doubles as the key of the state: the branches below and Button2Click decide by
    // this text.
    const QString state = Label10->text();
    if (SnowLoadCatalogue::HasSnowRegions(state)) {
        const bool nz = SnowLoadCatalogue::ShowsNewZealandMap(state);
        Image1->setVisible(!nz);
        Image2->setVisible(nz);
        Label1->hide();
        fillList(ComboBox2, m_catalogue.ChoiceEntries(state));
    } else if (SnowLoadCatalogue::SnowLoadNotRequired(state)) {
        Image1->show();
        Image2->hide();
        Label1->show();
        Button2->show();
        Button3->hide();
        RadioButton1->hide();
        RadioButton2->hide();
        showInputs(false);
    }
}

// Hiding keeps entries and selections, so they return unchanged when shown again. Label1, the
// buttons and the maps are left to the caller.
void TForm1::showInputs(bool Shown)
{
    for (QWidget* w : std::initializer_list<QWidget*>{ComboBox2, ComboBox3, ComboBox4, Label9, Label2, Label3, Label5,
                                                      Label4, Label6})
        w->setVisible(Shown);
}

// Index 0 is the blank entry that stands for "nothing selected". Selecting it from code emits no
// activated signal, so a refill does not run the change handlers.
void TForm1::fillList(QComboBox* List, const QStringList& Entries)
{
    List->clear();
    List->addItem(QString());
    List->addItems(Entries);
    List->setCurrentIndex(0);
}

void TForm1::setSg(const QString& Text)
{
    m_sgText = Text;
    Label4->setText(Text);
}

void TForm1::RadioButton1Click()
{
    if (!RadioButton1->isChecked())
        return;
    Button2->show();
    Button3->hide();
    showInputs(false);
    Label10->show();
    RadioButton1->hide();
    RadioButton2->show();
}

void TForm1::RadioButton2Click()
{
    if (!RadioButton2->isChecked())
        return;
    Button2->show();
    Button3->show();
    showInputs(true);
    RadioButton1->show();
    RadioButton2->hide();
}

void TForm1::ComboBox2Change()
{
    // Cleared first, so that a load worked out for the former choice cannot be accepted under the
    // new one.
    setSg(QString());
    const QString choice = ComboBox2->currentText();
    // The blank choice cuts the region list down to its blank entry; a choice without regions
    // leaves that list as it was.
    if (choice.isEmpty())
        fillList(ComboBox3, {});
    else if (const QStringList regions = m_catalogue.RegionEntries(choice); !regions.isEmpty())
        fillList(ComboBox3, regions);
    // the location list keeps its entries, with none selected
    ComboBox4->setCurrentIndex(0);
}

void TForm1::ComboBox3Change()
{
    setSg(QString());
    // The choice is needed as well as the caption, since "Region N1" to "Region N5" count only
    // under the New Zealand sub-alpine choice. On null the locations and the factor stay as they
    // were.
    const SnowLoadCatalogue::Region* region = m_catalogue.FindRegion(ComboBox3->currentText(), ComboBox2->currentText());
    if (!region)
        return;
    fillList(ComboBox4, m_catalogue.LocationEntries(*region));
    // A region without a factor keeps the last one set: after a region with 0.7, an alpine region
    // leaves 0.7 in place.
    if (region->Factor)
        RegionFactor = *region->Factor;
}

void TForm1::ComboBox4Change()
{
    const QString entry = ComboBox4->currentText();
    if (entry.isEmpty()) {
        setSg(QString());
        return;
    }
    const std::optional<double> sg =
        m_catalogue.LocationSg(entry, ComboBox3->currentText(), ComboBox2->currentText(), RegionFactor);
    // An entry that matches no region leaves the display and m_sgText unchanged; only the blank
    // entry clears them.
    if (sg)
        setSg(SnowLoadCatalogue::FormatSg(*sg));
}

bool TForm1::answer(const QString& Text)
{
    QString error;
    if (!SnowExchangeFiles::WriteAnswer(m_folder, Text, &error)) {
        SnowMessageBox::ShowError(error);
        return false;
    }
    // Set only after a successful write, so a failed one can be tried again.
    m_answered = true;
    return true;
}

void TForm1::Button2Click()
{
    // Put in through setSg, so it replaces any load picked earlier, both on the display and in the
    // answer.
    if (RadioButton1->isChecked() || SnowLoadCatalogue::SnowLoadNotRequired(Label10->text()))
        setSg(QStringLiteral("0.1"));
    // close() leads to closeEvent, which finds m_answered set and writes no 0 over this answer.
    if (answer(m_sgText))
        close();
}

void TForm1::Button3Click()
{
    if (answer(QStringLiteral("0")))
        close();
}

void TForm1::closeEvent(QCloseEvent* event)
{
    // the close box answers as Cancel does: the caller waits for an answer
    // file, and without one it would wait for ever
    if (!m_answered)
        answer(QStringLiteral("0"));
    event->accept();
}

void TForm1::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    WMNCPaint();
}

void TForm1::WMNCPaint()
{
    // Painting on a widget works only during its paint event, so this must be called from
    // paintEvent.
    QPainter painter(this);
    painter.setPen(QPen(Olive, 1));
    painter.setBrush(Qt::NoBrush);
    // A one-pixel outline reaches x + width: for 803 pixels, a width of 802 puts the right side on
    // the last column, 802.
    painter.drawRect(0, 0, width() - 1, height() - 1);
}
