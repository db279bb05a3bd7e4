#pragma once

#include <QDialog>

class QLabel;
class QPushButton;
class QWidget;

// "Lumora Image Viewer": a member model's picture, stretched over the
// window's image, with an OK button at the bottom right.
class TFormLumoraImageViewer : public QDialog {
    Q_OBJECT
public:
    explicit TFormLumoraImageViewer(QWidget* Parent = nullptr);

    // The picture to show (none when the file is missing).
    QString FileName;
    QWidget* Panel = nullptr;
    QLabel* SelectedImage = nullptr;
    QPushButton* OkBtn = nullptr;

protected:
    void showEvent(QShowEvent* Event) override;
    void resizeEvent(QResizeEvent* Event) override;

private:
    void paintImage();
};

// Shows the viewer modally for FileName, centred on MainWindow, and frees it.
void ShowLumoraImageViewer(QWidget* MainWindow, const QString& FileName);
