#pragma once

#include <QDialog>

#include <array>

class QLabel;
class QListWidget;
class QPushButton;

// "All Connections": every catalogue record, its details and deletion.
class TViewAllConnectionsDlg : public QDialog {
    Q_OBJECT
public:
    TViewAllConnectionsDlg(QWidget* Parent, const QString& SystemPath);

    QListWidget* ConnectionsList = nullptr;
    QLabel* TotalLabel = nullptr;
    QLabel* NameLabel = nullptr;
    QLabel* FixingsLabel = nullptr;
    std::array<QLabel*, 8> OptionLabels{};
    QLabel* PerBoxLabel = nullptr;
    QLabel* DepthMinLabel = nullptr;
    QLabel* DepthMaxLabel = nullptr;
    QLabel* WidthLabel = nullptr;
    QLabel* PictureLabel = nullptr;
    QPushButton* DeleteBtn = nullptr;
    QPushButton* FinishedBtn = nullptr;

    void Refill();
    void ShowSelected();
    void DeleteSelectedClick();

private:
    QString m_systemPath;
};

// The list of all catalogue records; true when closed with Finished.
bool ShowViewAllConnectionsDlg(QWidget* Handle, const QString& SystemPath);
