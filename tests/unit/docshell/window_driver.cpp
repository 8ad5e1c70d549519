/*
 * BoxRecorder watches every object's events across the application. When a QMessageBox is shown,
 * it queues an answer that waits for the box to become the active modal widget, records its title
 * and text and clicks a button. answerFileDialog hands whenModalAppears a callback that fills a
 * shared SeenDialog with what the dialog showed, then answers it through answerFileDialogNow. The
 * caller keeps the returned pointer and reads it once the dialog is done.
 */
#include "window_driver.h"

#include "modal_driver.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QFileDialog>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

BoxRecorder::BoxRecorder()
{
    qApp->installEventFilter(this);
}

BoxRecorder::~BoxRecorder()
{
    qApp->removeEventFilter(this);
}

bool BoxRecorder::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Show && qobject_cast<QMessageBox *>(watched))
        QTimer::singleShot(0, this, [this] { answerActiveBox(100); });
    return QObject::eventFilter(watched, event);
}

void BoxRecorder::answerActiveBox(int attemptsLeft)
{
    auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
    if (!box) {
        // The lookup is retried every 10 ms, up to 100 more times, so a box that has not become
        // active within about a second goes unanswered.
        if (attemptsLeft > 0)
            QTimer::singleShot(10, this, [this, attemptsLeft] { answerActiveBox(attemptsLeft - 1); });
        return;
    }
    m_boxes << Box{box->windowTitle(), box->text()};
    // No is chosen only when questions are to be answered with No and the box has a Yes button.
    // Otherwise Yes, then Ok, the default button and the first button are tried in turn, and a box
    // with none of these is closed.
    QAbstractButton *button = box->button(m_answerNo && box->button(QMessageBox::Yes) ? QMessageBox::No : QMessageBox::Yes);
    if (!button)
        button = box->button(QMessageBox::Ok);
    if (!button)
        button = box->defaultButton();
    if (!button && !box->buttons().isEmpty())
        button = box->buttons().first();
    if (button)
        button->click();
    else
        box->close();
}

std::shared_ptr<SeenDialog> answerFileDialog(const QString &path, std::function<void()> then)
{
    auto seen = std::make_shared<SeenDialog>();
    tavrin::test::whenModalAppears([seen, path, then](QWidget *modal) {
        auto *dialog = qobject_cast<QFileDialog *>(modal);
        if (!dialog) {
            modal->close();
            return;
        }
        seen->seen = true;
        seen->title = dialog->windowTitle();
        const QStringList selected = dialog->selectedFiles();
        seen->selectedName = selected.isEmpty() ? QString() : QFileInfo(selected.first()).fileName();
        seen->nameFilters = dialog->nameFilters();
        seen->directory = dialog->directory().absolutePath();
        tavrin::test::answerFileDialogNow(dialog, path);
        if (then)
            then();
    });
    return seen;
}

QMenu *menuTitled(QMainWindow *window, const QString &title)
{
    for (QAction *action : window->menuBar()->actions()) {
        // The comparison is exact, so a title carrying an ampersand mnemonic must be passed with
        // it, as in "&File".
        if (action->text() == title)
            return action->menu();
    }
    return nullptr;
}

QAction *actionTexted(const QList<QAction *> &actions, const QString &text)
{
    for (QAction *action : actions) {
        if (action->text() == text)
            return action;
    }
    return nullptr;
}
