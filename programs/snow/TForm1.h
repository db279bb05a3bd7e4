#pragma once

#include "programs/snow/SnowLoadCatalogue.h"

#include <QWidget>

class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;

// The calculator's one window: the state read at start-up, the choice,
// region and location lists, the Sg display, and Accept and Cancel, which
// hand the answer back through "Nevasko.txt" and close the program.
class TForm1 : public QWidget {
    Q_OBJECT
public:
    static constexpr int ClientWidth = 803;
    static constexpr int ClientHeight = 571;
    static constexpr const char* Caption = "Snow Load Calculator (AUS/NZ)";
    static constexpr const char* SgDesignCaption = "Ground Snow Load";

    // Folder holds "Countrycode.txt" and gets "Nevasko.txt": the folder of
    // the program's own executable unless a test gives another.
    explicit TForm1(const QString& Folder = QString(), QWidget* parent = nullptr);
    ~TForm1() override;

    // The text Accept writes: the Sg display's, except in the window's
    // designed state after a start-up that could not read the code file.
    QString SgText() const { return m_sgText; }
    double RegionFactorValue() const { return RegionFactor; }
    // True once an answer is in "Nevasko.txt".
    bool Answered() const { return m_answered; }

    QRadioButton* RadioButton1 = nullptr;
    QRadioButton* RadioButton2 = nullptr;
    QLabel* Label10 = nullptr;
    QLabel* Label9 = nullptr;
    QComboBox* ComboBox2 = nullptr;
    QLabel* Label2 = nullptr;
    QComboBox* ComboBox3 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label3 = nullptr;
    QComboBox* ComboBox4 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label6 = nullptr;
    QPushButton* Button2 = nullptr;
    QPushButton* Button3 = nullptr;
    QLabel* Image1 = nullptr;
    QLabel* Image2 = nullptr;

public slots:
    void Button2Click();
    void Button3Click();
    void RadioButton1Click();
    void RadioButton2Click();
    void ComboBox2Change();
    void ComboBox3Change();
    void ComboBox4Change();

protected:
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void FormCreate();
    // The olive frame on the window's own edge (the window manager draws
    // the title bar and border).
    void WMNCPaint();
    void createControls();
    void setSg(const QString& Text);
    void fillList(QComboBox* List, const QStringList& Entries);
    void showInputs(bool Shown);
    // Writes the answer; a failed write is shown and keeps the window open.
    bool answer(const QString& Text);

    QString m_folder;
    SnowLoadCatalogue m_catalogue;
    double RegionFactor = 0;
    QString m_sgText;
    bool m_answered = false;
};
