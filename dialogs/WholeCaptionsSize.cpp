/*
 * Attaches to a form an event filter, owned by the form, that recomputes its minimum size at once
 * and again whenever it is shown or its layout asks for an update.
 */
#include "dialogs/WholeCaptionsSize.h"

#include <QEvent>
#include <QLayout>
#include <QWidget>

namespace {

class CaptionsKeeper final : public QObject {
public:
    CaptionsKeeper(QWidget* Form, QSize Floor)
        : QObject(Form)
        , m_form(Form)
        , m_floor(Floor)
    {
        Form->installEventFilter(this);
        update();
    }

    bool eventFilter(QObject* Watched, QEvent* Event) override
    {
        const bool result = QObject::eventFilter(Watched, Event);
        if (Watched == m_form && (Event->type() == QEvent::LayoutRequest || Event->type() == QEvent::Show))
            update();
        return result;
    }

private:
    void update()
    {
        // Starts from the floor each time, so the minimum can shrink again. A floor of 400x300 and
        // a layout minimum of 450x280 give 450x300.
        QSize least = m_floor;
        if (QLayout* layout = m_form->layout()) {
            // the layout works its needs out before the form is asked to
            // take them
            layout->activate();
            least = least.expandedTo(layout->totalMinimumSize());
        }
        // Sets only a changed size, to avoid needless layout work.
        if (least != m_form->minimumSize())
            m_form->setMinimumSize(least);
    }

    QWidget* m_form;
    QSize m_floor;
};

} // namespace

void KeepCaptionsWhole(QWidget* Form, QSize Floor)
{
    new CaptionsKeeper(Form, Floor);
}
