#pragma once

#include <QImage>
#include <QWidget>

#include <functional>

class JoistAreaPictureRules;
class QComboBox;
class QLabel;
class QMenu;
class QPushButton;
class QScrollArea;
class QSpinBox;

// The picture panel of the joist properties dialog: the zoom buttons, the
// area's line colour and thickness, the blocking and set-out buttons, the
// picture in its scroll box and the hint line under it. The rules decide;
// the panel paints, shows their states and opens their menus.
class TJoistAreaPictureBox : public QWidget {
    Q_OBJECT
public:
    TJoistAreaPictureBox(JoistAreaPictureRules& Rules, QWidget* Parent);
    ~TJoistAreaPictureBox() override;

    JoistAreaPictureRules& rules() { return m_rules; }
    // Runs an edit of the rules; the dialog wraps it to show its own
    // states afterwards. By default the edit simply runs.
    std::function<void(const std::function<void()>&)> Handle;

    // The line style controls from the area's colour and thickness.
    void ShowLineStyle(unsigned int Colour, int Thickness);
    // Repaint and the states of the buttons and scroll bars.
    void Refresh();
    void UpdateZoomButtons();
    // Mouse buttons on the picture (picture pixels), as the user clicks.
    void Image1MouseDown(Qt::MouseButton Button, QPoint Point);
    // The last painted picture.
    const QImage& picture() const { return m_picture; }

    QPushButton* ZoomInBtn = nullptr;
    QPushButton* ZoomOutBtn = nullptr;
    QComboBox* LineColor = nullptr;
    QSpinBox* LineThickEdit = nullptr;
    QPushButton* AddMidspanBlockingBtn = nullptr;
    QPushButton* MidspanBlockingMaterialBtn = nullptr;
    QPushButton* DefineSetoutPointBtn = nullptr;
    QPushButton* DeleteSetoutPointBtn = nullptr;
    QPushButton* SetoutSymbolBtn = nullptr;
    QScrollArea* ScrollBox1 = nullptr;
    QWidget* Image1 = nullptr;
    QLabel* ModeHint = nullptr;
    // The menu last opened (owned by the panel until the next one).
    QMenu* lastMenu() const { return m_menu; }

protected:
    void resizeEvent(QResizeEvent* Event) override;

private:
    friend class JoistAreaImage;
    void paintPicture(QWidget& Target);
    void run(const std::function<void()>& Edit);
    void showMenu(QMenu* Menu);

    JoistAreaPictureRules& m_rules;
    QImage m_picture;
    QMenu* m_menu = nullptr;
    bool m_showing = false;
};
